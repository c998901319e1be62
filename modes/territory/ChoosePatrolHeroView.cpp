/*
 * Runs two pickers for a manor patrol, one for the hero and one for the mode, which both report to
 * TerritoryController. The hero picker fills a grid with icons, and each icon carries its hero's
 * template id, which a click copies into the pending choice and confirming passes on. The mode
 * picker reads its number of modes from the layout, then SetInfo fills the texts and places the
 * mark. Its choice is reported on closing, so it has no confirm step. In both, InitFixedObjects
 * must have bound the widgets before anything else has an effect.
 */
#include "modes/territory/ChoosePatrolHeroView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Territory::View {

using Controller::TerritoryController;
using GameBase::Language::Language;
using Model::TerritoryProxy;

namespace {
using UI::ViewParts::Label;
}  // namespace

// --- the hero choice

void ChoosePatrolHeroView::InitFixedObjects() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    Engine::UIBinder p(gameObject());
    grid = p.TryGet<Engine::UIGrid>("core/heroes/grid");
    scrollView = p.TryGet<Engine::UIScrollView>("core/heroes");
    lbSendPatrolHeroBtn = p.TryGet<Engine::UILabel>("core/btnConfirm/label");
    Label(lbSendPatrolHeroBtn, Language::GetLanguageById(WordConfirm));
    LoadPatrolHeroes();
}

// Rebuilds the grid from nothing: old icons are cleared, owned heroes sorted and filtered, and one
// icon made for each that remains. Without a HeroProxy the list is empty and the grid ends up
// bare.
void ChoosePatrolHeroView::LoadPatrolHeroes() {
    Engine::UIGrid* g = grid.get();
    if (!g)
        return;
    UI::TransformUtil::ClearChildren(g->gameObject(), true);
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto list = heroes ? heroes->GetHeroesList() : decltype(heroes->GetHeroesList())();
    // The stable sort keeps heroes that compare equal in the order GetHeroesList gave them.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a && b && TerritoryProxy::CustomSortPatrolHeroList(*a, *b) < 0;
    });
    const TerritoryProxy* proxy = TerritoryProxy::Instance();
    size_t n = 0;
    for (const auto& hero : list) {
        if (!hero)
            continue;
        const uint32_t id = hero->TemplateId();
        if ((proxy && proxy->HeroIsPatroling(id)) || UI::GameUtil::IsMainHeroId(id))
            continue;
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(g->gameObject());
        if (!icon)
            break;
        // The counter moves only for heroes that get an icon, so names have no gaps: with the
        // second of three heroes on patrol, the icons are hero0 and hero1.
        icon->gameObject()->name("hero" + std::to_string(n++));
        icon->Scale(120);
        icon->heroRes.IsShowStar = false;
        icon->IsShowDetail = true;
        icon->isEnabledCollider = true;
        icon->onClickAction1 = [this](UI::GameResBigView* v) { ClickHero(v); };
        icon->SetDragScrollView(scrollView.get());
        icon->heroRes.SetHero(id, hero->StarLevel(), hero->level);
        // The sub id set here is what ClickHero and OfferedHeroes read back, so it must stay the
        // template id.
        icon->GameResData(Game::GameResData(Game::EGameResType::HERO, id, 1));
    }
    g->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get())
        sv->ResetPosition();
}

// Moves the formation mark to the clicked icon and remembers that icon in tempView, so the next
// click knows which one to unmark.
void ChoosePatrolHeroView::ClickHero(UI::GameResBigView* icon) {
    if (!icon)
        return;
    _chosenHeroId = icon->GameResData().subId;
    icon->heroRes.IsShowFormation = true;
    icon->RefreshHeroMarks();
    // The comparison with the new icon matters on a second click on the same hero; without it the
    // mark just set would be removed again.
    if (UI::GameResBigView* previous = tempView.get(); previous && previous != icon) {
        previous->heroRes.IsShowFormation = false;
        previous->RefreshHeroMarks();
    }
    tempView = icon;
}

void ChoosePatrolHeroView::ClickConfirm() {
    // Id 0 stands for no choice yet; the player gets an error text and the view stays open.
    if (_chosenHeroId == 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoHero));
        return;
    }
    if (TerritoryController* c = TerritoryController::Instance())
        c->TempraryChosenPatrolHero(_chosenHeroId);
    RealClose();
}

// Reads the ids back from the icons in the grid, so the result reflects what is displayed and no
// second list has to be kept in step.
std::vector<uint32_t> ChoosePatrolHeroView::OfferedHeroes() const {
    std::vector<uint32_t> out;
    if (Engine::UIGrid* g = grid.get())
        for (const auto& child : g->gameObject()->children())
            if (auto* icon = child->GetComponent<UI::GameResBigView>())
                out.push_back(icon->GameResData().subId);
    return out;
}

// Returns null for an index past the last child, or for a child without an icon component.
UI::GameResBigView* ChoosePatrolHeroView::IconAt(size_t index) const {
    Engine::UIGrid* g = grid.get();
    if (!g || index >= g->gameObject()->children().size())
        return nullptr;
    return g->gameObject()->children()[index]->GetComponent<UI::GameResBigView>();
}

// --- the mode choice

void ChoosePatrolModeView::InitFixedObjects() {
    RegisterMessage("ClickMode1", [this](const Engine::MessageArg&) { ClickMode1(); });
    RegisterMessage("ClickMode2", [this](const Engine::MessageArg&) { ClickMode2(); });
    RegisterMessage("ClickMode3", [this](const Engine::MessageArg&) { ClickMode3(); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbCloseBtn = p.TryGet<Engine::UILabel>("core/btnClose/label");
    Label(lbTitle, Language::GetLanguageById(WordTitle));
    Label(lbCloseBtn, Language::GetLanguageById(WordClose));
    transMark = gameObject()->Find("core/mark");
    // The layout decides how many modes exist: the loop stops at the first mode without a name
    // label. With mode0 to mode2 present, mode3 fails the lookup and three entries remain.
    for (int i = 0;; ++i) {
        const std::string mode = "core/mode" + std::to_string(i);
        auto name = p.TryGet<Engine::UILabel>(mode + "/name");
        if (!name)
            break;
        // The four lists grow together, even when a description or VIP label is absent, so one
        // index means the same mode in all of them.
        modeName.emplace_back(name);
        modeDesc.emplace_back(p.TryGet<Engine::UILabel>(mode + "/desc"));
        modeVipOpen.emplace_back(p.TryGet<Engine::UILabel>(mode + "/vip"));
        markParentPosition.emplace_back(gameObject()->Find(mode));
    }
}

// Call it after InitFixedObjects, since the number of texts written follows modeName. With null
// info the texts stay as they are, but the mark is still placed.
void ChoosePatrolModeView::SetInfo(std::shared_ptr<Model::TerritoryInfo> info, int32_t defaultIndex) {
    mInfo = std::move(info);
    for (size_t i = 0; mInfo && i < modeName.size(); ++i) {
        const auto mode = static_cast<int32_t>(i);
        Label(modeName[i], mInfo->GetPatrolModeName(mode));
        Label(modeDesc[i], mInfo->GetPatrolModeDesc(mode));
        Label(modeVipOpen[i], mInfo->GetVipOpen(mode));
    }
    // The default passes the same VIP check as a click, so a refused default leaves the previous
    // index in force.
    MarkAtPos(defaultIndex);
}

// Selects a mode unless the player's VIP level is too low. If the mode needs level 3 and the
// player has 2, a tip appears and both index and mark stay put. The check is skipped while the
// game hides VIP, and without info the needed level is 0.
void ChoosePatrolModeView::MarkAtPos(int32_t index) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t need = mInfo ? mInfo->GetVipLevel(index) : 0;
    if (game && game->ShowVip() && game->GetBaseRes(Game::EBaseResType::VipLevel) < need) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::RES,
                                                  static_cast<uint32_t>(Game::EBaseResType::VipLevel),
                                                  Game::ResTipsType::Lack, std::nullopt);
        return;
    }
    mPatrolModeIndex = index;
    Engine::SceneObject* anchor = index >= 0 && static_cast<size_t>(index) < markParentPosition.size()
                                      ? markParentPosition[static_cast<size_t>(index)].get()
                                      : nullptr;
    if (Engine::SceneObject* mark = transMark.get(); mark && anchor) {
        // The parent is changed first because the zero position is meant relative to the new
        // anchor.
        mark->SetParent(anchor);
        mark->localPosition(Engine::Vector3::zero());
    }
}

// Closing is what commits the mode: the marked index goes to the controller first, then the view
// is closed by its prefab path.
void ChoosePatrolModeView::RealClose() {
    if (TerritoryController* c = TerritoryController::Instance())
        c->SwitchPatrolMode(mPatrolModeIndex);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Territory::View
