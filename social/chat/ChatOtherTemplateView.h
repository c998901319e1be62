#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "social/chat/ChatLineTemplate.h"

namespace Zel::Chat::View {

// A line of another player or of the system: the sender's photo, VIP tag, level and name from the line; a
// tap on the photo asks for the sender's card.
class ChatOtherTemplateView final : public ChatLineTemplate {
    ZEL_COMPONENT(ChatOtherTemplateView)

public:
    void SetData(const Model::ChatLine& chatInfo, const std::string& titleStr);

    // The sender's VIP tag (the layout's "vipTag", shown while the sender has a VIP level).
    Engine::Ref<Engine::UISprite> spriteVipTag;
    // The sender's level and name (the layout's "level" and "title"), and the server name label that a line
    // of this window never shows.
    Engine::Ref<Engine::UILabel> labelLV;
    Engine::Ref<Engine::UILabel> labelName;
    Engine::Ref<Engine::UILabel> labelServerName;

protected:
    void Awake() override;
    void OpenNotice() override;

private:
    // A task notice of a personal seven-day event opens that event's window, when it is open to the player.
    static void OpenPersonalSevenDays(std::optional<uint32_t> event);
};

}  // namespace Zel::Chat::View
