#include "economy/welfare/DiaoChanRewardProxy.h"

#include <algorithm>

#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::Model {

thread_local DiaoChanRewardProxy* DiaoChanRewardProxy::instance = nullptr;

void DiaoChanRewardProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "DiaoChanRewardProxy must be singleton");
}

void DiaoChanRewardProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void DiaoChanRewardProxy::GetOfflineExp(uint32_t state, const Sources& sources) {
    offlineExpState = state;
    getOfflineExpHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources), state);
}

void DiaoChanRewardProxy::GetRetrieveReward(const std::vector<RetrieveStateInfo>& states,
                                            const Sources& sources) {
    for (RetrieveStateInfo& stored : retrieveStates)
        for (const RetrieveStateInfo& entry : states)
            if (entry.retrieveActivity == stored.retrieveActivity)
                stored.state = entry.state;
    getFindResHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources));
}

void DiaoChanRewardProxy::GetSevenGifts(uint32_t dayID, const Sources& sources) {
    if (std::find(sevenDayGotList.begin(), sevenDayGotList.end(), dayID) == sevenDayGotList.end())
        sevenDayGotList.push_back(dayID);
    getSevenRewardHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources));
}

void DiaoChanRewardProxy::InitOfflineExpState(uint32_t acctime, const std::vector<uint32_t>& exp,
                                              uint32_t state) {
    offlineTime = acctime;
    offlineExp = exp;
    offlineExpState = state;
}

void DiaoChanRewardProxy::InitSevenDay(uint32_t today, const std::vector<uint32_t>& gotList) {
    sevenDayToday = today;
    sevenDayGotList = gotList;
}

void DiaoChanRewardProxy::ResFindStateNtf(const std::vector<RetrieveStateInfo>& states) {
    retrieveStates = states;
}

}  // namespace Zel::Welfare::Model
