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
class HuaShenData;
}

namespace Zel::Hero::View {

// The deification tab: the deification level now and next, four attributes now and after the next level
// with an arrow on each that rises, the hero-level and strengthen-level requirements (shown, not enforced),
// the star the next level unlocks and its costs. At the top level it shows no cost and its button sends
// nothing.
class HeroViewHuaShen final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewHuaShen)

public:
    static constexpr uint32_t WordLevel = 10100594;  // stage, level in stage
    static constexpr uint32_t WordTop = 10100595;
    static constexpr uint32_t WordAttribute = 10100545;  // name, value
    static constexpr uint32_t WordTopValue = 10100584;
    static constexpr uint32_t WordNeed = 10100547;       // have, need
    static constexpr uint32_t WordNeedShort = 10100548;  // have, need
    static constexpr uint32_t WordUnlock = 10100578;     // colour name
    static constexpr uint32_t WordLackCount = 10410070;
    static constexpr uint32_t WordButton = 10100025;
    static constexpr float CellSize = 75;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void ClickHuaShenHandler();
    bool CheckResource() const;
    // Numbers (1 to 4: attack, hp, defence, magic defence) of the attributes the next level raises.
    const std::vector<uint32_t>& ShowIndexList() const { return showIndexList; }
    const Game::GameResData& NeedCurrency() const { return needCurrencyHuaShen; }

    Engine::Ref<Engine::UILabel> currHuaShenLevel, futureHuaShenLevel, needLevel, needStrengLevel,
        huaShenDesc, huaShenStrengDesc, btnLabel, currPhyAttack, currHp, currPhyDef, currMagicDef,
        nextPhyAttack, nextHp, nextPhyDef, nextMagicDef, unlockQuality, currencyCount, huashenTitle;
    std::vector<Engine::Ref<Equip::View::NeedResView>> itemRes;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::SceneObject> bottom, topArrow, rightArrows, next;
    std::vector<Engine::Ref<Engine::SceneObject>> arrowList;
    std::shared_ptr<const Model::HuaShenData> huaShenNextData, husShenCurrData;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();
    void SetInfo();
    void SetNeedRes();
    void SetNeedResPosition(size_t count);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    Game::GameResData needCurrencyHuaShen;
    Engine::Color resLabelColor, currColor, nextColor;
    std::vector<uint32_t> showIndexList;
    // The requirements the panel shows last (the client does not enforce them).
    uint32_t needHeroLevel = 0, needHeroStrengLevel = 0;
    bool isInit = false;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
