/*
 * Shows the player's own guild from the proxy's model and sends the clicks on to the controllers.
 * Awake binds the widgets, registers the button messages and subscribes to the proxy and
 * controller events; SetInfo then fills the whole tab in one pass. Later events redraw just the
 * part they concern: notice, leader line with the notice button, or dismiss button. A saved notice
 * travels from the editor through a static hook to the guild controller, whose event closes the
 * editor again.
 */
#include "crossserver/serverguild/ServerGuildInfoView.h"

#include <iterator>

#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildInfo.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/guild/GuildModifyText.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Guild::View::GuildModifyText;
using Model::ServerGuildLimitData;
using Model::ServerGuildProxy;

namespace {
using UI::ViewParts::Show;
// Null while there is no proxy or the player has no guild. The pointer is borrowed from the proxy,
// so callers fetch it afresh on each call and do not keep it.
const Model::ServerGuildInfo* Mine() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    return p ? p->myServerGuildInfo.get() : nullptr;
}
// Null also when the guild is known but its job level has no row in the rights table.
const ServerGuildLimitData* Rights() {
    const auto* mine = Mine();
    return mine ? mine->LimitData().get() : nullptr;
}
}  // namespace

uint32_t ServerGuildInfoView::NoticeRight(bool post, bool notice) {
    // Without the post right the result is 0 whatever the notice right says. With post it is 1, or
    // 2 when notice is held as well. Neither right also gives 0, but ShowBoardBtn hides the button
    // in that case.
    if (!post)
        return 0;
    return notice ? 2 : 1;
}

void ServerGuildInfoView::Awake() {
    Engine::UIBinder parts(gameObject());
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbDismissBtn = parts.TryGet<Engine::UILabel>("btnDismiss/Label");
    lbBoardBtn = parts.TryGet<Engine::UILabel>("btnBoard/Label");
    lbBoardInfo = parts.TryGet<Engine::UILabel>("lbBoardInfo");
    lbBoardContent = parts.TryGet<Engine::UILabel>("lbBoardContent");
    btnDismiss = gameObject()->Find("btnDismiss");
    btnBoard = gameObject()->Find("btnBoard");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    grid = gameObject()->Find("scrollView/grid");
    // The labels are found by index, entry0 to entry3, so the objects under the grid have to keep
    // these names.
    for (size_t k = 0; k < lbList.size(); ++k)
        lbList[k] = parts.TryGet<Engine::UILabel>("scrollView/grid/entry" + std::to_string(k) + "/Label");
    modifyTextScript = parts.TryGet<GuildModifyText>("modifyText");
    RegisterMessage("ClickDissmissBtn", [this](const Engine::MessageArg&) { ClickDissmissBtn(); });
    RegisterMessage("ClickBoardBtn", [this](const Engine::MessageArg&) { ClickBoardBtn(); });
    RegisterMessage("ClickLeftBtn", [this](const Engine::MessageArg&) { ClickLeftBtn(); });
    RegisterMessage("ClickRightBtn", [this](const Engine::MessageArg&) { ClickRightBtn(); });
    RegisterMessage("ClickGlodRankBtn", [this](const Engine::MessageArg&) { ClickGlodRankBtn(); });
    RegisterMessage("ClickAuctionBtn", [this](const Engine::MessageArg&) { ClickAuctionBtn(); });
    // Each subscription made here has its matching Remove in OnDestroy; a new one needs both, or
    // the event would keep calling a destroyed view.
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->changeInsideBoardDelegate.Add(this, &ServerGuildInfoView::SetBoard);
        p->refreshMemberLeaderInfoList.Add(this, &ServerGuildInfoView::RefreshLeaderInfo);
        p->refreshMemberCountDelegate.Add(this, &ServerGuildInfoView::ShowDismissBtn);
    }
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->changeSignatureDelegate.Add(this, &ServerGuildInfoView::NoticeSaved);
    // The hook is static and so shared by every editor. It captures nothing and looks the
    // controller up when called, so it holds no pointer to this view.
    GuildModifyText::sendServerGuildNotice = [](uint32_t type, const std::string& text) {
        if (ServerGuildController* c = ServerGuildController::Instance())
            c->SendMsg_SetCenterGuildNotify(type, text);
    };
}

void ServerGuildInfoView::OnDestroy() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->changeInsideBoardDelegate.Remove(this, &ServerGuildInfoView::SetBoard);
        p->refreshMemberLeaderInfoList.Remove(this, &ServerGuildInfoView::RefreshLeaderInfo);
        p->refreshMemberCountDelegate.Remove(this, &ServerGuildInfoView::ShowDismissBtn);
    }
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->changeSignatureDelegate.Remove(this, &ServerGuildInfoView::NoticeSaved);
    // After this the editor has no guild sender until another view's Awake installs one.
    GuildModifyText::sendServerGuildNotice = nullptr;
}

void ServerGuildInfoView::SetLeaderLine() {
    const auto* mine = Mine();
    if (!lbName || !mine)
        return;
    // The title is that of the highest job level, not of the player's own job. An empty table
    // leaves the title blank, and the line then starts with the colon.
    auto top = ServerGuildLimitData::GetServerGuildData(ServerGuildLimitData::TopJobLevel());
    const std::string job = top ? Language::GetLanguageById(top->nameWords) : std::string();
    lbName->text(job + ":" + mine->leaderName + "." + mine->leaderServerName);
}

void ServerGuildInfoView::ShowBoardBtn() {
    const auto* rights = Rights();
    // Either right is enough to show the button; NoticeRight later decides which notices may be
    // edited.
    Show(btnBoard, rights && (rights->serverGuildPost || rights->serverGuildNotice));
}

void ServerGuildInfoView::SetInfo() {
    SetLeaderLine();
    SetWord(lbDismissBtn, 14401106);
    SetWord(lbBoardBtn, 19383022);
    SetWord(lbBoardInfo, 19383030);
    SetBoard();
    // The words follow the order of the entry labels. The loop stops at the shorter of the two
    // lists, so a longer strip needs an addition to both.
    static constexpr uint32_t kStripWords[] = {19383025, 19383026, 19200001, 19200001};
    for (size_t k = 0; k < lbList.size() && k < std::size(kStripWords); ++k)
        SetWord(lbList[k], kStripWords[k]);
    // The grid is laid out before the scroll view is reset, so that the reset works on the final
    // positions of the entries.
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
    ShowDismissBtn();
    ShowBoardBtn();
    // The two stops are measured after the reset, when the panel is in its resting place. The
    // right stop lies tempFloat further along x: a rest at x = -100 with 400 gives 300.
    if (scrollView) {
        leftVector = scrollView->gameObject()->localPosition();
        rightVector = leftVector;
        rightVector.x += tempFloat;
    }
}

void ServerGuildInfoView::SetBoard() {
    if (const auto* mine = Mine(); mine && lbBoardContent)
        lbBoardContent->text(mine->insideNotify);
}

void ServerGuildInfoView::ShowDismissBtn() {
    const auto* mine = Mine();
    // Only a guild with exactly one member shows the button. Without a guild it is hidden too.
    Show(btnDismiss, mine && mine->membersCount == 1);
}

// A change of leader can change the player's own rights as well, so the notice button is checked
// again along with the line.
void ServerGuildInfoView::RefreshLeaderInfo() {
    ShowBoardBtn();
    SetLeaderLine();
}

void ServerGuildInfoView::ClickDissmissBtn() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    // The request names the player's own character with job level 0, and is not sent while the
    // player's data or the controller is absent.
    if (ServerGuildController* c = ServerGuildController::Instance(); c && me)
        c->SendMsg_ManageMember(me->charId, 0);
}

void ServerGuildInfoView::ClickBoardBtn() {
    const auto* mine = Mine();
    const auto* rights = Rights();
    if (!modifyTextScript || !mine || !rights)
        return;
    const uint32_t right = NoticeRight(rights->serverGuildPost, rights->serverGuildNotice);
    // The internal text is taken from the label on screen, the external one from the model, since
    // this tab has no label for it. An empty notice opens with word 10161002 in its place.
    const std::string shown = lbBoardContent ? lbBoardContent->text() : std::string();
    const std::string inside = shown.empty() ? Language::GetLanguageById(10161002) : shown;
    const std::string outside =
        mine->outsideNotify.empty() ? Language::GetLanguageById(10161002) : mine->outsideNotify;
    modifyTextScript->SetServerGuildType(inside, outside, right);
}

void ServerGuildInfoView::NoticeSaved() {
    // The event may arrive while the editor is closed, so it is closed only if it is showing.
    if (modifyTextScript && modifyTextScript->Shown())
        modifyTextScript->ClickClose();
}

void ServerGuildInfoView::ClickLeftBtn() {
    // Slides to a stop recorded by SetInfo, so SetInfo has to have run before either arrow is
    // used.
    if (scrollView)
        Engine::SpringPanel::Begin(scrollView->gameObject(), leftVector, 20);
}

void ServerGuildInfoView::ClickRightBtn() {
    if (scrollView)
        Engine::SpringPanel::Begin(scrollView->gameObject(), rightVector, 20);
}

void ServerGuildInfoView::ClickGlodRankBtn() {
    if (auto* c = ServerGuildGodList::Controller::ServerCompareController::Instance())
        c->SendMsg_CGGodRank_Req();
}

void ServerGuildInfoView::ClickAuctionBtn() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::ServerGuildAuction, 0);
}

}  // namespace Zel::ServerGuild::View
