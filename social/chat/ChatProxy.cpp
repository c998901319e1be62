/*
 * Holds the chat lines and the state around them, and turns the tags inside line texts into shown
 * text. Lines come in through InitedChatList and AddChatList, which count them per channel, store
 * them and then raise events for the views; task notices are first turned into local lines and
 * take the same path. GetUrlString parses a tag with CanSubString and renders it with RenderTag,
 * the two sharing _startString and _endString. Awake installs hooks that other modules call, Start
 * connects the notice events and the cooldown timer, and OnDestroy undoes both. The cooldown
 * counters are the state shared with the timer's worker thread, which is why they are atomic.
 */
#include "social/chat/ChatProxy.h"

#include <charconv>
#include <cstdio>

#include "economy/activity/ActivityProxy.h"
#include "engine/device/PeriodicTimer.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EChatType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/chat/ChatKeyData.h"
#include "social/chat/NoticeNewData.h"
#include "social/guild/GuildWarLog.h"
#include "startup/NoticeController.h"
#include "ui/util/UIUtil.h"

namespace Zel::Chat::Model {

using Game::EChatSubType;
using GameBase::MDebug;
using GameBase::Language::Language;

// Being thread-local, the instance and the raid hook set on one thread are not seen on another, so
// a worker thread can't reach the model through them.
thread_local ChatProxy* ChatProxy::instance = nullptr;
thread_local std::chrono::milliseconds ChatProxy::TimerInterval{1000};
thread_local std::function<std::optional<ChatProxy::RaidRow>(uint32_t)> ChatProxy::raidRow;

namespace {

// Accepts a text only when all of it is a decimal number that fits 64 bits: "12" gives 12, while
// "", "-1", "12a" and an overflowing number give nothing.
std::optional<uint64_t> Unsigned(const std::string& text) {
    uint64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Keeps empty fields and returns at least one entry: "a||b" gives "a", "" and "b", and an empty
// text gives one empty string. CanSubString relies on this when it reads parts[0].
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<EChatSubType> SubTypeOf(const std::string& value) {
    static const std::pair<const char*, EChatSubType> names[] = {
        {"Null", EChatSubType::Null},
        {"Team", EChatSubType::Team},
        {"Reward", EChatSubType::Reward},
        {"Sound", EChatSubType::Sound},
        {"GuildTerritoryHelp", EChatSubType::GuildTerritoryHelp},
        {"GuildWar", EChatSubType::GuildWar},
        {"SecretWord", EChatSubType::SecretWord},
        {"NoticeTask", EChatSubType::NoticeTask},
    };
    for (const auto& [name, type] : names)
        if (value == name)
            return type;
    // A kind may also be written as a number, as in the "<type:7>" of local notice lines. The
    // number isn't checked against the known kinds; one without a case of its own falls to the
    // default in RenderTag.
    if (auto n = Unsigned(value); n && *n <= UINT32_MAX)
        return static_cast<EChatSubType>(*n);
    return std::nullopt;
}

// Turns "<type:7>Hello" into "Hello"; a text without ">" comes back whole.
std::string AfterFirstClose(const std::string& text) {
    size_t close = text.find('>');
    return close == std::string::npos ? text : text.substr(close + 1);
}

uint64_t OwnCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}

}  // namespace

void ChatProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ChatProxy must be singleton");
    UI::UIUtil::noticeTaskRow = [](uint32_t noticeId) -> std::optional<UI::UIUtil::NoticeTaskRow> {
        auto row = NoticeNewData::GetItemData(noticeId);
        if (!row)
            return std::nullopt;
        return UI::UIUtil::NoticeTaskRow{row->Words, row->Noticeshow, row->PRI};
    };
    Activity::Model::ActivityProxy::passwordPhrase = [](uint32_t id) {
        auto row = ChatKeyData::GetItemData(id);
        return row ? Language::GetLanguageById(row->wordsid) : std::string();
    };
    // The hook looks at the instance on each call instead of capturing this component. The line is
    // copied into a shared object of its own, since the list keeps it after the caller's reference
    // ends.
    Guild::Model::GuildWarLog::chatSink = [](const Protocol::ClientChatInfo& line) {
        if (instance)
            instance->AddChatList(std::make_shared<Protocol::ClientChatInfo>(line));
    };
}

void ChatProxy::Start() {
    _chatInfoList.clear();
    _redPacketDic.clear();
    _noticeTaskDict.clear();
    _iChatCount.fill(0);
    // An interval of zero or less creates no timer; the cooldowns then fall only through
    // OnRestoreTime.
    if (TimerInterval.count() > 0) {
        _timerClock = std::make_shared<Engine::PeriodicTimer>();
        // The worker only sees the counters, never this component.
        std::shared_ptr<Cooldowns> counters = m_cooldowns;
        _timerClock->Start(TimerInterval, [counters] {
            TickDown(counters->_uiRecoverTime);
            TickDown(counters->_uiVoiceRecoverTime);
        });
    }
    if (auto* notices = Login::NoticeController::Instance()) {
        notices->redPacketHandler.Add(this, &ChatProxy::OnRedPacketNotice);
        notices->noticeTaskHandler.Add(this, &ChatProxy::OnNoticeTask);
        // Remembers that the handlers were added, so that OnDestroy removes them only if Start got
        // as far as adding them.
        m_noticeHooked = true;
    }
    StartVoice();
}

void ChatProxy::OnDestroy() {
    if (_timerClock)
        _timerClock->Stop();
    _timerClock.reset();
    if (m_noticeHooked)
        if (auto* notices = Login::NoticeController::Instance()) {
            notices->redPacketHandler.Remove(this, &ChatProxy::OnRedPacketNotice);
            notices->noticeTaskHandler.Remove(this, &ChatProxy::OnNoticeTask);
        }
    StopVoice();
    RestoreBgAfterVoice();
    // Only the component that holds the singleton clears the hooks, so destroying a second one
    // leaves the first one's in place. The test has to come before the singleton is released.
    if (instance == this) {
        UI::UIUtil::noticeTaskRow = nullptr;
        Activity::Model::ActivityProxy::passwordPhrase = nullptr;
        Guild::Model::GuildWarLog::chatSink = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- lines

void ChatProxy::InitedChatList(const std::vector<ChatLine>& list) {
    std::vector<ChatLine> kept;
    for (const ChatLine& line : list) {
        if (!line)
            continue;
        const uint32_t type = line->chattype();
        // Channels run from 1 to the size of the counter array, 7, and channel n is counted at
        // index n - 1. The check keeps a type sent by the server from indexing outside the array.
        if (type < 1 || type > _iChatCount.size()) {
            MDebug::LogWarning("chat history line of unknown channel " + std::to_string(type) + " dropped");
            continue;
        }
        ++_iChatCount[type - 1];
        kept.push_back(line);
    }
    // History goes in front in its given order, so the list stays oldest first. The limit of 30
    // isn't applied here, and the event carries just the lines that were kept.
    _chatInfoList.insert(_chatInfoList.begin(), kept.begin(), kept.end());
    initedChatListHandler.Invoke(kept);
}

void ChatProxy::AddChatList(const ChatLine& line) {
    if (!line)
        return;
    const uint32_t type = line->chattype();
    if (type < 1 || type > _iChatCount.size()) {
        MDebug::LogWarning("chat line of unknown channel " + std::to_string(type) + " dropped");
        return;
    }
    // The counter tells how many lines the channel has received, not how many are held: it isn't
    // lowered when a line goes. So the 31st line, and each one after it, pushes out the first line
    // of the same type in the list, which is the channel's oldest.
    if (++_iChatCount[type - 1] > IMAXCHATLISTCOUNT)
        for (auto it = _chatInfoList.begin(); it != _chatInfoList.end(); ++it)
            if ((*it)->chattype() == type) {
                // A row built before may still show the line: its notice stays reachable.
                _chatInfoList.erase(it);
                // The erase has invalidated the iterator, so the loop must end here; one line in,
                // one line out is also all that is wanted.
                break;
            }
    _chatInfoList.push_back(line);
    // The player's own private messages don't raise the private-chat event. Both events come after
    // the line is stored, so their handlers already find it in the list.
    if (type == static_cast<uint32_t>(Game::EChatType::Private) && line->srccharid() != OwnCharId())
        openPrivateChatTagHandler.Invoke();
    addChatListHandler.Invoke(line);
}

int32_t ChatProxy::ChatCount(uint32_t chatType) const {
    return chatType >= 1 && chatType <= _iChatCount.size() ? _iChatCount[chatType - 1] : 0;
}

// --- counters

void ChatProxy::SetWorldTimes(uint32_t used) {
    const uint32_t free = Game::GameData::GetGameData().chatFreeTimes;
    // With 10 free messages, 3 used leave 7 and 12 used leave 0; a plain unsigned subtraction
    // would wrap to a huge number.
    _uiWorldChatTimes = used < free ? free - used : 0;
}

void ChatProxy::SendChatInfo() {
    // The guard keeps the unsigned count from wrapping below 0; the event is raised even when no
    // free message was left.
    if (_uiWorldChatTimes > 0)
        --_uiWorldChatTimes;
    sendChatInfoHandler.Invoke();
}

uint32_t ChatProxy::UiRecoverTime() const {
    return m_cooldowns->_uiRecoverTime.load();
}

void ChatProxy::UiRecoverTime(uint32_t seconds) {
    m_cooldowns->_uiRecoverTime.store(seconds);
}

uint32_t ChatProxy::UiVoiceRecoverTime() const {
    return m_cooldowns->_uiVoiceRecoverTime.load();
}

void ChatProxy::UiVoiceRecoverTime(uint32_t seconds) {
    m_cooldowns->_uiVoiceRecoverTime.store(seconds);
}

// Lowers a counter by one without going below 0 and without losing a value set meanwhile on
// another thread. If the counter changed after the load, the exchange fails and puts the new value
// into `value`, and the loop tries again from there.
void ChatProxy::TickDown(std::atomic<uint32_t>& counter) {
    uint32_t value = counter.load();
    while (value > 0 && !counter.compare_exchange_weak(value, value - 1)) {
    }
}

void ChatProxy::OnRestoreTime() {
    TickDown(m_cooldowns->_uiRecoverTime);
    TickDown(m_cooldowns->_uiVoiceRecoverTime);
}

void ChatProxy::SetPrivateChat(const ChatLine& line) {
    _uiPrivatechatInfo = line;
    setPrivateChatObjectHandler.Invoke(line);
}

// --- tags

// Only "\n" ends a tag early; a "\r" stands inside like any other character.
bool ChatProxy::TagPattern(const std::string& text, size_t& begin, size_t& length) {
    size_t from = 0;
    while ((from = text.find('<', from)) != std::string::npos) {
        // A "<" that meets "\n" before ">" isn't a tag, and the search goes on behind the line
        // break. In "a<b\nc<type:7>" the "<" at 1 is given up at 3, and the tag is found at 5 with
        // length 8.
        size_t end = text.find_first_of(">\n", from + 1);
        if (end == std::string::npos)
            return false;
        if (text[end] == '>') {
            begin = from;
            length = end - from + 1;
            return true;
        }
        from = end + 1;
    }
    return false;
}

bool ChatProxy::CanSubString(const std::string& text, Pattern pattern, EChatSubType& subType,
                             std::vector<std::string>& parts) {
    subType = EChatSubType::Null;
    parts.clear();
    size_t begin = 0, length = 0;
    // A match shorter than its two brackets is refused, because length - 2 below would wrap. On
    // this path _startString and _endString keep the values of the previous tag.
    if (!pattern || !pattern(text, begin, length) || length < 2)
        return false;
    _startString = text.substr(0, begin);
    // The brackets are cut off before splitting: "<type:Sound|123|4>" gives the parts
    // "type:Sound", "123" and "4", and the first of them splits into "type" and "Sound".
    parts = Split(text.substr(begin + 1, length - 2), '|');
    std::vector<std::string> type = Split(parts[0], ':');
    // A tag whose first field isn't a known type still counts as found: the kind stays Null and
    // the result is true.
    if (type.size() >= 2 && type[0] == "type") {
        if (auto t = SubTypeOf(type[1]))
            subType = *t;
    }
    _endString = text.substr(begin + length);
    return true;
}

std::string ChatProxy::GetUrlString(const std::string& text, EChatSubType& subType,
                                    std::vector<std::string>& parts) {
    if (!CanSubString(text, &ChatProxy::TagPattern, subType, parts))
        return text;
    return RenderTag(subType, parts, text);
}

// Uses the text before and after the tag that the last successful CanSubString stored, so it must
// run right after that call for the same text. The parts are the tag's fields, with the kind in
// parts[0].
std::string ChatProxy::RenderTag(EChatSubType subType, const std::vector<std::string>& parts,
                                 const std::string& text) const {
    switch (subType) {
        case EChatSubType::Team: {
            std::optional<RaidRow> row;
            // The raid id is the third field. If it is missing, not a 32-bit number or has no row,
            // the tag vanishes and the text around it stays.
            if (parts.size() > 2)
                if (auto id = Unsigned(parts[2]); id && *id <= UINT32_MAX && raidRow)
                    row = raidRow(static_cast<uint32_t>(*id));
            if (!row)
                return _startString + _endString;
            return _startString + "[u]" + Language::GetLanguageById(WordRaidNeed, row->needlv) +
                   Language::GetLanguageById(row->nameWord) + "[/u]" + _endString;
        }
        case EChatSubType::Reward: {
            if (parts.size() < 2)
                return std::string();
            auto id = Unsigned(parts[1]);
            // The red packet must have arrived before its line is rendered; for an unknown id the
            // result is empty. Text around the tag isn't shown in either case.
            const Protocol::ClientNoticeInfo* notice =
                id && *id <= UINT32_MAX ? RedPacket(static_cast<uint32_t>(*id)) : nullptr;
            return notice ? UI::UIUtil::GetNoticeDesc(*notice) + RedPacketFace : std::string();
        }
        case EChatSubType::GuildTerritoryHelp:
            // The text before the tag becomes the argument of the word, and the text after it is
            // dropped.
            return Language::GetLanguageById(WordTerritoryHelp, _startString);
        case EChatSubType::GuildWar:
            return _endString;
        case EChatSubType::SecretWord:
        case EChatSubType::NoticeTask:
            return AfterFirstClose(text);
        // Sound and Null end here too, and return the text with its tag still in it.
        default:
            return text;
    }
}

bool ChatProxy::IsVoiceFileName(const std::string& name) {
    // Besides the length, only the characters 0 to 9 pass, so a name with a dot, a slash or a sign
    // is refused.
    if (name.empty() || name.size() > 40)
        return false;
    for (char c : name)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool ChatProxy::CanActOnTag(const ChatLine& line, EChatSubType subType,
                            const std::vector<std::string>& parts) const {
    if (!line)
        return false;
    // Sound, NoticeTask and Reward are decided before the sender is looked at, so even a line
    // without a sender has to pass their checks: a digit name and a numeric length, a stored
    // notice, or a known red packet.
    if (subType == EChatSubType::Sound)
        return parts.size() > 2 && IsVoiceFileName(parts[1]) && Unsigned(parts[2]).has_value();
    if (subType == EChatSubType::NoticeTask)
        return GetNoticeTaskByChatInfo(line) != nullptr;
    if (subType == EChatSubType::Reward) {
        auto id = parts.size() > 1 ? Unsigned(parts[1]) : std::nullopt;
        return id && *id <= UINT32_MAX && GetRedPacket(static_cast<uint32_t>(*id));
    }
    // Lines of the server and of this client carry no sender.
    if (line->srccharid() == 0)
        return true;
    if (subType == EChatSubType::SecretWord) {
        auto id = parts.size() > 1 ? Unsigned(parts[1]) : std::nullopt;
        const auto* activity = Activity::Model::ActivityProxy::Instance();
        if (!id || !activity || !activity->getPasswordStates())
            return false;
        // A phrase tag from a player acts only while its id is among the current password states;
        // before those have arrived it doesn't act.
        for (const auto& state : *activity->getPasswordStates())
            if (state.id() == *id)
                return true;
        return false;
    }
    // Tags of other kinds in a player's line, such as Team, don't act.
    return false;
}

// --- notices

void ChatProxy::SetNoticeTask(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice) {
    auto line = std::make_shared<Protocol::ClientChatInfo>();
    line->set_issystem(1);
    line->set_srccharid(0);
    line->set_chattype(static_cast<uint32_t>(Game::EChatType::World));
    line->set_srcphoto(NoticePhoto);
    line->set_srclevel(0);
    line->set_viplevel(0);
    const std::string sender = Language::GetLanguageById(WordNoticeSender);
    line->set_dstname(sender);
    line->set_srcname(sender);
    int hours = 0, minutes = 0;
    if (const Game::GameProxy* game = Game::GameProxy::Instance()) {
        const std::tm now = game->ServerTime();
        hours = now.tm_hour;
        minutes = now.tm_min;
    }
    char time[8];
    // The remainders hold each number to two characters, so the text fits the buffer: 7 hours and
    // 5 minutes give "07:05". Without a game proxy the time is "00:00".
    std::snprintf(time, sizeof time, "%02d:%02d", hours % 100, minutes % 100);
    line->set_sendtime(time);
    line->set_chattxt("<type:7>" + UI::UIUtil::GetNoticeTaskDesc(notice));
    ChatLine shared = line;
    // The entry is made before the line is added, so handlers of the add event can already look
    // the notice up. The map also holds the shared pointer, which keeps the line alive and its
    // address from being reused by another line while the entry stands.
    _noticeTaskDict[shared.get()] = {shared, notice};
    AddChatList(shared);
}

const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf* ChatProxy::GetNoticeTaskByChatInfo(
    const ChatLine& line) const {
    // The search goes by address: a copy of a notice line with the same content is not found.
    auto it = line ? _noticeTaskDict.find(line.get()) : _noticeTaskDict.end();
    return it == _noticeTaskDict.end() ? nullptr : &it->second.second;
}

void ChatProxy::SetRedPacket(const std::vector<Protocol::ClientNoticeInfo>& notices) {
    for (const Protocol::ClientNoticeInfo& notice : notices)
        if (notice.hasitem())
            _redPacketDic[notice.id()] = notice;
}

const Protocol::ClientNoticeInfo* ChatProxy::RedPacket(uint32_t id) const {
    auto it = _redPacketDic.find(id);
    return it == _redPacketDic.end() ? nullptr : &it->second;
}

void ChatProxy::OnRedPacketNotice(const Protocol::LOBBY2CLIENT_Notice_Ntf& msg) {
    SetRedPacket(std::vector<Protocol::ClientNoticeInfo>(msg.item().begin(), msg.item().end()));
}

void ChatProxy::OnNoticeTask(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& msg) {
    auto row = NoticeNewData::GetItemData(msg.noticeid());
    // Only notices whose row has Chatshow 1 become chat lines; one without a row is ignored.
    if (row && row->Chatshow == 1)
        SetNoticeTask(msg);
}

}  // namespace Zel::Chat::Model
