/*
 * Fills a player card from one of several kinds of record and turns its buttons into requests
 * about that player. Awake binds the widgets and the button messages. Each setter then keeps a
 * copy or a shared pointer of its record, lets Fill write the lines and ProcessRelationship set
 * the two captions that depend on the relation. The click handlers work from what those steps left
 * behind: the player id, the friend and black flags, and, for chat, the kept record. ClickClose
 * ends most of them and also drops the records FriendProxy holds for the card.
 */
#include "social/friend/FriendInfoView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatView.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/FriendView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::Friend::View {

using Controller::FriendController;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Gives 0 while the game or its player info is missing. Comparisons with it then match no player
// who has a real id, so callers treat the shown player as somebody else.
uint64_t MyId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}
}  // namespace

// Has to run before a setter fills the card: Text and Caption skip unbound labels, and nothing
// writes the skipped lines again later. TryGet lets a prefab lack a part, which is why later code
// tests each widget before using it.
void FriendInfoView::Awake() {
    const Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_vipSprite = parts.TryGet<Engine::UISprite>("core/vip");
    vipLevelDecade = parts.TryGet<Engine::UISprite>("core/vip/decade");
    vipLevelUnit = parts.TryGet<Engine::UISprite>("core/vip/unit");
    m_photoSprite = parts.TryGet<Engine::UISprite>("core/photo");
    m_lvLabel = parts.TryGet<Engine::UILabel>("core/level");
    m_nameLabel = parts.TryGet<Engine::UILabel>("core/name");
    m_powerLabel = parts.TryGet<Engine::UILabel>("core/power");
    m_guildLabel = parts.TryGet<Engine::UILabel>("core/guild");
    m_removeFriendLabel = parts.TryGet<Engine::UILabel>("core/btnFriend/Label");
    m_chatLabel = parts.TryGet<Engine::UILabel>("core/btnChat/Label");
    m_battleLabel = parts.TryGet<Engine::UILabel>("core/btnBattle/Label");
    m_blackLabel = parts.TryGet<Engine::UILabel>("core/btnBlack/Label");
    m_sendMailLabel = parts.TryGet<Engine::UILabel>("core/btnMail/Label");
    m_lookLabel = parts.TryGet<Engine::UILabel>("core/btnLook/Label");
    lbKickBtn = parts.TryGet<Engine::UILabel>("core/btnKick/Label");
    btnKickFromServerTeam = gameObject()->Find("core/btnKick");
    // The kick button starts hidden, and only SetServerTeamMemberInfo shows it. A card filled
    // through another setter therefore keeps the state set here.
    if (btnKickFromServerTeam)
        btnKickFromServerTeam->SetActive(false);
    // The friend and black captions set here are provisional, since ProcessRelationship replaces
    // them once the relation is known. The others stay as they are.
    Caption(lbKickBtn, WordKick);
    Caption(m_removeFriendLabel, WordFriend);
    Caption(m_chatLabel, WordChat);
    Caption(m_battleLabel, WordDuel);
    Caption(m_blackLabel, WordBlack);
    Caption(m_sendMailLabel, WordMail);
    Caption(m_lookLabel, WordLook);
    RegisterMessage("ClickRemoveFriend", [this](const Engine::MessageArg&) { ClickRemoveFriend(); });
    RegisterMessage("ClickChat", [this](const Engine::MessageArg&) { ClickChat(); });
    RegisterMessage("ClickBattle", [this](const Engine::MessageArg&) { ClickBattle(); });
    RegisterMessage("ClickBlack", [this](const Engine::MessageArg&) { ClickBlack(); });
    RegisterMessage("ClickSendMail", [this](const Engine::MessageArg&) { ClickSendMail(); });
    RegisterMessage("ClickLook", [this](const Engine::MessageArg&) { ClickLook(); });
    RegisterMessage("ClickKickFromServerTeam",
                    [this](const Engine::MessageArg&) { ClickKickFromServerTeam(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void FriendInfoView::Caption(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}

void FriendInfoView::Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}

void FriendInfoView::SetPhoto(uint32_t photoId, Engine::UISprite* sprite) {
    if (photoId != 0)
        UI::UIUtil::SetHeroPhoto(sprite, photoId);
}

// Either sprite pointer can be null, because Fill passes on whatever Awake managed to bind.
void FriendInfoView::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit) {
    UI::VipLevelDigits::Draw(level, decade, unit, UI::VipLevelDigits::OneDigitOn::Tens);
}

// The common end of all setters. It stores the id the buttons act on and writes the visible lines,
// but leaves the friend and black flags alone, so a setter has to call ProcessRelationship as well
// or the captions describe the previous player.
void FriendInfoView::Fill(uint64_t charId, const std::string& name, uint32_t level, uint32_t vip,
                          uint64_t power, const std::string& guild, uint32_t photo) {
    m_charId = charId;
    Text(m_nameLabel, name);
    Text(m_lvLabel, std::to_string(level));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The badge shows only for a VIP level above 0 and while the game allows VIP display; without
    // a GameProxy it is hidden. Both digit sprites sit below the badge in the prefab, so they
    // disappear with it although they are still drawn next.
    if (m_vipSprite)
        m_vipSprite->gameObject()->SetActive(vip != 0 && game && game->ShowVip());
    SetVIPLevelSprite(vip, vipLevelDecade.get(), vipLevelUnit.get());
    Text(m_powerLabel, Language::GetLanguageById(WordPower, power));
    // The lookups are nested: the inner one supplies the "no guild" text when the name is empty,
    // and the outer one sets that text or the real name into the guild line.
    Text(m_guildLabel, Language::GetLanguageById(
                           WordGuild, guild.empty() ? Language::GetLanguageById(WordNoGuild) : guild));
    SetPhoto(photo, m_photoSprite.get());
}

// Keeps the flags and the captions in step. The caption names what a click will do, so with
// isFriend true it reads WordRemoveFriend and ClickRemoveFriend sends the delete request. The
// third flag has no effect on the card.
void FriendInfoView::ProcessRelationship(bool isFriend, bool isBlack, bool) {
    m_isFriend = isFriend;
    m_isBlack = isBlack;
    Caption(m_removeFriendLabel, isFriend ? WordRemoveFriend : WordAddFriend);
    Caption(m_blackLabel, isBlack ? WordUnblack : WordBlack);
}

// A null record leaves the card showing what it showed before.
void FriendInfoView::SetClientFriendInfo(const Protocol::ClientFriendInfo* info, bool isFriend, bool isBlack,
                                         bool isApply) {
    if (!info)
        return;
    // The record is copied because the pointer belongs to the caller, while ClickChat may need the
    // name, photo and level long after this call.
    m_clientFriendInfo = std::make_shared<const Protocol::ClientFriendInfo>(*info);
    Fill(info->charid(), info->charname(), info->charlevel(), info->viplevel(), info->effect64(),
         info->guildname(), info->photo());
    ProcessRelationship(isFriend, isBlack, isApply);
}

void FriendInfoView::SetServerTeamMemberInfo(const Protocol::ClientFriendInfo* info, bool isFriend,
                                             bool isBlack, bool isApply) {
    if (!info)
        return;
    // Only the team's leader may remove a member, and never itself.
    const bool kick = serverTeamLeader && serverTeamLeader() && info->charid() != MyId();
    // Set in both directions, since the same card can be filled again: after a member who may be
    // kicked, filling it with the player's own record hides the button. Without the
    // serverTeamLeader hook it is hidden as well.
    if (btnKickFromServerTeam)
        btnKickFromServerTeam->SetActive(kick);
    SetClientFriendInfo(info, isFriend, isBlack, isApply);
}

void FriendInfoView::SetClientChatInfo(const Chat::Model::ChatLine& info, bool isFriend, bool isBlack,
                                       bool isApply) {
    if (!info)
        return;
    // Shares the caller's chat line instead of copying it. Holding it is also what makes ClickChat
    // take its first branch.
    m_clientChatInfo = info;
    Fill(info->srccharid(), info->srcname(), info->srclevel(), info->viplevel(), info->effect(),
         info->srcguild(), info->srcphoto());
    ProcessRelationship(isFriend, isBlack, isApply);
}

// The reply is turned into a chat line of its own, so ClickChat can treat this card like one
// opened from chat and nothing refers to the reply after the call. The guild and power go only to
// Fill, not into the line.
void FriendInfoView::SetData(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg) {
    auto line = std::make_shared<Protocol::ClientChatInfo>();
    line->set_chattype(1);
    line->set_srccharid(msg.dstcharid());
    line->set_srcname(msg.charname());
    line->set_srcphoto(msg.photo());
    line->set_srclevel(msg.charlevel());
    line->set_viplevel(msg.viplevel());
    line->set_sendtime("");
    line->set_chattxt("");
    m_clientChatInfo = line;
    Fill(msg.dstcharid(), msg.charname(), msg.charlevel(), msg.viplevel(), msg.effect(), msg.guildname(),
         msg.photo());
    ProcessRelationship(msg.bfriend(), msg.black(), msg.apply());
}

void FriendInfoView::SetData(const Home::Model::HomePlayerInfo* player) {
    if (!player)
        return;
    // Copied by value into the optional, so the caller's record may go away. ClickChat uses this
    // copy only when neither a chat line nor a friend record is held.
    _homePlayerInfo = *player;
    Fill(player->guid, player->ColorName(), player->level, player->vipLevel, player->fightingCapacity,
         player->armyGroup, player->photoId);
    ProcessRelationship(player->isFriend, player->isBlack, player->isApply);
}

// The choice rests on the flag from the last ProcessRelationship. The flag is not flipped here;
// the card closes, and a new relation shows when a setter runs again.
void FriendInfoView::ClickRemoveFriend() {
    if (auto* c = FriendController::Instance()) {
        if (m_isFriend)
            c->RequestDelFriendById(m_charId);
        else
            c->RequestAddFriendById(m_charId);
    }
    ClickClose();
}

// Opens a private chat with the shown player, using the first record found in this order: chat
// line, friend record, home record. With none of them the card just closes.
void FriendInfoView::ClickChat() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const bool gm = game && game->playerInfo() && game->playerInfo()->isGM;
    // A GM skips the check that chat is open to the player. For others a closed function, or a
    // missing GameProxy, ends the click with the card still up.
    if (!gm && (!game || !game->FunctionIsOpen(Game::FunctionType::Chatting, true)))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* chat = Chat::Model::ChatProxy::Instance();
    if (m_clientChatInfo) {
        // Talking to oneself is refused with a flying message, and the card stays open.
        if (m_charId == MyId()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordChatSelf));
            return;
        }
        if (ui)
            ui->Open(Chat::View::ChatView::PATH);
        // The target id is set before the line is handed over, and both go to the proxy, so this
        // works even when no UIMgr is there to open the window.
        if (chat) {
            chat->UlPrivateCharId(m_charId);
            chat->SetPrivateChat(m_clientChatInfo);
        }
    } else if (m_clientFriendInfo || _homePlayerInfo) {
        // Without a chat line one is built from the record at hand. Unlike the branch above, it
        // goes to the opened view itself, so it is dropped if the view does not open.
        auto line = std::make_shared<Protocol::ClientChatInfo>();
        line->set_chattype(1);
        if (m_clientFriendInfo) {
            line->set_srccharid(m_charId);
            line->set_srcname(m_clientFriendInfo->charname());
            line->set_srcphoto(m_clientFriendInfo->photo());
            line->set_srclevel(m_clientFriendInfo->charlevel());
            line->set_viplevel(m_clientFriendInfo->viplevel());
            line->set_nationalid(m_clientFriendInfo->nationalid());
        } else {
            line->set_srccharid(_homePlayerInfo->guid);
            // Uses the plain playerName, while the card itself shows ColorName().
            line->set_srcname(_homePlayerInfo->playerName);
            line->set_srcphoto(_homePlayerInfo->photoId);
            line->set_srclevel(_homePlayerInfo->level);
            line->set_viplevel(_homePlayerInfo->vipLevel);
        }
        line->set_sendtime("");
        line->set_chattxt("");
        auto* view = ui ? ui->Open<Chat::View::ChatView>(Chat::View::ChatView::PATH) : nullptr;
        if (chat)
            chat->UlPrivateCharId(m_charId);
        if (view)
            view->SetPrivateChatHandler(line);
        // This branch also closes the friend window; the chat line branch leaves it as it is.
        if (ui)
            ui->Close(FriendView::m_strPrefabPath);
    }
    ClickClose();
}

// startDuel is empty until another module installs it, and calling an empty std::function throws,
// hence the test. Being thread_local, it has to be installed on the thread that runs the UI.
void FriendInfoView::ClickBattle() {
    if (startDuel)
        startDuel(m_charId);
    else
        MDebug::Log("friends: duel with " + std::to_string(m_charId) + " not started");
    ClickClose();
}

void FriendInfoView::ClickBlack() {
    // The player cannot black-list itself; the click does nothing and the card stays open.
    if (m_charId == MyId())
        return;
    // The operation follows the caption: 2 goes out when the player is already on the black list
    // and the button reads WordUnblack, 1 when it reads WordBlack.
    if (auto* c = FriendController::Instance())
        c->RequestOperationBlackList(m_charId, m_isBlack ? 2 : 1);
    ClickClose();
}

void FriendInfoView::ClickSendMail() {
    ClickClose();
}

// Asks for the details by id alone, so it works the same whichever record filled the card.
void FriendInfoView::ClickLook() {
    if (auto* c = FriendController::Instance())
        c->RequestTargetUserInfo(m_charId, Game::EFriendLookType::LookDetail);
    ClickClose();
}

void FriendInfoView::ClickKickFromServerTeam() {
    // The card stays open: the kick's reply closes it.
    if (kickFromServerTeam)
        kickFromServerTeam(m_charId);
    else
        MDebug::Log("friends: kick of " + std::to_string(m_charId) + " not sent");
}

// Handlers that close the card call this as their last step and touch no member afterwards; keep
// it so, as the view is being closed.
void FriendInfoView::ClickClose() {
    // Both records are cleared before the card goes, so a later reader of the proxy does not find
    // the player of a closed card.
    if (auto* proxy = Model::FriendProxy::Instance()) {
        proxy->CurrentClientFriendInfo(nullptr);
        proxy->CurrentClientChatInfo(nullptr);
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Friend::View
