#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Equip::View {
class NeedResView;
}

namespace Zel::Hero::Model {
class AdvancedData;
}

namespace Zel::Hero::View {

// The strengthen tab: the hero's name and attributes now and one step higher, the level the step needs, the
// break skill it unlocks and its costs (a currency and up to as many further costs as the layout has cells).
// It subscribes to nothing: its host gives it the hero again after every change.
class HeroViewStrengthen final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewStrengthen)

public:
    static constexpr uint32_t WordAttribute = 10100545;  // name, value
    static constexpr uint32_t WordNeedLevelTitle = 10100542;
    static constexpr uint32_t WordButton = 10100028;
    static constexpr uint32_t WordTitle = 10100544;
    static constexpr uint32_t WordLastStep = 10100584;
    static constexpr uint32_t WordUnOpen = 139900017;
    static constexpr uint32_t WordNeedLevel = 10100547;       // level, needed
    static constexpr uint32_t WordNeedLevelShort = 10100548;  // level, needed
    static constexpr uint32_t WordUnlockTitle = 10100543;
    static constexpr uint32_t WordUnlockSkill = 10100555;  // skill name, strengthen level
    static constexpr uint32_t WordLackCount = 10410070;
    static constexpr uint32_t WordAtMax = 10100506;
    static constexpr uint32_t WordLevelShort = 10100509;
    static constexpr float CellSpacing = 100;
    static constexpr float CellSize = 75;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return m_heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;

    void ClickStrengthenHandler();

    Engine::Ref<Engine::UILabel> currHeroName, futureHeroName;
    Engine::Ref<Engine::UILabel> currPhyAttack, currHp, currPhyDef, currMagicDef;
    Engine::Ref<Engine::UILabel> nextPhyAttack, nextHp, nextPhyDef, nextMagicDef;
    Engine::Ref<Engine::UILabel> needLevel, needLevelTitle, btnLabel, strengTitle, unlockSkillTitle, unOpen,
        currencyCount;
    std::vector<Engine::Ref<Equip::View::NeedResView>> itemRes;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::SceneObject> strengthenGame, arrowObj, nextObj;
    uint32_t needLevelStrengthen = 0;
    Game::GameResData needCurrencyStrengthen;
    std::shared_ptr<const Model::AdvancedData> advance;
    Engine::Color resLabelColor;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();
    void SetInfo();
    void DrawCosts();

    std::shared_ptr<Model::HeroInfo> m_heroInfo;
    bool isInit = false;
    bool m_bound = false;
    bool m_captioned = false;
};

}  // namespace Zel::Hero::View
