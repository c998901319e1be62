/*
 * Shows which auctions are open, counts down to their start or end, and requests the goods of the
 * one the player picks. The proxy passes the guild auction's state through the chooseViewSetup
 * hook to InitData, which sets up the panels and starts a repeating Tick. Tick then refreshes both
 * countdowns and closes the screen or asks for a new state when one runs out. Picking a panel only
 * sends a request; the auction view opens when the reply arrives.
 */
#include "crossserver/auction/ServerGuildAuctionChooseView.h"

#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildAuction::View {

using GameBase::Language::Language;
using Model::AuctionType;
using Model::GuildAuctionNotOpenType;
using Model::ServerGuildAuctionProxy;

using ServerGuild::View::SetWord;

namespace {
// Server time in seconds. Without a game proxy it is 0, so an end time still looks far ahead and
// the screen isn't closed as expired.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
void Inert(const Engine::Ref<Engine::UIButton>& button) {
    if (button)
        button->enabled(false);
}
}  // namespace

void ServerGuildAuctionChooseView::Awake() {
    Engine::UIBinder parts(gameObject());
    Core = gameObject()->Find("core");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    for (size_t i = 0; i < 3; ++i) {
        const std::string panel = "core/panel" + std::to_string(i);
        heroTextures[i] = parts.TryGet<Engine::UITexture>(panel + "/hero");
        heroBgTextures[i] = parts.TryGet<Engine::UITexture>(panel + "/heroBg");
        isOpenLable[i] = parts.TryGet<Engine::UILabel>(panel + "/isOpen");
        // The third panel has no caption, title or countdown, and those arrays hold just two
        // entries, so the guard also keeps the index in range.
        if (i < 2) {
            spriteLable[i] = parts.TryGet<Engine::UILabel>(panel + "/caption");
            titleLable[i] = parts.TryGet<Engine::UILabel>(panel + "/title");
            timeLable[i] = parts.TryGet<Engine::UILabel>(panel + "/time");
        }
    }
    worldAuction = parts.TryGet<Engine::UIButton>("core/panel0");
    guildAuction = parts.TryGet<Engine::UIButton>("core/panel1");
    RegisterMessage("OpenGuildAuction", [this](const Engine::MessageArg&) { OpenGuildAuction(); });
    RegisterMessage("OpenWorldAuction", [this](const Engine::MessageArg&) { OpenWorldAuction(); });
    RegisterMessage("ClickHelpBtn", [this](const Engine::MessageArg&) { ClickHelpBtn(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildAuctionChooseView::RealClose);
    // The hook lets the proxy reach this screen without knowing its class. It captures no pointer
    // but looks the view up by path on each call, so it does nothing when no view is found.
    ServerGuildAuctionProxy::chooseViewSetup = [](GuildAuctionNotOpenType type) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildAuctionChooseView>(m_strPrefabPath))
                view->InitData(type);
    };
}

void ServerGuildAuctionChooseView::OnDestroy() {
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildAuctionChooseView::RealClose);
}

void ServerGuildAuctionChooseView::Start() {
    UI::SetLanguagePicture(bg.get(), "texture/wujiang_xinxibg");
    const char* heroes[] = {"texture/bg_paimaichoose", "texture/bg_xianyunv", "texture/bg_paimai"};
    for (size_t i = 0; i < 3; ++i) {
        UI::SetLanguagePicture(heroTextures[i].get(), heroes[i]);
        UI::SetLanguagePicture(heroBgTextures[i].get(), "texture/texture_herobg");
    }
    SetWord(isOpenLable[0], 19384006);
    SetWord(isOpenLable[1], 19384006);
    SetWord(isOpenLable[2], 19383027);
    SetWord(spriteLable[0], 19384002);
    SetWord(spriteLable[1], 19383026);
}

// White leaves the textures untinted, so they show in full colour, and the label saying the panel
// isn't open disappears.
void ServerGuildAuctionChooseView::OpenPanel(size_t i) {
    for (auto* t : {heroTextures[i].get(), heroBgTextures[i].get()})
        if (t)
            t->color(Engine::Color{1, 1, 1, 1});
    if (isOpenLable[i])
        isOpenLable[i]->gameObject()->SetActive(false);
}

// Each closed state gives its reason as the panel's title and disables the button. Only NotInTime
// and Open show the guild countdown, since the other states have no time to wait for. A type
// outside these cases leaves the guild panel as it is.
void ServerGuildAuctionChooseView::InitData(GuildAuctionNotOpenType type) {
    guildType = type;
    switch (type) {
        case GuildAuctionNotOpenType::NoGuild:
            SetWord(titleLable[1], 19384007);
            Inert(guildAuction);
            break;
        case GuildAuctionNotOpenType::OutRank:
            SetWord(titleLable[1], 19384008);
            Inert(guildAuction);
            break;
        case GuildAuctionNotOpenType::RecentlyJoined:
            SetWord(titleLable[1], 19384009);
            Inert(guildAuction);
            break;
        case GuildAuctionNotOpenType::NotInTime:
            SetWord(titleLable[1], 19384005);
            Inert(guildAuction);
            if (timeLable[1])
                timeLable[1]->gameObject()->SetActive(true);
            break;
        case GuildAuctionNotOpenType::Open:
            SetWord(titleLable[1], 19384004);
            OpenPanel(1);
            if (timeLable[1])
                timeLable[1]->gameObject()->SetActive(true);
            break;
        default:
            break;
    }
    const ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    // The world panel doesn't depend on the type passed in: it counts as open exactly when the
    // proxy holds world auction data.
    if (p && p->worldAuctionData) {
        OpenPanel(0);
        SetWord(titleLable[0], 19384004);
    } else {
        SetWord(titleLable[0], 19384005);
        Inert(worldAuction);
    }
    // InitData can run again on a living screen, for example after Tick asks for a new state, so
    // the old timer goes first; otherwise two would run side by side.
    CancelInvoke("Tick");
    // A first run by hand fills the labels now instead of one period later.
    Tick();
    // That first run may already have closed the screen, in which case no timer may be started on
    // the dying object.
    if (!gameObject()->destroying())
        InvokeRepeating("Tick", TickSeconds, TickSeconds, [this] { Tick(); });
}

void ServerGuildAuctionChooseView::Tick() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    const int64_t now = Now();
    // Stops the timer before closing, so no further Tick reaches a screen on its way out.
    const auto stop = [this] {
        CancelInvoke("Tick");
        RealClose();
    };
    if (guildType == GuildAuctionNotOpenType::Open && p->guildAuctionData) {
        const int64_t left = p->GuildAuctionEndTime() - now;
        // Zero still counts as running: with an end at 1000, a tick at 1000 shows zero time left,
        // and one at 1001 gives -1 and closes the screen.
        if (left < 0)
            return stop();
        if (timeLable[1])
            timeLable[1]->text(UI::TimeUtil::FormatTimeToHMS2(left));
    } else if (guildType == GuildAuctionNotOpenType::NotInTime && p->nowCompareData) {
        // While the guild auction is waiting for its time, the countdown runs to its opening
        // instead of its end.
        const int64_t left = p->WindowOpenTime(p->nowCompareData->rwdTimeBegin, p->loopTime()) - now;
        if (left < 0) {
            // The guild auction has just opened: ask again whether I may enter it.
            CancelInvoke("Tick");
            // The timer stays cancelled and the world countdown is skipped, because the state
            // shown is out of date; the next InitData starts a fresh timer.
            p->OpenAuctionChooseView();
            return;
        }
        if (timeLable[1])
            timeLable[1]->text(UI::TimeUtil::FormatTimeToHMS2(left));
    }
    int64_t worldLeft = 0;
    // The first data present decides what panel 0 counts: a running world auction to its end,
    // otherwise the world auction's opening, taken from the guild auction's data or else from the
    // current competition. The two openings use different offsets, GuildOffset and loopTime.
    if (p->worldAuctionData)
        worldLeft = p->WorldAuctionEndTime() - now;
    else if (p->guildAuctionData)
        worldLeft = p->WindowOpenTime(p->guildAuctionData->aucTimeBegin, p->GuildOffset()) - now;
    else if (p->nowCompareData)
        worldLeft = p->WindowOpenTime(p->nowCompareData->aucTimeBegin, p->loopTime()) - now;
    else
        return;  // a day without any competition: nothing to count
    // Running out closes the screen in all three cases, unlike the guild opening above, which asks
    // for a new state.
    if (worldLeft < 0)
        return stop();
    if (timeLable[0])
        timeLable[0]->text(UI::TimeUtil::FormatTimeToHMS2(worldLeft));
}

void ServerGuildAuctionChooseView::OpenAuctionView(AuctionType type) {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    // The type is stored before the request goes out, because the reply handler passes the proxy
    // only the member count and the goods, not which auction they belong to.
    p->auctionType = type;
    if (auto* c = Controller::ServerGuildAuctionController::Instance())
        c->SendMsg_GetAuctionGoods_Req(static_cast<uint32_t>(type));
}

void ServerGuildAuctionChooseView::OpenGuildAuction() {
    OpenAuctionView(AuctionType::GuildAuction);
}

void ServerGuildAuctionChooseView::OpenWorldAuction() {
    OpenAuctionView(AuctionType::WorldAuction);
}

void ServerGuildAuctionChooseView::ClickHelpBtn() {
    UI::Alert::Help(19384003);
}

// Plays the closing animation first; the name given here must match the "RealClose" message
// registered in Awake.
void ServerGuildAuctionChooseView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildAuctionChooseView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuildAuction::View
