#include "features/SacrificeLinks.h"

#include "economy/activity/ActivityProxy.h"
#include "modes/sacrifice/SacrificeProxy.h"

namespace Zel::Features {

void LinkSacrifice() {
    Activity::Model::ActivityProxy::setSacrifice = [](uint32_t mul, uint32_t time) {
        if (Sacrifice::SacrificeProxy* proxy = Sacrifice::SacrificeProxy::Instance()) {
            // A multiplier of 0 would show every reward as nothing.
            proxy->activityMul = mul == 0 ? 1 : mul;
            proxy->activityTime = time;
        }
    };
}

}  // namespace Zel::Features
