#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/EChatSubType.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/sound/BgMusicHold.h"

namespace Engine {
class PeriodicTimer;
}

namespace Zel::Chat {
class ChatObj;
}

namespace Zel::Chat::Model {

// A chat line as the server sent it; the model never edits one, so every view shares the same object and
// the object's identity names a local notice line.
using ChatLine = std::shared_ptr<const Protocol::ClientChatInfo>;

// The chat model: every line since start-up, the free world-chat count, the text and voice cooldowns (counted
// down on a one-second worker timer), the private-chat partner, the task notices behind local notice lines,
// the red-packet notices, and the rendering of the tags that system lines carry.
class ChatProxy final : public Engine::Component {
    ZEL_COMPONENT(ChatProxy)

public:
    static constexpr int32_t IMAXCHATLISTCOUNT = 30;
    static constexpr uint32_t WordRaidNeed = 10161030;       // {0} level needed
    static constexpr uint32_t WordTerritoryHelp = 14420030;  // {0} the text before the tag
    static constexpr uint32_t WordNoticeSender = 930000000;
    static constexpr uint32_t NoticePhoto = 101;
    static constexpr const char* RedPacketFace = "@hb";

    static thread_local ChatProxy* instance;
    static ChatProxy* Instance() { return instance; }
    // The cooldown timer's interval; zero starts no timer thread (tests tick with OnRestoreTime).
    static thread_local std::chrono::milliseconds TimerInterval;
    // The raid row a team tag names: its level needed and the word id of its name; installed by the raids.
    struct RaidRow {
        uint32_t needlv = 0;
        uint32_t nameWord = 0;
    };
    ZEL_HOOK static thread_local std::function<std::optional<RaidRow>(uint32_t raidId)> raidRow;

    using InitedChatListHandler = Engine::Event<const std::vector<ChatLine>&>;
    using AddChatListHandler = Engine::Event<const ChatLine&>;
    using OpenPrivateChatTagHandler = Engine::Event<>;
    using SendChatInfoHandler = Engine::Event<>;
    using SetPrivateChatObjectHandler = Engine::Event<const ChatLine&>;
    using SoundCarttonStopHandler = Engine::Event<>;

    InitedChatListHandler initedChatListHandler;
    AddChatListHandler addChatListHandler;
    OpenPrivateChatTagHandler openPrivateChatTagHandler;
    SendChatInfoHandler sendChatInfoHandler;
    SetPrivateChatObjectHandler setPrivateChatObjectHandler;
    SoundCarttonStopHandler soundCarttonStopHandler;

    const std::vector<ChatLine>& GetChatList() const { return _chatInfoList; }
    // Puts the server's history in front of every line that arrived before it.
    void InitedChatList(const std::vector<ChatLine>& list);
    // Adds one line; past 30 lines of its channel the channel's oldest goes. A line of no known channel is
    // logged and dropped.
    void AddChatList(const ChatLine& line);
    int32_t ChatCount(uint32_t chatType) const;

    void SetWorldTimes(uint32_t used);
    uint32_t GetWorldTimes() const { return _uiWorldChatTimes; }
    void SendChatInfo();

    uint32_t UiRecoverTime() const;
    void UiRecoverTime(uint32_t seconds);
    uint32_t UiVoiceRecoverTime() const;
    void UiVoiceRecoverTime(uint32_t seconds);
    // One tick of the cooldown timer: each running cooldown loses a second. Safe on any thread.
    void OnRestoreTime();

    uint64_t UlPrivateCharId() const { return _ulPrivateCharId; }
    void UlPrivateCharId(uint64_t id) { _ulPrivateCharId = id; }
    const ChatLine& UiPrivatechatInfo() const { return _uiPrivatechatInfo; }
    const std::string& StrPrivateCharName() const { return _strPrivateCharName; }
    void StrPrivateCharName(std::string name) { _strPrivateCharName = std::move(name); }
    void SetPrivateChat(const ChatLine& line);

    // The shown text of a system line; the tag's kind and fields come out.
    std::string GetUrlString(const std::string& text, Game::EChatSubType& subType,
                             std::vector<std::string>& parts);
    // A pattern finds its first match in a text: where it begins and how long it is; false without one.
    using Pattern = bool (*)(const std::string& text, size_t& begin, size_t& length);
    // The tag pattern: the first "<", then the fewest characters up to the next ">", with no "\n" inside.
    static bool TagPattern(const std::string& text, size_t& begin, size_t& length);
    bool CanSubString(const std::string& text, Pattern pattern, Game::EChatSubType& subType,
                      std::vector<std::string>& parts);
    // Whether a tap on a tagged line may act: a tag of a line a player sent only when its fields can be
    // checked here (a voice file named by digits, a running password phrase); server and local lines always.
    bool CanActOnTag(const ChatLine& line, Game::EChatSubType subType,
                     const std::vector<std::string>& parts) const;

    void SetNoticeTask(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice);
    const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf* GetNoticeTaskByChatInfo(const ChatLine& line) const;
    void SetRedPacket(const std::vector<Protocol::ClientNoticeInfo>& notices);
    bool GetRedPacket(uint32_t id) const { return _redPacketDic.count(id) != 0; }
    const Protocol::ClientNoticeInfo* RedPacket(uint32_t id) const;

    // Voice.
    bool CanStartSaveSound();
    void CanSendSound(uint32_t chatType, const std::string& name);
    int64_t GetOnlineInterval() const;
    void LoadAndPlay(const std::string& fileName, int32_t seconds);
    void StopOtherSoundCartton();
    // Gives the background music back its setting from before a voice line turned it off (also when the
    // chat goes while a line plays).
    void RestoreBgAfterVoice();
    // The name of a new voice file: the player's id and the server second, with a count added when the
    // previous recording had the same second, so that two files never share a name.
    std::string NewVoiceFileName();
    bool bgEnable = false;

    // A voice file name another player sent: digits only.
    static bool IsVoiceFileName(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Cooldowns {
        std::atomic<uint32_t> _uiRecoverTime{0};
        std::atomic<uint32_t> _uiVoiceRecoverTime{0};
    };
    static void TickDown(std::atomic<uint32_t>& counter);
    std::string RenderTag(Game::EChatSubType subType, const std::vector<std::string>& parts,
                          const std::string& text) const;
    void OnRedPacketNotice(const Protocol::LOBBY2CLIENT_Notice_Ntf& msg);
    void OnNoticeTask(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& msg);
    void StartVoice();
    void StopVoice();
    void OnUploaded(const std::shared_ptr<ChatObj>& obj);
    void LoaderCompleteAction(const std::string& fileName, const std::shared_ptr<ChatObj>& obj);
    void PlayCached(const std::string& fileName, int32_t seconds);

    std::vector<ChatLine> _chatInfoList;
    std::array<int32_t, 7> _iChatCount{};
    uint32_t _uiWorldChatTimes = 0;
    std::shared_ptr<Cooldowns> m_cooldowns = std::make_shared<Cooldowns>();
    std::shared_ptr<Engine::PeriodicTimer> _timerClock;
    uint64_t _ulPrivateCharId = 0;
    ChatLine _uiPrivatechatInfo;
    std::string _strPrivateCharName;
    std::map<const Protocol::ClientChatInfo*, std::pair<ChatLine, Protocol::LOBBY2CLIENT_NoticeByTask_Ntf>>
        _noticeTaskDict;
    tsl::ordered_map<uint32_t, Protocol::ClientNoticeInfo> _redPacketDic;
    std::string _startString;
    std::string _endString;
    std::string m_lastVoiceBase;
    uint32_t m_sameSecondCount = 0;
    // Keeps the background music off while a voice line plays; the setting it had is `bgEnable`.
    UI::BgMusicHold m_voiceBgHold;
    bool m_noticeHooked = false;
};

}  // namespace Zel::Chat::Model
