/*
 * Lays out one chat line and acts on a tap on it. For a system line, setData hands the text to the
 * chat proxy together with the link kind and the tag's parts; these two fields choose the layout
 * and are what ClickRow later passes to ClickChatBtnView. There the kind decides the action, and
 * part 1 holds the leader id, the notice id or the voice message to load, part 2 the voice length.
 * Numbers in the parts are parsed strictly, and an unreadable one stops the action with a warning.
 */
#include "modes/teamraid/TeamChatTempView.h"

#include <charconv>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "home/mainui/HomeLinks.h"
#include "modes/teamraid/TeamRaidCommon.h"
#include "social/chat/ChatItemView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "startup/NoticeController.h"

using GameBase::MDebug;
using GameBase::Language::Language;
using Zel::Game::EChatSubType;

namespace Zel::TeamBattle::View {

using namespace Raid;

namespace {
// A tag part as a number; none when it is absent or not wholly one (the tags come from the server).
template <class T>
std::optional<T> Number(const std::vector<std::string>& parts, size_t index) {
    // An index past the end counts as absent, so callers need not check the number of parts first.
    if (index >= parts.size() || parts[index].empty())
        return std::nullopt;
    const std::string& text = parts[index];
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: from_chars accepts "12a" as 12 and stops at the letter, which the
    // pointer test catches, while 4294967296 read as uint32_t fails with an out of range error.
    // Both give none.
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}
}  // namespace

void TeamChatTempView::Awake() {
    RegisterMessage("ClickRow", [this](const Engine::MessageArg&) { ClickRow(); });
    Bind();
}

// Runs once, from Awake or from the first setData, whichever comes first.
void TeamChatTempView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    chatItemView = p.TryGet<Chat::View::ChatItemView>("chatItemView");
    labelSoundTime = p.TryGet<Engine::UILabel>("soundContainer/labelSoundTime");
    if (Engine::SceneObject* o = gameObject()->Find("soundContainer"))
        soundContainer = o;
}

std::string TeamChatTempView::Text() const {
    const Chat::View::ChatItemView* bubble = chatItemView.get();
    return bubble ? bubble->text() : std::string();
}

// Fills the row from a message; a null one leaves the row as it was. The order matters: the tag is
// parsed first, because the kind it yields selects the layout below.
void TeamChatTempView::setData(const Chat::Model::ChatLine& message, bool effect) {
    Bind();
    if (!message)
        return;
    const bool hasName = message->has_srcname() && !message->srcname().empty();
    // Sender "Ann" with text "hi" gives "Ann:hi"; a line without a sender shows its text alone.
    std::string text = hasName ? message->srcname() + ":" + message->chattxt() : message->chattxt();
    const bool system = message->issystem() == 1;
    Chat::View::ChatItemView* bubble = chatItemView.get();
    if (system) {
        // Only system lines are searched for a link, so a tag typed by a player stays plain text.
        if (Chat::Model::ChatProxy* chat = Chat::Model::ChatProxy::Instance())
            text = chat->GetUrlString(text, chatSubType, _strArr);
        if (bubble)
            bubble->BbCode(true);
    } else if (bubble) {
        // Markup is off for players' lines, so codes typed into a message appear as typed.
        bubble->BbCode(false);
    }
    // The bubble reads its colours and effect when its text is next laid out.
    if (bubble) {
        if (effect) {
            bubble->EffectColor(Engine::Color::black());
            bubble->EffectStyle(Engine::UILabel::Effect::Outline8);
        }
        bubble->TextColor(system ? Engine::Color(1, 228 / 255.0f, 0, 1) : Engine::Color::white());
    }
    // The bubble is switched on in either case; the flag concerns only the voice part.
    auto show = [this, bubble](bool voice) {
        if (bubble)
            bubble->gameObject()->SetActive(true);
        if (Engine::SceneObject* o = soundContainer.get())
            o->SetActive(voice);
    };
    auto setText = [bubble](const std::string& value) {
        if (bubble)
            bubble->text(value);
    };
    switch (chatSubType) {
        case EChatSubType::Sound: {
            show(true);
            // Part 2 is the length. It is shown as received, and a tag too short to have one gives
            // an empty value.
            if (Engine::UILabel* l = labelSoundTime.get())
                l->text(
                    Language::GetLanguageById(WordSeconds, _strArr.size() > 2 ? _strArr[2] : std::string()));
            // A voice line shows only the sender. The text has to be set before the rows are read,
            // since the width used below is that of the new text.
            setText(message->srcname() + ":");
            const std::vector<Engine::UILabel*> rows =
                bubble ? bubble->LabelCur() : std::vector<Engine::UILabel*>{};
            // Puts the voice part 20 to the right of the first text row: a row 80 wide places it
            // at x = 100. Without a row it stays where it was.
            if (Engine::SceneObject* o = soundContainer.get(); o && !rows.empty())
                o->localPosition(Engine::Vector3(static_cast<float>(rows.front()->width()) + 20, 10, 0));
            break;
        }
        case EChatSubType::SecretWord:
            // The tag parser keeps only what follows the tag: the sender's name goes in front again.
            show(false);
            setText(hasName ? message->srcname() + ":" + text : text);
            break;
        case EChatSubType::Null:
        case EChatSubType::Team:
        case EChatSubType::Reward:
        case EChatSubType::GuildTerritoryHelp:
        case EChatSubType::GuildWar:
        case EChatSubType::NoticeTask:
            show(false);
            setText(text);
            break;
        default:
            // A link of a kind this client does not know leaves the row's text as it was.
            break;
    }
}

void TeamChatTempView::ClickChatBtnView(EChatSubType subType, const std::vector<std::string>& parts) {
    switch (subType) {
        case EChatSubType::Team: {
            // Parsed as 64 bits, the width of the leader ids elsewhere in the raid screens.
            auto leader = Number<uint64_t>(parts, 1);
            if (!leader) {
                MDebug::LogWarning("raid invitation without a readable leader id ignored");
                return;
            }
            // The leader comes from the tag, not from RoomLeader(), because the room to enter is
            // the inviter's and not one the player is already in.
            Opt(Protocol::RTO_ENTER, MyId(), *leader);
            return;
        }
        case EChatSubType::Reward: {
            // During the newcomer stage the tap is dropped without a warning.
            if (MainUI::HomeLinks::InNewHand())
                return;
            auto id = Number<uint32_t>(parts, 1);
            if (!id) {
                MDebug::LogWarning("red packet without a readable notice id ignored");
                return;
            }
            if (auto* notices = Login::NoticeController::Instance())
                notices->DoGetNoticeItem(*id);
            return;
        }
        case EChatSubType::Sound: {
            // The length is required here, unlike in setData, because playback is given it as a
            // number.
            auto seconds = Number<int32_t>(parts, 2);
            if (!seconds || parts.size() < 2) {
                MDebug::LogWarning("voice message without a readable length ignored");
                return;
            }
            if (Chat::Model::ChatProxy* chat = Chat::Model::ChatProxy::Instance())
                chat->LoadAndPlay(parts[1], *seconds);
            return;
        }
        case EChatSubType::GuildWar: {
            const Guild::Model::GuildProxy* guild = Guild::Model::GuildProxy::Instance();
            // Opens only for a player whose guild info is present; for others the tap does
            // nothing.
            if (guild && guild->MyGuildInfo())
                if (auto* c = Guild::Controller::GuildController::Instance())
                    c->OpenGuildWar();
            return;
        }
        // The remaining kinds, such as SecretWord or NoticeTask, are display only and ignore a
        // tap.
        default:
            return;
    }
}

}  // namespace Zel::TeamBattle::View
