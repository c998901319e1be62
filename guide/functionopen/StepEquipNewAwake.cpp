/*
 * Leads the player from the main screen's hero button, through the hero screen and its first
 * equipment slot, to one tab of the detail screen and the action button on that tab's panel. The
 * base class holds this shared road; the two guides supply their terms, the panel type to look for
 * and their own extra screens. View notes and tab notices drive it, and the pointing waits for the
 * end of the frame. Each deferred step therefore looks its view up again and stops quietly when
 * the view or widget is gone. The server's reply ends the guide, as does a panel whose materials
 * are lacking.
 */
#include "guide/functionopen/StepEquipNewAwake.h"

#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/INotification.h"
#include "framework/net/CommandName.h"
#include "game/GameData.h"
#include "guide/newhand/StepHelpers.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewAwakeView.h"
#include "heroscreens/equipview/EquipNewEvolvedView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "home/mainui/MainUIView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "protocol/proto/packet_def.pb.h"

namespace Zel::NewHand::Controller {

namespace P = Zel::Protocol;

// The values follow the struct's order: story, marksBegun, tab, talk, reply command. With
// marksBegun false, PlayMainStory skips PreOpenChildMainUIView. Tab 4 needs at least five entries
// both in the container's toggle list and in its contents list.
const EquipTabGuideTerms StepEquipNewAwake::TERMS{700000054, false, 4, 900001137,
                                                  P::LOBBY2CLIENT_AWAKEEQUIP_RET};
const EquipTabGuideTerms StepEvolveWeapon::TERMS{700000052, true, 3, 900001133,
                                                 P::LOBBY2CLIENT_EVOLVEEQUIP_RET};

namespace {

// Null when the detail screen is not found or has no container. The raw pointer is for immediate
// use; later steps call this again instead of keeping it across frames.
EquipNew::View::EquipNewStrengthenRefineView* Container() {
    auto* detail = OpenedView<EquipNew::View::EquipNewView>(EquipTabGuide::DETAIL_VIEW);
    return detail ? detail->equipControlView.get() : nullptr;
}

// Out-of-range indexes and empty entries both give null, so callers have one test to make. With
// five toggles, 4 gives the last one and 5 gives null.
Engine::UIToggle* ContainerTab(int32_t index) {
    auto* panels = Container();
    if (!panels || index < 0 || static_cast<size_t>(index) >= panels->toggleList.size())
        return nullptr;
    return panels->toggleList[static_cast<size_t>(index)].get();
}

Hero::View::HeroView* HeroScreen() {
    return OpenedView<Hero::View::HeroView>(EquipTabGuide::HERO_VIEW);
}

// The owned main heroes' ids (one per gender's main hero).
bool IsMainHero(const Hero::Model::HeroInfo& hero) {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes)
        return false;
    const std::vector<uint32_t>& ids = Game::GameData::GetGameData().createPlayerId;
    // At most the first two ids are tried, and an id with no owned hero is passed over. The match
    // is on guid, so sharing a data id with the main hero is not enough.
    for (size_t i = 0; i < ids.size() && i < 2; ++i)
        if (auto main = heroes->GetHeroByDataID(ids[i]); main && main->guid == hero.guid)
            return true;
    return false;
}

}  // namespace

// --- the shared road

void EquipTabGuide::UnRegisterStep() {
    // Both guides add the tab observer through its own register call instead of Observe, so its
    // matching removal is made here before the base clean-up.
    RemoveObserverEquipNewStrengthenRefineViewChangeToggle();
    FunctionOpenStep::UnRegisterStep();
}

void EquipTabGuide::PlayMainStory() {
    if (Terms().marksBegun)
        PreOpenChildMainUIView();
    // The callback is virtual, so each guide decides what follows its story; both currently point
    // at the hero button.
    PlayStoryThen(Terms().mainStory, [this] { PlayStory1Complate(); });
}

void EquipTabGuide::PointAtHeroButton() {
    Engine::SceneObject* button = MainWidget(&MainUI::MainUIView::btnHero);
    Clear();
    Highlight(button);
}

bool EquipTabGuide::HeroScreenNote(Note* note) {
    if (IsOpen(note)) {
        Clear();
        // Selection waits for the end of the frame in which the opening note came. A note that is
        // neither open nor close changes nothing, yet still counts as handled.
        AtFrameEnd([this] { SelectMainHero(); });
    } else if (IsClose(note)) {
        HeroScreenClosed();
    }
    return true;
}

void EquipTabGuide::SelectMainHero() {
    Hero::View::HeroView* screen = HeroScreen();
    if (!screen)
        return;
    if (Hero::View::HeroBarView* bar = screen->Bar()) {
        const auto& avatars = bar->HeroAvatarViewList();
        for (size_t i = 0; i < avatars.size(); ++i) {
            Hero::View::HeroAvatarView* avatar = avatars[i].get();
            auto hero = avatar ? avatar->HeroInfo() : nullptr;
            if (hero && IsMainHero(*hero)) {
                // The position in the avatar list is also the index the bar selects by. The first
                // main hero found wins; when none is listed, the current selection stays and the
                // guide still goes on to the slot.
                bar->SelectIndex(i);
                break;
            }
        }
    }
    // A second wait separates selecting the hero from reading the slots, so the slot is taken
    // after the selection has been made. The screen is fetched again because it may have closed in
    // between.
    AtFrameEnd([] {
        Hero::View::HeroView* screen = HeroScreen();
        Hero::View::HeroViewNewEquip* equip = screen ? screen->equip.get() : nullptr;
        if (equip && !equip->heroEquipList.empty() && equip->heroEquipList[0])
            Highlight(equip->heroEquipList[0]->gameObject());
    });
}

// Clear runs for every note here, so the old highlight goes on closing too. After a close, the
// player is pointed at the hero screen's own close button, and using that brings HeroScreenNote
// its close note.
bool EquipTabGuide::DetailScreenNote(Note* note) {
    Clear();
    if (IsOpen(note)) {
        AtFrameEnd([this] { PointAtTab(); });
    } else if (IsClose(note)) {
        if (Hero::View::HeroView* screen = HeroScreen())
            Highlight(screen->closeBtn.get());
    }
    return true;
}

void EquipTabGuide::PointAtTab() {
    Engine::UIToggle* tab = ContainerTab(Terms().tab);
    if (!tab)
        return;
    // The real tab calls the guide back and leaves its radio group while the guide lives.
    Engine::Ref<EquipTabGuide> self(this);
    // The guide is the listener's key, which lets the undo below remove exactly this callback.
    // Changes to off are ignored; only a toggle turned on moves the guide forward.
    tab->onChange.Add(this, [self](Engine::UIToggle* t) {
        if (EquipTabGuide* guide = self.get(); guide && t && t->value())
            guide->EquipNewStrengthenRefineViewChangeToggleSimulate();
    });
    // The old group must be read before it is zeroed, as the undo puts it back: a tab in group 7
    // goes to 0 and returns to 7.
    const int oldGroup = tab->group;
    tab->group = 0;
    Engine::Ref<Engine::UIToggle> real(tab);
    // The undo is registered before the highlight is tried, so the tab is restored at the end even
    // if nothing could be highlighted. The Ref covers a detail screen destroyed before the guide
    // ends.
    UndoOnEnd([this, real, oldGroup] {
        if (Engine::UIToggle* t = real.get()) {
            t->onChange.Remove(this);
            t->group = oldGroup;
        }
    });
    if (Highlight(tab->gameObject()))
        Talk(Terms().tabTalk, {0, -100, 0});
}

// This runs in answer to a toggle change, so a tab that is already on is left alone instead of
// being set a second time.
void EquipTabGuide::SwitchTabOn() {
    if (Engine::UIToggle* tab = ContainerTab(Terms().tab); tab && !tab->value())
        tab->Set(true);
}

// The notice's body carries the tab index. A missing body or another tab returns false and keeps
// the highlight: for the awake guide, index 3 is passed over and 4 goes on to the action button.
bool EquipTabGuide::TabNote(Note* note) {
    const auto index = note ? note->Body().As<int32_t>() : nullptr;
    if (!index || *index != Terms().tab)
        return false;
    Clear();
    AtFrameEnd([this] { PointAtAction(); });
    return true;
}

void EquipTabGuide::PointAtAction() {
    auto* panels = Container();
    const auto index = static_cast<size_t>(Terms().tab);
    if (!panels || index >= panels->contentsList.size() || !panels->contentsList[index])
        return;
    Engine::SceneObject* widget = nullptr;
    // There are three outcomes. A panel of another kind returns false and leaves the guide
    // waiting; a widget is highlighted; a null widget with a true result means the action cannot
    // be pointed at, so the guide ends.
    if (!ActionWidget(panels->contentsList[index].get(), widget))
        return;
    if (widget)
        Highlight(widget);
    else
        EndGuide();
}

// The note is not read: the arrival of the reply is what ends the guide, whatever the reply
// contains.
bool EquipTabGuide::ReplyHandler(Note*) {
    EndGuide();
    return true;
}

// --- awake

void StepEquipNewAwake::RegisterStep() {
    Observe(HERO_VIEW, &StepEquipNewAwake::OpenedHeroView);
    Observe(SELECT_ITEM_VIEW, &StepEquipNewAwake::OpenedSelectItemView);
    Observe(DETAIL_VIEW, &StepEquipNewAwake::OpenedEquipNewStrengthenRefineView);
    RegisterObserverEquipNewStrengthenRefineViewChangeToggle();
    // The hub works by name, so the numeric command in the terms is turned into its command name
    // before it is observed.
    Observe(Net::CommandName(TERMS.replyCommand), &StepEquipNewAwake::LOBBY2CLIENT_AWAKEEQUIP_RET_Handler);
}

bool StepEquipNewAwake::OpenedSelectItemView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([] {
        using List = Recycle::View::SelectItemView;
        List* list = OpenedView<List>(List::PrefabPath);
        // The fourth entry is the one pointed at, so a list of three or fewer gets neither
        // highlight nor talk.
        if (!list || list->templetList.size() < 4 || !list->templetList[3])
            return;
        if (Highlight(list->templetList[3]->gameObject()))
            Talk(SELECT_TALK, {-200, 90, 0});
    });
    return true;
}

bool StepEquipNewAwake::ActionWidget(Engine::SceneObject* panel, Engine::SceneObject*& widget) const {
    auto* awake = panel->GetComponent<EquipNew::View::EquipNewAwakeView>();
    if (!awake)
        return false;
    Engine::UILabel* label = awake->btnAwake.get();
    // The condition groups as (enough items and a label) ? parent : null. The label's parent is
    // highlighted, not the label itself. A missing label gives null as well, which ends the guide
    // just as missing items do.
    widget = awake->CheckNeedItem(false) && label ? label->gameObject()->parent() : nullptr;
    return true;
}

// --- evolve

void StepEvolveWeapon::RegisterStep() {
    Observe(HERO_VIEW, &StepEvolveWeapon::OpenedHeroView);
    Observe(DETAIL_VIEW, &StepEvolveWeapon::OpenedEquipNewStrengthenRefineView);
    Observe(Net::CommandName(TERMS.replyCommand), &StepEvolveWeapon::LOBBY2CLIENT_EVOLVEEQUIP_RET_Handler);
    // Only this guide observes the battle type screen, because its road continues to the campaign
    // after the hero screen closes.
    Observe(HUB, &StepEvolveWeapon::OpenSelectBattleType);
    RegisterObserverEquipNewStrengthenRefineViewChangeToggle();
}

bool StepEvolveWeapon::ObtainedEnoughMaterial(
    const std::vector<Engine::Ref<Equip::View::NeedResView>>& cells) {
    for (const auto& cell : cells) {
        Equip::View::NeedResView* need = cell.get();
        // Empty and hidden cells are skipped, and a cell under a hidden parent counts as hidden.
        // With three cells, the second hidden and the third short, the result is false because of
        // the third alone.
        if (!need || !need->gameObject()->activeInHierarchy())
            continue;
        if (!need->CheckNeedRes(false))
            return false;
    }
    return true;
}

bool StepEvolveWeapon::ActionWidget(Engine::SceneObject* panel, Engine::SceneObject*& widget) const {
    auto* evolve = panel->GetComponent<EquipNew::View::EquipNewEvolvedView>();
    if (!evolve)
        return false;
    Engine::UILabel* label = evolve->lbEvolved.get();
    // Same contract as the awake guide: null for lacking materials or a missing label, otherwise
    // the label's parent.
    widget = ObtainedEnoughMaterial(evolve->resList) && label ? label->gameObject()->parent() : nullptr;
    return true;
}

void StepEvolveWeapon::HeroScreenClosed() {
    Engine::SceneObject* campaign = MainWidget(&MainUI::MainUIView::btnCopy);
    Clear();
    // The talk is shown even when the campaign button cannot be found; only the highlight depends
    // on it.
    Talk(LEAVE_TALK, {0, 0, 0});
    if (campaign)
        Highlight(campaign);
}

bool StepEvolveWeapon::OpenSelectBattleType(Note* note) {
    if (!IsOpen(note))
        return true;
    // Clear and the highlight are left to the shared coroutine; this handler only opens the guide
    // view and starts it. A closing note changes nothing.
    Open();
    OpenSelectBattleTypeViewCoroutine(13);
    return true;
}

}  // namespace Zel::NewHand::Controller
