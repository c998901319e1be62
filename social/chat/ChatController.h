#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "social/chat/ChatProxy.h"

namespace Observers {
class INotification;
}

namespace Zel::Chat::Controller {

// The chat's server dialogue: the history and new lines into the model, and the one way any screen sends a
// chat message (client commands, GM commands, the send checks, then the message and its cooldown).
class ChatController final : public Engine::Component {
    ZEL_COMPONENT(ChatController)

public:
    static constexpr uint32_t WordLevel = 162;
    static constexpr uint32_t WordTooLong = 10161014;
    static constexpr uint32_t WordEmpty = 10161010;
    static constexpr uint32_t WordNoGuild = 10161013;
    static constexpr uint32_t WordCooldown = 10161012;
    static constexpr size_t MaxTextUnits = 80;
    static constexpr const char* ConsoleSuccess = "Cmd:console Success!";

    static thread_local ChatController* instance;
    static ChatController* Instance() { return instance; }

    void C2SSendChat(uint32_t type, const std::string& text, uint64_t charId, int32_t chatKind,
                     bool isSystemMessage, const std::string& playerName);
    bool CheckSendChat(uint32_t type, const std::string& text, int32_t chatKind);
    bool CanShowSpaceAlert(int32_t chatKind);
    bool OpenChatPlayerInterface(const Model::ChatLine& line);
    bool OpenCrossServerChatPlayerInterface(const Model::ChatLine& line);

    bool LOBBY2CLIENT_CHAT_RECORD_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CHAT_INFO_NTF_Handler(Observers::INotification* n);
    // The answer to a "gm " command: the server's console command switches the client's log on.
    bool LOBBY2CLIENT_GM_CMD_Handler(Observers::INotification* n);
    // The main screen opened: its chat strip joins it.
    bool MainScreenOpened(Observers::INotification* n);

    // Length in UTF-16 units, as the limit counts.
    static size_t Utf16Length(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Chat::Controller
