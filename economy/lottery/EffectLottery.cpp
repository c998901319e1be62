/*
 * Waits fTime seconds from Start, so a layout value for fTime must arrive before that to count.
 */
#include "economy/lottery/EffectLottery.h"

#include "economy/lottery/LotteryProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"

namespace Zel::Lottery::View {

bool EffectLottery::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "fTime") {
        // A value that does not convert to a float keeps the old time, yet the key still counts as
        // handled.
        if (auto v = value.Float())
            fTime = *v;
        return true;
    }
    return false;
}

void EffectLottery::Start() {
    Invoke("Finish", fTime, [this] {
        if (Model::LotteryProxy* p = Model::LotteryProxy::Instance())
            p->CallEffectFinish();
        Engine::SceneObject::Destroy(gameObject());
    });
}

}  // namespace Zel::Lottery::View
