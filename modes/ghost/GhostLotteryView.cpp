/*
 * Runs the ghost draw screen: it shows prices, the free-draw state and the adventure points, and
 * sends draw requests through GhostLinks. Awake binds the prefab and its button messages; Start
 * subscribes to the change events and fills the labels once through the same handlers that later
 * react to those events. Draws leave the screen open, while the chart, shop and bag buttons open
 * their target and then close it directly. The close button goes through an animation first, which
 * is given the "RealClose" message name.
 */
#include "modes/ghost/GhostLotteryView.h"

#include "engine/ui/UIBinder.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostLinks.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
// The draw function is optional, so without one a click only leaves a warning in the log.
void OpenBox(int32_t btn) {
    if (GhostLinks::Get().openBox)
        GhostLinks::Get().openBox(btn);
    else
        GameBase::MDebug::LogWarning("ghost lottery: no recruitment service for the draw");
}
}  // namespace

void GhostLotteryView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickLottery1", [this](const M&) { ClickLottery1(); });
    RegisterMessage("ClickLottery5", [this](const M&) { ClickLottery5(); });
    RegisterMessage("ClickChart", [this](const M&) { ClickChart(); });
    RegisterMessage("ClickShop", [this](const M&) { ClickShop(); });
    RegisterMessage("ClickBag", [this](const M&) { ClickBag(); });
    RegisterMessage("ClickHelp", [this](const M&) { ClickHelp(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    lottery1FreeGO = b.root()->Find("core/btnLottery1/free");
    lottery1NotFreeGO = b.root()->Find("core/btnLottery1/cost");
    effectDoor = b.root()->Find("core/effectDoor");
    effectTouch = b.root()->Find("core/effectTouch");
    bgTexture = b.TryGet<Engine::UITexture>("core/bg");
    meetingLabel = b.TryGet<Engine::UILabel>("core/points");
    activeChartLabel = b.TryGet<Engine::UILabel>("core/activated");
    chartBtnLabel = b.TryGet<Engine::UILabel>("core/btnChart/Label");
    shopBtnLabel = b.TryGet<Engine::UILabel>("core/btnShop/Label");
    bagBtnLabel = b.TryGet<Engine::UILabel>("core/btnBag/Label");
    lottery1BtnLabel = b.TryGet<Engine::UILabel>("core/btnLottery1/Label");
    lottery5BtnLabel = b.TryGet<Engine::UILabel>("core/btnLottery5/Label");
    lottery1FreeLabel = b.TryGet<Engine::UILabel>("core/btnLottery1/free/Label");
    lottery1CostLabel = b.TryGet<Engine::UILabel>("core/btnLottery1/cost/Label");
    lottery5CostLabel = b.TryGet<Engine::UILabel>("core/btnLottery5/cost/Label");
    descLabel = b.TryGet<Engine::UILabel>("core/desc");
}

void GhostLotteryView::Start() {
    GhostLinks::Get().recoverTimeChanged.Add(this, &GhostLotteryView::ChangeDailyAstrologyTimesHandler);
    m_linked = true;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game) {
        game->setBaseResHandler.Add(this, &GhostLotteryView::RefreshResHandler);
        // Records that the subscription was made, since the game proxy may be missing here;
        // OnDestroy removes only what was added.
        m_gameHooked = true;
    }
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    Texture(bgTexture.get(), "texture/ghost_bg3");
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    Text(activeChartLabel, Language::GetLanguageById(WordActivated, proxy ? proxy->GetAllChapterNum() : 0));
    Text(chartBtnLabel, Language::GetLanguageById(WordChart));
    Text(shopBtnLabel, Language::GetLanguageById(WordShop));
    Text(bagBtnLabel, Language::GetLanguageById(WordBag));
    Text(lottery1BtnLabel, Language::GetLanguageById(WordOne));
    Text(lottery5BtnLabel, Language::GetLanguageById(WordFive));
    Text(lottery1FreeLabel, Language::GetLanguageById(WordFree));
    Text(lottery5CostLabel,
         GhostLinks::Get().tenPriceText ? GhostLinks::Get().tenPriceText() : std::string());
    // Called by hand because no change event needs to have fired yet; it fills the single price,
    // the free or cost display and the description.
    ChangeDailyAstrologyTimesHandler();
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        ui->AddEffect(effectDoor.get(), "ui_ghost_door", gameObject(), true);
        ui->AddEffect(effectTouch.get(), "ui_ghost_act", gameObject(), false);
    }
    // The points are read only when player info exists; otherwise the label starts at 0.
    const uint32_t points = game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::Adventures) : 0;
    // Passes the same number as old and new value, as nothing has changed yet; the handler reads
    // only the new one.
    RefreshResHandler(Game::EBaseResType::Adventures, points, points);
}

void GhostLotteryView::OnDestroy() {
    if (m_linked)
        GhostLinks::Get().recoverTimeChanged.Remove(this,
                                                    &GhostLotteryView::ChangeDailyAstrologyTimesHandler);
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &GhostLotteryView::RefreshResHandler);
}

void GhostLotteryView::ChangeDailyAstrologyTimesHandler() {
    const GhostLinks& links = GhostLinks::Get();
    Text(lottery1CostLabel, links.onePriceText ? links.onePriceText() : std::string());
    // A missing cooldown function counts as free. With 30 seconds left the cost object is shown
    // and the free one hidden; at 0 it is the other way round, so exactly one of the two is meant
    // to be visible.
    const bool free = !links.freeCooldown || links.freeCooldown() == 0;
    Show(lottery1FreeGO, free);
    Show(lottery1NotFreeGO, !free);
    const uint32_t remain = links.nextRareGhostRemainCount ? links.nextRareGhostRemainCount() : 0;
    // A counter of 3 gives the WordGuarantee text with 3 filled in. At 0, or without a counter
    // function, WordRareNext is used. The result becomes an argument of the description below, so
    // it has to be built first.
    const std::string guarantee = remain > 0 ? Language::GetLanguageById(WordGuarantee, remain)
                                             : Language::GetLanguageById(WordRareNext);
    const auto& source = Game::GameData::GetGameData().ghostBoxSource;
    // The count comes from the first ghost box source entry, or is 0 when the table is empty.
    Text(descLabel, Language::GetLanguageById(WordDesc, source.empty() ? 0 : source[0].count, guarantee));
}

void GhostLotteryView::RefreshResHandler(Game::EBaseResType type, uint32_t, uint32_t newValue) {
    // The event carries a resource type, and changes to anything but Adventures leave the label
    // alone.
    if (type == Game::EBaseResType::Adventures)
        Text(meetingLabel, Language::GetLanguageById(WordPoints, newValue));
}

void GhostLotteryView::RestartTouch() {
    // Hiding the effect first gives it a fresh activation on every click; showing one that is
    // still visible from the last click would change nothing.
    Show(effectTouch, false);
    Show(effectTouch, true);
}

void GhostLotteryView::ClickLottery1() {
    RestartTouch();
    OpenBox(GhostLinks::BtnOne);
}

void GhostLotteryView::ClickLottery5() {
    RestartTouch();
    // The button called 5 in this view sends BtnTen, whose value is 2: the argument is a button
    // kind, not a number of draws.
    OpenBox(GhostLinks::BtnTen);
}

void GhostLotteryView::ClickChart() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/ghost/ghost_chart_view");
    // Closes at once without the closing animation, after the chart has been opened.
    RealClose();
}

void GhostLotteryView::ClickShop() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::AdventureShop, 0);
    RealClose();
}

void GhostLotteryView::ClickBag() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostBag, 0);
    RealClose();
}

// Unlike the chart, shop and bag buttons, this one leaves the draw screen open beneath the
// preview.
void GhostLotteryView::ClickHelp() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/ghost/ghost_hero_preview_view");
}

void GhostLotteryView::ClickClose() {
    // The name passed here must match the message registered in Awake, since that is how the end
    // of the animation reaches RealClose.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void GhostLotteryView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
