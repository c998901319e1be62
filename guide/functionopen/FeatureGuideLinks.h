#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {
class SceneObject;
}

namespace Zel::NewHand::Controller {

// The guides' way to the battle modes' screens, which sit beside the guide and include it: the features'
// registration installs these. An empty link gives nothing, so the guide highlights nothing and waits.
struct FeatureGuideLinks {
    static FeatureGuideLinks& Get();

    // Treasure robbing: the open main view's top fragment button; the open target list's first row; on a
    // copy of a row, the five-fold rob hidden and the row's player taken from the source.
    std::function<Engine::SceneObject*()> treasureTopChip;
    std::function<Engine::SceneObject*()> treasureFirstTarget;
    std::function<void(Engine::SceneObject* copy, Engine::SceneObject* source)> treasureTargetCopy;
    // The list's "first row filled" delegate: subscribe / unsubscribe under a key.
    std::function<void(const void* key, std::function<void()> filled)> treasureListFilledAdd;
    std::function<void(const void* key)> treasureListFilledRemove;

    // Uncharted floors: the open main view's newest floor button and shop button; the open difficulty
    // chooser's row at an index; a floor copy opens the source's floor.
    std::function<Engine::SceneObject*()> unchartedNewestStage;
    std::function<Engine::SceneObject*()> unchartedShopButton;
    std::function<Engine::SceneObject*(size_t index)> unchartedDifficulty;
    std::function<void(Engine::SceneObject* copy, Engine::SceneObject* source)> unchartedStageCopy;

    // World boss: the open main view's first boss button; a copy drawn above the given panel showing the
    // source's boss.
    std::function<Engine::SceneObject*()> worldBossFirstButton;
    std::function<void(Engine::SceneObject* copy, Engine::SceneObject* source, Engine::SceneObject* panel)>
        worldBossButtonCopy;

    // Official ranks: 0 every cost of the next rank held, 1 no next rank, 2 a cost lacking; the open rank
    // view's promote button.
    std::function<uint8_t()> promoteRequirement;
    std::function<Engine::SceneObject*()> promoteButton;
};

}  // namespace Zel::NewHand::Controller
