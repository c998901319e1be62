/*
 * Fills one player row and turns its button clicks into requests to the friend controller.
 * SetFriendInfo serves the friend lists and picks buttons by list type, while SetPlantFriendsInfo
 * serves farm lists, with SetGuildMemberInfo converting a guild member for it. Both fills bind the
 * parts first, then keep their own copy of the record in m_clientInfo, from which the click
 * handlers take the player's id. Between Start and OnDestroy the row also listens to the
 * controller's friend state event, which fills it again through SetFriendInfo.
 */
#include "social/friend/FriendInfoTemplate.h"

#include <algorithm>
#include <iterator>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/guild.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/FriendUtil.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Friend::View {

using Game::EFriendType;
using GameBase::Language::Language;

// Each thread has its own copy of these hooks, so they must be installed on the thread that runs
// the rows. An empty hook is allowed: the reminder then stays hidden and a farm click does
// nothing.
thread_local std::function<bool(uint32_t)> FriendInfoTemplate::canAddWater;
thread_local std::function<void(uint32_t)> FriendInfoTemplate::doOtherPlayerFarm;

namespace {
// May return null; the callers test the result before using it.
Controller::FriendController* Controller() {
    return Controller::FriendController::Instance();
}

// Accepts an unbound label, so a layout that leaves out some parts can still be filled.
void SetLabel(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

// A row may be filled before it wakes (a farm list fills its rows before showing them): it finds its parts on
// first use.
void FriendInfoTemplate::Bind() {
    if (m_bound)
        return;
    // Guards more than the cost of the search. When a row is filled before it wakes, Awake calls
    // Bind again, and a second pass would put the default captions back over those the fill chose,
    // such as the given or collected ones.
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_photoSprite = parts.TryGet<Engine::UISprite>("photo");
    m_nameLabel = parts.TryGet<Engine::UILabel>("name");
    m_lvLabel = parts.TryGet<Engine::UILabel>("level");
    m_vipSprite = gameObject()->Find("vip");
    m_powerLabel = parts.TryGet<Engine::UILabel>("power");
    m_guildLabel = parts.TryGet<Engine::UILabel>("guild");
    m_onlineLabel = parts.TryGet<Engine::UILabel>("online");
    nationalSprite = gameObject()->Find("nationalSprite");
    m_getSuperEnergyBtn = gameObject()->Find("btnCollect");
    m_getSuperEnergyLabel = parts.TryGet<Engine::UILabel>("btnCollect/Label");
    m_giveSuperEnergyBtn = gameObject()->Find("btnGive");
    m_giveSuperEnergyLabel = parts.TryGet<Engine::UILabel>("btnGive/Label");
    m_argeeBtn = gameObject()->Find("btnAccept");
    m_argeeLabel = parts.TryGet<Engine::UILabel>("btnAccept/Label");
    m_disargeeBtn = gameObject()->Find("btnRefuse");
    m_disargeeLabel = parts.TryGet<Engine::UILabel>("btnRefuse/Label");
    m_removeBtn = gameObject()->Find("btnRemove");
    m_removeLabel = parts.TryGet<Engine::UILabel>("btnRemove/Label");
    m_addBtn = gameObject()->Find("btnAdd");
    m_addLabel = parts.TryGet<Engine::UILabel>("btnAdd/Label");
    m_goFriendPlantBtn = gameObject()->Find("btnFarm");
    m_goFriendLabel = parts.TryGet<Engine::UILabel>("btnFarm/Label");
    m_Reminder = gameObject()->Find("reminder");
    // Default captions. A fill of type Friend may replace the first two according to the record's
    // state, and the farm button gets its caption in SetPlantFriendsInfo.
    SetLabel(m_getSuperEnergyLabel, Language::GetLanguageById(WordCollect));
    SetLabel(m_giveSuperEnergyLabel, Language::GetLanguageById(WordGive));
    SetLabel(m_argeeLabel, Language::GetLanguageById(WordAccept));
    SetLabel(m_disargeeLabel, Language::GetLanguageById(WordRefuse));
    SetLabel(m_removeLabel, Language::GetLanguageById(WordRemove));
    SetLabel(m_addLabel, Language::GetLanguageById(WordAdd));
}

void FriendInfoTemplate::Awake() {
    Bind();
    RegisterMessage("ClickPhoto", [this](const Engine::MessageArg&) { ClickPhoto(); });
    RegisterMessage("ClickCollect", [this](const Engine::MessageArg&) { ClickCollect(); });
    RegisterMessage("ClickGive", [this](const Engine::MessageArg&) { ClickGive(); });
    RegisterMessage("ClickAccept", [this](const Engine::MessageArg&) { ClickAccept(); });
    RegisterMessage("ClickRefuse", [this](const Engine::MessageArg&) { ClickRefuse(); });
    RegisterMessage("ClickRemove", [this](const Engine::MessageArg&) { ClickRemove(); });
    RegisterMessage("ClickAdd", [this](const Engine::MessageArg&) { ClickAdd(); });
    RegisterMessage("ClickGoFriendPlant", [this](const Engine::MessageArg&) { ClickGoFriendPlant(); });
}

void FriendInfoTemplate::Start() {
    if (auto* c = Controller()) {
        c->refreshFriendStateHandle.Add(this, &FriendInfoTemplate::OnFriendState);
        // Remembers that the handler was really added, so OnDestroy removes it only in that case.
        m_hooked = true;
    }
}

void FriendInfoTemplate::OnDestroy() {
    m_clientInfo.reset();
    if (m_hooked)
        if (auto* c = Controller())
            c->refreshFriendStateHandle.Remove(this, &FriendInfoTemplate::OnFriendState);
}

void FriendInfoTemplate::ShowButton(size_t button, bool shown) {
    // Each label sits on its button, so the button's object carries both.
    const Engine::Ref<Engine::SceneObject>* buttons[] = {
        &m_getSuperEnergyBtn, &m_giveSuperEnergyBtn, &m_argeeBtn, &m_disargeeBtn, &m_removeBtn, &m_addBtn};
    if (button < std::size(buttons))
        SetShown(*buttons[button], shown);
}

// Sets all six buttons, hiding those not listed, so nothing remains from an earlier fill. An empty
// list hides them all. The farm button is not in the enum and is not touched.
void FriendInfoTemplate::ShowOnly(std::initializer_list<Button> shown) {
    for (size_t b = 0; b < ButtonCount; ++b)
        ShowButton(b, std::find(shown.begin(), shown.end(), b) != shown.end());
}

void FriendInfoTemplate::OnFriendState(const Protocol::ClientFriendInfo& info, EFriendType type) {
    SetFriendInfo(&info, type);
}

// Picks the largest fitting unit, rounded down, from days to minutes. The thresholds are tested in
// falling order, so each later branch can rely on the time being below the earlier ones. A login
// time of 0 means no login is recorded.
std::string FriendInfoTemplate::OnlineText(uint32_t loginTime, int64_t now) {
    if (loginTime == 0)
        return Language::GetLanguageById(WordNeverOnline);
    // Subtracted as unsigned and then read as signed, so a login slightly ahead of the server
    // clock turns negative instead of huge: login 1000 at second 940 gives -60 and the just-now
    // text.
    const auto e = static_cast<int32_t>(static_cast<uint32_t>(now) - loginTime);
    if (e < 1)
        return Language::GetLanguageById(WordJustNow);
    // 345600 seconds are four days, so the day text below only ever shows 1 to 3; 90000 seconds
    // give 1.
    if (e >= 345600)
        return Language::GetLanguageById(WordLongAgo);
    if (e >= 86400)
        return Language::GetLanguageById(WordDays, e / 86400);
    // Less than a day remains here: 7300 seconds give 2 hours, while 3599 give 0 and fall through
    // to minutes.
    if (const int32_t h = (e / 3600) % 24; h >= 1)
        return Language::GetLanguageById(WordHours, h);
    int32_t m = (e / 60) % 60;
    // From 1 to 59 seconds the division gives 0, which is raised to one minute.
    if (m < 1)
        m = 1;
    return Language::GetLanguageById(WordMinutes, m);
}

void FriendInfoTemplate::SetPhoto(uint32_t photo, Engine::UISprite* sprite) {
    if (photo != 0 && sprite)
        UI::UIUtil::SetHeroPhoto(sprite, photo);
}

// The part both kinds of fill share. It reads only the record passed in and expects Bind to have
// run.
void FriendInfoTemplate::FillCommon(const Protocol::ClientFriendInfo& info) {
    SetLabel(m_nameLabel, info.charname());
    SetLabel(m_lvLabel, std::to_string(info.charlevel()));
    SetShown(m_vipSprite, info.viplevel() != 0);
    SetLabel(m_powerLabel, Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(info.effect64())));
    SetPhoto(info.photo(), m_photoSprite.get());
    // The friend's own flag, not the player's.
    if (auto* flag = nationalSprite ? nationalSprite->GetComponent<PlayerInfoMsg::View::NationalSpriteTemp>()
                                    : nullptr)
        flag->setInfo(info.nationalid(), false);
}

void FriendInfoTemplate::SetFriendInfo(const Protocol::ClientFriendInfo* info, EFriendType type) {
    // With needRefresh off the row ignores direct fills and controller events alike;
    // SetPlantFriendsInfo does not look at this flag.
    if (!info || !needRefresh)
        return;
    Bind();
    // A copy, so the caller's record only has to live for the duration of this call while later
    // clicks still find their data.
    m_clientInfo = std::make_shared<const Protocol::ClientFriendInfo>(*info);
    m_type = type;
    FillCommon(*info);
    SetLabel(m_guildLabel, Language::GetLanguageById(WordGuild, info->guildname().empty()
                                                                    ? Language::GetLanguageById(WordNoGuild)
                                                                    : info->guildname()));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the time is 0, so a usual login time gives a negative difference and
    // shows the just-now text.
    SetLabel(m_onlineLabel, OnlineText(info->logintime(), game ? game->ServerTimeTicksSEC() : 0));
    switch (type) {
        case EFriendType::Friend: {
            // Shows both buttons first; the receive state below may then hide Collect again.
            ShowOnly({Collect, Give});
            SetLabel(m_giveSuperEnergyLabel, Language::GetLanguageById(info->bsend() ? WordGiven : WordGive));
            if (m_giveSuperEnergyBtn) {
                // Once the gift is sent, the button is disabled and carries the given caption.
                if (auto* b = m_giveSuperEnergyBtn->GetComponent<Engine::UIButton>())
                    b->isEnabled(!info->bsend());
                if (auto* c = m_giveSuperEnergyBtn->GetComponent<Engine::UIBoxCollider>())
                    c->isTrigger = !info->bsend();
            }
            // Receive 0 means nothing to collect and hides the button, 1 leaves it enabled for
            // collecting, and 2 keeps it visible but disabled with the collected caption.
            if (info->receive() == 0) {
                ShowButton(Collect, false);
            } else if (info->receive() == 1 || info->receive() == 2) {
                SetLabel(m_getSuperEnergyLabel,
                         Language::GetLanguageById(info->receive() == 1 ? WordCollect : WordCollected));
                if (auto* b =
                        m_getSuperEnergyBtn ? m_getSuperEnergyBtn->GetComponent<Engine::UIButton>() : nullptr)
                    b->isEnabled(info->receive() == 1);
            }
            break;
        }
        case EFriendType::BlackFriend:
            ShowOnly({Remove});
            // Hidden for good: a later fill of another type does not bring them back.
            if (m_guildLabel)
                m_guildLabel->gameObject()->SetActive(false);
            if (m_onlineLabel)
                m_onlineLabel->gameObject()->SetActive(false);
            break;
        case EFriendType::ApplyFriend:
            ShowOnly({Accept, Refuse});
            break;
        case EFriendType::RecommandFriend:
            ShowOnly({Add});
            break;
        // Other types keep whatever buttons are showing; only the texts have been updated.
        default:
            break;
    }
}

// Fills the row for a farm list. It leaves m_type alone, so a row filled only this way keeps the
// type Null and its photo stays clickable.
void FriendInfoTemplate::SetPlantFriendsInfo(const Protocol::ClientFriendInfo* info) {
    if (!info)
        return;
    Bind();
    m_clientInfo = std::make_shared<const Protocol::ClientFriendInfo>(*info);
    // Keeps the low 32 bits, the form both farm hooks take: id 4294967301 becomes 5. It must be
    // set before canAddWater is asked below.
    thisCharID = static_cast<uint32_t>(info->charid());
    SetLabel(m_goFriendLabel, Language::GetLanguageById(WordVisitFarm));
    SetShown(m_goFriendPlantBtn, true);
    SetShown(m_Reminder, canAddWater && canAddWater(thisCharID));
    FillCommon(*info);
    if (m_guildLabel)
        m_guildLabel->gameObject()->SetActive(false);
    if (m_onlineLabel)
        m_onlineLabel->gameObject()->SetActive(false);
    // Hides the six friend buttons; the farm button shown above stays, as ShowOnly does not cover
    // it.
    ShowOnly({});
}

void FriendInfoTemplate::SetGuildMemberInfo(const Protocol::ClientGuildMember* member) {
    if (!member)
        return;
    // A local record is enough here, because SetPlantFriendsInfo copies it.
    const Protocol::ClientFriendInfo info = FriendUtil::ConvertClientGuildToFriendInfo(*member);
    SetPlantFriendsInfo(&info);
}

// Makes this player the proxy's current one and clears the current chat entry before asking for
// the relationship. Blacklist rows and rows not yet filled ignore the tap.
void FriendInfoTemplate::ClickPhoto() {
    if (m_type == EFriendType::BlackFriend || !m_clientInfo)
        return;
    if (auto* proxy = Model::FriendProxy::Instance()) {
        proxy->CurrentClientFriendInfo(m_clientInfo);
        proxy->CurrentClientChatInfo(nullptr);
    }
    if (auto* c = Controller())
        c->RequestFriendRelationship(CharId());
}

void FriendInfoTemplate::ClickCollect() {
    const auto* proxy = Model::FriendProxy::Instance();
    // At the configured limit the click ends with an error word and no request is sent. Without a
    // proxy this check is skipped.
    if (proxy && proxy->LeftTimes() == Game::GameData::GetGameData().recvJinliLimit) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(Controller::FriendController::WordLimitReached));
        return;
    }
    if (auto* c = Controller())
        c->RequestOperationSuperEnergy(CharId(), 2);
}

void FriendInfoTemplate::ClickGoFriendPlant() {
    if (doOtherPlayerFarm)
        doOtherPlayerFarm(thisCharID);
}

void FriendInfoTemplate::ClickGive() {
    if (auto* c = Controller())
        c->RequestOperationSuperEnergy(CharId(), 1);
}

// Accepting and refusing use the same request and differ only in the flag.
void FriendInfoTemplate::ClickAccept() {
    if (auto* c = Controller())
        c->RequestApplyFriend(CharId(), true);
}

void FriendInfoTemplate::ClickRefuse() {
    if (auto* c = Controller())
        c->RequestApplyFriend(CharId(), false);
}

// Acts on the blacklist, matching the one fill type that shows this button.
void FriendInfoTemplate::ClickRemove() {
    if (auto* c = Controller())
        c->RequestOperationBlackList(CharId(), 2);
}

void FriendInfoTemplate::ClickAdd() {
    // Read once, so both calls below use the same id even if the row is filled again in between.
    const uint64_t id = CharId();
    if (auto* c = Controller()) {
        c->RequestAddFriendById(id);
        c->RefreshRecommendFriendViewRemove(id);
    }
    // Sent even when there is no controller, so listeners learn of the click itself and not of a
    // successful request.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification("NEW_HAND_FRIEND_ADD_CLICK");
}

}  // namespace Zel::Friend::View
