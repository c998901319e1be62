/*
 * Drives three alert views: a reward list with a confirm button, a short purchase notice and a
 * cost confirmation. Each binds its widgets in Awake, and the buttons reach the handlers through
 * messages registered there by name. Callers fill the two dialogs through their setters and leave
 * an action, which runs on confirm before the view closes and not on cancel or close. The reward
 * alert and the notice close through UIMgr at once, while the cost dialog first plays a closing
 * animation.
 */
#include "items/tips/TipsAlerts.h"

#include <cmath>

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using GameBase::Language::Language;

// --- reward alert

void RewardAlertView::Awake() {
    Engine::UIBinder parts(gameObject());
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelDesc = parts.TryGet<Engine::UILabel>("core/labelDesc");
    labelConfirm = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    btnConfirm = gameObject()->Find("core/btnConfirm");
    scrollView = gameObject()->Find("core/scrollView");
    headGrid = parts.TryGet<Engine::UIGrid>("core/scrollView/headGrid");
    RegisterMessage("ClickConfirmHandler", [this](const Engine::MessageArg&) { ClickConfirmHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
}

void RewardAlertView::SetData(uint32_t title, uint32_t desc, uint32_t confirm,
                              const std::vector<Game::GameResData>& rewards, std::function<void()> callback) {
    const size_t n = rewards.size();
    // Rows of four icons, rounded up: 5 rewards give (5 + 3) / 4 = 2 rows and a clip height of
    // 220. An empty list gives 0.
    m_clipHeight = static_cast<float>((n + 3) / 4) * RowHeight;
    if (scrollView)
        if (auto* panel = scrollView->GetComponent<Engine::UIPanel>())
            panel->baseClipRegion({0, 0, ClipWidth, m_clipHeight});
    // This division rounds down, unlike the one for the clip height. With 5 rewards the grid moves
    // up by 1 * 110 * 0.5 = 55, with 3 it stays at 0.
    if (headGrid)
        headGrid->gameObject()->localPosition({0, static_cast<float>(n / 4) * RowHeight * 0.5f, 0});
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(title));
    if (labelDesc)
        labelDesc->text(Language::GetLanguageById(desc));
    if (headGrid) {
        // Icons of an earlier SetData are removed first, otherwise the new rewards would be added
        // behind them.
        UI::TransformUtil::ClearChildren(headGrid->gameObject(), true);
        for (const auto& reward : rewards) {
            UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(headGrid->gameObject());
            if (!icon)
                continue;
            icon->gameObject()->localPosition({0, 0, 0});
            icon->gameObject()->localRotation(Engine::Quaternion::identity());
            icon->gameObject()->localScale({1, 1, 1});
            icon->equipNewRes.isSwitch = true;
            icon->isShowCount = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->GameResData(reward);
        }
    }
    if (labelConfirm)
        labelConfirm->text(Language::GetLanguageById(confirm));
    // The grid can only be laid out once its icons exist, and the scroll position is reset after
    // that, when the content has its final place.
    if (headGrid)
        headGrid->Reposition();
    if (scrollView)
        if (auto* sv = scrollView->GetComponent<Engine::UIScrollView>())
            sv->ResetPosition();
    ClickConfirmCallBack = std::move(callback);
}

void RewardAlertView::SetConfirmEnable(bool enable) {
    // Collider and colour change together, so the button looks grey exactly when its collider is
    // off.
    if (!btnConfirm)
        return;
    if (auto* box = btnConfirm->GetComponent<Engine::UIBoxCollider>())
        box->enabled(enable);
    if (auto* sprite = btnConfirm->GetComponent<Engine::UISprite>())
        sprite->color(enable ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
}

void RewardAlertView::ClickConfirmHandler() {
    if (ClickConfirmCallBack) {
        // The action is called through a copy. If it calls SetData and so replaces
        // ClickConfirmCallBack, the function that is running is not destroyed under itself.
        std::function<void()> callback = ClickConfirmCallBack;
        callback();
    }
    // Confirming closes the view even when no action was set.
    ClickCloseHandler();
}

void RewardAlertView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_prefabPath);
}

// --- buy success

void BuySuccessTipsView::Awake() {
    contentLabel = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("core/contentLabel");
}

void BuySuccessTipsView::Start() {
    if (contentLabel)
        contentLabel->text(Language::GetLanguageById(136000014));
    // This holds the start moment, not the elapsed time; Update subtracts it from the current real
    // time.
    time = Engine::Time::realtimeSinceStartup();
}

void BuySuccessTipsView::Update() {
    // Real time: a slowed or paused game clock does not hold the notice.
    if (Engine::Time::realtimeSinceStartup() - time > duration)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(PrefabPath);
}

// --- cost confirm

void GameresAlertResView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_root = gameObject()->Find("core/m_root");
    m_contentLabel = parts.TryGet<Engine::UILabel>("core/m_contentLabel");
    m_confirmLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_cancelLabel = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    RegisterMessage("ClickConfirmBtn", [this](const Engine::MessageArg&) { ClickConfirmBtn(); });
    RegisterMessage("ClickCancelBtn", [this](const Engine::MessageArg&) { ClickCancelBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    // The name must stay equal to the string Close passes to PlayCloseViewAni, or the animation
    // would end without the view being closed.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ResetAnim", [this](const Engine::MessageArg&) { ResetAnim(); });
}

void GameresAlertResView::Start() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    if (m_confirmLabel)
        m_confirmLabel->text(Language::GetLanguageById(10010001));
    if (m_cancelLabel)
        m_cancelLabel->text(Language::GetLanguageById(10010002));
}

void GameresAlertResView::SetResData(const Game::GameResData& cost) {
    // The icon goes under m_root, or directly under the view's own object if the layout has no
    // such node.
    UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(m_root ? m_root.get() : gameObject());
    if (!icon)
        return;
    icon->gameObject()->localPosition({0, 0, 0});
    icon->gameObject()->localRotation(Engine::Quaternion::identity());
    icon->gameObject()->localScale({1, 1, 1});
    icon->isShowCount = true;
    icon->GameResData(cost);
}

void GameresAlertResView::Content(const std::string& text) {
    if (m_contentLabel)
        m_contentLabel->text(text);
}

void GameresAlertResView::ClickConfirmBtn() {
    if (confirmAction) {
        // Copied before the call, so an action that sets a new one through CallBack does not
        // destroy itself while running.
        std::function<void()> action = confirmAction;
        action();
    }
    Close();
}

void GameresAlertResView::Close() {
    // Only starts the closing animation. The view leaves UIMgr in RealClose, so it still exists
    // for a while after this returns.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void GameresAlertResView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void GameresAlertResView::ResetAnim() {
    Engine::TweenScale* tween = core ? core->GetComponent<Engine::TweenScale>() : nullptr;
    if (!tween)
        return;
    // Resetting has to come before the removal, because only the tween knows the start scale.
    // Otherwise core would keep whatever scale the tween had reached.
    tween->ResetToBeginning();
    tween->enabled(false);
    Engine::SceneObject::DestroyImmediate(tween);
}

}  // namespace Zel::Tips::View
