/*
 * Runs the friend window with its four tabs, the small window for adding a friend, and the id
 * search both share. FriendView subscribes to FriendController in Start and draws rows from
 * FriendProxy's lists. SetTabIndex is the centre: it destroys the old rows and builds those of the
 * chosen tab, while the other handlers change single rows or call it again. The rows are tracked
 * by player id and belong to the shown tab alone. OnDestroy has to undo the subscriptions, since
 * the controller's handlers are bound to the view.
 */
#include "social/friend/FriendView.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Friend::View {

using Controller::FriendController;
using Game::EFriendType;
using GameBase::Language::Language;
using Model::FriendProxy;

namespace {
// What the player typed in the search field whose text label is given (the label itself shows the
// placeholder while the field is empty).
std::string InputText(const Engine::Ref<Engine::UILabel>& label) {
    // The UIInput sits on the label's parent, so the prefab has to keep the label directly below
    // the field. If either is missing the result is an empty string, which Send reports as an
    // empty search.
    Engine::SceneObject* field = label ? label->gameObject()->parent() : nullptr;
    auto* input = field ? field->GetComponent<Engine::UIInput>() : nullptr;
    return input ? input->value() : std::string();
}
}  // namespace

// Returns true once the text passes as an id. That says nothing about whether such a player
// exists, and it is true even when there is no controller to take the request.
bool FriendSearch::Send(const std::string& text) {
    if (text.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordEmpty));
        return false;
    }
    // Player ids are 64 bits wide; only plain decimal digits name one.
    uint64_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // Three ways to fail: no leading digit or a number too large for 64 bits sets ec, trailing
    // characters leave ptr short of the end, and 0 is no id. So "12a" parses as 12 but stops at
    // the "a" and is refused, as are "-5" and " 12", while "007" is accepted as 7.
    if (ec != std::errc() || ptr != end || id == 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNotAnId));
        return false;
    }
    if (auto* c = FriendController::Instance())
        c->RequestAddFriendById(id);
    return true;
}

namespace {
void SetLabel(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

// The position in this array is the tab index used throughout the view: 0 friends, 1 black list, 2
// applications, 3 adding.
constexpr const char* kTabs[] = {"core/tabFriend", "core/tabBlack", "core/tabApply", "core/tabAdd"};
}  // namespace

void FriendView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_Template = gameObject()->Find("core/template");
    m_rootObject = gameObject()->Find("core/rootObject");
    m_findFriendObject = gameObject()->Find("core/search");
    m_recommandDrag = gameObject()->Find("core/recommandDrag");
    tipsZone1 = gameObject()->Find("core/tips1");
    tipsZone2 = gameObject()->Find("core/tips2");
    tips1Label = parts.TryGet<Engine::UILabel>("core/tips1/Label");
    m_friendLabel = parts.TryGet<Engine::UILabel>("core/tabFriend/Label");
    m_blackFriendLabel = parts.TryGet<Engine::UILabel>("core/tabBlack/Label");
    m_applyFriendLabel = parts.TryGet<Engine::UILabel>("core/tabApply/Label");
    m_addFriendLabel = parts.TryGet<Engine::UILabel>("core/tabAdd/Label");
    m_oneKeyGetLabel = parts.TryGet<Engine::UILabel>("core/btnOneKey/Label");
    m_leftGetLabel = parts.TryGet<Engine::UILabel>("core/leftGet");
    m_friendCountLabel = parts.TryGet<Engine::UILabel>("core/friendCount");
    m_idLabel = parts.TryGet<Engine::UILabel>("core/myId");
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/search/title");
    m_confimLabel = parts.TryGet<Engine::UILabel>("core/search/btnConfirm/Label");
    m_recommandLabel = parts.TryGet<Engine::UILabel>("core/search/btnRecommand/Label");
    m_inputLabel = parts.TryGet<Engine::UILabel>("core/search/input/Label");
    m_scrollView2 = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    m_grid2 = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    npcTexture = parts.TryGet<Engine::UITexture>("core/npcTexture");
    // One entry is added per tab even if Find yields nothing, so that both vectors stay indexed by
    // tab; SetShown skips the empty ones.
    for (const char* tab : kTabs) {
        m_clickSpr.emplace_back(gameObject()->Find(std::string(tab) + "/selected"));
        m_listReminders.emplace_back(gameObject()->Find(std::string(tab) + "/reminder"));
    }
    // The guide beside the list is hero 101's body picture.
    if (npcTexture)
        if (auto row = Hero::Model::HeroData::GetHeroData(101);
            row && Hero::Model::HeroUtil::LoadHeroBodyMat(row.get()))
            npcTexture->material("texture_hero/" + row->halfBody + "/b0_m");
    SetLabel(m_friendLabel, Language::GetLanguageById(WordTabFriends));
    SetLabel(m_blackFriendLabel, Language::GetLanguageById(WordTabBlack));
    SetLabel(m_applyFriendLabel, Language::GetLanguageById(WordTabApply));
    SetLabel(m_addFriendLabel, Language::GetLanguageById(WordTabAdd));
    SetLabel(m_oneKeyGetLabel, Language::GetLanguageById(WordOneKey));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    SetLabel(m_idLabel, Language::GetLanguageById(WordMyId, me));
    SetLabel(m_titleLabel, Language::GetLanguageById(WordTitle));
    SetLabel(m_confimLabel, Language::GetLanguageById(WordConfirm));
    SetLabel(m_recommandLabel, Language::GetLanguageById(WordRecommand));
    // Sets the placeholder text on the label. InputText reads the UIInput's value instead, so this
    // hint is never taken for typed text.
    SetLabel(m_inputLabel, Language::GetLanguageById(WordInput));
    RegisterMessage("FriendTabClick", [this](const Engine::MessageArg&) { SetTabIndex(0); });
    RegisterMessage("BlackFriendTabClick", [this](const Engine::MessageArg&) { SetTabIndex(1); });
    RegisterMessage("AppalyFriendTabClick", [this](const Engine::MessageArg&) { SetTabIndex(2); });
    RegisterMessage("AddFriendClick", [this](const Engine::MessageArg&) {
        SetTabIndex(3);
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification("NEW_HAND_FRIEND_ADD_Tag");
    });
    RegisterMessage("OneKeyGetClick", [](const Engine::MessageArg&) {
        if (auto* c = FriendController::Instance())
            c->RequestAll();
    });
    RegisterMessage("ClickConfim", [this](const Engine::MessageArg&) { ClickConfim(); });
    // Goes through the AddFriendClick message instead of calling SetTabIndex, so the notification
    // sent there goes out here too. The tab is switched before the request is made.
    RegisterMessage("ClickRecommandFriend", [this](const Engine::MessageArg&) {
        HandleMessage("AddFriendClick", {});
        if (auto* c = FriendController::Instance())
            c->RequestRecommandFrined(Game::EFriendViewOpenType::Friend);
    });
    RegisterMessage("CloseClick", [this](const Engine::MessageArg&) { CloseClick(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Subscribes first, then draws the present state from the proxy, since the subscriptions alone
// bring only later changes.
void FriendView::Start() {
    if (auto* c = FriendController::Instance()) {
        c->DailyRefreshHandler.Add(this, &FriendView::DailyRefresh);
        c->setFriendCountHandler.Add(this, &FriendView::SetFriendCountHendler);
        c->setLeftCountHandler.Add(this, &FriendView::SetLeftCountHendler);
        c->setAddFriendToGridHendler.Add(this, &FriendView::SetAddFriendToGridHendler);
        c->setRemoveFriendFromGridHandler.Add(this, &FriendView::SetRemoveFriendFromGridHendler);
        c->refreshFriendEnergyStatHandler.Add(this, &FriendView::RefreshFriendViewGridHandle);
        c->setRecommandFriendViewRemoveHandler.Add(this, &FriendView::SetRecommandFriendViewRemove);
        c->setShowSocialReminderHandler.Add(this, &FriendView::ShowReminder);
        // Remembers that the subscriptions were made; OnDestroy removes nothing if the controller
        // was missing here.
        m_hooked = true;
    }
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The template is only a pattern for Instantiate and must not show as a row itself.
    SetShown(m_Template, false);
    m_gameObjectsDict.clear();
    const FriendProxy* proxy = FriendProxy::Instance();
    SetFriendCountHendler(proxy ? proxy->GetFriendListCount(EFriendType::Friend) : 0,
                          FriendController::FriendLimit());
    SetLeftCountHendler(proxy ? proxy->LeftTimes() : 0);
    RefreshFriendViewGridHandle();
    // A player with friends starts on the friend tab, one without starts on tab 3, where friends
    // are added.
    SetTabIndex(proxy && !proxy->m_friendList.empty() ? 0 : 3);
    ShowReminder();
}

void FriendView::OnDestroy() {
    // The controller is fetched again because it may be gone by now. If it still exists, each
    // handler added in Start has to be removed, or it would go on calling a destroyed view; a new
    // subscription there needs its counterpart here.
    if (m_hooked)
        if (auto* c = FriendController::Instance()) {
            c->DailyRefreshHandler.RemoveAll(this);
            c->setFriendCountHandler.RemoveAll(this);
            c->setLeftCountHandler.RemoveAll(this);
            c->setAddFriendToGridHendler.RemoveAll(this);
            c->setRemoveFriendFromGridHandler.RemoveAll(this);
            c->refreshFriendEnergyStatHandler.RemoveAll(this);
            c->setRecommandFriendViewRemoveHandler.RemoveAll(this);
            c->setShowSocialReminderHandler.RemoveAll(this);
        }
    m_gameObjectsDict.clear();
}

void FriendView::SetFriendCountHendler(int32_t current, int32_t max) {
    SetLabel(m_friendCountLabel,
             Language::GetLanguageById(WordCount, std::to_string(current) + "/" + std::to_string(max)));
}

void FriendView::SetLeftCountHendler(uint32_t count) {
    // Computed in signed 64 bits because the count can exceed the limit: with a limit of 20 and a
    // count of 25 this gives -5, shown as 0. Unsigned 32-bit arithmetic would wrap to a huge
    // number.
    const int64_t left = static_cast<int64_t>(Game::GameData::GetGameData().recvJinliLimit) - count;
    SetLabel(m_leftGetLabel, Language::GetLanguageById(WordLeft, left < 1 ? 0 : left));
}

void FriendView::ShowReminder() {
    const FriendProxy* p = FriendProxy::Instance();
    // Indexed by tab: gifts to send or to collect mark tab 0, applications mark tab 2, and tabs 1
    // and 3 have no reminder. Without a proxy all marks go off.
    const bool shown[] = {p && (p->HasReminerGive() || p->HasReminerRecv()), false, p && p->HasReminerApply(),
                          false};
    for (size_t i = 0; i < m_listReminders.size() && i < std::size(shown); ++i)
        SetShown(m_listReminders[i], shown[i]);
}

// The rows are held in a sequence of id and object pairs, so this is a linear search; null means
// the player has no row on the shown tab.
Engine::SceneObject* FriendView::RowOf(uint64_t charId) const {
    for (const auto& [id, row] : m_gameObjectsDict)
        if (id == charId)
            return row.get();
    return nullptr;
}

Engine::SceneObject* FriendView::CreateItem(Engine::SceneObject* parent,
                                            const Protocol::ClientFriendInfo& info, EFriendType type) {
    if (!m_Template || !parent)
        return nullptr;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(m_Template.get(), parent);
    // The copy is switched on explicitly, as Start has switched the template off.
    row->SetActive(true);
    row->localPosition({0, 0, 0});
    row->localScale({1, 1, 1});
    // The number is the count of rows before this one is recorded, so the first row after a
    // rebuild is "row0".
    row->name("row" + std::to_string(m_gameObjectsDict.size()));
    if (auto* t = row->GetComponent<FriendInfoTemplate>())
        t->SetFriendInfo(&info, type);
    return row;
}

// Keeps one row per player id. An id that already has a row gets that row refilled and put back
// under the grid, so calling this again for a list, or for one with a repeated id, makes no second
// row.
void FriendView::FillOrCreate(const Protocol::ClientFriendInfo& entry, EFriendType type) {
    if (Engine::SceneObject* known = RowOf(entry.charid())) {
        if (auto* t = known->GetComponent<FriendInfoTemplate>())
            t->SetFriendInfo(&entry, type);
        if (m_grid2)
            known->SetParent(m_grid2->gameObject(), false);
        known->localPosition({0, 0, 0});
        known->localScale({1, 1, 1});
        known->SetActive(true);
        return;
    }
    // Without a grid CreateItem gets a null parent and returns null, so nothing is recorded.
    if (Engine::SceneObject* row = CreateItem(m_grid2 ? m_grid2->gameObject() : nullptr, entry, type))
        m_gameObjectsDict.emplace_back(entry.charid(), Engine::Ref<Engine::SceneObject>(row));
}

// The grid places its cells first, so the scroll view resets against the new layout. The reset
// takes the player back to the start of the list, which is why RemoveRow does not use this.
void FriendView::Relayout() {
    if (m_grid2)
        m_grid2->Reposition();
    if (m_scrollView2)
        m_scrollView2->ResetPosition();
}

Engine::SceneObject* FriendView::m_button(size_t index) const {
    // Looked up by path at each call, not cached; an index past the last tab gives null.
    return index < std::size(kTabs) ? gameObject()->Find(kTabs[index]) : nullptr;
}

// Also serves as the refresh: calling it with the current index rebuilds the rows from the proxy,
// so the proxy's lists have to be up to date first.
void FriendView::SetTabIndex(int32_t index) {
    // Stored before the range check, so an index outside the tabs is remembered and hides the
    // remaining-collections label, but leaves the rows and the marks as they were.
    m_tabIndex = index;
    if (m_leftGetLabel)
        m_leftGetLabel->gameObject()->SetActive(index == 0);
    if (index < 0 || index >= ALL_TAB_LEN)
        return;
    SetShown(m_findFriendObject, index == 3);
    for (const auto& spr : m_clickSpr) SetShown(spr, false);
    if (static_cast<size_t>(index) < m_clickSpr.size())
        SetShown(m_clickSpr[static_cast<size_t>(index)], true);
    for (auto& [id, row] : m_gameObjectsDict)
        if (row) {
            // Moved out from under the grid before being destroyed, so the old rows are no longer
            // among its children when Relayout arranges the new ones.
            if (m_rootObject)
                row->SetParent(m_rootObject.get(), false);
            Engine::SceneObject::Destroy(row.get());
        }
    // Has to be emptied before the refill, or FillOrCreate would find the destroyed rows by id and
    // reuse them.
    m_gameObjectsDict.clear();
    // Tabs count from 0 and the list types from 1, so tab 2 asks for type 3. The tab order and the
    // values of EFriendType have to stay in step.
    const auto type = static_cast<EFriendType>(index + 1);
    if (const FriendProxy* proxy = FriendProxy::Instance())
        if (const auto* list = proxy->GetFriendList(type))
            for (const auto& entry : *list) FillOrCreate(entry, type);
    Relayout();
    if (m_scrollView2)
        m_scrollView2->gameObject()->SetActive(true);
    SetShown(m_recommandDrag, true);
    SetShown(tipsZone1, index != 3);
    SetShown(tipsZone2, index == 3);
    // The three tips have consecutive word ids in tab order, so tab 2 reads WordTips + 2. Tab 3
    // shows the other tips zone and needs no text here.
    if (index != 3)
        SetLabel(tips1Label, Language::GetLanguageById(WordTips + static_cast<uint32_t>(index)));
}

// The added record is not used: the shown tab is rebuilt from the proxy, whichever list the player
// joined. The list therefore goes back to its start.
void FriendView::SetAddFriendToGridHendler(const Protocol::ClientFriendInfo*, EFriendType) {
    SetTabIndex(m_tabIndex);
}

void FriendView::RemoveRow(uint64_t charId) {
    auto it = std::find_if(m_gameObjectsDict.begin(), m_gameObjectsDict.end(),
                           [&](const auto& r) { return r.first == charId; });
    if (it == m_gameObjectsDict.end())
        return;
    // A copy of the reference is taken first, because erase destroys the entry and makes the
    // iterator invalid while the object is still needed below.
    Engine::Ref<Engine::SceneObject> row = it->second;
    m_gameObjectsDict.erase(it);
    if (row) {
        if (m_rootObject)
            row->SetParent(m_rootObject.get(), false);
        Engine::SceneObject::Destroy(row.get());
    }
    // The rest close up where the player has scrolled to; only a rebuild goes back to the start.
    if (m_grid2)
        m_grid2->Reposition();
    if (m_scrollView2)
        m_scrollView2->UpdateScrollbars();
}

// Expects the proxy to have dropped the player already, since a rebuild reads its lists and would
// bring the row back otherwise.
void FriendView::SetRemoveFriendFromGridHendler(uint64_t charId, EFriendType type) {
    // A removed application rebuilds the tab that is showing, whichever it is, instead of taking
    // out a single row.
    if (type == EFriendType::ApplyFriend) {
        SetTabIndex(m_tabIndex);
        return;
    }
    // Only the shown tab's rows are in the map; a row of that id on another tab is another list's player.
    if (static_cast<EFriendType>(m_tabIndex + 1) == type)
        RemoveRow(charId);
}

// Does two jobs. An id that has a row loses just that row. For 0 or an id without a row, the
// recommendation list is drawn into tab 3, and on other tabs nothing happens.
void FriendView::SetRecommandFriendViewRemove(uint64_t charId) {
    if (charId != 0 && RowOf(charId)) {
        RemoveRow(charId);
        return;
    }
    if (m_tabIndex != 3)
        return;
    // Nothing is cleared first: players who have a row get it refilled, and new ones are appended
    // after them.
    if (const FriendProxy* proxy = FriendProxy::Instance())
        for (const auto& entry : proxy->m_recommandList) FillOrCreate(entry, EFriendType::RecommandFriend);
    Relayout();
}

// Refills the existing rows in place, so the order and scroll position stay. It adds and removes
// none.
void FriendView::RefreshFriendViewGridHandle() {
    FriendProxy* proxy = FriendProxy::Instance();
    if (!proxy)
        return;
    for (auto& [id, row] : m_gameObjectsDict) {
        auto* t = row ? row->GetComponent<FriendInfoTemplate>() : nullptr;
        if (!t || !t->FriendInfo())
            continue;
        // Looked up afresh by the row's own type. A player no longer in that list keeps the row as
        // last drawn until a removal or rebuild takes it away.
        if (const auto* now = proxy->GetFrinedById(id, t->FriendType()))
            t->SetFriendInfo(now, t->FriendType());
    }
}

void FriendView::DailyRefresh() {
    // Only the friend tab is emptied and asked for again; the others stay untouched.
    if (m_tabIndex != 0)
        return;
    // The references go together with the grid's children, so RowOf cannot hand out a row that has
    // been cleared. No rows are built here: the tab stays empty until something fills it again.
    m_gameObjectsDict.clear();
    UI::TransformUtil::ClearChildren(m_grid2 ? m_grid2->gameObject() : nullptr, true);
    if (auto* c = FriendController::Instance())
        c->RequestFriendList();
}

void FriendView::ClickConfim() {
    // The result is ignored, as this window stays open whether or not the text was an id.
    FriendSearch::Send(InputText(m_inputLabel));
}

void FriendView::CloseClick() {
    // Only starts the closing animation. The name passed along has to match the RealClose message
    // registered in Awake, where the window is really closed.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void FriendView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void FriendAddView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/title");
    m_confimLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_inputLabel = parts.TryGet<Engine::UILabel>("core/input/Label");
    RegisterMessage("ClickConfim", [this](const Engine::MessageArg&) { ClickConfim(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

// Borrows FriendView's word ids, so both windows show the same title and confirm texts; changing
// one there changes it here.
void FriendAddView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    SetLabel(m_titleLabel, Language::GetLanguageById(FriendView::WordTitle));
    SetLabel(m_confimLabel, Language::GetLanguageById(FriendView::WordConfirm));
}

void FriendAddView::ClickConfim() {
    // Closes only when Send accepted the text. After an empty or malformed entry the window stays
    // up, so the player can correct it.
    if (FriendSearch::Send(InputText(m_inputLabel)))
        ClickClose();
}

void FriendAddView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Friend::View
