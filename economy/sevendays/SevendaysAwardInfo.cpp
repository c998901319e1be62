/*
 * Fixes at construction whether a goal counts as claimed, status 2 in the proxy; null data, no
 * proxy or an unknown id counts as unclaimed.
 */
#include "economy/sevendays/SevendaysAwardInfo.h"

#include "economy/sevendays/SevendaysAwardProxy.h"

namespace Zel::SevendaysAward::Model {

SevendaysAwardInfo::SevendaysAwardInfo(std::shared_ptr<const SevendaysAwardData> data)
    : _data(std::move(data)) {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    const SevendaysElement* e =
        proxy && _data ? proxy->GetSevendaysDataById(_data->sevendaysAwardId) : nullptr;
    _isFinish = e && e->status == 2;
}

}  // namespace Zel::SevendaysAward::Model
