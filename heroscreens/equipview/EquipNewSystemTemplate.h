#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/GameResData.h"
#include "hero/equip/EquipNewGoalData.h"
#include "heroscreens/equipview/EEquipSoltType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
}

namespace Zel::EquipNew::View {

// One slot of the set strengthening screen: the worn piece of its part with its progress towards the next
// master row, or an empty slot with an add sign when an unworn piece of the part is owned.
class EquipNewSystemTemplate final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EquipNewSystemTemplate)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using Goal = std::shared_ptr<const Hero::Model::EquipNewGoalData>;
    using Kind = Hero::Model::EEquipNewGoalType;

    static constexpr uint32_t WordEmpty = 10100580;
    static constexpr uint32_t WordReached = 10100569;
    static constexpr uint32_t WordShort = 10100568;
    static constexpr uint32_t WordRatio = 139006008;
    static constexpr uint32_t WordQualities = 10410109;
    static constexpr uint32_t WordQualityName = 100100150;
    static constexpr float IconScale = 80;

    uint32_t equipType = 0;
    EEquipSoltType soltState = EEquipSoltType::Null;
    Piece _equip;
    uint32_t currValue = 0;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<Engine::UILabel> equipName, progressValue, tip;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::UISprite> solt, add, refineIcon;

    // isStreng 1 lays the slot out for the equipment group (part index + 1), 0 for the treasures (index + 5).
    void Init(int32_t isStreng, int32_t index);
    void SetInfo(Piece equip, const Goal& nextGoal, Kind type);
    // The cost of `times` steps of the worn piece for a strengthen or refine kind; empty otherwise.
    std::vector<Game::GameResData> GetNeedRes(const Goal& nextGoal, Kind type, uint32_t times) const;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::EquipNew::View
