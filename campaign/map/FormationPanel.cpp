/*
 * Carries formation edits from the player's action to the controller's temporary list, the seat
 * models and the server. The m_sortie flag picks the sortie or the support controller throughout;
 * the lists live in those controllers, not in the panel. Adding, replacing or removing a hero on a
 * seat changes the list first and then sends both lists, while picks from the hero buttons change
 * only the list and the models. A replacement's model waits in _addPosition and _addHeroID until a
 * success message leads to Confirmed. SetInfo has to run first, as it supplies the main view and
 * the challenge type.
 */
#include "campaign/map/FormationPanel.h"

#include <algorithm>
#include <string>

#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/FormationSeats.h"
#include "campaign/map/MapController.h"
#include "campaign/map/MapProxy.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using Battle::Soldier::SoldierInstance;
using Controller::ArrangeHeroController;
using Controller::ArrangeSupportHeroController;
using GameBase::Language::Language;

// Each thread has its own copy, so a function installed on one thread is not seen on another. Test
// it before calling: an empty std::function throws.
thread_local std::function<void(const void*, std::function<void()>)> FormationPanel::watchArenaDefence;

void FormationPanel::Awake() {
    BindSeats();
}

void FormationPanel::OnEnable() {
    // The support panel's buttons follow what the sortie tab changed meanwhile.
    if (!m_sortie && _isInitComplete)
        RefreshSelectHeroButtons();
}

// Safe to repeat: once the list is filled, later calls return at once, so any method may call it
// without relying on Awake having run.
void FormationPanel::BindSeats() {
    if (!heroItemViewList.empty())
        return;
    for (int32_t i = 0; i < FormationSeats::SeatCount; ++i) {
        Engine::SceneObject* seat = gameObject()->Find("seats/seat" + std::to_string(i));
        // A missing seat still gets a null entry, which keeps list index and seat number equal:
        // without seat1 in the layout, seat2 is still found at index 2. Users of the list
        // therefore check for null.
        heroItemViewList.emplace_back(seat ? seat->GetComponent<ArrangeHeroItemView>() : nullptr);
    }
}

// Reacts only on the sortie panel and only while the controller is in sortie mode; the support
// counterpart below requires the opposite, so one panel doesn't act on the other's confirmation.
void FormationPanel::Proc_ChangeFormationSuccess(const std::vector<uint32_t>&) {
    ArrangeHeroController* ctl = ArrangeHeroController::instance;
    if (!m_sortie || !ctl || !ctl->isSortie)
        return;
    // The temporary list is overwritten with the formation held by the game proxy, except in an
    // expedition, where the controller's list stays as the player arranged it.
    if (m_ChallengeType != Game::EChallengeType::Expedition)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            ctl->SetTempSortieHeroList(game->GetFormation());
    Confirmed();
}

void FormationPanel::Proc_ChangeSupportFormationSuccess(const std::vector<uint32_t>&) {
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* ctl = ArrangeSupportHeroController::instance;
    if (m_sortie || !ctl || (sortie && sortie->isSortie))
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        ctl->SetTempSupportHeroIDList(game->GetSupportFormation());
    Confirmed();
}

// Gives the controller's list itself, not a copy, or null when this side's controller doesn't
// exist. Callers must check for null and must not free it.
std::vector<uint32_t>* FormationPanel::TempList() const {
    if (m_sortie) {
        ArrangeHeroController* c = ArrangeHeroController::instance;
        return c ? c->GetTempSortieHeroIDList() : nullptr;
    }
    ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance;
    return c ? c->GetTempSupportHeroIDList() : nullptr;
}

// Returns null both for an index out of range and for a seat the layout lacks. Callers can
// therefore pass on the -1 that stands for "no seat" without testing it first.
ArrangeHeroItemView* FormationPanel::Seat(int32_t index) const {
    const_cast<FormationPanel*>(this)->BindSeats();
    if (index < 0 || index >= static_cast<int32_t>(heroItemViewList.size()))
        return nullptr;
    return heroItemViewList[index].get();
}

int32_t FormationPanel::PanelOrder() const {
    const Engine::UIPanel* panel = gameObject()->GetComponentInParent<Engine::UIPanel>();
    return panel ? panel->sortingOrder() : 0;
}

// The message carries both lists, so both controllers must exist even though a panel edits just
// one side. It reads whatever the lists hold at this moment, which is why callers edit the list
// before they call this.
void FormationPanel::SendFormation() const {
    Controller::MapController* map = Controller::MapController::instance;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    if (!map || !sortie || !support) {
        GameBase::MDebug::LogError("formation: no formation controllers; the change was not sent");
        return;
    }
    map->SendMsg_C2S_ChangeFormation(*sortie->GetTempSortieHeroIDList(), *support->GetTempSupportHeroIDList(),
                                     Protocol::ChangeFormationType_Copy);
}

// Does nothing when the dialog isn't there, so edits made without it can call this as well.
void FormationPanel::CloseChangeFormationView() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* dialog = ui ? ui->Get<ChangeFormationView>(ChangeFormationView::PREFAB_PATH) : nullptr)
        dialog->ClickClose();
}

void FormationPanel::SetInfo(ArrangeHeroMainView* mainView, Game::EChallengeType type) {
    BindSeats();
    _ahmv = mainView;
    m_ChallengeType = type;
    Init();
}

void FormationPanel::Init() {
    if (!m_sortie)
        RefreshSelectHeroButtons();
    ResetHeroModel();
    ResetSlotLimitTips();
    // Set before the list-changed call, so that an override asking IsInitComplete already gets
    // true. OnEnable also tests the flag, which keeps it from refreshing buttons before the first
    // setup.
    _isInitComplete = true;
    OnListChanged();
}

void FormationPanel::ResetHeroModel() {
    BindSeats();
    std::vector<uint32_t>* list = TempList();
    ArrangeHeroController* ctl = ArrangeHeroController::instance;
    if (!list)
        return;
    // Stops at the shorter of the two lists. Position in the id list is the seat number, and 0
    // marks an empty seat, whose old model is cleared.
    for (size_t i = 0; i < list->size() && i < heroItemViewList.size(); ++i) {
        ArrangeHeroItemView* seat = heroItemViewList[i].get();
        if (!seat)
            continue;
        const uint32_t id = (*list)[i];
        if (id == 0) {
            seat->SetSoldierInstance(nullptr, m_sortie);
            continue;
        }
        Engine::SceneObject* model = ctl ? ctl->GetHeroModel(id, ModelKind()) : nullptr;
        SoldierInstance* si = model ? model->GetComponent<SoldierInstance>() : nullptr;
        seat->SetSoldierInstance(si, m_sortie);
        if (!model)
            continue;
        UI::RenderChanger* rc = m_sortie ? model->GetComponent<UI::RenderChanger>() : nullptr;
        if (!rc)
            rc = model->AddComponent<UI::RenderChanger>();
        // Draws the model one step above the panel it stands on: with the panel at sorting order
        // 20, the model gets 21. Without an enclosing panel the base is 0.
        rc->ChangeSortingOrder(PanelOrder() + 1);
    }
}

// Relies on ReadRows giving a non-null row for each seat, in seat order. The tip text is filled in
// for open seats too; IsOpen then tells the seat whether it is unlocked at the player's level.
void FormationPanel::ResetSlotLimitTips() {
    const auto rows = FormationSeats::ReadRows(m_sortie);
    const uint32_t level = FormationSeats::PlayerLevel();
    const uint32_t word = m_sortie ? 10170202 : 13380208;
    for (int32_t i = 0; i < FormationSeats::SeatCount; ++i) {
        ArrangeHeroItemView* seat = Seat(i);
        if (!seat)
            continue;
        if (seat->tipLabel)
            seat->tipLabel->text(Language::GetLanguageById(word, rows[i]->playerLevel));
        seat->IsOpen(FormationSeats::IsOpen(*rows[i], level));
    }
}

// Touches only the display, never the temporary list, so the caller must have put the hero into
// the list. It runs for direct additions, for button picks and, through Confirmed, for
// replacements, so each of them posts the guide notification and plays the hero's sound.
void FormationPanel::AddHeroModelToFormation(int32_t position, uint32_t heroID) {
    ArrangeHeroItemView* seat = Seat(position);
    ArrangeHeroController* ctl = ArrangeHeroController::instance;
    if (!seat || !ctl)
        return;
    Engine::SceneObject* model = ctl->GetHeroModel(heroID, ModelKind());
    SoldierInstance* si = model ? model->GetComponent<SoldierInstance>() : nullptr;
    seat->SetSoldierInstance(si, m_sortie);
    // Posted even if no model could be had, so a guide that waits for this step still goes on.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_ARRANGE_ONE_HERO);
    if (!model)
        return;
    UI::RenderChanger* rc = m_sortie ? model->GetComponent<UI::RenderChanger>() : nullptr;
    if (rc) {
        rc->ChangeSortingOrder();
    } else {
        rc = model->AddComponent<UI::RenderChanger>();
        rc->ChangeSortingOrder(PanelOrder() + 1);
    }
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    if (auto hero = heroes ? heroes->GetHero(heroID) : nullptr; hero && hero->data)
        UI::SoundMgr::PlayEff(model, hero->data->soundBattleReady);
}

void FormationPanel::RemoveHeroModelFromFormation(int32_t position) {
    if (ArrangeHeroItemView* seat = Seat(position))
        seat->SetSoldierInstance(nullptr, m_sortie);
}

// The list is edited before SendFormation, which reads it, and the model is placed without waiting
// for the server. Nothing is left pending, so the confirmation won't place this hero a second
// time.
void FormationPanel::AddHero(int32_t position, uint32_t heroID) {
    if (m_sortie) {
        if (ArrangeHeroController* c = ArrangeHeroController::instance)
            c->AddTempSortieHero(position, heroID);
    } else if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance) {
        c->AddTempSupportHero(position, heroID);
    }
    AddHeroModelToFormation(position, heroID);
    SendFormation();
    CloseChangeFormationView();
}

void FormationPanel::ChangeHero(uint32_t removeID, uint32_t addID) {
    int32_t seat = -1;
    if (m_sortie) {
        if (ArrangeHeroController* c = ArrangeHeroController::instance)
            seat = c->RemoveTempSortieHero(removeID);
    } else if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance) {
        // The removal reports which seat the hero held, and the new hero goes into that same seat.
        // The -1 set above survives when there is no controller, and then nothing is changed or
        // sent.
        seat = c->RemoveTempSupportHero(removeID);
    }
    if (seat < 0) {
        // Only a seated hero can be replaced; anything else would put the new hero nowhere.
        GameBase::MDebug::LogWarning("formation: hero " + std::to_string(removeID) +
                                     " holds no seat; not replaced");
        return;
    }
    RemoveHeroModelFromFormation(seat);
    if (m_sortie) {
        if (ArrangeHeroController* c = ArrangeHeroController::instance)
            c->AddTempSortieHero(seat, addID);
    } else if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance) {
        c->AddTempSupportHero(seat, addID);
    }
    // The old model is already gone, but the new one is only noted here; the seat stays empty
    // until Confirmed places it. Noted before sending, so the data is in place whenever the answer
    // comes.
    _addPosition = seat;
    _addHeroID = addID;
    SendFormation();
    CloseChangeFormationView();
}

void FormationPanel::ClickHeroModel(ArrangeHeroItemView* seat) {
    if (!seat || seat->HeroId() == 0)
        return;
    // Stays -1 without a controller; the model removal at the end then finds no seat and does
    // nothing.
    int32_t index = -1;
    if (m_sortie) {
        if (ArrangeHeroController* c = ArrangeHeroController::instance)
            index = c->RemoveTempSortieHero(seat->HeroId());
    } else if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance) {
        index = c->RemoveTempSupportHero(seat->HeroId());
    }
    SendFormation();
    RemoveHeroModelFromFormation(index);
}

void FormationPanel::ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) {
    ArrangeHeroItemView* from = Seat(seatFrom);
    ArrangeHeroItemView* to = Seat(seatTo);
    if (!from || !to)
        return;
    // Both models are read before either seat is set, since setting the first would lose the one
    // it showed. An empty target gives a null model, so the move then simply empties the source
    // seat.
    SoldierInstance* fromModel = from->SoldierInstance();
    SoldierInstance* toModel = to->SoldierInstance();
    if (to->IsOpen()) {
        if (m_sortie) {
            if (ArrangeHeroController* c = ArrangeHeroController::instance)
                c->ChangeSeatTempSortieHero(seatFrom, seatTo);
        } else if (ArrangeSupportHeroController* c = ArrangeSupportHeroController::instance) {
            c->ChangeSeatTempSortieHero(seatFrom, seatTo);
        }
        from->SetSoldierInstance(toModel, m_sortie);
        to->SetSoldierInstance(fromModel, m_sortie);
    } else {
        // The target is locked: the lists stay as they are and each seat is given its own model
        // again, which undoes a drag on screen.
        from->SetSoldierInstance(fromModel, m_sortie);
        to->SetSoldierInstance(toModel, m_sortie);
    }
}

// Three outcomes: an empty seat takes the hero if it is open, an occupied one has its hero
// replaced at once, or the same-cost notice is shown first and its callback does the replacing.
void FormationPanel::RemoveAndAddHero(int32_t removeSeat, uint32_t addID) {
    ArrangeHeroItemView* seat = Seat(removeSeat);
    if (!seat)
        return;
    const uint32_t seated = seat->HeroId();
    if (seated != 0) {
        const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
        auto a = heroes ? heroes->GetHero(seated) : nullptr;
        auto b = heroes ? heroes->GetHero(addID) : nullptr;
        ArrangeHeroMainView* main = _ahmv.get();
        // True only when both heroes and their data are known; an unknown hero skips the notice
        // and is replaced directly.
        const bool sameCost = a && b && a->data && b->data && a->data->costType == b->data->costType;
        if (main && main->showTips && sameCost) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* dialog = ui ? ui->Open<UI::TodayAlertView>(UI::TodayAlertView::PATH) : nullptr;
            if (!dialog)
                return;
            dialog->Content("");
            dialog->Content2(Language::GetLanguageById(WordSameCost));
            dialog->setShowTips(true);
            // The panel may be destroyed while the dialog is open, so the callback holds a
            // reference it can test instead of a bare this.
            Engine::Ref<FormationPanel> self(this);
            dialog->CallBack = [self, removeSeat, addID](bool, bool tick) {
                FormationPanel* panel = self.get();
                if (!panel)
                    return;
                if (tick) {
                    // The tick is stored under the day's key, and clearing showTips as well
                    // silences the notice for the main view that is already open.
                    UI::GameUtil::SetTodayNeverAlert(TODAY_ALERT_KEY);
                    if (ArrangeHeroMainView* m = panel->_ahmv.get())
                        m->showTips = false;
                }
                // The seat is read again because its hero may have changed since the dialog
                // opened. Whoever sits there now is replaced; if the seat was emptied, nothing
                // happens.
                if (ArrangeHeroItemView* s = panel->Seat(removeSeat); s && s->HeroId() != 0)
                    panel->ChangeHero(s->HeroId(), addID);
            };
            return;
        }
        ChangeHero(seated, addID);
        return;
    }
    if (seat->IsOpen())
        AddHero(removeSeat, addID);
}

// Takes the smallest level strictly above the player's. With seat levels 1, 1, 10, 20, 30, 40 and
// player level 15 the result is 20; at level 40 no row is left and it is 0.
uint32_t FormationPanel::LowestLockedLevel() const {
    const auto rows = FormationSeats::ReadRows(m_sortie);
    const uint32_t level = FormationSeats::PlayerLevel();
    const Game::FunctionData* lowest = nullptr;
    for (const auto& row : rows)
        if (row->playerLevel > level && (!lowest || row->playerLevel < lowest->playerLevel))
            lowest = row.get();
    return lowest ? lowest->playerLevel : 0;
}

void FormationPanel::ClickHero(SelectHeroBtnView* button) {
    if (!button || !button->HeroInfo())
        return;
    const std::shared_ptr<Hero::Model::HeroInfo> hero = button->HeroInfo();
    const uint32_t id = hero->TemplateId();
    // Challenge types with values 0 to 3 are stopped by the full-formation message. The unsigned
    // cast turns a negative value into a huge one, so it would count as not limited. Other types
    // skip this test and rely on the add call returning a negative seat.
    const bool limited = static_cast<uint32_t>(m_ChallengeType) <= 3;
    if (m_sortie) {
        ArrangeHeroController* ctl = ArrangeHeroController::instance;
        if (!ctl)
            return;
        const uint32_t lowest = LowestLockedLevel();
        const bool listed = ctl->IsSelected(id);
        // Tested only for a hero not yet listed, so that a full formation still lets the player
        // take one out.
        if (limited && !listed && ctl->GetTempSortieHeroCount() >= FormationSeats::SeatCount) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(10170030));
            return;
        }
        if (listed) {
            RemoveHeroModelFromFormation(ctl->RemoveTempSortieHero(id));
        } else {
            const int32_t seat = ctl->AddTempSortieHero(id);
            // No open empty seat was found, so the message names the level at which the next
            // locked one opens. List and models are unchanged at this point.
            if (seat < 0) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(10170201, lowest));
                return;
            }
            AddHeroModelToFormation(seat, id);
        }
        // Called after removals too, but then the hero is no longer in the list and no text is
        // flown.
        OnTempHeroListChanged(hero);
        OnListChanged();
        return;
    }
    ArrangeSupportHeroController* ctl = ArrangeSupportHeroController::instance;
    if (!ctl)
        return;
    // Stays -1 when the hero is taken out, which keeps the model step below from running for a
    // removal.
    int32_t added = -1;
    if (ctl->IsSelected(id)) {
        RemoveHeroModelFromFormation(ctl->RemoveTempSupportHero(id));
    } else {
        if (limited && ctl->GetTempSupportHeroCount() >= FormationSeats::SeatCount) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(13380211));
            return;
        }
        const uint32_t lowest = LowestLockedLevel();
        added = ctl->AddTempSupportHero(id);
        if (added < 0) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(13380207, lowest));
            return;
        }
    }
    OnTempHeroListChanged(hero);
    if (added >= 0)
        AddHeroModelToFormation(added, id);
    // Follows the list edit because a button's visibility is decided by whether its hero is now in
    // a list.
    RefreshSelectHeroButtons();
    OnListChanged();
}

// The hero must already be in the list, so call this after the edit. The two sides count
// differently: a sortie hero gains its own fates and those it completes for others, a support hero
// only what it completes for seated sortie heroes.
std::string FormationPanel::GainedBonusText(const Hero::Model::HeroInfo& hero) const {
    using Hero::Model::FateData;
    using Hero::Model::HeroData;
    using Hero::Model::HeroUtil;
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    const std::vector<uint32_t>* list = TempList();
    const uint32_t id = hero.TemplateId();
    if (!heroes || !sortie || !list || !FormationSeats::Holds(list, id))
        return "";
    // A copy, so nothing done with the ids here can alter the controller's list.
    const std::vector<uint32_t> sortieIds = *sortie->GetTempSortieHeroIDList();
    auto holds = [](const std::vector<uint32_t>& ids, uint32_t x) {
        return std::find(ids.begin(), ids.end(), x) != ids.end();
    };
    std::string text;
    std::vector<Game::PropertyData> adds, percents;
    // Adds the fate's line to the text and collects its flat and percentage values separately;
    // they are summed only once all fates are known.
    auto gained = [&](const FateData& fate, const HeroData* owner) {
        text += UI::UIUtil::GetFatePrompt(&fate, owner);
        adds.push_back(fate.propertyFateAdd);
        percents.push_back(fate.propertyFatePercent);
    };
    if (m_sortie) {
        for (const auto& combo : HeroUtil::CalComboSkillHero(sortieIds, true))
            if (combo && holds(combo->heroArr, id))
                text +=
                    Language::GetLanguageById(13380201, Language::GetLanguageById(combo->nameWordID)) + "\n";
        std::vector<Hero::Model::HeroProxy::Hero> team = heroes->GetHeroesList(sortieIds);
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // The helpers come from the game proxy's support formation, not from the support panel's
        // temporary list, so unsaved support edits don't count here.
        const std::vector<Hero::Model::HeroProxy::Hero> helpers =
            heroes->GetHeroesList(game ? game->GetSupportFormation() : nullptr);
        Hero::Model::HeroFateDetail detail;
        HeroUtil::CalHeroFateDetail(team, helpers, detail);
        const std::vector<uint32_t> own = hero.data ? hero.data->fateIDArr : std::vector<uint32_t>();
        for (const auto& [keyHero, fates] : detail.activeFatesByHero)
            for (const auto& fate : fates) {
                if (!fate)
                    continue;
                // A fate on the hero's own list is described with this hero as owner. Otherwise it
                // counts only if it is a hero fate that names this hero as a partner, and the
                // owner is then the hero it is filed under.
                if (holds(own, fate->fateID))
                    gained(*fate, hero.data.get());
                else if (fate->fateType == Hero::Model::EFateType::HeroFate &&
                         holds(fate->fateHeroEquipArr, id))
                    gained(*fate, HeroData::GetHeroData(keyHero).get());
            }
    } else {
        std::vector<uint32_t> groupIds = sortieIds;
        // Evaluates the sortie team as if this support hero had joined it, with no helpers, to
        // find the fates its presence makes active.
        groupIds.push_back(id);
        std::vector<Hero::Model::HeroProxy::Hero> group = heroes->GetHeroesList(groupIds);
        Hero::Model::HeroFateDetail detail;
        HeroUtil::CalHeroFateDetail(group, {}, detail);
        for (uint32_t seated : sortieIds) {
            if (seated == 0)
                continue;
            const std::shared_ptr<const HeroData> data = HeroData::GetHeroData(seated);
            if (!data)
                continue;
            // The fate must belong to the seated hero and name the new one. If seated hero 3 owns
            // fate 50 and that fate lists hero 7, adding 7 credits fate 50 to hero 3; fates among
            // the sortie heroes alone are left out.
            for (const auto& fate : detail.activeHeroFates)
                if (fate && holds(data->fateIDArr, fate->fateID) && holds(fate->fateHeroEquipArr, id))
                    gained(*fate, data.get());
        }
    }
    const Game::PropertyData add = UI::UIUtil::TidyPropertyAddtionList(adds);
    const Game::PropertyData percent = UI::UIUtil::TidyPropertyAddtionList(percents);
    text += UI::UIUtil::GetPropertyDataDescribe(&add, &percent, false, false, {}, false, true);
    return text;
}

void FormationPanel::OnTempHeroListChanged(const std::shared_ptr<Hero::Model::HeroInfo>& hero) {
    const std::vector<uint32_t>* list = TempList();
    if (!hero || !list || !FormationSeats::Holds(list, hero->TemplateId()))
        return;
    Engine::SceneObject* point = PromptPoint();
    // Flown even when nothing was gained, as the empty description of the sums.
    UI::Alert::FlyWordsProperty(GainedBonusText(*hero), point ? point->localPosition() : Engine::Vector3());
}

SelectHeroBtnView* FormationPanel::CloneSelectHeroButton(
    const std::shared_ptr<Hero::Model::HeroInfo>& heroInfo) {
    Engine::SceneObject* templ = SelectHeroTemplate();
    Engine::UIGrid* buttons = SelectHeroGrid();
    Engine::SceneObject* grid = buttons ? buttons->gameObject() : nullptr;
    if (!templ || !grid || !heroInfo)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid);
    copy->SetActive(true);
    auto* button = copy->GetComponent<SelectHeroBtnView>();
    if (!button)
        return nullptr;
    button->SetTempletValue(heroInfo,
                            m_sortie ? Game::EArrangeHeroType::Sortie : Game::EArrangeHeroType::Support);
    // Keeps the first button made for a hero id. A second clone for the same hero is returned to
    // the caller but isn't tracked, so refreshing the buttons won't reach it.
    _selectHeroButtonDictionary.try_emplace(heroInfo->TemplateId(), button);
    return button;
}

void FormationPanel::RefreshSelectHeroButtons() {
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    for (auto& [id, ref] : _selectHeroButtonDictionary) {
        SelectHeroBtnView* button = ref.get();
        if (!button || !button->gameObject())
            continue;
        const uint32_t heroId = static_cast<uint32_t>(id);
        // A hero in either list counts as seated, so one already in the sortie can't be picked
        // from the support panel's buttons.
        const bool seated =
            (sortie && sortie->IsSelected(heroId)) || (support && support->IsSelected(heroId));
        button->gameObject()->SetActive(!seated);
        if (!seated)
            button->Refresh(false, false);
    }
    // Hidden buttons leave holes, so the grid is laid out again first and the scroll view is reset
    // to the new layout afterwards.
    if (Engine::UIGrid* g = SelectHeroGrid())
        g->Reposition();
    if (Engine::UIScrollView* v = SelectHeroScroll())
        v->ResetPosition();
}

void FormationPanel::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_sortie ? "ui/map/arrange_hero_view" : "ui/map/arrange_support_hero_view");
}

// Places the model left waiting by ChangeHero, if there is one, and clears the id so that the next
// confirmation doesn't place it again. The main view's buttons and fate count are refreshed on
// every confirmation, pending model or not.
void FormationPanel::Confirmed() {
    if (_addHeroID != 0) {
        AddHeroModelToFormation(_addPosition, _addHeroID);
        _addHeroID = 0;
    }
    if (ArrangeHeroMainView* main = _ahmv.get()) {
        main->RefreshHeroBtnList(false);
        main->ResetActivateFateCount();
    }
    OnListChanged();
}

}  // namespace Zel::Map::View
