#include "economy/sevendays/SevendaysAwardUtil.h"

#include "economy/sevendays/SevendaysAwardProxy.h"

namespace Zel::SevendaysAward {

namespace {
uint32_t StatusOf(const Model::SevendaysAwardInfo& info) {
    Model::SevendaysAwardProxy* proxy = Model::SevendaysAwardProxy::Instance();
    const Model::SevendaysElement* e =
        proxy && info.Data() ? proxy->GetSevendaysDataById(info.Data()->sevendaysAwardId) : nullptr;
    return e ? e->status : 0;
}
}  // namespace

int SevendaysAwardUtil::SortingAwardItems(const Model::SevendaysAwardInfo& x,
                                          const Model::SevendaysAwardInfo& y) {
    if (x.IsFinish() != y.IsFinish())
        return x.IsFinish() ? 1 : -1;
    const uint32_t sx = StatusOf(x), sy = StatusOf(y);
    if ((sx == 1) != (sy == 1))
        return sx == 1 ? -1 : 1;
    if ((sx == 2) != (sy == 2))
        return sx == 2 ? 1 : -1;
    const uint32_t ix = x.Data() ? x.Data()->sevendaysAwardId : 0;
    const uint32_t iy = y.Data() ? y.Data()->sevendaysAwardId : 0;
    return ix > iy ? 1 : (ix < iy ? -1 : 0);
}

}  // namespace Zel::SevendaysAward
