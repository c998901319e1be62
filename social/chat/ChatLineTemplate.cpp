/*
 * Fills the parts that every chat line has in common and carries out the action behind a tapped
 * tag. FillBody turns a system line's raw text into shown text plus a sub type and its arguments,
 * which stay in chatSubType and _strArr; ShowBody then picks text or voice bubble from them, and a
 * later tap hands the same pair to ClickChatBtnView. A voice tap also locks further taps and
 * subscribes to the proxy's stop event, and the lock holds until that event arrives. Layout parts
 * may be absent, so they are tested before use.
 */
#include "social/chat/ChatLineTemplate.h"

#include <charconv>

#include "battle/team/TeamBattleController.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EActivityType.h"
#include "game/EChatType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "home/mainui/HomeLinks.h"
#include "protocol/proto/activity.pb.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/ChatView.h"
#include "social/chat/SoundCarttonView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "startup/NoticeController.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Chat::View {

using Game::EChatSubType;
using GameBase::MDebug;
using GameBase::Language::Language;

// Both hooks are empty until installed, and calling an empty std::function throws, so
// FillServerGuildJob tests each one first.
thread_local std::function<std::optional<uint32_t>(uint64_t)> ChatLineTemplate::serverGuildJobLv;
thread_local std::function<uint32_t(uint32_t)> ChatLineTemplate::serverGuildJobWord;

namespace {
// Reads one tag argument as a number, or nothing when the index is past the end or the text is not
// a number through and through. For an unsigned T, "12" gives 12, while "", "12a", "-1" and a
// value too large for T all give nothing, so callers need only test the optional.
template <class T>
std::optional<T> Number(const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size())
        return std::nullopt;
    const std::string& text = parts[index];
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}
}  // namespace

void ChatLineTemplate::Awake() {
    Bind();
    // The handler reads the members at the time of the tap, so a template filled again with
    // another line acts on the newer one. The window hears of the tap first, whether or not the
    // line has a tag to act on.
    RegisterMessage("ClickBody", [this](const Engine::MessageArg&) {
        if (ChatView* window = ChatView::Instance())
            window->ClickChatView(chatInfoTemp);
        ClickChatBtnView(static_cast<int32_t>(chatSubType), _strArr);
    });
}

// Runs from Awake and from the fill, whichever comes first; the flag makes the second call do
// nothing.
void ChatLineTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    spriteIcon = parts.TryGet<Engine::UISprite>("spriteIcon");
    vipTagSprite = parts.TryGet<Engine::UISprite>("vipTag");
    levelLabel = parts.TryGet<Engine::UILabel>("level");
    nationalSprite = parts.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("nationalSprite");
    titleLabel = parts.TryGet<Engine::UILabel>("title");
    labelType = parts.TryGet<Engine::UILabel>("type");
    labelTime = parts.TryGet<Engine::UILabel>("time");
    chatItemView = parts.TryGet<ChatItemView>("chatItemView");
    soundContainer = gameObject()->Find("soundContainer");
    labelSoundTime = parts.TryGet<Engine::UILabel>("soundContainer/labelSoundTime");
    soundCarttonView = parts.TryGet<microphone::SoundCarttonView>("soundContainer/soundCartton");
}

// The stop event holds a pointer to this component, so the subscription has to go before the
// component does.
void ChatLineTemplate::OnDestroy() {
    StopListening();
    if (auto* cartton = soundCarttonView.get())
        cartton->StopCartton();
}

// m_listening mirrors the subscription made by a voice tap, which lets this be called at any time,
// also twice in a row.
void ChatLineTemplate::StopListening() {
    if (!m_listening)
        return;
    m_listening = false;
    if (auto* chat = Model::ChatProxy::Instance())
        chat->soundCarttonStopHandler.Remove(this, &ChatLineTemplate::SoundCarttonStopHandler);
}

std::string ChatLineTemplate::FillBody(const Model::ChatLine& line, bool own) {
    (void)own;
    if (labelTime)
        labelTime->text(line->sendtime());
    std::string text = line->chattxt();
    // Tag state of the previous line is wiped first, because only a system line sets it again. A
    // player's line therefore keeps the sub type Null, and a tap on it ends at the first check of
    // ClickChatBtnView, before m_canAct is looked at.
    chatSubType = EChatSubType::Null;
    _strArr.clear();
    const bool system = line->issystem() == 1;
    Model::ChatProxy* chat = Model::ChatProxy::Instance();
    if (system && chat) {
        text = chat->GetUrlString(line->chattxt(), chatSubType, _strArr);
        m_canAct = chat->CanActOnTag(line, chatSubType, _strArr);
    }
    if (chatItemView)
        chatItemView->BbCode(system);
    if (labelType) {
        switch (static_cast<Game::EChatType>(line->chattype())) {
            case Game::EChatType::World:
                labelType->color(system ? Rgb(255, 0, 0) : Rgb(176, 78, 0));
                labelType->text(Language::GetLanguageById(system ? WordSystem : WordWorld));
                break;
            case Game::EChatType::Private:
                labelType->text(Language::GetLanguageById(WordPrivate));
                break;
            case Game::EChatType::Guild:
                FillGuildJob(line->srccharid());
                break;
            case Game::EChatType::CrossServer:
                labelType->color(Rgb(176, 78, 0));
                labelType->text(line->server_name());
                break;
            case Game::EChatType::ServerGuild:
                FillServerGuildJob(line->srccharid());
                break;
            default:
                break;
        }
    }
    return text;
}

// Called only from FillBody's switch, inside its test of labelType, and so uses the label
// unchecked. The member list may be absent, in which case the sender counts as not found.
void ChatLineTemplate::FillGuildJob(uint64_t sender) {
    const auto* guild = Guild::Model::GuildProxy::Instance();
    const Protocol::ClientGuildMember* member = nullptr;
    if (guild && guild->GuildMembersList())
        for (const auto& m : *guild->GuildMembersList())
            if (m.charid() == sender)
                member = &m;
    // A sender not in the list gets the plain member's word in black. Job 4 ends up the same:
    // 14409100 + 4 is 14409104, which is WordMemberJob.
    if (!member) {
        labelType->color(Rgb(0, 0, 0));
        labelType->text(Language::GetLanguageById(WordMemberJob));
        return;
    }
    labelType->text(Language::GetLanguageById(WordJobBase + member->job()));
    switch (member->job()) {
        case 1:
            labelType->color(Rgb(255, 0, 0));
            break;
        case 2:
            labelType->color(Rgb(76, 40, 92));
            break;
        case 3:
            labelType->color(Rgb(24, 14, 92));
            break;
        case 4:
            labelType->color(Rgb(0, 0, 0));
            break;
        default:
            break;
    }
}

// Like FillGuildJob it relies on the caller having tested labelType. The levels run the other way
// round from the jobs there: red belongs to level 3 here but to job 1 in the player's own guild,
// so the two colour tables can't be merged.
void ChatLineTemplate::FillServerGuildJob(uint64_t sender) {
    // A sender not found in the member list reads as the lowest job.
    const uint32_t jobLv = (serverGuildJobLv ? serverGuildJobLv(sender) : std::nullopt).value_or(1);
    switch (jobLv) {
        case 2:
            labelType->color(Rgb(76, 40, 92));
            break;
        case 3:
            labelType->color(Rgb(255, 0, 0));
            break;
        default:
            labelType->color(Rgb(0, 0, 0));
            break;
    }
    // An absent hook gives 0 and takes the same way out as a level without a row. The colour has
    // been changed by then; only the text stays.
    const uint32_t word = serverGuildJobWord ? serverGuildJobWord(jobLv) : 0;
    if (word == 0) {
        // A job level without a row of the rights table names nothing; the label keeps its text.
        MDebug::LogWarning("cross-server guild chat: no job row for level " + std::to_string(jobLv));
        return;
    }
    labelType->text(Language::GetLanguageById(word));
}

// Acts on a tag by its sub type. The arguments are read from index 1 on, and each case checks
// those it needs, since they come out of message text. Nothing happens for Null or while this
// line's voice is playing, and a tag that failed CanActOnTag is only logged.
void ChatLineTemplate::ClickChatBtnView(int32_t subType, const std::vector<std::string>& typeArr) {
    const auto type = static_cast<EChatSubType>(subType);
    if (type == EChatSubType::Null || !touchEnabled)
        return;
    if (!m_canAct) {
        MDebug::LogWarning("chat tag of a player's line not acted on: it cannot be checked");
        return;
    }
    switch (type) {
        case EChatSubType::Team: {
            auto leader = Number<uint64_t>(typeArr, 1);
            const Game::GameProxy* game = Game::GameProxy::Instance();
            auto* raids = TeamBattle::Controller::TeamBattleController::instance;
            if (!leader || !game || !game->playerInfo() || !raids) {
                MDebug::LogWarning("raid tag without a leader or without the raids");
                return;
            }
            // The request names the player first and the leader from the tag second.
            raids->C2SOptRaidTeam(Protocol::RTO_ENTER, static_cast<uint32_t>(game->playerInfo()->charId),
                                  *leader);
            return;
        }
        case EChatSubType::Reward: {
            if (MainUI::HomeLinks::InNewHand())
                return;
            // Without a readable id or a notice controller the tap is dropped without a log entry.
            auto id = Number<uint32_t>(typeArr, 1);
            if (auto* notices = Login::NoticeController::Instance(); notices && id)
                notices->DoGetNoticeItem(*id);
            return;
        }
        case EChatSubType::Sound: {
            // Index 1 holds the voice file's name and index 2 its length in seconds, the same
            // entry ShowBody prints on the bubble.
            auto seconds = Number<int32_t>(typeArr, 2);
            Model::ChatProxy* chat = Model::ChatProxy::Instance();
            if (!seconds || !chat || typeArr.size() < 2)
                return;
            touchEnabled = false;
            // The other voices are stopped before this line subscribes, so a stop event raised by
            // that call can't reach this line and end the animation it is about to start.
            chat->StopOtherSoundCartton();
            if (auto* cartton = soundCarttonView.get())
                cartton->PlayCartton();
            chat->soundCarttonStopHandler.Add(this, &ChatLineTemplate::SoundCarttonStopHandler);
            m_listening = true;
            chat->LoadAndPlay(typeArr[1], *seconds);
            return;
        }
        case EChatSubType::GuildWar: {
            const auto* guild = Guild::Model::GuildProxy::Instance();
            // The window opens only for a player whose own guild info is present.
            if (guild && guild->MyGuildInfo())
                if (auto* controller = Guild::Controller::GuildController::Instance())
                    controller->OpenGuildWar();
            return;
        }
        case EChatSubType::SecretWord: {
            auto id = Number<uint32_t>(typeArr, 1);
            if (!id) {
                MDebug::LogWarning("secret-word tag without a password id");
                return;
            }
            // The activity window is opened first, then the id is sent to the server and also left
            // in the activity proxy. The id has been parsed before any of this, so a malformed tag
            // opens no window.
            UI::UIUtil::OpenActivityView({std::any(Game::EActivityType::PasswordInput)});
            Protocol::CLIENT2LOBBY_ChatPasswordAct_Req req;
            req.set_passwordid(*id);
            Game::GameController::SendProtocol(req);
            if (auto* activity = Activity::Model::ActivityProxy::Instance())
                activity->fill_input_pwdid = *id;
            return;
        }
        case EChatSubType::NoticeTask:
            OpenNotice();
            return;
        default:
            return;
    }
}

// Undoes what the voice tap did: taps work again, the animation stops and the subscription ends.
// The next tap subscribes afresh, so one play is matched by one handler.
void ChatLineTemplate::SoundCarttonStopHandler() {
    touchEnabled = true;
    if (auto* cartton = soundCarttonView.get())
        cartton->StopCartton();
    StopListening();
}

// Must follow FillBody, which sets the chatSubType and _strArr read here. The two branches switch
// the text block and the voice bubble in opposite ways, so a reused template never keeps the other
// one's look. A sub type above NoticeTask leaves both as they are.
void ChatLineTemplate::ShowBody(const std::string& text, Engine::Color textColor) {
    if (chatSubType == EChatSubType::Sound) {
        if (chatItemView)
            chatItemView->gameObject()->SetActive(false);
        if (soundContainer)
            soundContainer->SetActive(true);
        // A voice tag with fewer than three entries shows the word with an empty length instead of
        // reading past the end.
        if (labelSoundTime)
            labelSoundTime->text(GameBase::Language::Language::GetLanguageById(
                WordSeconds, _strArr.size() > 2 ? _strArr[2] : ""));
    } else if (static_cast<uint32_t>(chatSubType) <= static_cast<uint32_t>(EChatSubType::NoticeTask)) {
        if (chatItemView)
            chatItemView->gameObject()->SetActive(true);
        if (soundContainer)
            soundContainer->SetActive(false);
        if (chatItemView) {
            chatItemView->TextColor(textColor);
            chatItemView->text(text);
        }
    }
}

}  // namespace Zel::Chat::View
