/*
 * Ties a button's visibility and its click to the platform controller's videoDidLoad flag, read
 * afresh each time; without a controller the button hides.
 */
#include "platform/AdvertisementButton.h"

#include "engine/SceneObject.h"
#include "platform/PlatformController.h"

namespace Zel::Platform {

namespace {
bool VideoLoaded() {
    PlatformController* platform = PlatformController::Instance();
    return platform && platform->videoDidLoad;
}
}  // namespace

void AdvertisementButton::Awake() {
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

void AdvertisementButton::SetData() {
    if (gameObject())
        gameObject()->SetActive(VideoLoaded());
}

void AdvertisementButton::Click() {
    // The advert may have gone since the button was shown.
    if (!VideoLoaded()) {
        // With no advert loaded, SetData hides the button and the press plays nothing.
        SetData();
        return;
    }
    if (PlatformController* platform = PlatformController::Instance())
        platform->ShowVideoAD();
}

}  // namespace Zel::Platform
