#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The password page: the player types a phrase and sends it (ClickConfirm); while the activity's wait runs
// a countdown stands beside the input. Only what the player typed is sent, never the wait text. Parts
// "input", "lbWait", "btnConfirm", "btnShowPanel", "ActivityPasswordChat" (hidden at start), the background
// "bg", the figures "texture_hero0" and "texture_hero1" and the labels of its fixed words.
class ActivityPasswordView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityPasswordView)

public:
    static constexpr uint32_t WordWait = 10130020;
    static constexpr uint32_t HeroIds[] = {101, 102};

    Engine::Ref<Engine::UIInput> input;
    Engine::Ref<Engine::UILabel> lbWait;
    Engine::Ref<Engine::UITexture> bg, texture_hero0, texture_hero1;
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
// Parts "input", "btnConfirm", the background "bg", the figures "texture_hero0" and "texture_hero1" and the
// labels of its fixed words.
class ActivityGiftView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityGiftView)

public:
    static constexpr uint32_t HeroIds[] = {40, 22};

    Engine::Ref<Engine::UIInput> input;
    Engine::Ref<Engine::UITexture> bg, texture_hero0, texture_hero1;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickConfirm();

protected:
    void Awake() override;

private:
    uint32_t m_id = 0;
};

}  // namespace Zel::Activity::View
