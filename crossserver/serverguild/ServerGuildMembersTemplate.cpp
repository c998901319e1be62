/*
 * Shows one guild member in a list row and turns the row's buttons into requests. Awake binds the
 * labels and buttons and registers the click messages; SetData then writes a member's values and
 * remembers charID and jobLV, which the click handlers use later. Which buttons appear depends on
 * the player's own job and on whether the row is the player's own. Managing opens
 * ServerGuildOfferView for this member, while the exit button sends its request straight to the
 * controller.
 */
#include "crossserver/serverguild/ServerGuildMembersTemplate.h"

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildInfo.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"
#include "crossserver/serverguild/ServerGuildOfferView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Model::ServerGuildLimitData;
using Model::ServerGuildProxy;

namespace {
using UI::ViewParts::Show;
}  // namespace

void ServerGuildMembersTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbServerName = parts.TryGet<Engine::UILabel>("lbServerName");
    lbJob = parts.TryGet<Engine::UILabel>("lbJob");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbCont = parts.TryGet<Engine::UILabel>("lbCont");
    lbEffect = parts.TryGet<Engine::UILabel>("lbEffect");
    lbTime = parts.TryGet<Engine::UILabel>("lbTime");
    lbManage = parts.TryGet<Engine::UILabel>("btnManage/Label");
    lbExit = parts.TryGet<Engine::UILabel>("btnExit/Label");
    btnManage = gameObject()->Find("btnManage");
    btnExit = gameObject()->Find("btnExit");
    RegisterMessage("ClickManageBtn", [this](const Engine::MessageArg&) { ClickManageBtn(); });
    RegisterMessage("ClickExitBtn", [this](const Engine::MessageArg&) { ClickExitBtn(); });
}

void ServerGuildMembersTemplate::SetData(const Model::ServerGuildMemberInfo& info) {
    charID = info.charID;
    jobLV = info.jobLv;
    if (lbName)
        lbName->text(info.name);
    if (lbServerName)
        lbServerName->text(info.serverName);
    // A job without a limit row passes word id 0.
    SetWord(lbJob, info.LimitData() ? info.LimitData()->nameWords : 0);
    if (lbLevel)
        lbLevel->text(Language::GetLanguageById(10161030, info.level));
    if (lbCont)
        lbCont->text(std::to_string(info.contribute));
    if (lbEffect)
        lbEffect->text(UI::UIUtil::ParseResCount(info.effect));
    // A time of 0 marks a member who is online, as in ServerGuildProxy::CompareMembersInfo, so a
    // fixed word replaces the formatted duration.
    if (info.time != 0) {
        if (lbTime)
            lbTime->text(UI::TimeUtil::FormatTimeToHMSInSingle(info.time));
    } else {
        SetWord(lbTime, 139100055);
    }
    SetWord(lbManage, 19383043);

    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    const auto* mine = p ? p->myServerGuildInfo.get() : nullptr;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    // Without player info no row counts as the player's own.
    const bool own = me && me->charId == charID;
    const uint32_t top = ServerGuildLimitData::TopJobLevel();
    // Jobs are managed by a holder of the top job, and not on that player's own row.
    Show(btnManage, mine && mine->jobLevel == top && !own);
    // The player's own row gets its exit button whatever the rights say, so this case returns
    // before the expel check.
    if (own) {
        SetWord(lbExit, 19383073);
        Show(btnExit, true);
        return;
    }
    const auto* rights = mine ? mine->LimitData().get() : nullptr;
    // The right is a ceiling on the row's job: with serverGuildPromote_1 at 2, rows of job 1 and 2
    // show the button and a row of job 3 hides it. Without guild info or a limit row it stays
    // hidden.
    const bool mayExpel = rights && jobLV <= rights->serverGuildPromote_1;
    if (mayExpel)
        SetWord(lbExit, 134000048);
    Show(btnExit, mayExpel);
}

void ServerGuildMembersTemplate::ClickManageBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // The view is opened before it is looked up, because SetInfo has to reach the opened instance
    // to tell it which member is meant.
    ui->Open(ServerGuildOfferView::m_strPrefabPath);
    if (auto* offer = ui->Get<ServerGuildOfferView>(ServerGuildOfferView::m_strPrefabPath))
        offer->SetInfo(charID, jobLV);
}

// Serves both leaving and expelling: the request carries this row's charID with job 0, and
// ServerGuildProxy::RefreshMemberInfosList likewise takes job 0 as a removal.
void ServerGuildMembersTemplate::ClickExitBtn() {
    // The leader can neither leave nor be expelled.
    if (jobLV == ServerGuildLimitData::TopJobLevel()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(19383049));
        return;
    }
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageMember(charID, 0);
}

}  // namespace Zel::ServerGuild::View
