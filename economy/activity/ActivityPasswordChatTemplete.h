#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/activity.pb.h"

namespace Engine {
class UILabel;
}

namespace Zel::Activity::View {

// One password of the password panel: its number and its phrase, grey once rewarded, "????" while unknown.
class ActivityPasswordChatTemplete final : public Engine::Component {
    ZEL_COMPONENT(ActivityPasswordChatTemplete)

public:
    static constexpr uint32_t WordReceived = 137010013;

    Engine::Ref<Engine::UILabel> txt_no, txt_pwd;

    void setData(const Protocol::PassWordState& state, int32_t index);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
