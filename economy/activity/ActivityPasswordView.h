#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// The password page: the player types a phrase and sends it (ClickConfirm); while the activity's wait runs
// a countdown stands beside the input. Only what the player typed is sent, never the wait text. Parts
// "input", "lbWait", "btnConfirm", "btnShowPanel", "ActivityPasswordChat" (hidden at start).
class ActivityPasswordView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityPasswordView)

public:
    static constexpr uint32_t WordWait = 10130020;

    Engine::Ref<Engine::UIInput> input;
    Engine::Ref<Engine::UILabel> lbWait;
    Engine::Ref<Engine::SceneObject> passwordChat;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickConfirm();
    void ClickShowPWDPanel();
    int64_t WaitLeft() const { return m_wait; }

protected:
    void Awake() override;

private:
    void CountDown();

    uint32_t m_id = 0;
    int64_t m_wait = 0;
};

// The gift-code page: a typed code is sent for the server to judge (ClickConfirm); an empty one is not.
// Parts "input", "btnConfirm".
class ActivityGiftView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityGiftView)

public:
    Engine::Ref<Engine::UIInput> input;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickConfirm();

protected:
    void Awake() override;

private:
    uint32_t m_id = 0;
};

}  // namespace Zel::Activity::View
