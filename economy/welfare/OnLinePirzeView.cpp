/*
 * Runs the online-prize page, from opening through claiming to closing. Awake looks up the parts
 * and ties named messages to methods; Init then starts a repeating tick and builds the cells from
 * the list that GameProxy holds. The page and its cells share the same reward objects, so a change
 * to one of them shows at the next refresh of its cell. Claiming only sends a request: the page
 * redraws, or closes, when the proxy raises setOnlineRewardHandler.
 */
#include "economy/welfare/OnLinePirzeView.h"

#include <algorithm>

#include "economy/welfare/OnLinePrizeTemplate.h"
#include "economy/welfare/PrizeResView.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/OnlineRewardInfo.h"
#include "hero/model/HeroBodyPicture.h"
#include "items/tips/ResSystemTips.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;

namespace {
constexpr const char* TimerName = "PrizeTimeUpdate";
}

// Each test decides only when the two rewards differ in it, so time counts only within a group. A
// claimable prize of 1800 seconds comes before an unclaimable one of 600, and an already claimed
// one of 300 comes after both.
int OnLinePirzeView::CompareOnlineRewardInfo(const Game::OnlineRewardInfo& a,
                                             const Game::OnlineRewardInfo& b) {
    if (a.IsGot() != b.IsGot())
        return a.IsGot() ? 1 : -1;
    if (a.IsCanGet() != b.IsCanGet())
        return a.IsCanGet() ? -1 : 1;
    // A reward without Data counts as 0 seconds and so leads its group.
    const uint32_t ta = a.Data ? a.Data->onlineTime : 0;
    const uint32_t tb = b.Data ? b.Data->onlineTime : 0;
    // The times are unsigned, so they are compared and not subtracted: 300 - 600 would wrap to a
    // huge number instead of going negative.
    return ta < tb ? -1 : (ta > tb ? 1 : 0);
}

void OnLinePirzeView::Awake() {
    ActivityBaseView::Awake();
    Engine::UIBinder parts(gameObject());
    m_core = gameObject()->Find("core");
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_getAllLabel = parts.TryGet<Engine::UILabel>("core/getAllBtn/Label");
    m_timeTitle = parts.TryGet<Engine::UILabel>("core/timeTitle");
    m_hero = parts.TryGet<Engine::UITexture>("core/hero");
    m_scroll = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    m_grid = gameObject()->Find("core/scrollView/grid");
    m_template = gameObject()->Find("core/template");
    // The template is only a pattern to copy, so it must not show up as a cell of its own.
    if (m_template)
        m_template->SetActive(false);
    RegisterMessage("GetAllPrizeHandler", [this](const Engine::MessageArg&) { GetAllPrizeHandler(); });
    // A prize slot's tap: the tip of that slot's prize.
    RegisterMessage("ClickNeedResHandler", [this](const Engine::MessageArg&) {
        const PrizeResView* slot = PrizeResView::Tapped();
        // Without a tapped slot, or with a slot that holds no prize yet, null goes on and the
        // handler shows nothing.
        ClickNeedResHandler(slot && slot->Res() ? &*slot->Res() : nullptr);
    });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // The tick is started and cancelled by this same name, so all three uses have to share the
    // constant.
    RegisterMessage(TimerName, [this](const Engine::MessageArg&) { PrizeTimeUpdate(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setOnlineRewardHandler.Add(this, &OnLinePirzeView::SetOnlineRewardHandler);
        // Remembered so that OnDestroy removes the handler only if it was added here.
        m_hooked = true;
    }
}

void OnLinePirzeView::Start() {
    Init();
}

void OnLinePirzeView::Init() {
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle));
    if (m_getAllLabel)
        m_getAllLabel->text(Language::GetLanguageById(WordGetAll));
    // Named even when this edition lacks the picture.
    Hero::Model::ShowHeroBodyMat(m_hero.get(), HeroPicture);
    InvokeRepeating(TimerName, 0, 1);
    CreateAwardItems();
}

void OnLinePirzeView::OnDestroy() {
    StopAllCoroutines();
    // The proxy is fetched again instead of being kept from Awake, so a proxy that is gone by now
    // is simply skipped.
    if (m_hooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setOnlineRewardHandler.Remove(this, &OnLinePirzeView::SetOnlineRewardHandler);
    m_cells.clear();
    CancelInvoke(TimerName);
}

// Rebuilds the whole list from scratch, which is also how a changed order reaches the screen. The
// old cells are dropped before the early return, so a missing proxy leaves an empty grid and not
// stale prizes.
void OnLinePirzeView::CreateAwardItems() {
    m_cells.clear();
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get());
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !m_template || !m_grid)
        return;
    auto& list = game->OnlineRewardInfoList();
    // The list is taken by reference, so this reorders the proxy's own list and not a copy.
    Engine::SafeSort(list, [](const auto& a, const auto& b) { return CompareOnlineRewardInfo(*a, *b) < 0; });
    for (const auto& info : list) {
        Engine::SceneObject* cell = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
        // The copy comes from a hidden template and has to be switched on itself. This happens
        // before SetInfo, which relies on the labels and slots that the cell's Awake looks up.
        cell->SetActive(true);
        cell->localPosition({0, 0, 0});
        cell->localScale({1, 1, 1});
        cell->localRotation(Engine::Quaternion::identity());
        if (auto* view = cell->GetComponent<OnLinePrizeTemplate>()) {
            view->SetInfo(info);
            m_cells.emplace_back(view);
        }
    }
    m_template->SetActive(false);
    // Laying out waits until the last cell is in, and the scroll position is reset only after
    // that, when the content has its final extent.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    if (m_scroll)
        m_scroll->ResetPosition();
}

// Refreshes texts and buttons in place. A prize that becomes claimable during a tick gets its
// button at once but keeps its position until the next CreateAwardItems.
void OnLinePirzeView::PrizeTimeUpdate() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (m_timeTitle && game)
        m_timeTitle->text(
            Language::GetLanguageById(WordOnlineTime, UI::TimeUtil::FormatTimeToHMS(game->OnlineTime())));
    for (auto& cell : m_cells)
        if (cell)
            cell->UpdateGetState();
}

void OnLinePirzeView::GetAllPrizeHandler() {
    if (m_cells.empty())
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // One claimable prize is enough to send the request; with none, the player gets a message and
    // no request goes out.
    bool any = false;
    if (game)
        for (const auto& info : game->OnlineRewardInfoList())
            if (info && info->IsCanGet())
                any = true;
    if (!any) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNothingToClaim));
        return;
    }
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->RequestGetPrize(1, 0);
}

void OnLinePirzeView::GetPrizeHandler(const std::shared_ptr<Game::OnlineRewardInfo>& info) {
    // Checked again at the moment of the tap, because the cell's button reflects the state of its
    // last refresh.
    if (!info || !info->IsCanGet())
        return;
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->RequestGetPrize(1, info->Id());
}

void OnLinePirzeView::ClickNeedResHandler(const Game::GameResData* resData) {
    if (resData)
        ResSystemTips::ResSystemTips::ShowResTips(*resData, Game::ResTipsType::Lack, std::nullopt);
}

void OnLinePirzeView::SetOnlineRewardHandler(const Game::OnlineRewardInfo& info) {
    // Stays true only if no cell holds an unclaimed prize. With two of three claimed it turns
    // false and the page stays open.
    bool allGot = true;
    for (const auto& cell : m_cells)
        if (cell && cell->Info() && !cell->Info()->IsGot())
            allGot = false;
    if (allGot) {
        ClickClose();
        return;
    }
    for (auto& cell : m_cells)
        if (cell && cell->Info() && cell->Info()->Id() == info.Id()) {
            cell->UpdateGetState();
            break;
        }
    // A claimed prize belongs at the end of the list, so updating its cell is not enough and the
    // cells are sorted and made anew.
    CreateAwardItems();
}

void OnLinePirzeView::ClickClose() {
    // The animation plays on the core part when there is one, otherwise on the whole page. The
    // page itself is closed by RealClose, whose message name is handed over here.
    Engine::SceneObject* target = m_core ? m_core.get() : gameObject();
    UI::UIUtil::PlayCloseViewAni(target, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void OnLinePirzeView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Welfare::View
