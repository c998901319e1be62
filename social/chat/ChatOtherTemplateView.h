#pragma once

#include <string>

#include "social/chat/ChatLineTemplate.h"

namespace Zel::Chat::View {

// A line of another player or of the system: the sender's photo, VIP tag, level and name from the line; a
// tap on the photo asks for the sender's card.
class ChatOtherTemplateView final : public ChatLineTemplate {
    ZEL_COMPONENT(ChatOtherTemplateView)

public:
    void SetData(const Model::ChatLine& chatInfo, const std::string& titleStr);

protected:
    void Awake() override;
    void OpenNotice() override;
};

}  // namespace Zel::Chat::View
