/*
 * Connects the raid lobby to the engine and to features outside it by registering components and
 * installing callbacks. The callbacks hold no feature objects: each one that needs a controller or
 * proxy singleton looks it up when it runs, so registration does not depend on those singletons
 * existing yet. A missing singleton gives an empty or neutral answer instead of an error. LinkChat
 * fills one link object that the battle-side raid view uses for reading, filtering, drawing and
 * sending chat, and the other hooks cover battle setup, raid lookup and the friend list.
 */
#include "modes/teamraid/RegisterTeamRaidViews.h"

#include "battle/BattleStartInfo.h"
#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleData.h"
#include "battle/team/TeamBattleView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/EMapSubType.h"
#include "modes/teamraid/CreateTeamBattleRoomView.h"
#include "modes/teamraid/TeamBattleFriendHelpView.h"
#include "modes/teamraid/TeamBattleMainView.h"
#include "modes/teamraid/TeamBattleRoomView.h"
#include "modes/teamraid/TeamBattleTimerView.h"
#include "modes/teamraid/TeamChatTempView.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatProxy.h"
#include "social/friend/EFriendType.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildProxy.h"

namespace Zel::TeamBattle::View {

namespace {
using Battle::ChatMessage;
using Battle::TeamBattleView;

// Builds the complete link locally and moves it into the static member at the end, so whatever the
// member held before is replaced as a whole.
void LinkChat() {
    Battle::TeamBattleChatLink link;
    link.received = [] {
        const Chat::Model::ChatProxy* chat = Chat::Model::ChatProxy::Instance();
        return chat ? chat->GetChatList() : std::vector<ChatMessage>{};
    };
    // Joining and leaving go through one callback, and Remove names the same view and method as
    // Add. A view that joined has to call again with join false to be taken off the handler.
    link.follow = [](TeamBattleView* view, bool join) {
        Chat::Model::ChatProxy* chat = Chat::Model::ChatProxy::Instance();
        if (!chat)
            return;
        if (join)
            chat->addChatListHandler.Add(view, &TeamBattleView::AddChatListHandler);
        else
            chat->addChatListHandler.Remove(view, &TeamBattleView::AddChatListHandler);
    };
    // Decides whether a message gets a row. The sender check comes first, so a message it rejects
    // is dropped whether or not it is a system message.
    link.shows = [](const ChatMessage& message) {
        if (!Friend::Model::FriendProxy::CanShowChatOf(message->srccharid()))
            return false;
        // A red packet whose link gives no text has nothing to show.
        Chat::Model::ChatProxy* chat = Chat::Model::ChatProxy::Instance();
        if (message->issystem() != 1 || !chat)
            return true;
        Game::EChatSubType kind = Game::EChatSubType::Null;
        std::vector<std::string> parts;
        // GetUrlString reports the link's kind through its second argument. Only an empty text
        // together with kind Reward hides the message; an empty text of another kind is still
        // shown.
        const std::string text = chat->GetUrlString(message->chattxt(), kind, parts);
        return !(text.empty() && kind == Game::EChatSubType::Reward);
    };
    // A row is either a full chat template or a bare label. The template is tried first, and the
    // label fallback ignores the effect flag.
    link.fill = [](Engine::SceneObject* row, const ChatMessage& message, bool effect) {
        if (auto* view = row->GetComponent<TeamChatTempView>())
            view->setData(message, effect);
        else if (auto* label = row->GetComponent<Engine::UILabel>())
            label->text(message->chattxt());
    };
    // Looks for the components in the same order as fill, so the text is read from the component
    // that fill wrote to.
    link.text = [](Engine::SceneObject* row) {
        if (const auto* view = row->GetComponent<TeamChatTempView>())
            return view->Text();
        const auto* label = row->GetComponent<Engine::UILabel>();
        return label ? label->text() : std::string();
    };
    link.send = [](uint32_t type, const std::string& text, uint64_t target) {
        if (auto* chat = Chat::Controller::ChatController::Instance())
            chat->C2SSendChat(type, text, target, 0, false, "");
    };
    // False both when the guild proxy is absent and when the player has no guild info.
    link.hasGuild = [] {
        const Guild::Model::GuildProxy* guild = Guild::Model::GuildProxy::Instance();
        return guild && guild->MyGuildInfo() != nullptr;
    };
    TeamBattleView::chatLink = std::move(link);
}
}  // namespace

void RegisterTeamRaidViews() {
    Engine::ComponentRegistry::Register<TeamBattleMainView>();
    Engine::ComponentRegistry::Register<TeamRoomTempletView>();
    Engine::ComponentRegistry::Register<CreateTeamBattleRoomView>();
    Engine::ComponentRegistry::Register<TeamBattleRoomView>();
    Engine::ComponentRegistry::Register<TeamMemberTempletView>();
    Engine::ComponentRegistry::Register<TeamRewardTempletView>();
    Engine::ComponentRegistry::Register<TeamBattleTimerView>();
    Engine::ComponentRegistry::Register<TeamBattleFriendHelpView>();
    Engine::ComponentRegistry::Register<FriendHelpInfoTemplate>();
    Engine::ComponentRegistry::Register<TeamChatTempView>();

    Controller::TeamBattleController::battleSetUp = [](uint32_t mapId) {
        return MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Team, mapId, nullptr, nullptr);
    };
    // An unknown raid id yields nullopt, so the caller can tell it from a raid whose needed level
    // is 0.
    Chat::Model::ChatProxy::raidRow = [](uint32_t raidId) -> std::optional<Chat::Model::ChatProxy::RaidRow> {
        auto row = Model::TeamBattleData::GetTeamBattleDataByid(raidId);
        if (!row)
            return std::nullopt;
        return Chat::Model::ChatProxy::RaidRow{row->needlv, row->NameWordId()};
    };
    LinkChat();
    // This hook is thread-local, so registration must run on the thread that later builds the
    // invitation list.
    TeamBattleFriendHelpView::friendList = [] {
        std::vector<Protocol::ClientFriendInfo> out;
        const Friend::Model::FriendProxy* friends = Friend::Model::FriendProxy::Instance();
        if (!friends)
            return out;
        const int32_t count = friends->GetFriendListCount(Game::EFriendType::Friend);
        // Null entries are skipped, so the result can be shorter than the count. The records are
        // copied out, and the list does not depend on the proxy's storage.
        for (int32_t i = 0; i < count; ++i)
            if (const auto* f = friends->GetFrinedByIndex(i, Game::EFriendType::Friend))
                out.push_back(*f);
        return out;
    };
}

}  // namespace Zel::TeamBattle::View
