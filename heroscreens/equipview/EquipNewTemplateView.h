#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "heroscreens/equipview/EEquipSoltType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
}

namespace Zel::EquipNew::View {

class EquipNewSuitEffect;

// One equipment slot of a hero: an empty slot with a hint where to get a piece, an add mark when the bag
// holds one for it, or the worn piece with a red point when a better one waits in the bag. Its parts are
// the children "bg", "add", "tip", "equipName", "equipIconRoot", "effectEquipFrame" and "upgradeArrow"
// (optional); the part type comes from the layout ("equipType").
class EquipNewTemplateView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EquipNewTemplateView)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using AccessWay = std::pair<uint32_t, uint32_t>;

    static constexpr uint32_t WordHint = 10100580;
    static constexpr uint32_t WordTreasureLevel = 10100597;
    static constexpr float IconScale = 90;
    // The function kinds of the stage ways, whose value is a map id.
    static const std::vector<uint32_t>& StageWays();

    // What the items and the campaign answer (they stand above the hero screens and install these): the
    // ways to get a resource and whether a stage is locked. Without them a resource has no way.
    ZEL_HOOK static thread_local std::function<std::vector<AccessWay>(const Game::GameResData&)> accessWays;
    ZEL_HOOK static thread_local std::function<bool(uint32_t mapId)> stageLocked;

    uint32_t equipType = 0;
    EEquipSoltType soltState = EEquipSoltType::Null;
    Piece info;
    Engine::Ref<Engine::UISprite> bg;
    Engine::Ref<Engine::SceneObject> add;
    Engine::Ref<Engine::UILabel> tip;
    Engine::Ref<Engine::UILabel> equipName;
    Engine::Ref<Engine::SceneObject> equipIconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<EquipNewSuitEffect> effectEquipFrame;
    Engine::Ref<Engine::SceneObject> upgradeArrow;

    // The slot of its part with nothing worn.
    void Init();
    // Shows a worn piece; none resets the slot.
    void SetInfo(Piece piece);
    void ClearMark();
    // Whether the resource can be got now: the first of its ways that is open (a stage way whose stage is
    // unlocked, or a function whose VIP level and player level the player reaches).
    static bool CheckShowGetTip(const Game::GameResData& res);
    void LoadGameResBigView();
    // The guide's copy of a slot takes the part, state and piece of the original.
    void CloneTutorialObject(const EquipNewTemplateView& other);

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override { Subscribe(); }
    void OnDestroy() override;

private:
    void Bind();
    void Subscribe();
    void RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    bool m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
