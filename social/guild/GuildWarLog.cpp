/*
 * Turns war messages into display lines, keeps them in arrival order and can send the same
 * messages to the guild chat. The log takes the war screen's wording and the chat its own, so each
 * message is converted separately for the two. Trimming happens before an append, which keeps the
 * newest lines at the end.
 */
#include "social/guild/GuildWarLog.h"

#include <algorithm>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Guild::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

thread_local GuildWarLog::ChatSink GuildWarLog::chatSink;

// With 75 lines held and 10 coming, the total of 85 is 5 over the limit, so the 5 oldest go and
// the log ends at 80. With 20 held and 100 coming, the excess of 40 is cut to the 20 that exist,
// and the log then grows to 100.
void GuildWarLog::TrimFor(size_t incoming) {
    const size_t total = _warMessages.size() + incoming;
    if (total <= MAX_MESSAGE_COUNT)
        return;
    const size_t drop = std::min(total - MAX_MESSAGE_COUNT, _warMessages.size());
    _warMessages.erase(_warMessages.begin(), _warMessages.begin() + static_cast<ptrdiff_t>(drop));
}

void GuildWarLog::RefreshWarMessages(const WarMsgs& list, bool shouldClearList) {
    // A cleared log is not trimmed, so the whole list goes in whatever its length.
    if (shouldClearList)
        _warMessages.clear();
    else
        TrimFor(static_cast<size_t>(list.size()));
    for (const P::ClientGuildWarMsg& msg : list) _warMessages.push_back(ConvertServerWarMessage(msg, true));
}

void GuildWarLog::RefreshWarEndMessages(const EndMsgs& list) {
    TrimFor(static_cast<size_t>(list.size()));
    _warMessages.emplace_back();
    for (const P::ClientGuildWarEndMsg& msg : list) _warMessages.push_back(ConvertServerWarEndMessage(msg));
}

void GuildWarLog::RefreshWarEndMessages(const P::ClientGuildWarEndMsg& msg) {
    _warMessages.push_back(ConvertServerWarEndMessage(msg));
}

std::string GuildWarLog::ConvertServerWarMessage(const P::ClientGuildWarMsg& msg, bool isOnGuildWarUI) {
    // Each chat text has an id 100 above its screen text: a won attack is 14448003 on the screen
    // and 14448103 in the chat.
    const uint32_t shift = isOnGuildWarUI ? 0 : 100;
    const std::string attacker = PlainText(msg.attacker_name());
    const std::string defender = PlainText(msg.defender_name());
    const std::string enemy = PlainText(msg.enemy_guild_name());
    // The argument order follows the placeholders of the texts: an attack names the attacker
    // first, a defence the defender, with the enemy guild second in both. A lost defence has no
    // points to show.
    if (msg.is_attack())
        return Language::GetLanguageById((msg.is_attacker_win() ? 14448003 : 14448004) + shift, attacker,
                                         enemy, defender, msg.exp(), msg.attacker_total(),
                                         msg.attacker_win());
    if (msg.is_attacker_win())
        return Language::GetLanguageById(14448005 + shift, defender, enemy, attacker, msg.exp());
    return Language::GetLanguageById(14448006 + shift, defender, enemy, attacker);
}

std::string GuildWarLog::ConvertServerWarEndMessage(const P::ClientGuildWarEndMsg& msg) {
    return Language::GetLanguageById(msg.is_attack() ? 14448008 : 14448007, PlainText(msg.enemy_guild_name()),
                                     msg.exp(), msg.attack_total(), msg.attack_win());
}

void GuildWarLog::SendToChat(const WarMsgs& list) {
    for (const P::ClientGuildWarMsg& msg : list) SendToChatWindow(ConvertServerWarMessage(msg, false));
}

void GuildWarLog::SendToChatWindow(const std::string& word) {
    P::ClientChatInfo line;
    line.set_chattype(CHAT_TYPE_GUILD);
    line.set_srccharid(0);
    GuildProxy* proxy = GuildProxy::Instance();
    const GuildInfo* guild = proxy ? proxy->MyGuildInfo().get() : nullptr;
    // Without a guild the line still goes out, with an empty name and zeros for photo and level.
    line.set_srcname(guild ? guild->name : std::string());
    line.set_srcphoto(guild ? guild->photo : 0);
    line.set_srclevel(guild ? guild->techLevel : 0);
    line.set_viplevel(0);
    line.set_issystem(1);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    line.set_sendtime(UI::TimeUtil::FormatTimeToMS(game ? game->ServerTimeTicksSEC() : 0));
    // The tag comes first, so a line reads "<type:5>" followed directly by the text.
    line.set_chattxt("<type:" + std::to_string(CHAT_SUB_TYPE_GUILD_WAR) + ">" + word);
    if (chatSink)
        chatSink(line);
    else
        MDebug::Log("guild war line not added to the guild chat: " + word);
}

}  // namespace Zel::Guild::Model
