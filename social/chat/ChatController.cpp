/*
 * Connects the chat screens, the server and ChatProxy: outgoing text is filtered and sent as a
 * protocol message, while incoming notices become ChatLine objects handed to the proxy. Awake
 * claims the shared instance, Start binds the notice handlers and window openers, and OnDestroy
 * removes the routes before giving up the claim. A send starts a cooldown in the proxy, and a
 * later world send reads it back before going out. Refusals appear as fly words looked up by
 * language id.
 */
#include "social/chat/ChatController.h"

#include <algorithm>
#include <cctype>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/EChatKind.h"
#include "game/EChatType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatView.h"
#include "social/chat/MainUIChatView.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GMUtil.h"

namespace Zel::Chat::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ChatProxy;
namespace P = Zel::Protocol;

// Kept per thread: code on another thread reads that thread's own pointer, which stays null until
// a controller wakes there.
thread_local ChatController* ChatController::instance = nullptr;

namespace {
// The first three entries are keyed by network command name, the last by the main screen's prefab
// path, so server notices and a window event arrive through the same table.
const Observers::Route<ChatController> kRoutes[] = {
    {Net::CommandName(P::LOBBY2CLIENT_CHAT_RECORD_NTF),
     &ChatController::LOBBY2CLIENT_CHAT_RECORD_NTF_Handler},
    {Net::CommandName(P::LOBBY2CLIENT_CHAT_INFO_NTF), &ChatController::LOBBY2CLIENT_CHAT_INFO_NTF_Handler},
    {Net::CommandName(P::LOBBY2CLIENT_GM_CMD), &ChatController::LOBBY2CLIENT_GM_CMD_Handler},
    {MainUI::MainUIView::PrefabPath, &ChatController::MainScreenOpened},
};
constexpr const char* StripName = "chatStrip";
constexpr const char* StripPlaceName = "chatStripRoot";

void Refuse(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}

// Strips blanks at both ends and keeps inner ones, so "  a b " becomes "a b" and an all-blank text
// becomes empty. The cast to unsigned char is needed because isspace is undefined for negative
// values, which UTF-8 bytes above 0x7F can be as plain char.
std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}
}  // namespace

void ChatController::Awake() {
    Engine::ClaimSingleton(instance, this, "ChatController must be singleton");
}

void ChatController::Start() {
    m_routes.Register(this, kRoutes, "ChatController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        // Captures nothing, so the registered copies do not depend on this controller staying
        // alive. The value is cut to its low 32 bits and then read as signed: 4294967295 reaches
        // SetWorldChat as -1.
        auto open = [](uint64_t value) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto* window = ui->Open<View::ChatView>(View::ChatView::PATH))
                    window->SetWorldChat(static_cast<int32_t>(static_cast<uint32_t>(value)));
        };
        game->RegisterFunctionWindow(Game::FunctionType::Chatting, open);
        game->RegisterFunctionWindow(Game::FunctionType::QuickChat, open);
    }
}

void ChatController::OnDestroy() {
    // The routes point at this object's methods, so they go before the object does.
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// Counts lead bytes instead of decoding: a lead byte of 0xF0 or above starts a four-byte
// character, which takes a surrogate pair in UTF-16, and any other lead byte counts one. "a" plus
// a three-byte character plus a four-byte emoji is 8 bytes but 1 + 1 + 2 = 4 units. Expects valid
// UTF-8.
size_t ChatController::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

void ChatController::C2SSendChat(uint32_t type, const std::string& text, uint64_t charId, int32_t chatKind,
                                 bool isSystemMessage, const std::string& playerName) {
    // Client commands come first and end the call when handled, so they reach neither the server
    // nor the checks and start no cooldown.
    if (UI::GMUtil::ExecuteClientGM(text))
        return;
    // Only the first three characters are lowered, so "GM " and "Gm " match too while the command
    // keeps its case. A shorter text gives a shorter prefix that cannot match, which also keeps
    // the substr(3) below in range.
    std::string lower = text.substr(0, 3);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A "gm " text is a server command; the server decides whether the player may run it.
    if (lower == "gm ") {
        P::CLIENT2Lobby_GmCmd cmd;
        cmd.set_cmdstr(Trim(std::string_view(text).substr(3)));
        Game::GameController::SendProtocol(cmd);
        return;
    }
    // System messages skip level, length, guild and cooldown checks, yet still start the cooldown
    // further down.
    if (!isSystemMessage && !CheckSendChat(type, text, chatKind))
        return;
    P::CLIENT2LOBBY_ChatInfo msg;
    msg.set_chattype(type);
    msg.set_chattxt(text);
    msg.set_dstcharid(charId);
    msg.set_kind(static_cast<uint32_t>(chatKind));
    msg.set_issystem(isSystemMessage);
    msg.set_name(playerName);
    Game::GameController::SendProtocol(msg);
    // The message has already left at this point; a missing proxy costs only the local cooldown
    // and the SendChatInfo call.
    ChatProxy* proxy = ChatProxy::Instance();
    if (!proxy) {
        MDebug::LogWarning("chat sent without the chat model");
        return;
    }
    const Game::GameData& data = Game::GameData::GetGameData();
    // Kind 0 and the other kinds run on separate timers with separate lengths, so sending one does
    // not restart the other's.
    if (chatKind != 0)
        proxy->UiVoiceRecoverTime(data.chatVoiceSpaceTime);
    else
        proxy->UiRecoverTime(data.chatSpaceTime);
    proxy->SendChatInfo();
}

bool ChatController::LOBBY2CLIENT_GM_CMD_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2CLIENT_GmCmd>(n);
    if (!msg)
        return false;
    MDebug::Log("gm command answered " + std::to_string(msg->ret()) + ": " + msg->cmdstr());
    // Both the zero result and the exact answer text are required; any other answer is just
    // logged. Logging is switched on here and not off again by this handler.
    if (msg->ret() == 0 && msg->cmdstr() == ConsoleSuccess)
        MDebug::enableLog = true;
    return true;
}

// Returns true when the message may go. The checks stop at the first failure, so a player sees one
// refusal per attempt even if several rules are broken.
bool ChatController::CheckSendChat(uint32_t type, const std::string& text, int32_t chatKind) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a proxy or player info the level counts as 0, so any function that asks for level 1
    // or more is refused. If the function has no data entry, no level is required.
    const uint32_t level =
        game && game->playerInfo() ? game->playerInfo()->GetBaseRes(Game::EBaseResType::Level) : 0;
    auto function = Game::FunctionData::GetFunctionData(Game::FunctionType::Chatting);
    if (function && level < function->playerLevel) {
        Refuse(WordLevel);
        return false;
    }
    // Length and emptiness apply to kind 0 alone; other kinds may carry an empty text. Exactly 80
    // units still passes, 81 is refused. A text of blanks is not empty here, since nothing trims
    // it.
    if (chatKind == 0) {
        if (Utf16Length(text) > MaxTextUnits) {
            Refuse(WordTooLong);
            return false;
        }
        if (text.empty()) {
            Refuse(WordEmpty);
            return false;
        }
    }
    if (type == static_cast<uint32_t>(Game::EChatType::Guild)) {
        const auto* guild = Guild::Model::GuildProxy::Instance();
        if (!guild || !guild->MyGuildInfo()) {
            Refuse(WordNoGuild);
            return false;
        }
    }
    // Mind the reversed sense: true from CanShowSpaceAlert means the refusal was shown and the
    // send must stop. Being last, it is reached only by messages that pass every other rule.
    if (type == static_cast<uint32_t>(Game::EChatType::World) && CanShowSpaceAlert(chatKind))
        return false;
    return true;
}

// Besides answering, this shows the cooldown word, so calling it as a plain query would pop up a
// message. Without a proxy no cooldown is known and nothing is held back.
bool ChatController::CanShowSpaceAlert(int32_t chatKind) {
    const ChatProxy* proxy = ChatProxy::Instance();
    if (chatKind == 0 && proxy && proxy->UiRecoverTime() > 0) {
        Refuse(WordCooldown);
        return true;
    }
    return false;
}

bool ChatController::OpenChatPlayerInterface(const Model::ChatLine& line) {
    if (!line)
        return true;
    // The line is handed to the friend model before the request goes out, so it is in place by the
    // time an answer comes. Either singleton may be absent; the other step still runs.
    if (auto* friends = Friend::Model::FriendProxy::Instance())
        friends->CurrentClientChatInfo(line);
    if (auto* controller = Friend::Controller::FriendController::Instance())
        controller->RequestTargetUserInfo(line->srccharid(), Game::EFriendLookType::LookInfo);
    return true;
}

bool ChatController::OpenCrossServerChatPlayerInterface(const Model::ChatLine& line) {
    if (!line)
        return true;
    if (auto* friends = Friend::Model::FriendProxy::Instance())
        friends->CurrentClientChatInfo(line);
    // A character id alone is not enough across servers, so the line's server id goes with it, and
    // the look type differs from the same-server request.
    if (auto* controller = Friend::Controller::FriendController::Instance())
        controller->RequestCrossServerTargetUserInfo(line->srccharid(), line->server_id(),
                                                     Game::EFriendLookType::LookDetail);
    return true;
}

bool ChatController::MainScreenOpened(Observers::INotification* n) {
    // Other event types of the same window are ignored. Every path of this handler returns false,
    // including the one that builds the strip.
    if (!n || n->Type() != std::optional<std::string>("open"))
        return false;
    auto view = n->Body().As<Engine::Ref<Engine::SceneObject>>();
    Engine::SceneObject* screen = view ? view->get() : nullptr;
    if (!screen)
        return false;
    // The main screen's layout says where the strip goes; without that place it stands at the screen's own.
    Engine::SceneObject* place = screen->FindChild(StripPlaceName);
    if (!place)
        MDebug::LogWarning("the main screen has no place for the chat strip");
    Engine::SceneObject* parent = place ? place : screen;
    // Keeps a repeated open of the same screen from stacking a second strip; it relies on the name
    // given to the strip below.
    if (parent->FindChild(StripName))
        return false;
    Engine::SceneObject* strip = Engine::Resources::Get().Instantiate(View::MainUIChatView::PATH, parent);
    if (!strip) {
        MDebug::LogWarning("the main screen's chat strip could not be built");
        return false;
    }
    // Without this name the check above would not recognise the strip at the next open.
    strip->name(StripName);
    return false;
}

bool ChatController::LOBBY2CLIENT_CHAT_RECORD_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChatRecord>(n);
    ChatProxy* proxy = ChatProxy::Instance();
    if (!msg || !proxy)
        return false;
    std::vector<Model::ChatLine> lines;
    // Each line is copied into its own shared object, so the model's lines do not depend on the
    // lifetime of the message. An empty record still passes an empty list on.
    for (const P::ClientChatInfo& line : msg->chatlist())
        lines.push_back(std::make_shared<P::ClientChatInfo>(line));
    proxy->InitedChatList(lines);
    proxy->SetWorldTimes(msg->worldchattimes());
    return true;
}

bool ChatController::LOBBY2CLIENT_CHAT_INFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChatInfo>(n);
    ChatProxy* proxy = ChatProxy::Instance();
    if (!msg || !proxy)
        return false;
    // A nonzero result doubles as the language id of the text to show, and no line is added.
    if (msg->ret() != 0) {
        Refuse(msg->ret());
        return false;
    }
    if (!msg->has_chatinfo()) {
        MDebug::LogWarning("chat line notice without a line");
        return false;
    }
    proxy->AddChatList(std::make_shared<P::ClientChatInfo>(msg->chatinfo()));
    return true;
}

}  // namespace Zel::Chat::Controller
