/*
 * Fills one medal item of a list and, for a fresh activation, starts the effect, the fly-word and
 * the delayed reward. SetData may run before Awake, so both go through Bind, which looks up the
 * child widgets once. The row kept by SetData is what a later tap passes to ClickIconHandler,
 * which opens the tips view and hands it the row through the showTips hook.
 */
#include "heroscreens/medal/MedalItemView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "heroscreens/medal/MedalInfo.h"
#include "heroscreens/medal/MedalProxy.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Medal::View {

using GameBase::Language::Language;

thread_local std::function<void(const Model::MedalData&, Engine::SceneObject*)> MedalItemView::showTips;

void MedalItemView::Awake() {
    Bind();
    // The lambda reads _medalData when the tap comes, so a refilled item shows the tips of its
    // current medal.
    RegisterMessage("ClickIconHandler", [this](const Engine::MessageArg&) { ClickIconHandler(_medalData); });
}

// Items are filled before they wake (their list is built while the screen is not yet active).
void MedalItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    spriteIcon = parts.TryGet<Engine::UISprite>("spriteIcon");
    spriteBorder = parts.TryGet<Engine::UISprite>("spriteBorder");
    spriteBg = parts.TryGet<Engine::UISprite>("spriteBg");
    labelActivity = parts.TryGet<Engine::UILabel>("spriteIcon/labelActivity");
    effect = gameObject()->Find("effect");
    // The colour is recorded once, at binding, before SetData can grey the label, so that
    // SetChildColor has the original to work from.
    if (labelActivity)
        labelDic.emplace_back(labelActivity, labelActivity->color());
}

void MedalItemView::SetData(const std::shared_ptr<Model::MedalInfo>& info, bool withEffect) {
    Bind();
    if (effect)
        effect->SetActive(false);
    // With no medal the effect is switched off, but the icon, labels and row of an earlier fill
    // remain.
    if (!info || !info->medalData)
        return;
    if (withEffect) {
        if (effect)
            effect->SetActive(true);
        if (Model::MedalProxy* proxy = Model::MedalProxy::Instance()) {
            proxy->ShowPropertyAlert();
            // The proxy is looked up again when the delay ends, because it may have been destroyed
            // during those 1.5 seconds; a pointer captured here could dangle.
            Invoke("ShowAwardView", AWARD_DELAY, [] {
                if (Model::MedalProxy* p = Model::MedalProxy::Instance())
                    p->ShowAwardView();
            });
        }
    }
    _medalData = info->medalData;
    const bool active = info->IsActivate();
    if (labelActivity) {
        labelActivity->gameObject()->SetActive(active);
        labelActivity->text(Language::GetLanguageById(WordActive));
    }
    if (Engine::UISprite* icon = spriteIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(_medalData->atlasName))
                icon->atlas(atlas);
        icon->spriteName(_medalData->spriteName);
    }
    // A negative quality is raised to 0 before the cast; -1 would otherwise wrap round to
    // 4294967295.
    const auto quality = static_cast<uint32_t>(_medalData->medalQuality < 0 ? 0 : _medalData->medalQuality);
    if (spriteBorder)
        spriteBorder->spriteName(UI::GameResUtil::GetFrameByQuality(quality));
    if (spriteBg)
        spriteBg->spriteName(UI::GameResUtil::GetIconBgByQuality(quality));
    if (spriteIcon)
        UI::UIUtil::SetChildColor(spriteIcon->gameObject(), labelDic, active);
}

void MedalItemView::ClickIconHandler(const std::shared_ptr<const Model::MedalData>& row) {
    if (!row)
        return;
    // Tested before the view is opened, so a missing hook does not leave an empty tips view on the
    // screen.
    if (!showTips) {
        GameBase::MDebug::LogWarning("MedalItemView: no medal tips view");
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(TIPS_VIEW, UI::EUILayer::TIPS);
    showTips(*row, gameObject());
}

}  // namespace Zel::Medal::View
