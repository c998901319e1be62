/*
 * Holds the rewards for the reward pop-up and tells listeners when they change. InitAward replaces
 * the whole list, while AddAward and RemoveAward change single entries, each raising its own
 * event.
 */
#include "items/rewards/GetAwardProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"

namespace Zel::GetAward::Model {

using GameBase::MDebug;

thread_local GetAwardProxy* GetAwardProxy::instance = nullptr;
thread_local std::function<void(const std::vector<uint32_t>&)> GetAwardProxy::reportObtainedTitles;

void GetAwardProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GetAwardProxy must be singleton");
}
void GetAwardProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void GetAwardProxy::InitAward(const std::vector<Game::GameResData>& listGetAwardList) {
    _getAwardList.clear();
    bool titles = false;
    // The first title drops what was kept so far. Item A, title 7, item B, title 9 ends as title
    // 7, title 9.
    for (const Game::GameResData& res : listGetAwardList) {
        const bool isTitle = res.eGameResType == Game::EGameResType::TITLE;
        if (isTitle && !titles) {
            titles = true;
            _getAwardList.clear();
        }
        if (titles && !isTitle)
            continue;
        _getAwardList.push_back(std::make_shared<Game::GameResData>(res));
    }
    // Listeners get the full incoming list, not the filtered one, and run before the titles are
    // reported.
    initedAwardHandler.Invoke(listGetAwardList);
    if (!titles)
        return;
    std::vector<uint32_t> ids;
    ids.reserve(_getAwardList.size());
    for (const Award& a : _getAwardList) ids.push_back(a->subId);
    if (reportObtainedTitles)
        reportObtainedTitles(ids);
    else
        MDebug::LogWarning("reward pop-up: " + std::to_string(ids.size()) +
                           " titles shown; none reported as obtained");
}

bool GetAwardProxy::AddAward(const Award& res) {
    if (!res)
        return false;
    // Re-adding an entry raises the remove event before the add event.
    RemoveAward(res);
    _getAwardList.push_back(res);
    addAwardHandler.Invoke(res);
    return true;
}

bool GetAwardProxy::RemoveAward(const Award& res) {
    auto it = std::find(_getAwardList.begin(), _getAwardList.end(), res);
    if (it == _getAwardList.end())
        return false;
    // This copy keeps the reward alive for listeners after the erase.
    Award kept = *it;
    _getAwardList.erase(it);
    removeAwardProxyHandler.Invoke(kept);
    return true;
}

}  // namespace Zel::GetAward::Model
