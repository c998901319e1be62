/*
 * Shows the account binding and the e-mail binding side by side, each with its rewards and one
 * button that binds or claims. SetInfo draws the whole tab from the platform bridge's flags and
 * the reward lists in the game data. A click then either starts a binding through the bridge or
 * asks ActivityController for the reward. The controller's two delegates come back to BindSucc and
 * RefreshBind, which change just the half concerned. Type 1 means the account and type 0 the
 * e-mail throughout.
 */
#include "economy/activity/BindKestrowView.h"

#include "economy/activity/ActivityController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "platform/SdkBase.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Platform::SdkBase;

namespace {
using UI::ViewParts::Show;
// Fills a label by word id and skips a label that is not there, so a prefab without one of the
// optional texts still works.
void Text(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
// A binding's rewards, each with its count and name and a tip on touch.
void FillRewards(const Engine::Ref<Engine::UIGrid>& grid, const std::vector<Game::GameResData>& rewards) {
    if (!grid)
        return;
    // The icons of an earlier call go first, otherwise a second SetInfo would list the rewards
    // twice.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const Game::GameResData& res : rewards)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
            icon->isShowCount = true;
            icon->isShowName = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->GameResData(res);
        }
    // Laid out once, after the last icon is in the grid.
    grid->Reposition();
}
}  // namespace

void BindKestrowView::Awake() {
    const Engine::UIBinder b(gameObject());
    accountBtn = gameObject()->Find("account/btn");
    emailBtn = gameObject()->Find("email/btn");
    title = b.TryGet<Engine::UILabel>("title");
    tips = b.TryGet<Engine::UILabel>("tips");
    accountTitle = b.TryGet<Engine::UILabel>("account/title");
    accountLabel = b.TryGet<Engine::UILabel>("account/btn/label");
    accountText = b.TryGet<Engine::UILabel>("account/text");
    emailTitle = b.TryGet<Engine::UILabel>("email/title");
    emailTips = b.TryGet<Engine::UILabel>("email/tips");
    emailLabel = b.TryGet<Engine::UILabel>("email/btn/label");
    emailText = b.TryGet<Engine::UILabel>("email/text");
    accountGrid = b.TryGet<Engine::UIGrid>("account/grid");
    emailGrid = b.TryGet<Engine::UIGrid>("email/grid");
    RegisterMessage("ClickAccount", [this](const Engine::MessageArg&) { ClickAccount(); });
    RegisterMessage("ClickEmail", [this](const Engine::MessageArg&) { ClickEmail(); });
    // The delegates hold this view, so each Add here needs its matching Remove in OnDestroy, or
    // the controller would call a destroyed view.
    if (auto* controller = Controller::ActivityController::Instance()) {
        controller->bindKestrowSuccDelegate.Add(this, &BindKestrowView::BindSucc);
        controller->refreshBindKestrowDelegate.Add(this, &BindKestrowView::RefreshBind);
    }
}

void BindKestrowView::OnDestroy() {
    if (auto* controller = Controller::ActivityController::Instance()) {
        controller->bindKestrowSuccDelegate.Remove(this, &BindKestrowView::BindSucc);
        controller->refreshBindKestrowDelegate.Remove(this, &BindKestrowView::RefreshBind);
    }
}

// Needs the parts found in Awake. A missing bridge counts as nothing bound and nothing claimed.
void BindKestrowView::SetInfo() {
    const SdkBase* sdk = SdkBase::Instance();
    const bool accountGot = sdk && sdk->isGotAccountReward;
    const bool emailGot = sdk && sdk->isGotEmailReward;
    const Game::GameData& data = Game::GameData::GetGameData();
    FillRewards(accountGrid, data.kestrowGameBindReward);
    FillRewards(emailGrid, data.emailBindReward);
    Text(title, WordBind);
    Text(accountTitle, WordAccountTitle);
    Text(tips, WordTips);
    Show(accountBtn, !accountGot);
    // A claimed reward is told in the text beside the hidden button; until then the state is the
    // button's own label.
    if (accountGot)
        Text(accountText, WordGot);
    else
        Text(accountLabel, sdk && sdk->isKestrowBound ? WordClaim : WordBind);
    Text(emailTitle, WordEmail);
    Text(emailTips, WordTips);
    // The order of the cases matters. A claimed reward wins over the requested state, because
    // emailBindReward is not cleared here and would otherwise still show the request after the
    // claim.
    if (emailGot) {
        Show(emailBtn, false);
        Text(emailText, WordGot);
    } else if (!(sdk && sdk->isEmailBound)) {
        Show(emailBtn, true);
        Text(emailLabel, WordEmail);
    } else if (emailBindReward) {
        Show(emailBtn, false);
        Text(emailText, WordRequested);
    } else {
        Show(emailBtn, true);
        Text(emailLabel, WordClaim);
    }
}

void BindKestrowView::ClickAccount() {
    SdkBase* sdk = SdkBase::Instance();
    if (!sdk || sdk->isGotAccountReward)
        return;
    // One button serves both steps: bound means the click claims, unbound means it opens the
    // binding.
    if (sdk->isKestrowBound) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->GetKestrowBindReward(1);
    } else {
        sdk->CallSdkByFunctionName("bind_KestrowAccount");
    }
}

void BindKestrowView::ClickEmail() {
    SdkBase* sdk = SdkBase::Instance();
    if (!sdk || sdk->isGotEmailReward)
        return;
    if (sdk->isEmailBound) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->GetKestrowBindReward(0);
        return;
    }
    sdk->CallSdkByFunctionName("bind_email");
    sdk->isEmailBound = true;
    BindSucc(0);
}

// Changes the view without reading the bridge's flags again; a type other than 0 or 1 does
// nothing.
void BindKestrowView::BindSucc(int32_t type) {
    if (type == 1) {
        Show(accountBtn, true);
        Text(accountLabel, WordClaim);
    } else if (type == 0) {
        Show(emailBtn, false);
        Text(emailText, WordRequested);
        // Static, so a window opened later also takes the requested branch of SetInfo while the
        // e-mail counts as bound and its reward is unclaimed.
        emailBindReward = true;
    }
}

// Brings one half to the same end state SetInfo gives a claimed reward, without rebuilding the
// grids.
void BindKestrowView::RefreshBind(int32_t type) {
    if (type == 1) {
        Show(accountBtn, false);
        Text(accountText, WordGot);
    } else if (type == 0) {
        Show(emailBtn, false);
        Text(emailText, WordGot);
    }
}

}  // namespace Zel::Activity::View
