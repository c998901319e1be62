/*
 * Lays out up to five closed prize boxes after a won battle and lets the player open them for the
 * prizes the proxy supplies. TreasureProxy's openBoxHandler starts each opening, and a short
 * coroutine then lifts the input mask. Once the proxy has no prize left to give, that coroutine
 * reveals what the unopened boxes held. The opened boxes are collected in _removeViewList until
 * then, so that the reveal skips them.
 */
#include "modes/treasure/CarttonOpenBoxView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "modes/treasure/CarttonRewardContainerView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;
using Model::TreasureProxy;

void CarttonOpenBoxView::RegisterDelegates() {
    if (TreasureProxy* p = TreasureProxy::Instance()) {
        p->openBoxHandler.Add(this, &CarttonOpenBoxView::OpenBoxCartton);
        p->showCarttonMaskHanlder.Add(this, &CarttonOpenBoxView::ShowCarttonMask);
        m_hooked = true;
    }
}

void CarttonOpenBoxView::UnregisterDelegates() {
    // Set only if a proxy was present when the handlers were to be added.
    if (m_hooked)
        if (TreasureProxy* p = TreasureProxy::Instance()) {
            p->openBoxHandler.Remove(this, &CarttonOpenBoxView::OpenBoxCartton);
            p->showCarttonMaskHanlder.Remove(this, &CarttonOpenBoxView::ShowCarttonMask);
        }
}

void CarttonOpenBoxView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    m_treasureRewardView = gameObject()->Find("core/template");
    m_rewardPanel = gameObject()->Find("core/boxes");
    m_spMask = gameObject()->Find("core/mask");
    m_lbTips = p.TryGet<Engine::UILabel>("core/tips");
    m_lbTips1 = p.TryGet<Engine::UILabel>("core/tips1");
    m_lbTips2 = p.TryGet<Engine::UILabel>("core/tips2");
    Show(m_lbTips, false);
    Show(m_lbTips1, false);
    Show(m_lbTips2, false);
    Show(m_spMask, false);
    // The x offsets of the boxes, 150 apart and centred on 0. The length of this list also limits
    // how many boxes are laid out.
    rewardPositionList = {-300, -150, 0, 150, 300};
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
}

void CarttonOpenBoxView::OnStartProc() {
    LayOutBoxes();
}

void CarttonOpenBoxView::LayOutBoxes() {
    Show(m_treasureRewardView, false);
    // Drops the references of an earlier layout, so that OpenBoxCartton searches only the boxes
    // made below.
    treasureRewardViewList.clear();
    const TreasureProxy* proxy = TreasureProxy::Instance();
    if (!proxy || !m_treasureRewardView || !m_rewardPanel)
        return;
    const auto& prizes = proxy->BattleWinRewardInfo().showRewardList;
    // Five places: further prizes are not laid out.
    const size_t n = std::min(prizes.size(), std::min(MaxBoxes, rewardPositionList.size()));
    for (size_t i = 0; i < n; ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(m_treasureRewardView.get(), m_rewardPanel.get());
        copy->name("box" + std::to_string(i));
        copy->SetActive(true);
        copy->localPosition({rewardPositionList[i], BoxY, 0});
        auto* box = copy->GetComponent<CarttonRewardContainerView>();
        if (!box)
            continue;
        box->SetData(prizes[i]);
        // The box carries its own index, because its place in the list may differ from it when a
        // copy without the component was skipped.
        box->boxIndex = static_cast<uint32_t>(i);
        // Boxes start closed and disabled; the second loop enables them only after all are placed
        // and filled.
        box->OpenBox(false);
        box->SetBoxEnabled(false);
        treasureRewardViewList.emplace_back(box);
    }
    for (const auto& ref : treasureRewardViewList)
        if (CarttonRewardContainerView* box = ref.get()) {
            box->StartAddRewardToBox();
            box->SetBoxEnabled(true);
        }
    Show(m_lbTips, true);
    Show(m_lbTips1, true);
    Label(m_lbTips1, Language::GetLanguageById(WordTips1));
    Show(m_lbTips2, true);
    Label(m_lbTips2, Language::GetLanguageById(WordTimes, proxy->GetOpenBoxRewardCount()));
    // 0 means there is no VIP level to advertise, and the tip is left blank. It also stays blank
    // when VIP display is off or the level has no row.
    const uint32_t v = TreasureProxy::NextGiveTimesVipLevel();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto vipRow = v != 0 ? Game::VipData::GetVipData(v) : nullptr;
    if (v != 0 && game && game->ShowVip() && vipRow)
        Label(m_lbTips, Language::GetLanguageById(WordVip, v, vipRow->treasureTimes));
    else
        Label(m_lbTips, "");
}

void CarttonOpenBoxView::OpenBoxCartton(uint32_t boxIndex) {
    TreasureProxy* proxy = TreasureProxy::Instance();
    CarttonRewardContainerView* box = nullptr;
    for (const auto& ref : treasureRewardViewList)
        if (CarttonRewardContainerView* b = ref.get(); b && b->boxIndex == boxIndex)
            box = b;
    std::optional<Game::GameResData> prize = proxy ? proxy->GetOpenBoxReward() : std::nullopt;
    // The coroutine that normally lifts the mask is not started on this path, so it has to be
    // lifted here or input would stay blocked.
    if (!box || !prize) {
        UI::Alert::HideMaskView();
        return;
    }
    box->OpenBox(true);
    box->PlayOpenBoxCartton(*prize);
    _removeViewList.emplace_back(box);
    // Restarts the wait at each opening: boxes opened at 0.0 and 0.3 seconds lead to one run that
    // goes on at 0.8.
    StopCoroutine("WaitingCarttonOver");
    StartCoroutine(WaitingCarttonOver(), "WaitingCarttonOver");
}

Engine::Task CarttonOpenBoxView::WaitingCarttonOver() {
    co_await Engine::WaitSeconds(0.5);
    UI::Alert::HideMaskView();
    const TreasureProxy* proxy = TreasureProxy::Instance();
    // While prizes remain, the opened boxes stay noted in _removeViewList for a later run.
    if (!proxy || proxy->HasOpenBoxReward())
        co_return;
    // Matches by object, so just the boxes the player opened leave the list and their shown prizes
    // are not overwritten.
    for (const auto& opened : _removeViewList)
        std::erase_if(treasureRewardViewList, [&](const auto& ref) { return ref.get() == opened.get(); });
    _removeViewList.clear();
    Show(m_lbTips2, false);
    Label(m_lbTips, Language::GetLanguageById(WordRevealed));
    const auto& left = proxy->BattleWinRewardInfo().showRewardList;
    // Pairs by place in the list, not by boxIndex: if box 1 was opened, box 2 is now second and
    // gets left[1]. The shorter list ends the loop.
    for (size_t i = 0; i < treasureRewardViewList.size() && i < left.size(); ++i)
        if (CarttonRewardContainerView* box = treasureRewardViewList[i].get())
            box->ShowOtherReward(left[i]);
}

void CarttonOpenBoxView::ShowCarttonMask() {
    Show(m_spMask, true);
}

bool CarttonOpenBoxView::MaskShown() const {
    // False too when the prefab has no mask object.
    return m_spMask && m_spMask->activeSelf();
}

void CarttonOpenBoxView::ClickCloseBtn() {
    // The follow-up step is moved into a local before closing, since the view may not outlive
    // Close. Clearing the member means a second click cannot run it again.
    auto step = std::move(action);
    action = nullptr;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
    if (step)
        step();
}

}  // namespace Zel::Treasure::View
