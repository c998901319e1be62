#pragma once

#include "engine/Component.h"

namespace Zel::Platform {

// A window's rewarded-video button (the shop's "btnAds"): shown while the platform has a video advert
// loaded; pressing it plays the advert. The reward comes from the server once the advert was watched.
class AdvertisementButton final : public Engine::Component {
    ZEL_COMPONENT(AdvertisementButton)

public:
    // Shows or hides the button by the advert state of the platform controller.
    void SetData();
    void Click();

protected:
    void Awake() override;
};

}  // namespace Zel::Platform
