/*
 * Lists friends whose manors can be visited and turns a click into a request for that friend's
 * manor. The data lives in TerritoryController: when the view registers, and whenever the
 * controller's refresh handler fires, the list is thrown away and rebuilt by cloning a hidden
 * template row. Each row keeps a copy of its friend's message, from which the visit request takes
 * id and name. An empty list leads to a dialog that offers the friend window instead. Widget
 * lookup in both classes is guarded by a flag, because several entry points may need it first.
 */
#include "modes/territory/FriendTerritoryListView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "modes/territory/TerritoryController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Territory::View {

using Controller::TerritoryController;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
}  // namespace

// --- a row

void FriendTerritoryListTemplate::Awake() {
    // The row's visit button: the list handles the row it belongs to.
    RegisterMessage("ClickVisit", [this](const Engine::MessageArg&) {
        // Id and name are read when the click happens, so the request uses whatever SetData stored
        // last.
        if (TerritoryController* c = TerritoryController::Instance())
            c->RetrieveFriendTerritoryInfo(MemberID(), MemberName());
    });
    Bind();
}

// Both Awake and SetData call this, and whichever comes first does the lookup. Later calls return
// at once, so a row can be filled without relying on Awake having run.
void FriendTerritoryListTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    headSprite = p.TryGet<Engine::UISprite>("head");
    sprBorder = p.TryGet<Engine::UISprite>("border");
    levelLabel = p.TryGet<Engine::UILabel>("level");
    nameLabel = p.TryGet<Engine::UILabel>("name");
    lbObtainedTerritoryCount = p.TryGet<Engine::UILabel>("obtained");
    lbUnderSurrectTerritoryCount = p.TryGet<Engine::UILabel>("rioting");
    lbPatrolingTerritoryCount = p.TryGet<Engine::UILabel>("patroling");
    lbOnlineStat = p.TryGet<Engine::UILabel>("online");
    lbVisitBtn = p.TryGet<Engine::UILabel>("btnVisit/label");
    underSurrectMark = gameObject()->Find("riotMark");
    btnVisit = gameObject()->Find("btnVisit");
}

// Picks the largest unit that fits and drops the remainder. A gap of 90000 seconds gives 90000 /
// 86400 = 1 day, and 7300 gives 2 hours. From 604800 seconds, seven days, a fixed text without a
// number is used. An offline time of 0, or one not before now, counts as online.
std::string FriendTerritoryListTemplate::OnlineText(uint32_t offlineTime, int64_t now) {
    const int64_t gap = now - int64_t{offlineTime};
    if (offlineTime == 0 || gap <= 0)
        return Language::GetLanguageById(WordOnline);
    if (gap >= 604800)
        return Language::GetLanguageById(WordLongAgo);
    if (gap >= 86400)
        return Language::GetLanguageById(WordDays, gap / 86400);
    if (gap >= 3600)
        return Language::GetLanguageById(WordHours, gap / 3600);
    // Below a minute the division would give 0, so a gap of 30 seconds is shown as 1 minute.
    return Language::GetLanguageById(WordMinutes, gap >= 60 ? gap / 60 : int64_t{1});
}

void FriendTerritoryListTemplate::SetData(const Protocol::FriendTerritoryInfo& info) {
    Bind();
    // The message is copied because the visit click needs id and name long after this call has
    // returned.
    mInfo = info;
    UI::UIUtil::SetHeroPhoto(headSprite.get(), info.photo());
    Label(levelLabel, std::to_string(info.level()));
    Label(nameLabel,
          UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(info.star()), info.name()));
    Label(lbPatrolingTerritoryCount, Language::GetLanguageById(WordPatroling, info.patrolcount()));
    Label(lbObtainedTerritoryCount, Language::GetLanguageById(WordObtained, info.territorycount()));
    Label(lbUnderSurrectTerritoryCount, Language::GetLanguageById(WordRioting, info.territoryriotcount()));
    // Set both ways, so filling the same row again also hides the mark once no manor is rioting.
    if (Engine::SceneObject* mark = underSurrectMark.get())
        mark->SetActive(info.territoryriotcount() != 0);
    if (Engine::SceneObject* btn = btnVisit.get())
        btn->SetActive(true);
    Label(lbVisitBtn, Language::GetLanguageById(WordVisit));
    if (Engine::UISprite* border = sprBorder.get())
        border->spriteName(UI::GameResUtil::GetFrameByQuality(info.star()));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    Label(lbOnlineStat, OnlineText(info.offlinetime(), game ? game->ServerTimeTicksSEC() : 0));
}

std::string FriendTerritoryListTemplate::OnlineStat() const {
    return lbOnlineStat ? lbOnlineStat->text() : std::string();
}

// False as well when the layout has no mark object.
bool FriendTerritoryListTemplate::RiotMarkShown() const {
    const Engine::SceneObject* mark = underSurrectMark.get();
    return mark && mark->activeSelf();
}

// --- the list

void FriendTerritoryListView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    gdMembers = p.TryGet<Engine::UIGrid>("core/members/grid");
    svMembers = p.TryGet<Engine::UIScrollView>("core/members");
    templ = gameObject()->Find("core/template");
    titleLabel = p.TryGet<Engine::UILabel>("core/title");
}

// Binding comes first because the refresh at the end needs the grid. That refresh shows the
// friends the controller already holds, without waiting for its next notification.
void FriendTerritoryListView::RegisterDelegates() {
    Bind();
    if (TerritoryController* c = TerritoryController::Instance()) {
        c->refreshFriendListHandler.Add(this, &FriendTerritoryListView::RefreshList);
        m_hooked = true;
    }
    RefreshList();
}

void FriendTerritoryListView::UnregisterDelegates() {
    // The flag limits removal to a view that did add its handler, and the controller is looked up
    // again since it may be absent by now.
    if (m_hooked)
        if (TerritoryController* c = TerritoryController::Instance())
            c->refreshFriendListHandler.Remove(this, &FriendTerritoryListView::RefreshList);
}

void FriendTerritoryListView::InitFixedObjects() {
    RegisterMessage("ClickEnterTerritory", [this](const Engine::MessageArg& arg) {
        // The message must carry an int; other payloads are ignored. Negative values are dropped
        // before the cast, which would turn -1 into a huge index.
        if (const int* index = std::get_if<int>(&arg); index && *index >= 0)
            ClickEnterTerritory(RowAt(static_cast<size_t>(*index)));
    });
    Bind();
    Label(titleLabel, Language::GetLanguageById(WordTitle));
    // The template serves only as a source for copies, so it is hidden and RefreshList switches
    // each copy on.
    if (Engine::SceneObject* t = templ.get())
        t->SetActive(false);
}

// Clears the rows before looking at the data, so an empty friend list does not leave old rows
// behind the dialog. Layout and scroll position are reset once for the bare grid and again after
// the new rows are in.
void FriendTerritoryListView::RefreshList() {
    Engine::UIGrid* grid = gdMembers.get();
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    grid->Reposition();
    if (Engine::UIScrollView* sv = svMembers.get())
        sv->ResetPosition();
    const TerritoryController* c = TerritoryController::Instance();
    // A missing controller is handled like an empty list: the dialog appears and no rows are
    // built.
    if (!c || c->FriendList().empty()) {
        // The lambda captures nothing and closes by prefab path, so the dialog's callbacks hold no
        // pointer to this view. It serves dismissal directly and also ends the confirm branch.
        auto close = [] {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Close(PrefabPath);
        };
        UI::Alert::ConfirmWithClose(
            "", Language::GetLanguageById(WordNoFriends),
            [close] {
                if (Game::GameProxy* game = Game::GameProxy::Instance())
                    game->OpenFunctionWindow(Game::FunctionType::Friend, 0);
                close();
            },
            close);
        return;
    }
    Engine::SceneObject* t = templ.get();
    if (!t)
        return;
    size_t n = 0;
    for (const Protocol::FriendTerritoryInfo& f : c->FriendList()) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(t, grid->gameObject());
        // Rows are numbered in the order of the friend list, so the first friend becomes friend0.
        row->name("friend" + std::to_string(n++));
        row->SetActive(true);
        if (auto* r = row->GetComponent<FriendTerritoryListTemplate>())
            r->SetData(f);
    }
    grid->Reposition();
    if (Engine::UIScrollView* sv = svMembers.get())
        sv->ResetPosition();
}

// The index is a position among the grid's children, which RefreshList adds in friend order. Null
// is returned past the end or for a child without the row component.
FriendTerritoryListTemplate* FriendTerritoryListView::RowAt(size_t index) const {
    Engine::UIGrid* grid = gdMembers.get();
    if (!grid || index >= grid->gameObject()->children().size())
        return nullptr;
    return grid->gameObject()->children()[index]->GetComponent<FriendTerritoryListTemplate>();
}

size_t FriendTerritoryListView::RowCount() const {
    Engine::UIGrid* grid = gdMembers.get();
    return grid ? grid->gameObject()->children().size() : 0;
}

// Accepts null, so a RowAt result can be passed in unchecked.
void FriendTerritoryListView::ClickEnterTerritory(const FriendTerritoryListTemplate* row) {
    if (!row)
        return;
    if (TerritoryController* c = TerritoryController::Instance())
        c->RetrieveFriendTerritoryInfo(row->MemberID(), row->MemberName());
}

void FriendTerritoryListView::CloseWhenRetrivedMemberTerritoryInfo() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void FriendTerritoryListView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Territory::View
