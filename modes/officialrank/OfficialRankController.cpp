/*
 * Keeps the player's official rank in step with the server. The login data and a successful
 * promotion reply both end in SetOfficialRank, which stores the rank, refreshes the heroes and
 * notifies listeners. A promotion is first checked locally, and the request is sent only when the
 * requirement is met. Changes of resources, items or rank make the reminder feed ask again whether
 * a promotion is possible.
 */
#include "modes/officialrank/OfficialRankController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroProxy.h"
#include "home/mainui/HomeLinks.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::OfficialRank::Controller {

using GameBase::Language::Language;
using Model::OfficialRankProxy;
namespace P = Zel::Protocol;
namespace R = UI::Reminder;

// One instance per thread, claimed in Awake and released in OnDestroy. Instance() gives null
// before, after and on other threads.
thread_local OfficialRankController* OfficialRankController::instance = nullptr;

namespace {
constexpr const char* kViewPath = "ui/official_rank/official_rank_view";

// Passes only the reminder's name. The new value comes from the provider registered in Awake.
void Changed() {
    UI::ReminderFeed::Get().Changed(R::OfficialRankController::RefreshOfficialRankReminder);
}
}  // namespace

const std::vector<OfficialRankController::Route>& OfficialRankController::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_UPPOSITION_RET),
         &OfficialRankController::LOBBY2CLIENT_UpPosition_Ret_Handler},
    };
    return routes;
}

void OfficialRankController::Awake() {
    Engine::ClaimSingleton(instance, this, "OfficialRankController must be singleton");
    // The feed wants a number, so a possible promotion counts as 1. The lambda captures nothing
    // and does not depend on this object.
    UI::ReminderFeed::Get().Provide(R::OfficialRankController::RefreshOfficialRankReminder,
                                    [] { return RefreshOfficialRankReminder() ? 1 : 0; });
}

// A singleton that is missing at this moment is skipped and not tried again later.
void OfficialRankController::Start() {
    m_routes.Register(this, Routes(), "OfficialRankController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::Official_Rank,
                                     [](uint64_t) { OpenOfficialRankView(); });
        // Lambdas are used where the event's arguments are not needed. They cannot be named again
        // for removal, so OnDestroy drops them by owner with RemoveAll, while OnCharInfo is
        // removed by its method pointer.
        game->setBaseResHandler.Add(this,
                                    [this](Game::EBaseResType, uint32_t, uint32_t) { OnResourcesChanged(); });
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->charInfoModelsHandler.Add(this, &OfficialRankController::OnCharInfo);
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, [this](const auto&) { OnResourcesChanged(); });
        items->Event_RemoveItemHandler.Add(this, [this](const auto&) { OnResourcesChanged(); });
    }
    // Set whichever singletons were found, so it only tells that Start ran. OnDestroy checks each
    // singleton again.
    m_hooked = true;
}

void OfficialRankController::OnDestroy() {
    m_routes.Remove();
    if (m_hooked) {
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.RemoveAll(this);
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->charInfoModelsHandler.Remove(this, &OfficialRankController::OnCharInfo);
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
            items->Event_AddItemHandler.RemoveAll(this);
            items->Event_RemoveItemHandler.RemoveAll(this);
        }
    }
    // Only the component holding the instance may withdraw the reminder and the function window,
    // otherwise a second copy being destroyed would take them from the active one. This has to
    // come before ReleaseSingleton, as it depends on the instance still being set.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::OfficialRankController::RefreshOfficialRankReminder);
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Official_Rank);
    }
    Engine::ReleaseSingleton(instance, this);
}

// The login rank takes the same path as a promotion, so heroes and listeners are refreshed at
// login too.
void OfficialRankController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    SetOfficialRank(msg.position());
}

// Costs are paid in resources or items, so a change of either can switch the reminder on or off.
void OfficialRankController::OnResourcesChanged() {
    Changed();
}

// The order matters: the rank is stored first, so that the hero recalculation and the listeners
// find the new value. The reminder comes last, since its answer is now about the step after the
// new rank. Without a proxy or hero model that part is skipped, but the events are still raised.
void OfficialRankController::SetOfficialRank(uint32_t rank) {
    if (OfficialRankProxy* proxy = OfficialRankProxy::Instance())
        proxy->SetCurrentOfficialRank(rank);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetAllHeroPropertyData();
    delegateUpdatedOfficialRank.Invoke();
    MainUI::HomeLinks::Get().officialRankUpdated.Invoke();
    Changed();
}

// Every path that returns false raises resetButtonDelegate here. After sending, it is left to the
// reply handler, so the button stays held until the server answers.
bool OfficialRankController::SendUpdateRankRequest() {
    OfficialRankProxy* proxy = OfficialRankProxy::Instance();
    if (!proxy) {
        resetButtonDelegate.Invoke();
        return false;
    }
    switch (proxy->IsPromoteRequirementReached()) {
        case OfficialRankProxy::Reached:
            Game::GameController::SendProtocol(P::CLIENT2LOBBY_UpPosition_Req());
            return true;
        case OfficialRankProxy::Lacking: {
            const MainUI::HomeLinks& home = MainUI::HomeLinks::Get();
            // The function name is an optional callback, so it is tested before the call. While
            // the guide for this very function is running, the tip about the missing resource is
            // suppressed, but the button is still released.
            const bool guided = home.currentFunctionOpenName && home.currentFunctionOpenName() == GuideName;
            if (!guided) {
                const Game::GameResData& lack = proxy->LackResData();
                ResSystemTips::ResSystemTips::ShowResTips(lack.eGameResType, lack.subId,
                                                          Game::ResTipsType::Lack, std::nullopt);
            }
            break;
        }
        // Any result other than reached or lacking is reported as the top of the ladder.
        default:
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordTopOfLadder));
            break;
    }
    resetButtonDelegate.Invoke();
    return false;
}

// Static, so the feed can ask without an instance. Missing proxies or a closed function count as
// no reminder.
bool OfficialRankController::RefreshOfficialRankReminder() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    OfficialRankProxy* proxy = OfficialRankProxy::Instance();
    if (!game || !proxy || !game->FunctionIsOpen(Game::FunctionType::Official_Rank, false))
        return false;
    return proxy->GetNextRankData() && proxy->IsPromoteRequirementReached() == OfficialRankProxy::Reached;
}

void OfficialRankController::OpenOfficialRankView() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(kViewPath);
}

// Handles three cases: a reply without a body is only logged, a non-zero ret is used directly as
// the id of the error text, and 0 means success. On success the rank is taken from the reply and
// not counted up locally.
bool OfficialRankController::LOBBY2CLIENT_UpPosition_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpPosition_Ret>(n);
    if (!msg) {
        GameBase::MDebug::LogError("official rank: promotion reply without a body");
    } else if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
    } else {
        SetOfficialRank(msg->position());
    }
    // Reached in all three cases, so a failed promotion does not leave the button held. After a
    // success the new rank is already set when the listeners run.
    resetButtonDelegate.Invoke();
    return true;
}

}  // namespace Zel::OfficialRank::Controller
