#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EBaseResType.h"

namespace Zel::MainUI {

// A main-screen button bound to a function: shown exactly when the function's row exists, is shown and the
// player's level reaches it (checked when it wakes and on every level change; a button without a function is
// left as it is). It carries a red dot (the child "reminder" unless the layout names another) and an order
// for the sorted button lists.
class UICustomMainButton final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(UICustomMainButton)

public:
    uint32_t funcType = 0;  // 0: no function
    int32_t order = 0;
    uint32_t wordId = 0;
    mutable Engine::Ref<Engine::SceneObject> spriteReminder;

    bool ShowSpriteReminder() const;
    void ShowSpriteReminder(bool show);
    // Applies the function rule now.
    void RefreshByFunction();
    // Whether the function rule allows the button (true without a function).
    bool FunctionAllows() const;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* Reminder() const;
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    bool m_subscribed = false;
};

}  // namespace Zel::MainUI
