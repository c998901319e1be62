#include "social/friend/FriendInfoTemplate.h"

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

namespace {
Controller::FriendController* Controller() {
    return Controller::FriendController::Instance();
}

// Every button of the row with its label below it.
constexpr const char* kButtons[] = {"btnCollect", "btnGive", "btnAccept", "btnRefuse", "btnRemove", "btnAdd"};
}  // namespace

void FriendInfoTemplate::Awake() {
    auto caption = [this](const char* path, uint32_t word) {
        if (Engine::UILabel* l = Label(path))
            l->text(Language::GetLanguageById(word));
    };
    caption("btnCollect/Label", WordCollect);
    caption("btnGive/Label", WordGive);
    caption("btnAccept/Label", WordAccept);
    caption("btnRefuse/Label", WordRefuse);
    caption("btnRemove/Label", WordRemove);
    caption("btnAdd/Label", WordAdd);
    RegisterMessage("ClickPhoto", [this](const Engine::MessageArg&) { ClickPhoto(); });
    RegisterMessage("ClickCollect", [this](const Engine::MessageArg&) { ClickCollect(); });
    RegisterMessage("ClickGive", [this](const Engine::MessageArg&) { ClickGive(); });
    RegisterMessage("ClickAccept", [this](const Engine::MessageArg&) { ClickAccept(); });
    RegisterMessage("ClickRefuse", [this](const Engine::MessageArg&) { ClickRefuse(); });
    RegisterMessage("ClickRemove", [this](const Engine::MessageArg&) { ClickRemove(); });
    RegisterMessage("ClickAdd", [this](const Engine::MessageArg&) { ClickAdd(); });
}

void FriendInfoTemplate::Start() {
    if (auto* c = Controller()) {
        c->refreshFriendStateHandle.Add(this, &FriendInfoTemplate::OnFriendState);
        m_hooked = true;
    }
}

void FriendInfoTemplate::OnDestroy() {
    m_clientInfo.reset();
    if (m_hooked)
        if (auto* c = Controller())
            c->refreshFriendStateHandle.Remove(this, &FriendInfoTemplate::OnFriendState);
}

Engine::UILabel* FriendInfoTemplate::Label(const char* path) const {
    return Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>(path);
}

void FriendInfoTemplate::Show(const char* button, bool shown) {
    if (Engine::SceneObject* o = gameObject()->Find(button))
        o->SetActive(shown);
}

void FriendInfoTemplate::OnFriendState(const Protocol::ClientFriendInfo& info, EFriendType type) {
    SetFriendInfo(&info, type);
}

std::string FriendInfoTemplate::OnlineText(uint32_t loginTime, int64_t now) {
    if (loginTime == 0)
        return Language::GetLanguageById(WordNeverOnline);
    const auto e = static_cast<int32_t>(static_cast<uint32_t>(now) - loginTime);
    if (e < 1)
        return Language::GetLanguageById(WordJustNow);
    if (e >= 345600)
        return Language::GetLanguageById(WordLongAgo);
    if (e >= 86400)
        return Language::GetLanguageById(WordDays, e / 86400);
    if (const int32_t h = (e / 3600) % 24; h >= 1)
        return Language::GetLanguageById(WordHours, h);
    int32_t m = (e / 60) % 60;
    if (m < 1)
        m = 1;
    return Language::GetLanguageById(WordMinutes, m);
}

void FriendInfoTemplate::FillCommon(const Protocol::ClientFriendInfo& info) {
    if (Engine::UILabel* l = Label("name"))
        l->text(info.charname());
    if (Engine::UILabel* l = Label("level"))
        l->text(std::to_string(info.charlevel()));
    Show("vip", info.viplevel() != 0);
    if (Engine::UILabel* l = Label("power"))
        l->text(Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(info.effect64())));
    if (info.photo() != 0)
        UI::UIUtil::SetHeroPhoto(Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("photo"),
                                 info.photo());
    // The friend's own flag, not the player's.
    if (auto* flag =
            Engine::UIBinder(gameObject()).TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("nationalSprite"))
        flag->setInfo(info.nationalid(), false);
}

void FriendInfoTemplate::SetFriendInfo(const Protocol::ClientFriendInfo* info, EFriendType type) {
    if (!info || !needRefresh)
        return;
    m_clientInfo = std::make_shared<const Protocol::ClientFriendInfo>(*info);
    m_type = type;
    FillCommon(*info);
    if (Engine::UILabel* l = Label("guild"))
        l->text(Language::GetLanguageById(WordGuild, info->guildname().empty()
                                                         ? Language::GetLanguageById(WordNoGuild)
                                                         : info->guildname()));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (Engine::UILabel* l = Label("online"))
        l->text(OnlineText(info->logintime(), game ? game->ServerTimeTicksSEC() : 0));
    const auto only = [this](std::initializer_list<const char*> shown) {
        for (const char* b : kButtons) {
            bool on = false;
            for (const char* s : shown) on = on || std::string_view(s) == b;
            Show(b, on);
        }
    };
    switch (type) {
        case EFriendType::Friend: {
            only({"btnCollect", "btnGive"});
            if (Engine::UILabel* l = Label("btnGive/Label"))
                l->text(Language::GetLanguageById(info->bsend() ? WordGiven : WordGive));
            Engine::UIBinder parts(gameObject());
            if (auto* b = parts.TryGet<Engine::UIButton>("btnGive"))
                b->isEnabled(!info->bsend());
            if (auto* c = parts.TryGet<Engine::UIBoxCollider>("btnGive"))
                c->isTrigger = !info->bsend();
            if (info->receive() == 0) {
                Show("btnCollect", false);
            } else if (info->receive() == 1 || info->receive() == 2) {
                if (Engine::UILabel* l = Label("btnCollect/Label"))
                    l->text(Language::GetLanguageById(info->receive() == 1 ? WordCollect : WordCollected));
                if (auto* b = parts.TryGet<Engine::UIButton>("btnCollect"))
                    b->isEnabled(info->receive() == 1);
            }
            break;
        }
        case EFriendType::BlackFriend:
            only({"btnRemove"});
            // Hidden for good: a later fill of another type does not bring them back.
            Show("guild", false);
            Show("online", false);
            break;
        case EFriendType::ApplyFriend:
            only({"btnAccept", "btnRefuse"});
            break;
        case EFriendType::RecommandFriend:
            only({"btnAdd"});
            break;
        default:
            break;
    }
}

void FriendInfoTemplate::SetPlantFriendsInfo(const Protocol::ClientFriendInfo* info) {
    if (!info)
        return;
    m_clientInfo = std::make_shared<const Protocol::ClientFriendInfo>(*info);
    thisCharID = static_cast<uint32_t>(info->charid());
    if (Engine::UILabel* l = Label("btnFarm/Label"))
        l->text(Language::GetLanguageById(WordVisitFarm));
    Show("btnFarm", true);
    Show("reminder", false);  // the farm's list sets it for the wells that can take water
    FillCommon(*info);
    Show("guild", false);
    Show("online", false);
    for (const char* b : kButtons) Show(b, false);
}

void FriendInfoTemplate::SetGuildMemberInfo(const Protocol::ClientGuildMember* member) {
    if (!member)
        return;
    const Protocol::ClientFriendInfo info = FriendUtil::ConvertClientGuildToFriendInfo(*member);
    SetPlantFriendsInfo(&info);
}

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
    if (proxy && proxy->LeftTimes() == Game::GameData::GetGameData().recvJinliLimit) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(Controller::FriendController::WordLimitReached));
        return;
    }
    if (auto* c = Controller())
        c->RequestOperationSuperEnergy(CharId(), 2);
}

void FriendInfoTemplate::ClickGive() {
    if (auto* c = Controller())
        c->RequestOperationSuperEnergy(CharId(), 1);
}

void FriendInfoTemplate::ClickAccept() {
    if (auto* c = Controller())
        c->RequestApplyFriend(CharId(), true);
}

void FriendInfoTemplate::ClickRefuse() {
    if (auto* c = Controller())
        c->RequestApplyFriend(CharId(), false);
}

void FriendInfoTemplate::ClickRemove() {
    if (auto* c = Controller())
        c->RequestOperationBlackList(CharId(), 2);
}

Engine::SceneObject* FriendInfoTemplate::m_addBtn() const {
    return gameObject()->Find("btnAdd");
}

void FriendInfoTemplate::ClickAdd() {
    const uint64_t id = CharId();
    if (auto* c = Controller()) {
        c->RequestAddFriendById(id);
        c->RefreshRecommendFriendViewRemove(id);
    }
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification("NEW_HAND_FRIEND_ADD_CLICK");
}

}  // namespace Zel::Friend::View
