/*
 * Carries the god lists' requests and replies between the server and CompareProxy, and decides
 * after each reply whether to open a screen or just update the red dot. A state reply is stored in
 * the proxy and its task groups are rebuilt; if a last competition exists, its ranking is fetched
 * as a second step before the screen opens. The proxy's IsFirstTimeGetGodRank runs through both
 * steps and marks a silent fetch. Start also hangs callbacks on the function window, leaderboard,
 * main screen and campaign, and OnDestroy takes them down again.
 */
#include "crossserver/godslist/CompareController.h"

#include <memory>

#include "campaign/mapnew/ChapterStars.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsListRankView.h"
#include "crossserver/godslist/GodsListRewardView.h"
#include "crossserver/godslist/GodsListView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "home/mainui/GodRankTasks.h"
#include "modes/rank/RankController.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::GodList::Controller {

using Model::CompareProxy;
using Rank::Controller::RankController;
namespace P = Zel::Protocol;

// One pointer per thread: code on another thread sees its own null pointer, not the component
// claimed in Awake.
thread_local CompareController* CompareController::instance = nullptr;

namespace {
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
void OpenGodsList() {
    if (UI::UIMgr* ui = Ui())
        ui->Open(View::GodsListView::PATH);
}

// The main screen's estimates read and raise the task groups through this.
class GodRankTasks final : public MainUI::IGodRankTasks {
public:
    // Without a proxy the getters of this class answer false, null or 0 and the setters do
    // nothing, so the main screen can ask before the proxy exists or after it is gone.
    bool IsSgowReminder() const override {
        const CompareProxy* p = CompareProxy::Instance();
        return p && p->IsSgowReminder;
    }
    bool FirstCompare() const override {
        const CompareProxy* p = CompareProxy::Instance();
        return p && p->FirstCompare;
    }
    // The pointer is borrowed from the proxy's GodRankinfoDic. CreateGodRankinfoDic replaces that
    // map on each state reply, so callers must look the record up again and not keep it.
    Record* GetGodRankInfoByERankType(uint32_t rankType) override {
        const CompareProxy* p = CompareProxy::Instance();
        return p ? p->GetGodRankInfoByERankType(static_cast<int32_t>(rankType)).get() : nullptr;
    }
    uint64_t LastPlayerEffect() const override {
        const CompareProxy* p = CompareProxy::Instance();
        return p ? p->LastPlayerEffect : 0;
    }
    void LastPlayerEffect(uint64_t power) override {
        if (CompareProxy* p = CompareProxy::Instance())
            p->LastPlayerEffect = power;
    }
    uint32_t LastRechargePoint() const override {
        const CompareProxy* p = CompareProxy::Instance();
        return p ? p->LastRechargePoint : 0;
    }
    void LastRechargePoint(uint32_t points) override {
        if (CompareProxy* p = CompareProxy::Instance())
            p->LastRechargePoint = points;
    }
    void SilentFetch() override {
        CompareProxy* p = CompareProxy::Instance();
        CompareController* c = CompareController::Instance();
        if (!p || !c)
            return;
        // Set before sending, because the reply handlers read the mark to tell this fetch from one
        // the player asked for. With it set they update the dot and leave the screen closed.
        p->IsFirstTimeGetGodRank = true;
        c->SendMsg_GodRank_Req();
    }
};

// A god-list ranking: the ranking screen, with the single tab of the reward view while that is open.
void OpenGodListRanking(const RankController::RankLists& list, int32_t) {
    UI::UIMgr* ui = Ui();
    const CompareProxy* p = CompareProxy::Instance();
    if (!ui || !p)
        return;
    // Read before the ranking screen opens, so the choice of tabs rests on what was showing when
    // the ranking arrived.
    const bool rewardOpen = ui->IsOpening(View::GodsListRewardView::PATH);
    auto* view = ui->Open<View::GodsListRankView>(View::GodsListRankView::PATH);
    if (!view)
        return;
    // With the reward view open, a single toggle is built and labelled with the running
    // competition's describe, or 0 when none is running. Otherwise the whole list gets its
    // toggles.
    if (rewardOpen)
        view->CreateUIToggle(list, p->ThisCompare ? p->ThisCompare->describe : 0);
    else
        view->CreateUIToggleList(list);
}

// The running ranking asked for by the god-list screen's button opens its reward view instead.
bool RewardViewTakes(const RankController::RankLists& list) {
    CompareProxy* p = CompareProxy::Instance();
    // The first entry's type stands for the whole list, and an empty list counts as type 0.
    const int32_t type = list.empty() ? 0 : list.front().type();
    if (!p || !p->notOpen || type < P::ERankType_God_DiamonCost || type > P::ERankType_God_RechargeScoreCost)
        return false;
    // One request diverts one ranking: the mark is used up here, so the next list takes the
    // ordinary ranking screen. A list of another kind returns above and leaves the mark set for
    // the one still expected.
    p->notOpen = false;
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GodsListRewardView>(View::GodsListRewardView::PATH))
            view->SetInfo(p->ThisCompare, list, false);
    return true;
}
}  // namespace

// Pairs each reply's command name with the member that handles it. A new reply needs an entry here
// as well as a handler, since Start registers just what this table holds.
const std::vector<CompareController::Route>& CompareController::Routes() {
    using C = CompareController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_LAST_GOD_RANK_RET),
         &C::LOBBY2CLIENT_GET_LAST_GOD_RANK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET),
         &C::LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GOD_RANK_RET), &C::LOBBY2CLIENT_GOD_RANK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET),
         &C::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET_Handler},
    };
    return routes;
}

void CompareController::Awake() {
    Engine::ClaimSingleton(instance, this, "CompareController must be singleton");
}

// Links wait until Start because they test the singleton that Awake has claimed.
void CompareController::Start() {
    m_routes.Register(this, Routes(), "CompareController");
    InstallLinks();
}

// The links go before the singleton is released, so the outside features lose their callbacks
// while this component can still be reached.
void CompareController::OnDestroy() {
    m_routes.Remove();
    RemoveLinks();
    Engine::ReleaseSingleton(instance, this);
}

void CompareController::InstallLinks() {
    // A second component that did not become the instance must not replace the callbacks of the
    // first.
    if (instance != this)
        return;
    // Remembers that this object installed the links. RemoveLinks tests it, so destroying a
    // component that never linked leaves the other one's callbacks in place, and a second removal
    // does nothing.
    m_linked = true;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::GodRank, [](uint64_t) {
            // The player's own fetch opens the screen, even before any silent fetch took the first-time mark.
            if (CompareProxy* p = CompareProxy::Instance())
                p->IsFirstTimeGetGodRank = false;
            // The controller is looked up when the window is opened, not captured, so the callback
            // holds no pointer to a destroyed component.
            if (CompareController* c = Instance())
                c->SendMsg_GodRank_Req();
        });
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->baseInfoModelsHandler.Add(this, &CompareController::baseInfoModelsHandler);
    // Both ends are included, and the loop relies on the god-list kinds being numbered without
    // foreign kinds between them. RemoveLinks walks the same range, so the two must change
    // together.
    for (int32_t kind = P::ERankType_God_DiamonCost; kind <= P::ERankType_God_RechargeScoreCost; ++kind)
        RankController::InstallFeatureScreen(kind, OpenGodListRanking);
    RankController::godListRewardTakes = RewardViewTakes;
    MainUI::IGodRankTasks::Install(std::make_shared<GodRankTasks>());
    // The campaign reports a rise in stars through this hook, and the proxy decides whether the
    // rise is enough to light the dot.
    MapNew::Model::ChapterStars::improved = [](uint32_t oldStars, uint32_t newStars) {
        if (CompareProxy* p = CompareProxy::Instance())
            p->FigureStars(oldStars, newStars);
    };
}

void CompareController::RemoveLinks() {
    if (!m_linked)
        return;
    m_linked = false;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::GodRank);
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->baseInfoModelsHandler.Remove(this, &CompareController::baseInfoModelsHandler);
    for (int32_t kind = P::ERankType_God_DiamonCost; kind <= P::ERankType_God_RechargeScoreCost; ++kind)
        RankController::InstallFeatureScreen(kind, nullptr);
    RankController::godListRewardTakes = nullptr;
    MainUI::IGodRankTasks::Install(nullptr);
    MapNew::Model::ChapterStars::improved = nullptr;
}

// Hands one base-info update to the proxy's estimate. An attribute that the message lacks leaves
// its New value at the 0 that FigureExpAndLevel put there last time, and the estimate reads that 0
// as not sent.
void CompareController::baseInfoModelsHandler(const P::LOBBY2CLIENT_CharBaseInfoUpdate& msg, uint32_t oldExp,
                                              uint32_t oldLevel) {
    CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    p->oldExp = oldExp;
    p->oldLevel = oldLevel;
    for (const P::ClientBaseAttr& attr : msg.attrlist()) {
        if (attr.attrtype() == static_cast<int>(Game::EBaseResType::Level))
            p->NewLevel = attr.attrval();
        else if (attr.attrtype() == static_cast<int>(Game::EBaseResType::Exp))
            p->NewExp = attr.attrval();
    }
    // Runs after the loop because a level-up needs the new level and the new experience together,
    // in whatever order the attributes came.
    p->FigureExpAndLevel();
}

// --- requests

void CompareController::SendMsg_GodRank_Req() {
    Game::GameController::SendProtocol(P::Client2Lobby_GodRank_Req());
}

// Second step of a fetch: the state reply sends this with the last competition's id, and the
// answer decides whether the screen opens.
void CompareController::SendMsg_GetLastGodRank_Req(uint32_t compareId) {
    P::Client2Lobby_GetLastGodRank_Req req;
    req.set_compare_id(compareId);
    Game::GameController::SendProtocol(req);
}

// Sends the claim without touching IsGetingTaskReward. The reply handler clears that mark when the
// server refuses.
void CompareController::SendMsg_GetGodRankTaskReward_Req(uint32_t taskId) {
    P::Client2Lobby_GetGodRankTaskReward_Req req;
    req.set_task_id(taskId);
    Game::GameController::SendProtocol(req);
}

void CompareController::SendMsg_GetGodRankReward_Req(uint32_t compareId) {
    P::Client2Lobby_GetGodRankReward_Req req;
    req.set_compare_id(compareId);
    Game::GameController::SendProtocol(req);
}

// --- replies

bool CompareController::LOBBY2CLIENT_GOD_RANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GodRank_Ret>(n);
    CompareProxy* p = CompareProxy::Instance();
    if (!msg || !p)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // The raw reply has to be stored first, since the rebuild reads its task values and the ids of
    // rewards already taken.
    p->SetGodRankInfo(*msg);
    p->CreateGodRankinfoDic();
    UI::UIMgr* ui = Ui();
    // With the screen already open the data is refreshed beneath it: no second request goes out
    // and nothing is opened again.
    if (ui && ui->IsOpening(View::GodsListView::PATH))
        return true;
    if (p->IsFirstTimeGetGodRank) {
        // The first-time mark stays set while the last ranking is on its way, so that reply also
        // stays silent. With no last competition there is no second reply, so the mark is cleared
        // here.
        if (p->LastCompare)
            SendMsg_GetLastGodRank_Req(p->LastCompare->compareId);
        else
            p->IsFirstTimeGetGodRank = false;
        p->RaiseIconReminder(p->IsSgowReminder);
        return true;
    }
    // The player asked for the screen. If there is a last competition it opens from the ranking's
    // reply, so that the ranking is stored before the view appears.
    if (p->LastCompare)
        SendMsg_GetLastGodRank_Req(p->LastCompare->compareId);
    else
        OpenGodsList();
    return true;
}

bool CompareController::LOBBY2CLIENT_GET_LAST_GOD_RANK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetLastGodRank_Ret>(n);
    CompareProxy* p = CompareProxy::Instance();
    if (!msg || !p)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    // A reply without a ranking leaves none: the player is then unranked.
    p->LastClientRankList.clear();
    if (msg->has_info())
        p->LastClientRankList.push_back(msg->info());
    // Needs the list just stored, and may set IsSgowReminder for an unclaimed rank reward, so it
    // comes before the dot is raised from that value.
    p->FreshRankRewardReminder();
    p->RaiseIconReminder(p->IsSgowReminder);
    // Ends a silent fetch. The next reply that finds the mark cleared belongs to the player and
    // opens the screen.
    if (p->IsFirstTimeGetGodRank)
        p->IsFirstTimeGetGodRank = false;
    else
        OpenGodsList();
    return true;
}

bool CompareController::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetGodRankTaskReward_Ret>(n);
    CompareProxy* p = CompareProxy::Instance();
    if (!msg || !p)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret())) {
        // The claim is over: another task may be claimed.
        p->IsGetingTaskReward = false;
        return false;
    }
    const auto rewards = UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    // The event carries the message beside the converted rewards, so listeners can read the
    // claim's own fields as well as show what was gained.
    p->RefreshGodRankTaskRewardHandle.Invoke(*msg, rewards);
    return true;
}

bool CompareController::LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetGodRankReward_Ret>(n);
    CompareProxy* p = CompareProxy::Instance();
    if (!msg || !p)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret()))
        return false;
    const auto rewards = UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    // Listeners get the converted rewards alone; unlike the task claim, the message is not passed
    // on.
    p->RefreshGodRankRewardHandle.Invoke(rewards);
    return true;
}

}  // namespace Zel::GodList::Controller
