/*
 * Draws one reward cell and keeps its pulse in step with the sign-in state. Awake finds the child
 * parts, Init gives the cell its index, and SetInfo draws everything from the info and the shared
 * SignInProxy. The cell whose index equals the proxy's CurrIndex is the current one, and only that
 * cell starts or stops a pulse, through ResetEffect. Parts are tested before use, so a layout
 * lacking one loses just that feature.
 */
#include "economy/welfare/SignInTemplateView.h"

#include "economy/welfare/SignInProxy.h"
#include "economy/welfare/SignInView.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::EsignInType;
using Model::SignInProxy;

void SignInTemplateView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_stateSprite = parts.TryGet<Engine::UISprite>("state");
    m_doubleBadge = gameObject()->Find("double");
    m_vipLabel = parts.TryGet<Engine::UILabel>("double/vipLabel");
    m_background = parts.TryGet<Engine::UISprite>("bg");
    m_mask = parts.TryGet<Engine::UISprite>("mask");
    m_offset = gameObject()->Find("offset");
    m_iconRoot = gameObject()->Find("offset/iconRoot");
    m_effect = gameObject()->Find("offset/effect");
    m_quality = parts.TryGet<EquipNew::View::EquipNewSuitEffect>("offset/effect");
    // The handler reads the index at click time, so a cell given another index by Init reports the
    // new one. The page is looked up among the parents at the same moment, and without one the
    // click does nothing.
    RegisterMessage("ClickReward", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<SignInView>())
            view->ClickReward(m_index);
    });
}

void SignInTemplateView::OnDestroy() {
    m_info.reset();
}

// The index is stored before drawing because SetInfo compares it with CurrIndex to decide whether
// this cell pulses.
void SignInTemplateView::Init(std::shared_ptr<Model::SignInInfo> info, int32_t index) {
    m_index = index;
    if (info)
        m_resType = info->ResData.eGameResType;
    SetInfo(std::move(info));
}

void SignInTemplateView::SetInfo(std::shared_ptr<Model::SignInInfo> info) {
    m_info = std::move(info);
    // A null info is stored but nothing is redrawn, so the cell keeps its last look.
    if (!m_info)
        return;
    // The reward icon is made on the first draw and reused afterwards; making one per call would
    // pile icons up under the same root.
    if (!m_res && m_iconRoot) {
        if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(m_iconRoot.get())) {
            view->isEnabledCollider = true;
            view->isShowName = true;
            view->isShowCount = true;
            view->isShowTip = true;
            view->Scale(90);
            // A drag that starts on the reward still scrolls the month.
            view->IsShowDragScrollView(true);
            m_res = view;
        }
    }
    if (m_res)
        m_res->GameResData(m_info->ResData);
    // The cell is first put into a known state, mask off and mark on, because it may be redrawn
    // after showing another state. The branch below then corrects whichever part does not fit.
    if (m_mask)
        m_mask->gameObject()->SetActive(false);
    if (m_stateSprite) {
        m_stateSprite->gameObject()->SetActive(true);
        m_stateSprite->spriteName(DEFAULT_SIGNIN_NORMAL);
    }
    if (m_info->SignInType != EsignInType::Null) {
        if (m_mask) {
            m_mask->gameObject()->SetActive(true);
            m_mask->color(UI::UIUtil::GrayColor);
        }
    } else if (m_stateSprite) {
        m_stateSprite->gameObject()->SetActive(false);
    }
    if (m_doubleBadge) {
        // The badge depends only on the reward having a double level, not on whether the player
        // has reached it.
        m_doubleBadge->SetActive(m_info->DoubleRewardVipLevel != 0);
        if (m_vipLabel && m_info->DoubleRewardVipLevel != 0)
            m_vipLabel->text(Language::GetLanguageById(WordVipDouble, m_info->DoubleRewardVipLevel));
    }
    const SignInProxy* proxy = SignInProxy::Instance();
    EquipNew::View::EquipNewSuitEffect* quality = m_quality.get();
    // With 4 sign-ins reported, CurrIndex is 4 and the fifth cell is current. If today is already
    // signed, that cell is the next one to come, so its effect stays hidden.
    if (proxy && m_index == proxy->CurrIndex) {
        ResetEffect();
        if (m_effect)
            m_effect->SetActive(!proxy->CurrDayIsSign);
        if (quality)
            quality->Show(UI::GameResUtil::GetGameResQuality(m_info->ResData));
    } else if (m_effect) {
        m_effect->SetActive(false);
        if (quality)
            quality->Init();
    }
}

void SignInTemplateView::ResetEffect() {
    const SignInProxy* proxy = SignInProxy::Instance();
    const bool signedToday = proxy && proxy->CurrDayIsSign;
    // A missing proxy counts as not signed, so the pulse starts.
    if (!signedToday) {
        auto pulse = [](Engine::SceneObject* target) -> Engine::TweenScale* {
            if (!target)
                return nullptr;
            auto* tween = target->AddComponent<Engine::TweenScale>();
            tween->from = {1.1f, 1.1f, 1.1f};
            tween->to = {0.85f, 0.85f, 0.85f};
            tween->style = Engine::UITweener::Style::PingPong;
            tween->duration = 1;
            tween->PlayForward();
            return tween;
        };
        // An existing tween is kept, so repeated calls do not stack several on one object.
        if (!m_iconTween)
            m_iconTween = pulse(m_iconRoot.get());
        if (!m_effectTween && m_effect)
            m_effectTween = pulse(m_effect.get());
        return;
    }
    if (m_effect)
        m_effect->SetActive(false);
    // Clearing the references along with the tweens lets a later call start a fresh pulse once the
    // day is unsigned again.
    for (Engine::Ref<Engine::TweenScale>* tween : {&m_iconTween, &m_effectTween})
        if (*tween) {
            Engine::SceneObject::Destroy(tween->get());
            *tween = nullptr;
        }
    // The pulse can be cut off at any size between 0.85 and 1.1, so the normal scale is put back
    // by hand.
    if (m_iconRoot)
        m_iconRoot->localScale({1, 1, 1});
    if (m_effect)
        m_effect->localScale({1, 1, 1});
}

// Refreshes the pulse alone; the mask and the signed mark change only through SetInfo. A confirmed
// sign-in leaves CurrIndex where it was, so the cell just signed still matches here and its pulse
// stops.
void SignInTemplateView::UpdateSignInfo() {
    const SignInProxy* proxy = SignInProxy::Instance();
    if (proxy && m_index == proxy->CurrIndex)
        ResetEffect();
}

}  // namespace Zel::Welfare::View
