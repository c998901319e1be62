/*
 * Plays the challenge letter as a chain of steps, each started by the end of the one before.
 * SetData starts the opening flight and fills in the texts and figure; the flight's end sends the
 * OnAnimated message, which starts the scroll, and the scroll's end calls ActionWhenAnimated. That
 * last step shows the stamp and close button and sets canClose, which ClickClose checks. RealClose
 * notifies the controller's delegate and takes the view down, once.
 */
#include "campaign/mapnew/ChapterChallengeLetterView.h"

#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/effect/ScrollAnimation.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using GameBase::Language::Language;

}  // namespace

void ChapterChallengeLetterView::Awake() {
    Engine::SceneObject* self = gameObject();
    lbTitle = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbTitle");
    lbContent = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbContent");
    modelNode = self->Find("core/modelNode");
    goClearMark = self->Find("core/goClearMark");
    lbClear = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/goClearMark/lbClear");
    scrollAnimation = Engine::UIBinder(self).TryGet<UI::ScrollAnimation>("core/scroll");
    goCloseBtn = self->Find("core/goCloseBtn");
    textureBgL = Engine::UIBinder(self).TryGet<Engine::UITexture>("core/scroll/textureBgL");
    textureBgR = Engine::UIBinder(self).TryGet<Engine::UITexture>("core/scroll/textureBgR");
    textureContent = Engine::UIBinder(self).TryGet<Engine::UITexture>("core/scroll/clip/textureContent");
    // The name must match the one SetData hands to PlayOpenViewAni; if they differ, the chain
    // stops after the flight and the letter cannot be closed by a click.
    RegisterMessage("OnAnimated", [this](const Engine::MessageArg&) { OnAnimated(); });
    BaseView::Awake();
}

// Puts the letter in its opening state: no stamp, no close button, and clicks to close ignored
// until the scroll has finished.
void ChapterChallengeLetterView::InitFixedObjects() {
    if (goClearMark)
        goClearMark->SetActive(false);
    if (goCloseBtn)
        goCloseBtn->SetActive(false);
    canClose = false;
    if (lbClear)
        lbClear->text(Language::GetLanguageById(14844001));
}

void ChapterChallengeLetterView::SetData(std::shared_ptr<Model::ChapterInfo> chapter) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    ChapterInfoView* page = ui ? ui->Get<ChapterInfoView>(ChapterInfoView::PrefabPath) : nullptr;
    // The letter needs the chapter page as its starting point. Without it the view closes directly
    // through RealClose, since canClose is still false and ClickClose would refuse.
    if (!page) {
        RealClose();
        return;
    }
    const Engine::Vector3 from =
        page->goChallengeLetterBtn ? page->goChallengeLetterBtn->localPosition() : Engine::Vector3{};
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), from, {0, 0, 0}, animationSpeed,
                                gameObject(), "OnAnimated");
    _info = std::move(chapter);
    // An edition may draw its own scroll, so the pictures come through the language folders.
    UI::UIUtil::SetLanguageTexture(textureBgL.get(), "texture/tiaozhanshu_juanzhou");
    UI::UIUtil::SetLanguageTexture(textureBgR.get(), "texture/tiaozhanshu_juanzhou");
    UI::UIUtil::SetLanguageTexture(textureContent.get(), "texture/tiaozhanshu_zhizhang");
    // The flight is already running here, so a letter without chapter data still reaches
    // ActionWhenAnimated and can be closed.
    if (!_info || !_info->data)
        return;
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(_info->data->challengeTitleId));
    if (lbContent)
        lbContent->text(Language::GetLanguageById(_info->data->challengeContentId));
    if (modelNode) {
        // Counts down because DestroyImmediate shortens the child list at once. With three
        // children the order is 2, 1, 0; counting up would remove child 0, then skip the one that
        // slid into its place.
        for (int i = modelNode->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(modelNode->GetChild(i));
        if (Engine::SceneObject* figure =
                Hero::Model::HeroUtil::LoadHeroBodyB1(_info->data->challengeBodyModel)) {
            figure->SetParent(modelNode.get(), false);
            if (auto* texture = figure->GetComponentInChildren<Engine::UITexture>(true))
                texture->depth(5);
        }
    }
}

void ChapterChallengeLetterView::OnAnimated() {
    // Without a scroll there is no end to wait for, so the last step runs right away and the
    // letter still becomes closable.
    if (!scrollAnimation) {
        ActionWhenAnimated();
        return;
    }
    // Set before the scroll is enabled, so it is there whenever the scroll ends. The callback
    // holds a Ref, not a bare pointer, because the view may be gone by then.
    scrollAnimation->mActionWhenAnimated = [self = Engine::Ref<ChapterChallengeLetterView>(this)] {
        if (self)
            self->ActionWhenAnimated();
    };
    scrollAnimation->enabled(true);
}

void ChapterChallengeLetterView::ActionWhenAnimated() {
    if (_info && _info->ChallengeMapCleared() && goClearMark) {
        if (auto* tween = goClearMark->GetComponent<Engine::TweenScale>()) {
            // The start scale is applied before the stamp is switched on, so it does not flash at
            // full size ahead of its tween.
            goClearMark->localScale(tween->from);
            goClearMark->SetActive(true);
            tween->ResetToBeginning();
            tween->PlayForward();
        } else {
            goClearMark->SetActive(true);
        }
    } else if (goClearMark) {
        goClearMark->SetActive(false);
    }
    if (goCloseBtn)
        goCloseBtn->SetActive(true);
    canClose = true;
}

void ChapterChallengeLetterView::ClickClose() {
    if (!canClose)
        return;
    BaseView::ClickClose();
}

void ChapterChallengeLetterView::RealClose() {
    if (_closed)
        return;
    // Set before the delegate runs, so a listener that closes the letter again returns at the
    // check above and the notice goes out once.
    _closed = true;
    if (Controller::MapController* controller = Controller::MapController::Instance())
        controller->showChallengeLetterDelegate.Invoke();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MapNew::View
