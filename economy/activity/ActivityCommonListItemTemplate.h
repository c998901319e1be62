#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// The base of an activity page's list row: one claim button whose state follows the row's condition and the
// server's claim mark. Parts are bound by name below the row: "ReceiveBtn" and "GetRewardLabel" (always
// there), "ConditionNotReachedLabel", "AlreadyGotLabel" and "AlreadyBuySprite" (optional).
class ActivityCommonListItemTemplate : public Engine::Component {
public:
    // Whether the row's claim condition is reached; each row passes one bound to its own check.
    using CheckActivityListItemConditionIsReached = std::function<bool()>;

    Engine::Ref<Engine::SceneObject> ReceiveBtn;
    Engine::Ref<Engine::UILabel> GetRewardLabel;
    Engine::Ref<Engine::UILabel> ConditionNotReachedLabel;
    Engine::Ref<Engine::UILabel> AlreadyGotLabel;
    Engine::Ref<Engine::SceneObject> AlreadyBuySprite;
    bool canGot = false;

    // got: 0 not claimed, 1 claimed; anything else shows the unmet state.
    void SetBtnLabelStat(const CheckActivityListItemConditionIsReached& condition, uint32_t got,
                         bool showBtnWhenNotReached, uint32_t getRewardLangId, uint32_t alreadyGotLangId,
                         uint32_t notReachLangId);

protected:
    void Awake() override;
    // Binds the button parts; rows that bind more call it first.
    virtual void BindRow();
};

}  // namespace Zel::Activity::View
