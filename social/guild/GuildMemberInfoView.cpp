/*
 * Shows another member's card and carries out the actions the player may take on that member.
 * SetData stores the member and draws the card, then the player's own position decides which
 * buttons are enabled. A click is checked against the button's state and the member's job before a
 * confirm or request follows. Job numbers run downwards in rank: promotion subtracts 1 and
 * demotion adds 1. The screen closes when the player leaves the guild, a member operation succeeds
 * or the friend controller raises its reminder handler.
 */
#include "social/guild/GuildMemberInfoView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EFriendLookType.h"
#include "game/GameProxy.h"
#include "social/friend/FriendController.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

using Controller::GuildController;
using GameBase::Language::Language;
using Model::GuildProxy;

void GuildMemberInfoView::Awake() {
    Engine::UIBinder parts(gameObject());
    spHead = parts.TryGet<Engine::UISprite>("core/spHead");
    if (Engine::SceneObject* v = gameObject()->Find("core/vip"))
        vipNode = v;
    spVipTens = parts.TryGet<Engine::UISprite>("core/vip/tens");
    spVipUnits = parts.TryGet<Engine::UISprite>("core/vip/units");
    lbName = parts.TryGet<Engine::UILabel>("core/lbName");
    lbPower = parts.TryGet<Engine::UILabel>("core/lbPower");
    lbArenaRank = parts.TryGet<Engine::UILabel>("core/lbArenaRank");
    lbDailyDevote = parts.TryGet<Engine::UILabel>("core/lbDailyDevote");
    // Buttons are found by number, btn0 to btn5, so the numbering in the layout must follow the
    // order of the Button enum. An absent button leaves its entries null, which the later loops
    // allow for.
    for (size_t i = 0; i < Count; ++i) {
        const std::string path = "core/btn" + std::to_string(i);
        if (gameObject()->Find(path)) {
            btnList[i] = parts.TryGet<Engine::UIButton>(path);
            lbBtns[i] = parts.TryGet<Engine::UILabel>(path + "/Label");
        }
    }
    // The button passes its index as an int in the message. Another argument type or a negative
    // number is ignored here, because a negative value cast to size_t would become very large;
    // ClickButton checks the upper end.
    RegisterMessage("ClickButton", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg); index && *index >= 0)
            ClickButton(static_cast<size_t>(*index));
    });
    UI::BaseView::Awake();
}

void GuildMemberInfoView::RegisterDelegates() {
    if (GuildController* guild = GuildController::Instance()) {
        guild->leftGuildHandler.Add(this, &GuildMemberInfoView::CloseSelf);
        guild->operateMemberSuccessHandler.Add(this, &GuildMemberInfoView::CloseSelf);
        guild->refreshMyPositionHandler.Add(this, &GuildMemberInfoView::ShowButtonsByMyPosition);
    }
    if (Friend::Controller::FriendController* friends = Friend::Controller::FriendController::Instance())
        friends->setShowSocialReminderHandler.Add(this, &GuildMemberInfoView::CloseSelf);
}

// Each removal matches an addition in RegisterDelegates, across both controllers, so the two
// methods have to change together.
void GuildMemberInfoView::UnregisterDelegates() {
    if (GuildController* guild = GuildController::Instance()) {
        guild->leftGuildHandler.Remove(this, &GuildMemberInfoView::CloseSelf);
        guild->operateMemberSuccessHandler.Remove(this, &GuildMemberInfoView::CloseSelf);
        guild->refreshMyPositionHandler.Remove(this, &GuildMemberInfoView::ShowButtonsByMyPosition);
    }
    if (Friend::Controller::FriendController* friends = Friend::Controller::FriendController::Instance())
        friends->setShowSocialReminderHandler.Remove(this, &GuildMemberInfoView::CloseSelf);
}

void GuildMemberInfoView::InitFixedObjects() {
    // Caption ids are consecutive in enum order: Promote takes 14409914 and LineUp, at index 5,
    // takes 14409919. Reordering the enum would mix up the captions.
    for (size_t i = 0; i < Count; ++i)
        if (lbBtns[i])
            lbBtns[i]->text(Language::GetLanguageById(static_cast<uint32_t>(14409914 + i)));
}

void GuildMemberInfoView::SetData(const Protocol::ClientGuildMember& member) {
    // The whole record is copied, since later clicks and position changes read the job, name and
    // id from it.
    _info = member;
    if (spHead)
        UI::UIUtil::SetHeroPhoto(spHead.get(), member.photo());
    if (lbName)
        lbName->text(PlainText(member.name()));
    if (lbPower)
        lbPower->text(Language::GetLanguageById(14401107, member.effect()));
    if (lbArenaRank)
        lbArenaRank->text(Language::GetLanguageById(14401113, member.arenarank()));
    if (lbDailyDevote)
        lbDailyDevote->text(Language::GetLanguageById(14401109, member.dailydevote()));
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The badge needs both the game's VIP display switched on and a level above 0. Otherwise the
    // node is hidden and its digits are left untouched.
    const bool vip = game && game->ShowVip() && member.vip() > 0;
    if (vipNode)
        vipNode->SetActive(vip);
    if (vip)
        UI::UIUtil::SetVIPLevelSprite(member.vip(), spVipTens.get(), spVipUnits.get());
    // Comes after _info is set, because the choice of buttons reads the member's job.
    ShowButtonsByMyPosition();
}

// Runs from SetData and again whenever the player's own position is refreshed, so the buttons
// follow a change made while the screen is open.
void GuildMemberInfoView::ShowButtonsByMyPosition() {
    const GuildProxy* proxy = GuildProxy::Instance();
    // 0 stands for no known position, from a missing proxy or guild info, and leaves the buttons
    // in their present state.
    const uint32_t mine = proxy && proxy->MyGuildInfo() ? proxy->MyGuildInfo()->myPosition : 0;
    if (mine == 0)
        return;
    for (size_t i = 0; i < Count; ++i) {
        // With position 1 every button stays enabled. With 2, Abdicate is off and the rest depend
        // on the member's job being above 2, so a member of job 3 can be managed. With 3 or more
        // only AddFriend is left.
        bool enabled = true;
        if (mine >= 3)
            enabled = i == AddFriend;
        else if (mine == 2)
            enabled = i != Abdicate && _info.job() > 2;
        if (btnList[i])
            btnList[i]->isEnabled(enabled);
    }
}

// Asks before sending a member operation; the codes are 1 promote, 2 demote, 3 abdicate and 4
// remove, each one more than its button index.
void GuildMemberInfoView::Confirm(std::string text, uint32_t operation) {
    // The id is copied into the callback instead of capturing this, so the answer needs neither
    // the view to be alive nor _info to be unchanged.
    const uint64_t charId = _info.charid();
    UI::Alert::ConfirmWithClose("", text,
                                [charId, operation] {
                                    if (GuildController* guild = GuildController::Instance())
                                        guild->SendOperateMemberRequest(charId, operation);
                                },
                                {});
}

void GuildMemberInfoView::ClickButton(size_t index) {
    // The enabled state is tested again because the click arrives as a message carrying just an
    // index. An index without a bound button passes this test.
    if (index >= Count || (btnList[index] && !btnList[index]->isEnabled()))
        return;
    const std::string name = PlainText(_info.name());
    const uint32_t job = _info.job();
    switch (index) {
        case Promote:
            // Promotion stops at job 2, as job 1 is handed over through Abdicate. A member of job
            // 3 gets a confirm naming positions 3 and 2, while job 2 gets only the error text.
            if (job <= 2) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(14409907));
                return;
            }
            Confirm(Language::GetLanguageById(14409904, name, GuildProxy::GetPositionDescription(job),
                                              GuildProxy::GetPositionDescription(job - 1)),
                    1);
            return;
        case Demote:
            // Job 4 is the lowest, so there is nothing to demote to. Job 3 would be confirmed as a
            // change from 3 to 4.
            if (job == 4) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(14409908));
                return;
            }
            Confirm(Language::GetLanguageById(14409903, name, GuildProxy::GetPositionDescription(job),
                                              GuildProxy::GetPositionDescription(job + 1)),
                    2);
            return;
        case Abdicate:
            Confirm(Language::GetLanguageById(14409905, name), 3);
            return;
        case Remove:
            Confirm(Language::GetLanguageById(14409906, name), 4);
            return;
        case AddFriend:
            // Goes to the friend controller and not the guild one, so it can't use Confirm, but it
            // copies the id for the same reason.
            UI::Alert::ConfirmWithClose(
                "", Language::GetLanguageById(14409902, name),
                [charId = _info.charid()] {
                    if (auto* friends = Friend::Controller::FriendController::Instance())
                        friends->RequestAddFriendById(charId);
                },
                {});
            return;
        case LineUp:
            // Only requests the member's details and changes nothing, so it runs without a
            // confirm.
            if (auto* friends = Friend::Controller::FriendController::Instance())
                friends->RequestTargetUserInfo(_info.charid(), Game::EFriendLookType::LookDetail);
            return;
        default:
            return;
    }
}

// Shared by several handlers, and closes the screen by its registered name through the UI manager.
void GuildMemberInfoView::CloseSelf() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GuildController::GUILD_MEMBER_INFO_VIEW);
}

}  // namespace Zel::Guild::View
