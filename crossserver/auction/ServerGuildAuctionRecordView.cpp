/*
 * Shows the player's auction history page by page. Awake finds the prefab's parts and leaves a
 * hook with the controller, through which the reply kept in the proxy reaches SetRecordInfo; that
 * rebuilds the rows and sets the page buttons. A page click moves page ahead and sends a request,
 * and the next SetRecordInfo sets page to what the reply says. Closing takes two steps:
 * CloseHandler plays the animation, and RealClose then closes the prefab in UIMgr.
 */
#include "crossserver/auction/ServerGuildAuctionRecordView.h"

#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/auction/ServerGuildAuctionRecordTemplate.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildAuction::View {

using GameBase::Language::Language;
using Model::ServerGuildAuctionProxy;
using ServerGuild::View::SetWord;

void ServerGuildAuctionRecordView::Awake() {
    Engine::UIBinder parts(gameObject());
    Core = gameObject()->Find("core");
    titleLable = parts.TryGet<Engine::UILabel>("core/title");
    for (size_t i = 0; i < tabLable.size(); ++i)
        tabLable[i] = parts.TryGet<Engine::UILabel>("core/tab" + std::to_string(i));
    pageLable = parts.TryGet<Engine::UILabel>("core/page");
    grid = gameObject()->Find("core/scroll/grid");
    recordTemplate = gameObject()->Find("core/recordTemplate");
    btnLeft = parts.TryGet<Engine::UIButton>("core/btnLeft");
    btnRight = parts.TryGet<Engine::UIButton>("core/btnRight");
    RegisterMessage("ClickRightPageBtn", [this](const Engine::MessageArg&) { ClickRightPageBtn(); });
    RegisterMessage("ClickLeftPageBtn", [this](const Engine::MessageArg&) { ClickLeftPageBtn(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // The template serves as the source for the copies in SetRecordInfo and must not show up as a
    // line itself.
    if (recordTemplate)
        recordTemplate->SetActive(false);
    SetWord(titleLable, 19384019);
    SetWord(tabLable[0], 19384045);
    SetWord(tabLable[1], 19384046);
    SetWord(tabLable[2], 19384047);
    // A general close plays the animation, while removal from the guild goes straight to
    // RealClose. OnDestroy has to undo both, because the proxies keep the subscriptions outside
    // this view.
    if (auto* p = ServerGuildAuctionProxy::Instance())
        p->CloseAllAuctionViewtHandle.Add(this, &ServerGuildAuctionRecordView::CloseHandler);
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildAuctionRecordView::RealClose);
    // The hook captures nothing and looks the view up at each call, so it may stay set after this
    // view is destroyed; with no view open it does nothing.
    Controller::ServerGuildAuctionController::recordViewSetup = [] {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        const ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
        if (ui && p)
            if (auto* view = ui->Get<ServerGuildAuctionRecordView>(m_strPrefabPath))
                view->SetRecordInfo(p->auctionHouseRecordInfo);
    };
}

void ServerGuildAuctionRecordView::OnDestroy() {
    if (auto* p = ServerGuildAuctionProxy::Instance())
        p->CloseAllAuctionViewtHandle.Remove(this, &ServerGuildAuctionRecordView::CloseHandler);
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildAuctionRecordView::RealClose);
}

// Gives the live rows in a vector of their own, so SetRecordInfo can destroy them without changing
// the child list while it is being walked. Children already being destroyed are left out.
std::vector<Engine::SceneObject*> ServerGuildAuctionRecordView::Rows() const {
    std::vector<Engine::SceneObject*> rows;
    if (grid)
        for (const auto& child : grid->children())
            if (!child->destroying())
                rows.push_back(child.get());
    return rows;
}

void ServerGuildAuctionRecordView::SetRecordInfo(const Model::AuctionHouseRecordInfo& info) {
    // The old rows go first, so a reply with no records leaves a blank grid instead of the
    // previous page.
    for (Engine::SceneObject* row : Rows()) Engine::SceneObject::DestroyImmediate(row);
    if (pageLable)
        pageLable->text(Language::GetLanguageById(19384050, info.page, info.totalPage));
    recordInfo = info;
    page = info.page;
    if (grid && recordTemplate && !info.auctionRecordList.empty()) {
        for (const Model::AuctionHouseRecord& record : info.auctionRecordList) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(recordTemplate.get(), grid.get());
            row->localPosition({0, 0, 0});
            row->SetActive(true);
            if (auto* t = row->GetComponent<ServerGuildAuctionRecordTemplate>())
                t->SetRecrordInfo(record);
        }
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    }
    // With a totalPage of 0 there is nothing to turn, so both buttons and the page label are
    // hidden. Parts that were not found come through as null and are skipped.
    const bool paged = info.totalPage != 0;
    for (auto* o : {btnLeft ? btnLeft->gameObject() : nullptr, btnRight ? btnRight->gameObject() : nullptr,
                    pageLable ? pageLable->gameObject() : nullptr})
        if (o)
            o->SetActive(paged);
    RefreshPage();
}

// Pages count from 1: on page 1 of 3 the right button works, on 2 of 3 both do, on 3 of 3 the left
// one.
void ServerGuildAuctionRecordView::RefreshPage() {
    if (btnLeft)
        btnLeft->isEnabled(page >= 2);
    if (btnRight)
        btnRight->isEnabled(page < recordInfo.totalPage);
}

void ServerGuildAuctionRecordView::ClickRightPageBtn() {
    if (page >= recordInfo.totalPage)
        return;
    ++page;
    if (auto* c = Controller::ServerGuildAuctionController::Instance())
        c->SendMsg_GetAuctionRecord_Req(page);
    RefreshPage();
}

// The check also keeps the unsigned page from dropping to 0, or from wrapping at 0 to a huge
// number.
void ServerGuildAuctionRecordView::ClickLeftPageBtn() {
    if (page < 2)
        return;
    --page;
    if (auto* c = Controller::ServerGuildAuctionController::Instance())
        c->SendMsg_GetAuctionRecord_Req(page);
    RefreshPage();
}

void ServerGuildAuctionRecordView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildAuctionRecordView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuildAuction::View
