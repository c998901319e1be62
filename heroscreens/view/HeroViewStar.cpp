/*
 * Shows a hero at its present star beside a preview at the next one, with the cost of the step,
 * and sends the star-up. HeroInfo stores the hero, binds the layout, saves the count label's own
 * colour once and calls SetInfo, which draws both sides and then the cost. SetInfo leaves the gold
 * cost in needCurrencyStar and the item cost in the active itemRes cells. ClickStarHandler checks
 * those same values, so a click depends on an earlier draw; if they are covered, the request goes
 * to the hero controller.
 */
#include "heroscreens/view/HeroViewStar.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/HeroStrengthenResView.h"
#include "heroscreens/view/StarView.h"
#include "ui/Alert.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
uint32_t StarMax() {
    return Game::GameData::GetGameData().heroStarMax;
}

// The name both sides show: the player's own name for the main hero, else the row's name.
std::string ShownName(const Model::HeroInfo& hero) {
    // If the main hero's player data is not there, the name falls through to the row's; without a
    // row it is empty.
    if (hero.TemplateId() == UI::GameUtil::GetMainHeroId()) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        if (game && game->playerInfo())
            return game->playerInfo()->playerName;
    }
    return hero.data ? Language::GetLanguageById(hero.data->heroNameWordsId) : std::string();
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

uint32_t HeroViewStar::NextStar(uint32_t star) {
    // One star up, stopping at CostStarCap: one below the cap gives the cap, and so does any star
    // at or above it.
    return star <= CostStarCap - 1 ? star + 1 : CostStarCap;
}

uint32_t HeroViewStar::StarCostIndex(uint32_t star) {
    // The cost tables start with the step to star 2: below the cap, star 1 gives 2 - 2 = 0 and
    // star 3 gives 4 - 2 = 2. Star 0 wraps below zero and the cast cuts it to 255.
    return static_cast<uint8_t>(NextStar(star) - 2);
}

void HeroViewStar::Awake() {
    Bind();
}

void HeroViewStar::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    // Cells already in the list are kept. Otherwise they are taken as itemRes0, itemRes1 and so on
    // up to the first one missing.
    if (itemRes.empty())
        for (int i = 0;; ++i) {
            auto cell =
                Engine::UIBinder(root).TryGet<HeroStrengthenResView>("grid/itemRes" + std::to_string(i));
            if (!cell)
                break;
            itemRes.push_back(cell);
        }
    currHeroName = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currHeroName");
    futureHeroName = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/futureHeroName");
    currStarGrid = Engine::UIBinder(root).TryGet<Engine::UIGrid>("curr/currStarGrid");
    nextStarGrid = Engine::UIBinder(root).TryGet<Engine::UIGrid>("next/nextStarGrid");
    // The star view and the grid bound above are two components of the same object.
    currStar = Engine::UIBinder(root).TryGet<StarView>("curr/currStarGrid");
    nextStar = Engine::UIBinder(root).TryGet<StarView>("next/nextStarGrid");
    currForceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currForceGrow");
    currCommandGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currCommandGrow");
    currIntelligenceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currIntelligenceGrow");
    currForce = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currForce");
    currCommand = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currCommand");
    currIntelligence = Engine::UIBinder(root).TryGet<Engine::UILabel>("curr/currIntelligence");
    nextForceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextForceGrow");
    nextCommandGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextCommandGrow");
    nextIntelligenceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextIntelligenceGrow");
    nextForce = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextForce");
    nextCommand = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextCommand");
    nextIntelligence = Engine::UIBinder(root).TryGet<Engine::UILabel>("next/nextIntelligence");
    grid = Engine::UIBinder(root).TryGet<Engine::UIGrid>("grid");
    starTitle = Engine::UIBinder(root).TryGet<Engine::UILabel>("starTitle");
    currencyCount = Engine::UIBinder(root).TryGet<Engine::UILabel>("currencyCount");
    upgradeCurrencyIcon = Engine::UIBinder(root).TryGet<Engine::UISprite>("upgradeCurrencyIcon");
    upgradeStarBtn = Engine::UIBinder(root).TryGet<Engine::UIButton>("upgradeStarBtn");
    btnLabel = Engine::UIBinder(root).TryGet<Engine::UILabel>("upgradeStarBtn/btnLabel");
    maxStar = Engine::UIBinder(root).TryGet<Engine::UILabel>("maxStar");
    // Registered here rather than in Awake, and m_bound keeps it to one registration even when a
    // hero is set first.
    RegisterMessage("ClickStarHandler", [this](const Engine::MessageArg&) { ClickStarHandler(); });
}

void HeroViewStar::OnEnable() {
    // The captions do not depend on the hero, so they are set on the first enable alone. The
    // labels must be bound by then, because the flag is set whether or not they were found.
    if (m_captioned)
        return;
    m_captioned = true;
    SetText(btnLabel.get(), Language::GetLanguageById(WordButton));
    SetText(starTitle.get(), Language::GetLanguageById(WordTitle));
    SetText(maxStar.get(), Language::GetLanguageById(WordMaxStar));
}

void HeroViewStar::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    Bind();
    // The colour is read before the first draw and kept. A later read could pick up a colour that
    // an earlier ShowCostCount had put on the label.
    if (!isInit) {
        if (currencyCount)
            resLabelColor = currencyCount->color();
        isInit = true;
    }
    SetInfo();
}

void HeroViewStar::ShowAttributes(const std::shared_ptr<Model::HeroInfo>& hero, uint32_t star,
                                  const Labels& labels) {
    const Model::HeroData* row = hero->data.get();
    // Takes the lookup as a member pointer so that the three growth values share one rule: star 0
    // or a missing row gives 0.
    auto grow = [&](float (Model::HeroData::*lookup)(uint32_t) const) {
        return star == 0 || !row ? 0.0f : (row->*lookup)(star);
    };
    SetText(labels.forceGrow,
            Language::GetLanguageById(WordForceGrow, grow(&Model::HeroData::GetstrengthGrowByStar)));
    SetText(labels.commandGrow,
            Language::GetLanguageById(WordCommandGrow, grow(&Model::HeroData::GetCommandGrowByStar)));
    SetText(
        labels.intelligenceGrow,
        Language::GetLanguageById(WordIntelligenceGrow, grow(&Model::HeroData::GetIntelligenceGrowByStar)));
    // The base value is computed from the hero object passed in, not from the star argument, so a
    // preview needs a hero whose star is already raised.
    auto base = [&](Engine::UILabel* label, EPropertyType type) {
        SetText(label, Language::GetLanguageById(WordAttribute, UI::UIUtil::GetPropertyNameByType(type),
                                                 Battle::BattleUtil::GetHeroBaseAttributeCal(type, hero)));
    };
    base(labels.force, EPropertyType::Force);
    base(labels.command, EPropertyType::Command);
    base(labels.intelligence, EPropertyType::Intelligence);
}

void HeroViewStar::SetInfo() {
    // The hero must not be null here; HeroInfo tests it before calling.
    const std::shared_ptr<Model::HeroInfo> hero = _heroInfo;
    const Model::HeroData* row = hero->data.get();
    // Leaves before anything is drawn, so the tab keeps what it showed before.
    if (!row) {
        GameBase::MDebug::LogWarning("star tab: hero " + std::to_string(hero->TemplateId()) +
                                     " has no hero row");
        return;
    }
    const uint32_t s = hero->StarLevel();
    // At the cap this equals the present star, and both sides then show the same star.
    const uint32_t next = NextStar(s);

    const std::string name = ShownName(*hero);
    if (Engine::UILabel* l = currHeroName.get()) {
        l->text(name);
        l->color(UI::GameUtil::GetColorByHeroStar(s));
    }
    if (Engine::UILabel* l = futureHeroName.get()) {
        l->text(name);
        l->color(UI::GameUtil::GetColorByHeroStar(next));
    }
    if (StarView* v = currStar.get())
        v->StarNum(s);
    if (StarView* v = nextStar.get())
        v->StarNum(next);
    if (Engine::UIGrid* g = currStarGrid.get())
        g->Reposition();
    if (Engine::UIGrid* g = nextStarGrid.get())
        g->Reposition();

    ShowAttributes(hero, s,
                   {currForceGrow.get(), currCommandGrow.get(), currIntelligenceGrow.get(), currForce.get(),
                    currCommand.get(), currIntelligence.get()});
    // The preview raises the star on a copy; doing it on the hero itself would change the hero
    // that the rest of the game sees.
    std::shared_ptr<Model::HeroInfo> after = hero->Copy();
    after->StarLevel(next);
    // The star is read back instead of using next, because the model may clamp it to the maximum;
    // growth and base values then refer to the same star.
    ShowAttributes(after, after->StarLevel(),
                   {nextForceGrow.get(), nextCommandGrow.get(), nextIntelligenceGrow.get(), nextForce.get(),
                    nextCommand.get(), nextIntelligence.get()});

    // Hiding the cells matters for more than looks: CheckResource counts active cells, so one left
    // over from another draw could block the star-up.
    for (const auto& cell : itemRes)
        if (cell)
            cell->gameObject()->SetActive(false);

    Engine::SceneObject* button = upgradeStarBtn ? upgradeStarBtn->gameObject() : nullptr;
    Engine::SceneObject* icon = upgradeCurrencyIcon ? upgradeCurrencyIcon->gameObject() : nullptr;
    Engine::SceneObject* count = currencyCount ? currencyCount->gameObject() : nullptr;
    // At the maximum the text replaces the button and the cost. needCurrencyStar keeps its old
    // value, which does no harm because a click tests for the maximum first.
    if (CheckStarLevelMax()) {
        Show(maxStar ? maxStar->gameObject() : nullptr, true);
        Show(button, false);
        Show(icon, false);
        Show(count, false);
        return;
    }
    Show(maxStar ? maxStar->gameObject() : nullptr, false);
    Show(button, true);
    Show(icon, true);
    Show(count, true);

    const uint32_t index = StarCostIndex(s);
    // Kept in a member because ClickStarHandler checks this same amount later.
    needCurrencyStar =
        Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold),
                          row->GetUpgradeStarGoldNumByStar(index));
    const Game::GameResData soul(Game::EGameResType::ITEM, row->heroSoulID,
                                 row->GetUpgradeStarSoulNumByStar(index));

    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t gold = game ? game->GetBaseRes(Game::EBaseResType::Gold) : 0;
    // Having exactly the cost is enough: 500 needed with 500 owned passes. Without a game proxy
    // the gold counts as 0.
    ShowCostCount(currencyCount.get(), needCurrencyStar.count, needCurrencyStar.count <= gold, resLabelColor);
    // The item cost uses the first cell, and the others stay hidden.
    if (!itemRes.empty() && itemRes[0]) {
        itemRes[0]->gameObject()->SetActive(true);
        itemRes[0]->SetInfo(soul);
    }
    SetNeedResPosition(1);
}

void HeroViewStar::SetNeedResPosition(int count) {
    Engine::UIGrid* g = grid.get();
    if (!g)
        return;
    // One cell gets width 0 and two get 120; other counts keep the grid's present settings. Width
    // and pivot are set before Reposition, which lays the cells out by them.
    if (count == 1 || count == 2) {
        g->cellWidth = count == 1 ? 0.0f : 120.0f;
        g->gameObject()->localPosition({-90, -110, 0});
        g->pivot = Engine::UIPivot::Center;
    }
    g->Reposition();
}

bool HeroViewStar::CheckStarLevelMax() const {
    // A maximum of 0 is an unset setting: the hero model leaves stars unclamped then too.
    const uint32_t max = StarMax();
    // The test is "at or above", so a star beyond a lowered maximum counts as full too. With a
    // maximum of 5, star 4 can still rise and star 5 cannot. No hero gives false.
    return _heroInfo && max > 0 && _heroInfo->StarLevel() >= max;
}

bool HeroViewStar::CheckResource() const {
    // Missing and hidden cells do not count, so with no cell active the answer is true.
    for (const auto& cell : itemRes)
        if (cell && cell->gameObject()->activeSelf() && !cell->IsEnough())
            return false;
    return true;
}

void HeroViewStar::ClickStarHandler() {
    // Nothing is drawn for a hero without its row, so there is no cost to check either.
    if (!_heroInfo || !_heroInfo->data)
        return;
    if (CheckStarLevelMax()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtMaxStar));
        return;
    }
    // Gold is checked first, and if it falls short the item cells are not looked at. Both costs
    // are those of the last draw.
    if (UI::UIUtil::CheckNeedBaseRes(needCurrencyStar, Game::EBaseResType::Gold) && CheckResource())
        SeedStarMessage();
}

void HeroViewStar::SeedStarMessage() {
    // ClickStarHandler has already ruled out a null hero. Without a controller the request is
    // logged and dropped, not kept for later.
    if (Controller::HeroController* heroes = Controller::HeroController::instance)
        heroes->DoStarHero(*_heroInfo);
    else
        GameBase::MDebug::LogError("star tab: no hero controller; the star-up is not sent");
}

}  // namespace Zel::Hero::View
