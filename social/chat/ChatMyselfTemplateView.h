#pragma once

#include <string>

#include "social/chat/ChatLineTemplate.h"

namespace Zel::Chat::View {

// A line the player sent: the player's own photo, VIP tag and level, the title or the player's name.
class ChatMyselfTemplateView final : public ChatLineTemplate {
    ZEL_COMPONENT(ChatMyselfTemplateView)

public:
    void SetData(const Model::ChatLine& chatInfo, const std::string& titleStr);

protected:
    void OpenNotice() override;
};

}  // namespace Zel::Chat::View
