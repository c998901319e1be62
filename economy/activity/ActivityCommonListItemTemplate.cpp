/*
 * Binds the parts of a row's claim button and switches them between three looks: claimable,
 * claimed and unmet. Awake calls BindRow, which looks the parts up by name; SetBtnLabelStat then
 * writes the texts and picks the look from the row's condition and the claim mark.
 */
#include "economy/activity/ActivityCommonListItemTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
using UI::ViewParts::Show;

// Gives null when the root or the named object is missing, so an optional part stays unbound and
// is skipped later.
Engine::UILabel* FindLabel(Engine::SceneObject* root, const char* name) {
    Engine::SceneObject* o = root ? root->FindDeep(name) : nullptr;
    return o ? o->GetComponent<Engine::UILabel>() : nullptr;
}

void Show(const Engine::Ref<Engine::UILabel>& l, bool on) {
    if (l)
        l->gameObject()->SetActive(on);
}
}  // namespace

void ActivityCommonListItemTemplate::Awake() {
    // The call is virtual, so a derived row binds its own parts at this point too.
    BindRow();
}

void ActivityCommonListItemTemplate::BindRow() {
    ReceiveBtn = gameObject()->FindDeep("ReceiveBtn");
    GetRewardLabel = FindLabel(gameObject(), "GetRewardLabel");
    ConditionNotReachedLabel = FindLabel(gameObject(), "ConditionNotReachedLabel");
    AlreadyGotLabel = FindLabel(gameObject(), "AlreadyGotLabel");
    AlreadyBuySprite = gameObject()->FindDeep("AlreadyBuySprite");
}

void ActivityCommonListItemTemplate::SetBtnLabelStat(const CheckActivityListItemConditionIsReached& condition,
                                                     uint32_t got, bool showBtnWhenNotReached,
                                                     uint32_t getRewardLangId, uint32_t alreadyGotLangId,
                                                     uint32_t notReachLangId) {
    if (GetRewardLabel)
        GetRewardLabel->text(Language::GetLanguageById(getRewardLangId));
    if (AlreadyGotLabel)
        AlreadyGotLabel->text(Language::GetLanguageById(alreadyGotLangId));
    if (ConditionNotReachedLabel)
        ConditionNotReachedLabel->text(Language::GetLanguageById(notReachLangId));

    // An empty condition counts as not reached instead of throwing on the call.
    const bool reached = condition && condition();
    if (reached && got == 0) {
        Show(ReceiveBtn, true);
        Show(GetRewardLabel, true);
        Show(ConditionNotReachedLabel, false);
        Show(AlreadyGotLabel, false);
        Show(AlreadyBuySprite, false);
        canGot = true;
    } else if (reached && got == 1) {
        Show(ReceiveBtn, false);
        Show(GetRewardLabel, false);
        Show(ConditionNotReachedLabel, false);
        // The sprite takes the label's place: the label shows only in rows that have no
        // AlreadyBuySprite.
        Show(AlreadyGotLabel, !AlreadyBuySprite);
        Show(AlreadyBuySprite, true);
        canGot = false;
    } else {
        Show(ReceiveBtn, showBtnWhenNotReached);
        // With a ConditionNotReachedLabel bound, the claim text gives way to it; a row without one
        // keeps the claim text in the unmet state.
        Show(GetRewardLabel, !ConditionNotReachedLabel);
        Show(ConditionNotReachedLabel, true);
        Show(AlreadyGotLabel, false);
        Show(AlreadyBuySprite, false);
        if (reached)
            canGot = false;
    }
}

}  // namespace Zel::Activity::View
