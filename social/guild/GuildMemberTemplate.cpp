/*
 * Fills two kinds of guild list row from a ClientGuildMember message: one for a member, one for an
 * applicant. Awake looks the widgets up by name and ties the button messages to the click methods;
 * SetData then keeps a copy of the message and writes it to the widgets. The clicks work from that
 * copy, so they act on whoever was set last. For a member's row SetData also picks an operation
 * type, which decides both the button's caption and what a click does.
 */
#include "social/guild/GuildMemberTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildMemberInfoView.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Guild::View {

using Controller::GuildController;
using GameBase::Language::Language;

namespace {
// The badge needs both the game-wide switch and a level above 0; without a GameProxy it stays
// hidden.
bool ShowVip(uint32_t vip) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->ShowVip() && vip > 0;
}
}  // namespace

void GuildMemberTemplate::Awake() {
    // A layout may lack some of these parts, so SetData tests each reference before it writes to
    // it.
    Engine::UIBinder parts(gameObject());
    spHead = parts.TryGet<Engine::UISprite>("spHead");
    spVip = parts.TryGet<Engine::UISprite>("spVip");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbJob = parts.TryGet<Engine::UILabel>("lbJob");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbPower = parts.TryGet<Engine::UILabel>("lbPower");
    lbDevote = parts.TryGet<Engine::UILabel>("lbDevote");
    lbDailyDevote = parts.TryGet<Engine::UILabel>("lbDailyDevote");
    lbOnline = parts.TryGet<Engine::UILabel>("lbOnline");
    lbButton = parts.TryGet<Engine::UILabel>("btnOperation/Label");
    nationalSprite = parts.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("nationalSprite");
    RegisterMessage("ClickOperation", [this](const Engine::MessageArg&) { ClickOperation(); });
    RegisterMessage("ClickOperation2", [this](const Engine::MessageArg&) { ClickOperation2(); });
}

// Reads the stored _info, so the answer is about the member last given to SetData. Without a game
// proxy or player info no row counts as the own one.
bool GuildMemberTemplate::IsOwnRow() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() && game->playerInfo()->charId == _info.charid();
}

void GuildMemberTemplate::SetData(const Protocol::ClientGuildMember& member) {
    // Stored first because IsOwnRow below reads _info and not the parameter; on a reused row a
    // later copy would compare the previous member's id.
    _info = member;
    if (spHead)
        UI::UIUtil::SetHeroPhoto(spHead.get(), member.photo());
    if (spVip)
        spVip->gameObject()->SetActive(ShowVip(member.vip()));
    if (lbLevel)
        lbLevel->text(std::to_string(member.level()));
    if (nationalSprite) {
        // The own row shows the player's nationality of the moment, whatever the member list says.
        const Game::GameProxy* game = Game::GameProxy::Instance();
        const bool own = IsOwnRow() && game && game->playerInfo();
        nationalSprite->setInfo(own ? game->playerInfo()->nationalID : member.nationalid(), false);
    }
    if (lbJob)
        lbJob->text(Model::GuildProxy::GetPositionDescription(member.job()));
    if (lbName)
        lbName->text(PlainText(member.name()));
    if (lbPower)
        lbPower->text(Language::GetLanguageById(14401107, member.effect()));
    if (lbDevote)
        lbDevote->text(Language::GetLanguageById(14401108, member.devote()));
    if (lbDailyDevote)
        lbDailyDevote->text(Language::GetLanguageById(14401109, member.dailydevote()));
    if (lbOnline) {
        lbOnline->text(Language::GetLanguageById(member.online() != 0 ? 14409001 : 14409000));
        lbOnline->color(member.online() != 0 ? COLOR_ONLINE : COLOR_OFFLINE);
    }
    // The proxy, its member list and the own guild may each be absent; the flag that needs them is
    // then false, and the own row falls back to type 2.
    const Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    const bool onlyMember = proxy && proxy->GuildMembersList() && proxy->GuildMembersList()->size() == 1;
    const bool leader = proxy && proxy->MyGuildInfo() && proxy->MyGuildInfo()->myPosition == 1;
    // Type 1 is another member's row, 2 the own row, 3 the own row of a leader (position 1) who is
    // alone in the guild. Position 1 in a list of one gives 3; with a second member it gives 2.
    // The type is worked out only here, so a later change of position or member count reaches the
    // button with the next SetData.
    if (!IsOwnRow())
        _operationType = 1;
    else
        _operationType = leader && onlyMember ? 3 : 2;
    if (lbButton)
        lbButton->text(Language::GetLanguageById(_operationType == 1   ? 14401105
                                                 : _operationType == 3 ? 14401106
                                                                       : 14401104));
    // The object's name follows the member shown, not the row's place in the list.
    gameObject()->name(std::to_string(member.charid()));
}

// Until SetData has run the type is 0, which matches neither branch, so a click does nothing.
void GuildMemberTemplate::ClickOperation() {
    if (_operationType == 1) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<GuildMemberInfoView>(GuildController::GUILD_MEMBER_INFO_VIEW))
                view->SetData(_info);
        return;
    }
    // Both own-row types send the same leave request; only the question differs. The callback
    // captures nothing and looks the controller up when it runs, so it does not depend on this row
    // still existing.
    if (_operationType == 2 || _operationType == 3)
        UI::Alert::ConfirmWithClose("", Language::GetLanguageById(_operationType == 3 ? 14409900 : 14409901),
                                    [] {
                                        if (GuildController* guild = GuildController::Instance())
                                            guild->SendLeaveGuildRequest();
                                    },
                                    {});
}

// Answers only on another member's row, so this message can never bring up the leave question.
void GuildMemberTemplate::ClickOperation2() {
    if (_operationType == 1)
        ClickOperation();
}

// --- applicants

void GuildApplicationTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    spHead = parts.TryGet<Engine::UISprite>("spHead");
    spVip = parts.TryGet<Engine::UISprite>("spVip");
    spVipTens = parts.TryGet<Engine::UISprite>("spVip/tens");
    spVipUnits = parts.TryGet<Engine::UISprite>("spVip/units");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbPower = parts.TryGet<Engine::UILabel>("lbPower");
    lbAgree = parts.TryGet<Engine::UILabel>("btnAgree/Label");
    lbDecline = parts.TryGet<Engine::UILabel>("btnDecline/Label");
    // The captions are the same for every applicant, so they are set once here and not in SetData.
    if (lbAgree)
        lbAgree->text(Language::GetLanguageById(14401120));
    if (lbDecline)
        lbDecline->text(Language::GetLanguageById(14401121));
    RegisterMessage("ClickAgree", [this](const Engine::MessageArg&) { ClickAgree(); });
    RegisterMessage("ClickDecline", [this](const Engine::MessageArg&) { ClickDecline(); });
}

void GuildApplicationTemplate::SetData(const Protocol::ClientGuildMember& applicant) {
    _info = applicant;
    if (spHead)
        UI::UIUtil::SetHeroPhoto(spHead.get(), applicant.photo());
    if (spVip)
        spVip->gameObject()->SetActive(ShowVip(applicant.vip()));
    if (lbLevel)
        lbLevel->text(std::to_string(applicant.level()));
    if (lbName)
        lbName->text(PlainText(applicant.name()));
    if (lbPower)
        lbPower->text(Language::GetLanguageById(14401107, applicant.effect()));
    // The digit sprites are children of spVip, so they are seen only while the badge switched
    // above is active.
    UI::UIUtil::SetVIPLevelSprite(applicant.vip(), spVipTens.get(), spVipUnits.get());
    gameObject()->name(std::to_string(applicant.charid()));
}

void GuildApplicationTemplate::ClickAgree() {
    // The second argument is the answer: 1 accepts, and ClickDecline sends 0. The click leaves the
    // row itself unchanged.
    if (GuildController* guild = GuildController::Instance())
        guild->SendApprovalRequest(_info.charid(), 1);
}

void GuildApplicationTemplate::ClickDecline() {
    if (GuildController* guild = GuildController::Instance())
        guild->SendApprovalRequest(_info.charid(), 0);
}

}  // namespace Zel::Guild::View
