#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class UIGrid;
class UIScrollView;
}  // namespace Engine

namespace Zel::GetAward::View {

class templateAward;

// The reward pop-up ("ui/get_award/get_award_view"): one cell per reward of the reward model, revealed one by
// one (each scaling in from 3 to 1 in 0.4 s, the next 0.2 s later). Clicks close it from 0.5 s after its
// start; it closes by itself 2.2 s after the last reveal. When destroyed it lifts the input mask and runs its
// finishing action.
class GetAwardView final : public Engine::Component {
    ZEL_COMPONENT(GetAwardView)

public:
    static constexpr const char* PrefabPath = "ui/get_award/get_award_view";
    static constexpr uint32_t WordTitle = 100100140;
    static constexpr float CAN_CLOSE_DELAY = 0.5f;
    static constexpr float REVEAL_SCALE = 3.0f;
    static constexpr float REVEAL_SECONDS = 0.4f;
    static constexpr float NEXT_REVEAL_DELAY = 0.2f;
    static constexpr float SELF_CLOSE_DELAY = 2.0f;

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<Engine::SceneObject> gridTitle;
    Engine::Ref<Engine::SceneObject> templ;  // the cell prototype, kept hidden
    Engine::Ref<Engine::SceneObject> titleLabelT;

    std::function<void()> onFinishAction;
    std::vector<std::shared_ptr<Game::GameResData>> _listAward;
    bool _canClose = false;
    std::vector<Engine::Ref<Engine::SceneObject>> transformList;
    bool mIsPlayerTitleReward = false;

    // The close control and the confirm button.
    void ClickClose();
    // How many cells are revealed so far.
    size_t RevealedCount() const { return m_revealed; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task FirstFrame();
    void Reveal(size_t index);

    size_t m_revealed = 0;
};

}  // namespace Zel::GetAward::View
