/*
 * Shows the daily recharge activity and lets one button either claim its reward or open the
 * recharge shop. InitFixedObjects builds three parallel lists (slots, highlights, tweens) that
 * SetData and UpdateScale later index, so it has to run first. OnStartProc looks the activity up
 * by its type and hands it to SetData, which stores the id, value and claim state; ClickGo acts on
 * those stored fields and asks the server for nothing until then.
 */
#include "economy/recharge/EveryDayRechargeView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/recharge/RechargeShopView.h"
#include "economy/welfare/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/motion/UITweener.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void EveryDayRechargeView::InitFixedObjects() {
    core = gameObject()->Find("core");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    const Engine::UIBinder parts(gameObject());
    effectRoot = gameObject()->Find("core/effectRoot");
    title = parts.TryGet<Engine::UILabel>("core/title");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbJustOne = parts.TryGet<Engine::UILabel>("core/lbJustOne");
    rechargeLable = parts.TryGet<Engine::UILabel>("core/btnGo/rechargeLable");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    heroTexture = parts.TryGet<Engine::UITexture>("core/heroTexture");
    // The slots' highlights are the particles of the recharge effect.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Without the effect root or the UI manager there is no effect; the highlights below are then
    // null and the rest of the view still works.
    Engine::SceneObject* fx =
        effectRoot && ui ? ui->AddEffect(effectRoot.get(), EFFECT, gameObject(), false) : nullptr;
    // Each pass adds one entry to all three lists, null or not, so one index means the same slot
    // in each. The names are offset by one: slot0 goes with Particle1, slot3 with Particle4.
    for (size_t i = 0; i < MaxRewards; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("core/slots/slot" + std::to_string(i));
        slots.emplace_back(slot);
        Engine::SceneObject* effect = fx ? fx->FindDeep("Particle" + std::to_string(i + 1)) : nullptr;
        effectList.emplace_back(effect);
        // Hidden until SetData knows whether this slot has a reward.
        if (effect)
            effect->SetActive(false);
        auto* tween = slot ? slot->GetComponent<Engine::TweenScale>() : nullptr;
        tsList.emplace_back(tween);
        if (tween) {
            // The public tween settings are read only here, so changing them after this method
            // does not reach the tweens. Each tween starts disabled and waits for UpdateScale to
            // play it.
            tween->style = Engine::UITweener::Style::Once;
            tween->animationCurve = curve;
            tween->duration = duration;
            tween->from = from;
            tween->to = to;
            tween->enabled(false);
        }
    }
    RegisterMessage("ClickGo", [this](const Engine::MessageArg&) { ClickGo(); });
    RegisterMessage("UpdateScale", [this](const Engine::MessageArg&) { UpdateScale(); });
}

void EveryDayRechargeView::OnStartProc() {
    Activity::View::ActivityPages::ShowTexture(bg.get(), BG_TEXTURE);
    Activity::View::ActivityPages::ShowHeroFigure(heroTexture.get(), HeroId);
    SetText(lbJustOne.get(), Language::GetLanguageById(WordJustOne));
    // If no activity is found, m_value stays 0 and the button leads to the recharge shop.
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    if (activities)
        if (auto activity = activities->GetClientActivityByType(static_cast<int32_t>(ActivityType)))
            SetData(*activity);
    UpdateScale();
}

void EveryDayRechargeView::SetData(const Protocol::ClientActivity& activity) {
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    const uint32_t target = activities ? activities->GetEveryDayRechargeTarget(&activity) : 0;
    SetText(lbTitle.get(), Zel::Format(Activity::Model::ActivityText(activity.desc_l()), target));
    SetText(title.get(), Activity::Model::ActivityText(activity.name_l()));
    const auto* rewards = activities ? activities->GetEveryDayReward(&activity) : nullptr;
    if (!rewards)
        return;
    const std::vector<Game::GameResData> list = UI::GameResUtil::ParseGameResDataList(rewards);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i])
            continue;
        // With 2 rewards, slots 0 and 1 are filled and lit, while slots 2 and 3 get an empty list
        // and lose their highlight. Rewards past the last slot are not shown.
        const bool shown = i < list.size();
        Welfare::View::FillRewardIcons(
            slots[i].get(),
            shown ? std::vector<Game::GameResData>{list[i]} : std::vector<Game::GameResData>{}, 90, true,
            Welfare::View::RewardTouch::DropSources);
        if (effectList[i])
            effectList[i]->SetActive(shown);
    }
    // The claim state is the first rewardgot entry; an empty list counts as 0, not yet claimed.
    m_rewardGot = activity.rewardgot_size() > 0 ? activity.rewardgot(0) : 0;
    m_value = activity.value();
    m_id = activity.id();
    Engine::UILabel* label = rechargeLable.get();
    // The value is tested before the claim state, in the same order as in ClickGo, so the word and
    // the action agree. Value 0 asks for a recharge; value 6 with state 0 offers the claim, and
    // with state 1 says it was taken.
    if (m_value == 0)
        SetText(label, Language::GetLanguageById(WordGoRecharge));
    else if (m_rewardGot == 1)
        SetText(label, Language::GetLanguageById(WordGot));
    else if (m_rewardGot == 0)
        SetText(label, Language::GetLanguageById(WordClaim));
    else
        GameBase::MDebug::LogError("reward got out of index");
}

// Plays one slot's tween per call, in turn: with four slots the index runs 0, 1, 2, 3 and wraps to
// 0 on the fifth call. A slot without a tween still uses up its turn.
void EveryDayRechargeView::UpdateScale() {
    if (tsList.empty())
        return;
    if (index >= tsList.size())
        index = 0;
    if (Engine::TweenScale* tween = tsList[index].get()) {
        tween->enabled(true);
        // Rewound first, because a tween that plays once would otherwise still stand at its end
        // when its turn comes round again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    ++index;
}

void EveryDayRechargeView::ClickGo() {
    if (m_value != 0) {
        if (m_rewardGot == 1) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordGot));
        } else if (m_rewardGot == 0) {
            // Only sends the request; m_rewardGot is not changed here, and the pop-up closes
            // without waiting for the answer.
            if (auto* c = Activity::Controller::ActivityController::Instance())
                c->RequestActivityReward(m_id, 0, "", 1);
        } else {
            GameBase::MDebug::LogError("reward got out of index");
        }
    } else {
        UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab,
                                            UI::RechargeEntry::ECheck::WithTips);
    }
    ClickClose();
}

}  // namespace Zel::Recharge::View
