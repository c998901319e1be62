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
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::View {

class HeroStrengthenResView;
class StarView;

// The star-up tab: the hero now and with one more star (names, star rows, growth and base attributes), the
// gold and soul-item cost of the next star, and the star-up button. It subscribes to nothing: its host gives
// it the hero again after every change.
class HeroViewStar final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewStar)

public:
    static constexpr uint32_t WordButton = 10100030;
    static constexpr uint32_t WordTitle = 10100518;
    static constexpr uint32_t WordMaxStar = 10100536;
    static constexpr uint32_t WordForceGrow = 10100519;
    static constexpr uint32_t WordCommandGrow = 10100520;
    static constexpr uint32_t WordIntelligenceGrow = 10100521;
    static constexpr uint32_t WordAttribute = 10100545;
    static constexpr uint32_t WordLackCount = 10410070;
    static constexpr uint32_t WordAtMaxStar = 10100566;
    // The highest star whose cost the tables hold; later stars read its cost.
    static constexpr uint32_t CostStarCap = 6;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;

    void ClickStarHandler();

    // The star shown as the next one: one more, capped at 6.
    static uint32_t NextStar(uint32_t star);
    // The cost arrays' index for raising a hero from `star`: (next - 2) on 8 bits, so star 0 reads 255.
    static uint32_t StarCostIndex(uint32_t star);

    std::vector<Engine::Ref<HeroStrengthenResView>> itemRes;
    Engine::Ref<Engine::UILabel> currHeroName, futureHeroName;
    Engine::Ref<StarView> currStar, nextStar;
    Engine::Ref<Engine::UILabel> btnLabel;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UILabel> starTitle;
    Engine::Ref<Engine::UILabel> currencyCount;
    Game::GameResData needCurrencyStar;
    Engine::Ref<Engine::UIGrid> currStarGrid, nextStarGrid;
    Engine::Ref<Engine::UILabel> currForceGrow, currCommandGrow, currIntelligenceGrow;
    Engine::Ref<Engine::UILabel> currForce, currCommand, currIntelligence;
    Engine::Ref<Engine::UILabel> nextForceGrow, nextCommandGrow, nextIntelligenceGrow;
    Engine::Ref<Engine::UILabel> nextForce, nextCommand, nextIntelligence;
    Engine::Ref<Engine::UILabel> maxStar;
    Engine::Ref<Engine::UIButton> upgradeStarBtn;
    Engine::Ref<Engine::UISprite> upgradeCurrencyIcon;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Labels {
        Engine::UILabel *forceGrow, *commandGrow, *intelligenceGrow, *force, *command, *intelligence;
    };
    void Bind();
    void SetInfo();
    void SetNeedResPosition(int count);
    void SeedStarMessage();
    bool CheckStarLevelMax() const;
    bool CheckResource() const;
    static void ShowAttributes(const std::shared_ptr<Model::HeroInfo>& hero, uint32_t star,
                               const Labels& labels);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool isInit = false;
    Engine::Color resLabelColor;
    bool m_bound = false;
    bool m_captioned = false;
};

}  // namespace Zel::Hero::View
