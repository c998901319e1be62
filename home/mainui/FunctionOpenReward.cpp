/*
 * Keeps the list of functions whose opening reward is still unclaimed, driven by the lobby's prize
 * notice. Start registers the handler on the hub; the first decoded notice builds the list, and
 * that notice and later ones erase the claimed entries. Next reads the front, so it is null before
 * the first notice as well as after the last claim.
 */
#include "home/mainui/FunctionOpenReward.h"

#include <algorithm>

#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/NotifyCallback.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "protocol/proto/login.pb.h"

namespace Zel::MainUI {

namespace P = Zel::Protocol;

thread_local FunctionOpenReward* FunctionOpenReward::instance = nullptr;

namespace {
constexpr const char* kPrizeInfoNtf = "210074";
}

void FunctionOpenReward::Awake() { Engine::ClaimSingleton(instance, this, "FunctionOpenReward must be singleton"); }

void FunctionOpenReward::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(kPrizeInfoNtf, Observers::NotifyCallback(this, &FunctionOpenReward::LOBBY2CLIENT_PRIZEINFO_NTF_Handler));
        m_registered = true;
    }
}

// The callback is made from the same object and method as in Start, so that it matches the
// registered one.
void FunctionOpenReward::OnDestroy() {
    if (m_registered)
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(kPrizeInfoNtf, Observers::NotifyCallback(this, &FunctionOpenReward::LOBBY2CLIENT_PRIZEINFO_NTF_Handler));
    Engine::ReleaseSingleton(instance, this);
}

// Refills the list from the table, claimed rows included, so the handler runs it just once,
// guarded by m_built.
void FunctionOpenReward::Build() {
    m_built = true;
    m_list.clear();
    for (const auto& [id, row] : Game::FunctionData::GetFunctionDataDic())
        if (row->isDisplay) m_list.push_back(row);
    // The stable sort keeps table order among functions with the same opening level.
    std::stable_sort(m_list.begin(), m_list.end(),
                     [](const auto& a, const auto& b) { return a->playerLevel < b->playerLevel; });
}

std::shared_ptr<const Game::FunctionData> FunctionOpenReward::Next() const {
    return m_list.empty() ? nullptr : m_list.front();
}

bool FunctionOpenReward::LOBBY2CLIENT_PRIZEINFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_PrizeInfoNtf>(n);
    if (!msg) return false;
    if (!m_built) Build();
    bool removed = false;
    for (const P::PrizeInfo& prize : msg->item()) {
        // Negative values are dropped before the cast to unsigned; -1 would otherwise become
        // 4294967295.
        if (prize.type() != FunctionRewardPrize || prize.got() != 1 || prize.value() < 0) continue;
        const auto id = static_cast<uint32_t>(prize.value());
        auto it = std::find_if(m_list.begin(), m_list.end(), [id](const auto& row) { return row->functionId == id; });
        if (it == m_list.end()) continue;
        m_list.erase(it);
        removed = true;
    }
    // Raised once after the whole notice, however many entries it removed, so listeners see the
    // finished list. A repeated claim finds nothing to erase and raises nothing.
    if (removed)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) game->refreshFunctionRewardHandler.Invoke();
    return true;
}

}  // namespace Zel::MainUI
