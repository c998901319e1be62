/*
 * Fills a hero panel that compares the current level with the next one and sends the upgrade
 * request. Handing in a hero binds the layout once and then rebuilds the panel: current values
 * come from the hero itself, next values from a copy whose level is raised and whose properties
 * are recomputed. The row found for the next level supplies the costs and doubles as the button's
 * permission, since a click without that row ends at once. Costs are split: the first goes to the
 * currency label, the others to item cells, and a click checks them in the same two groups before
 * sending.
 */
#include "heroscreens/view/HeroViewHuaShen.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/HuaShenData.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "ui/Alert.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
std::string Line(EPropertyType type, const std::string& value) {
    return Language::GetLanguageById(HeroViewHuaShen::WordAttribute, UI::UIUtil::GetPropertyNameByType(type),
                                     value);
}
// Rebuilds what depends on the hero's levels: skills first, then properties. A hero with its own
// ConfigPD takes its properties from there, others have them calculated. It must run after each
// change to the preview's level or star, or the comparison would read the old numbers.
void Recompute(const std::shared_ptr<Model::HeroInfo>& hero) {
    hero->SetHeroSkillInfo();
    if (hero->ConfigPD())
        hero->SetProperData(hero->ConfigPD());
    else
        hero->SetProperData(Model::HeroUtil::GetHeroPropertyData(hero, false));
}
}  // namespace

void HeroViewHuaShen::Awake() {
    Bind();
    RegisterMessage("ClickHuaShenHandler", [this](const Engine::MessageArg&) { ClickHuaShenHandler(); });
}

void HeroViewHuaShen::OnEnable() {
    Label(btnLabel.get(), Language::GetLanguageById(WordButton));
}

void HeroViewHuaShen::Bind() {
    // Both Awake and the HeroInfo setter come here, in whichever order they happen. A second pass
    // would append the arrows and cells to their lists again.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    currHuaShenLevel = b.TryGet<Engine::UILabel>("curr/currHuaShenLevel");
    currPhyAttack = b.TryGet<Engine::UILabel>("curr/currPhyAttack");
    currHp = b.TryGet<Engine::UILabel>("curr/currHp");
    currPhyDef = b.TryGet<Engine::UILabel>("curr/currPhyDef");
    currMagicDef = b.TryGet<Engine::UILabel>("curr/currMagicDef");
    next = root->Find("next");
    futureHuaShenLevel = b.TryGet<Engine::UILabel>("next/futureHuaShenLevel");
    nextPhyAttack = b.TryGet<Engine::UILabel>("next/nextPhyAttack");
    nextHp = b.TryGet<Engine::UILabel>("next/nextHp");
    nextPhyDef = b.TryGet<Engine::UILabel>("next/nextPhyDef");
    nextMagicDef = b.TryGet<Engine::UILabel>("next/nextMagicDef");
    unlockQuality = b.TryGet<Engine::UILabel>("next/unlockQuality");
    // The title and the top arrow are the layout's own: bound, never written.
    huashenTitle = b.TryGet<Engine::UILabel>("huashenTitle");
    topArrow = root->Find("topArrow");
    rightArrows = root->Find("rightArrows");
    // All four entries are added even if an arrow is not found, so that position i in the list
    // stays the arrow of attribute i.
    for (int i = 0; i < 4; ++i) arrowList.emplace_back(root->Find("rightArrows/arrow" + std::to_string(i)));
    bottom = root->Find("bottom");
    needLevel = b.TryGet<Engine::UILabel>("bottom/needLevel");
    needStrengLevel = b.TryGet<Engine::UILabel>("bottom/needStrengLevel");
    huaShenDesc = b.TryGet<Engine::UILabel>("bottom/huaShenDesc");
    huaShenStrengDesc = b.TryGet<Engine::UILabel>("bottom/huaShenStrengDesc");
    currencyCount = b.TryGet<Engine::UILabel>("bottom/currencyCount");
    grid = b.TryGet<Engine::UIGrid>("bottom/grid");
    btnLabel = b.TryGet<Engine::UILabel>("btnHuaShen/btnLabel");
    // Cells are numbered from 0 without gaps: the first missing number ends the search, so with
    // itemRes0 and itemRes2 alone just one cell is bound.
    for (int i = 0;; ++i) {
        auto cell = b.TryGet<Equip::View::NeedResView>("bottom/grid/itemRes" + std::to_string(i));
        if (!cell)
            break;
        itemRes.push_back(cell);
    }
}

void HeroViewHuaShen::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    Bind();
    SetInfo();
}

void HeroViewHuaShen::SetInfo() {
    // The layout's colours are read once, before anything is painted. Further down nextPhyAttack
    // may be given currColor, and reading it again on a later refresh would take that for the
    // colour of a rising value.
    if (!isInit) {
        if (currencyCount)
            resLabelColor = currencyCount->color();
        if (currPhyAttack)
            currColor = currPhyAttack->color();
        if (nextPhyAttack)
            nextColor = nextPhyAttack->color();
        isInit = true;
    }
    const Model::HeroInfo& hero = *_heroInfo;
    Label(huaShenDesc.get(), Language::GetLanguageById(10100542));
    Label(huaShenStrengDesc.get(), Language::GetLanguageById(10100593));
    const uint32_t level = hero.HuaShenLevel();
    // Level 0 has no row looked up and is written as stage 0, level 0.
    if (level == 0) {
        Label(currHuaShenLevel.get(), Language::GetLanguageById(WordLevel, 0, 0));
    } else if ((husShenCurrData = Model::HuaShenData::GetHuaShenData(hero.TemplateId(), level))) {
        Label(currHuaShenLevel.get(), Language::GetLanguageById(WordLevel, husShenCurrData->huaShenJieShu,
                                                                husShenCurrData->huaShenLevel2));
    }
    // Cleared ahead of the early returns, so a hero at the top level reports no rising attributes.
    showIndexList.clear();
    Engine::UILabel* curr[4] = {currPhyAttack.get(), currHp.get(), currPhyDef.get(), currMagicDef.get()};
    Engine::UILabel* nexts[4] = {nextPhyAttack.get(), nextHp.get(), nextPhyDef.get(), nextMagicDef.get()};
    // Kept as numbers as well as text, because the next-level values are compared with them below.
    int64_t now[4];
    for (int i = 0; i < 4; ++i) {
        now[i] = HeroGrowthText::Whole(hero, HeroGrowthText::Compared[i]);
        Label(curr[i], Line(HeroGrowthText::Compared[i], std::to_string(now[i])));
    }
    // At the top level the next column shows a fixed text in place of numbers, and the parts
    // hidden here are shown again further down when a hero below the top is set.
    if (level >= Model::HeroInfo::HuaShenLevelMax) {
        Label(futureHuaShenLevel.get(), Language::GetLanguageById(WordTop));
        Show(bottom.get(), false);
        Show(rightArrows.get(), false);
        Label(unlockQuality.get(), "");
        Label(huaShenDesc.get(), "");
        Label(huaShenStrengDesc.get(), "");
        if (needLevel)
            Show(needLevel->gameObject(), false);
        if (needStrengLevel)
            Show(needStrengLevel->gameObject(), false);
        for (int i = 0; i < 4; ++i)
            Label(nexts[i], Line(HeroGrowthText::Compared[i], Language::GetLanguageById(WordTopValue)));
        // Nothing to pay at the top: no cost of an earlier hero stays behind for the button.
        huaShenNextData = nullptr;
        needCurrencyHuaShen = Game::GameResData{};
        for (const auto& cell : itemRes)
            if (cell)
                Show(cell->gameObject(), false);
        return;
    }
    Show(bottom.get(), true);
    Show(rightArrows.get(), true);
    Show(next.get(), true);
    if (needLevel)
        Show(needLevel->gameObject(), true);
    if (needStrengLevel)
        Show(needStrengLevel->gameObject(), true);
    const Game::GameData& settings = Game::GameData::GetGameData();
    // Writes one requirement as have and need. Equality counts as met: 30 of 30 uses WordNeed, 29
    // of 30 uses WordNeedShort.
    auto requirement = [](Engine::UILabel* l, uint32_t have, uint32_t need) {
        if (!l)
            return;
        l->color(Engine::Color{1, 1, 1, 1});
        l->text(Language::GetLanguageById(have < need ? WordNeedShort : WordNeed, have, need));
    };
    needHeroLevel = settings.huaShenLevel;
    needHeroStrengLevel = settings.huaShenStrengthenLevel;
    requirement(needLevel.get(), hero.level, needHeroLevel);
    requirement(needStrengLevel.get(), hero.StrengthenLevel(), needHeroStrengLevel);

    // The next level is tried out on a copy, so the displayed hero keeps its own level. Level 4,
    // for instance, gives a preview at level 5.
    std::shared_ptr<Model::HeroInfo> preview = hero.Copy();
    preview->HuaShenLevel(level + 1);
    Recompute(preview);
    huaShenNextData = Model::HuaShenData::GetHuaShenData(hero.TemplateId(), level + 1);
    // With no row for the next level there is no price to show, and the null pointer left here is
    // what makes a click return early.
    if (!huaShenNextData) {
        Label(futureHuaShenLevel.get(), "");
        needCurrencyHuaShen = Game::GameResData{};
        return;
    }
    Label(futureHuaShenLevel.get(), Language::GetLanguageById(WordLevel, huaShenNextData->huaShenJieShu,
                                                              huaShenNextData->huaShenLevel2));
    // The main hero is exempt from the star condition and never gets the unlock text.
    const bool mainHero = hero.TemplateId() == UI::GameUtil::GetMainHeroId();
    if (hero.StarLevel() >= huaShenNextData->heroStar || mainHero) {
        Label(unlockQuality.get(), "");
    } else {
        Label(unlockQuality.get(), Language::GetLanguageById(WordUnlock, UI::GameUtil::GetColorNameByQuality(
                                                                             huaShenNextData->heroStar)));
        // When the star is too low, the preview gains one star on top of the level, so the next
        // values and arrows include both. The properties have to be recomputed a second time for
        // the star to count.
        preview->StarLevel(static_cast<uint32_t>(preview->StarLevel()) + 1);
        Recompute(preview);
    }
    for (int i = 0; i < 4; ++i) {
        const int64_t after = HeroGrowthText::Whole(*preview, HeroGrowthText::Compared[i]);
        // Numbers in the list start at 1: a rise in the attribute at i = 0 is stored as 1. Equal
        // or lower values get no entry and are painted in the current column's colour.
        if (after > now[i])
            showIndexList.push_back(static_cast<uint32_t>(i + 1));
        if (nexts[i]) {
            nexts[i]->color(after > now[i] ? nextColor : currColor);
            nexts[i]->text(Line(HeroGrowthText::Compared[i], std::to_string(after)));
        }
    }
    // Arrow i looks for the number i + 1, matching the way the list was filled.
    for (size_t i = 0; i < arrowList.size(); ++i)
        Show(arrowList[i].get(),
             std::find(showIndexList.begin(), showIndexList.end(), i + 1) != showIndexList.end());
    const auto& costs = huaShenNextData->useResList;
    needCurrencyHuaShen = costs.empty() ? Game::GameResData{} : costs.front();
    SetNeedRes();
    // The currency does not take a cell, hence one less than the number of costs. The test for an
    // empty list keeps the unsigned subtraction from wrapping round to a huge count.
    SetNeedResPosition(costs.empty() ? 0 : costs.size() - 1);
}

void HeroViewHuaShen::SetNeedRes() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The currency's subId serves as the base resource type. Without a game proxy the owned amount
    // counts as 0.
    const uint32_t owned =
        game ? game->GetBaseRes(static_cast<Game::EBaseResType>(needCurrencyHuaShen.subId)) : 0;
    ShowCostCount(currencyCount.get(), needCurrencyHuaShen.count, owned >= needCurrencyHuaShen.count,
                  resLabelColor);
    // Every cell is hidden before the needed ones are shown. CheckResource skips inactive cells,
    // so a cell left over from a dearer level can't block the click.
    for (const auto& cell : itemRes)
        if (cell)
            Show(cell->gameObject(), false);
    if (!huaShenNextData)
        return;
    const auto& costs = huaShenNextData->useResList;
    // Cost k belongs in cell k - 1, as cost 0 is the currency. Three costs therefore fill cells 0
    // and 1.
    for (size_t k = 1; k < costs.size(); ++k) {
        if (k - 1 >= itemRes.size() || !itemRes[k - 1]) {
            // The rest has nowhere to show; the server still checks it.
            GameBase::MDebug::LogWarning(
                "deification tab: level " + std::to_string(huaShenNextData->huaShenLevel) + " of hero " +
                std::to_string(huaShenNextData->heroId) + " has more costs than cells");
            break;
        }
        Show(itemRes[k - 1]->gameObject(), true);
        itemRes[k - 1]->SetInfo(costs[k], CellSize);
    }
}

void HeroViewHuaShen::SetNeedResPosition(size_t count) {
    Engine::UIGrid* g = grid.get();
    if (!g)
        return;
    // Spacing depends on how many cells are in use: two stand 160 apart, three 130, and a single
    // one needs no width. Other counts keep the grid's present width and pivot, but the grid is
    // still laid out again.
    if (count >= 1 && count <= 3) {
        g->cellWidth = count == 1 ? 0.0f : count == 2 ? 160.0f : 130.0f;
        g->pivot = Engine::UIPivot::Center;
    }
    g->Reposition();
}

// Asks only the cells now visible and stops at the first that falls short. With no visible cell
// the result is true, so an upgrade that costs currency alone passes.
bool HeroViewHuaShen::CheckResource() const {
    for (const auto& cell : itemRes)
        if (cell && cell->gameObject()->activeSelf() && !cell->CheckNeedRes(true))
            return false;
    return true;
}

void HeroViewHuaShen::ClickHuaShenHandler() {
    // The top level (or a level without a row) has nothing to send.
    if (!_heroInfo || !huaShenNextData)
        return;
    // Currency is checked first, then the item cells, and either failure ends the click before the
    // mask appears or a request goes out.
    if (!UI::UIUtil::CheckNeedBaseRes(needCurrencyHuaShen,
                                      static_cast<Game::EBaseResType>(needCurrencyHuaShen.subId)))
        return;
    if (!CheckResource())
        return;
    UI::Alert::ShowMaskView();
    if (Controller::HeroController* controller = Controller::HeroController::instance)
        controller->DoHuaShen(_heroInfo->TemplateId());
}

}  // namespace Zel::Hero::View
