/*
 * Copies one step of the server's notice into a FirstRechargeInfo, regrouping the four separate
 * prize lists by camp position.
 */
#include "economy/firstrecharge/FirstRechargeInfo.h"

#include "protocol/proto/recharge.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::FirstRecharge::Model {

FirstRechargeInfo FirstRechargeInfo::From(const Protocol::ClientContinueCharge& conf) {
    FirstRechargeInfo info;
    info.index = conf.index();
    info.cd = conf.cd();
    info.name = conf.name();
    info.line.assign(conf.line().begin(), conf.line().end());
    info.skillId.assign(conf.skillindex().begin(), conf.skillindex().end());
    info.chargeType = conf.chargetype();
    info.chargeValue.assign(conf.chargevalue().begin(), conf.chargevalue().end());
    const google::protobuf::RepeatedPtrField<Protocol::SourceList>* camps[CampCount] = {
        &conf.chargeprize(), &conf.chargeprize2(), &conf.chargeprize3(), &conf.chargeprize4()};
    for (uint32_t camp = 0; camp < CampCount; ++camp) {
        // Indexing creates the camp's entry even when its prize list is empty, so keys 0..3 all
        // exist. chargeprize2, for example, lands under key 1, with one inner list per stall in
        // message order.
        auto& lists = info.chargePrizeDic[camp];
        for (const Protocol::SourceList& stall : *camps[camp])
            lists.push_back(UI::GameResUtil::ParseGameResDataList(&stall.source()));
    }
    return info;
}

}  // namespace Zel::FirstRecharge::Model
