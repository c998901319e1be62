/*
 * Draws one chapter card of the raid list and plays the unlock effect on a chapter that has just
 * become the target. SetInfo looks up the chapter and either calls Refresh at once or first shows
 * the card sealed, with the effect over it, and lets a timer call Refresh. Refresh derives the
 * whole look from mInfo and the raid proxy, so it can be called again at any time. After the
 * effect, the guild controller is told that it was shown.
 */
#include "social/guild/GuildRaidTemplate.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Model::GuildRaidProxy;
}  // namespace

void GuildRaidTemplate::Awake() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "goCleared/lbCleared"), 14450002);
}

void GuildRaidTemplate::SetInfo(int32_t index, bool showUnlock) {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    // List positions count from 0 and chapter ids from 1, so index 0 asks for chapter 1. A failed
    // lookup also clears mInfo, which turns a later Refresh into a no-op.
    mInfo = raid ? raid->TryGetRaidInfo(static_cast<uint32_t>(index + 1)) : nullptr;
    if (!mInfo)
        return;
    Engine::SceneObject* self = gameObject();
    U::Text(U::Get<Engine::UILabel>(self, "lbName"), mInfo->FullName());
    // Fifteen pictures are used in turn: index 0 takes chapter_pic1, index 14 chapter_pic15, and
    // index 15 starts again at chapter_pic1.
    UI::ViewParts::LanguageMaterial(U::Get<Engine::UITexture>(self, "texPic"),
                                    "texture/chapter_pic" + std::to_string(index % 15 + 1) + "_m");
    // Only the current target plays the effect. It starts from the sealed, greyed look, so that
    // the Refresh after the delay visibly opens the card.
    if (showUnlock && mInfo->mIsCurrentGuildBattleTarget) {
        for (const char* part : {"goFighting", "goReward", "pbProgress", "goCleared"})
            U::Show(self->Find(part), false);
        U::Show(self->Find("goSeal"), true);
        U::Text(U::Get<Engine::UILabel>(self, "lbRequire"), "");
        if (auto* picture = U::Get<Engine::UITexture>(self, "texPic"))
            picture->color(UI::UIUtil::BTN_DISABLE_COLOR);
        // Drawn one above the list the card lies in, so it shows over the card.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (Engine::SceneObject* effect = ui->AddEffect(self, "ui_passmap", nullptr, false)) {
                Engine::SceneObject* list = self->parent();
                const Engine::UIPanel* panel = list ? list->GetComponentInParent<Engine::UIPanel>() : nullptr;
                auto* order = effect->GetComponent<UI::RenderChanger>();
                // A changer already on the effect is reused, so the object never gets a second one
                // from here.
                if (!order)
                    order = effect->AddComponent<UI::RenderChanger>();
                // With the list's panel at order 10 the effect gets 11; without a panel it gets 1.
                order->ChangeSortingOrder((panel ? panel->sortingOrder() : 0) + 1);
            }
        UI::Alert::FlyWordsB(GameBase::Language::Language::GetLanguageById(14450055));
        // The mark is reset only after the delay, together with the opened look, so until then the
        // controller still counts the effect as not shown.
        Invoke("Unlocked", UNLOCK_SECONDS, [this] {
            Refresh();
            ResetUnlockMark();
        });
        return;
    }
    Refresh();
}

void GuildRaidTemplate::Refresh() {
    if (!mInfo)
        return;
    Engine::SceneObject* self = gameObject();
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    auto* picture = U::Get<Engine::UITexture>(self, "texPic");
    // Both branches set every mark, the picture's colour and the requirement text, because the
    // card may still carry the look of another state. A new mark has to be set in both.
    if (mInfo->mIsCurrentGuildBattleTarget) {
        U::Show(self->Find("goFighting"), true);
        U::Show(self->Find("goReward"), mInfo->IsTargetCompleted() && !mInfo->IsReceivedCompleteReward());
        U::Show(self->Find("pbProgress"), true);
        const float progress = mInfo->CurrentChapterProgress();
        if (auto* bar = U::Get<Engine::UIProgressBar>(self, "pbProgress"))
            bar->value(progress);
        // The cast cuts the fraction off: 0.256 shows as 25 and 0.999 as 99, so an unfinished
        // chapter is not rounded up to 100.
        U::Word(U::Get<Engine::UILabel>(self, "pbProgress/lbProgress"), 14450033,
                static_cast<int32_t>(progress * 100));
        U::Show(self->Find("goCleared"), false);
        U::Show(self->Find("goSeal"), false);
        if (picture)
            picture->color(UI::UIUtil::BTN_ENABLE_COLOR);
        U::Text(U::Get<Engine::UILabel>(self, "lbRequire"), "");
        return;
    }
    for (const char* part : {"goFighting", "goReward", "pbProgress"}) U::Show(self->Find(part), false);
    U::Show(self->Find("goCleared"), mInfo->IsBattleCleared());
    auto* require = U::Get<Engine::UILabel>(self, "lbRequire");
    const uint32_t passed = raid ? raid->PassedRaidId() : 0;
    // With 3 as the last passed chapter, chapters 1 to 3 are sealed only while the guild's level
    // is too low, and chapter 4 onward is sealed with the name of the chapter before it. Without a
    // proxy the value is 0, so every chapter that is not the target takes the second way.
    if (mInfo->ChapterId() <= passed) {
        const bool low = !mInfo->GuildLvExceed();
        U::Show(self->Find("goSeal"), low);
        if (low)
            U::Word(require, 14450904);
        else
            U::Text(require, "");
    } else {
        U::Show(self->Find("goSeal"), true);
        auto prev = Model::GuildRaidData::GetPrevData(mInfo->ChapterId());
        U::Word(require, 14450903,
                prev ? GameBase::Language::Language::GetLanguageById(prev->nameUIWordsID) : std::string());
    }
    if (picture)
        picture->color(UI::UIUtil::BTN_DISABLE_COLOR);
}

void GuildRaidTemplate::ResetUnlockMark() {
    if (Controller::GuildController* c = Controller::GuildController::Instance())
        c->ShownNewRaidUnlockEffect();
}

}  // namespace Zel::Guild::View
