/*
 * Drives one reward card and passes the reveal on from card to card. SetData fills the icon and
 * the glow; MyStart then subscribes to the end of the pop-in, and OnFinished decides whether the
 * card stops for a hero display or moves on. SetTweenEvent is the one step that marks the card
 * finished and starts its successor, called either from OnFinished or by the view once a display
 * is over.
 */
#include "economy/lottery/LotteryTemplate.h"

#include <algorithm>

#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryRewardView.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILayoutValue.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "items/model/ItemData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Lottery::View {

bool LotteryTemplate::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    // The value is a list split at semicolons: "4;5" gives 4 and 5. Empty parts and parts with
    // anything but digits are passed over, and a new value replaces the old list.
    if (key != "param")
        return false;
    param.clear();
    const std::string text(value.text());
    {
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(';', start), text.size());
            const std::string part = text.substr(start, end - start);
            if (!part.empty() && std::all_of(part.begin(), part.end(), ::isdigit) && part.size() < 4)
                param.push_back(static_cast<uint8_t>(std::stoi(part)));
            start = end + 1;
        }
    }
    return true;
}

void LotteryTemplate::Awake() {
    Bind();
}

// Runs its body once. SetData calls it too, so the parts are there even if data arrives before
// Awake.
void LotteryTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    iconResRoot = gameObject()->Find("iconResRoot");
    effect = gameObject()->Find("effect");
    tweenScale = gameObject()->GetComponent<Engine::TweenScale>();
}

void LotteryTemplate::SetData(Game::EGameResType eReward, uint32_t rewardId, uint32_t count, bool bNewHero) {
    Bind();
    _displayNewHeroEffect = bNewHero;
    _reward = Game::GameResDataForSorting(eReward, rewardId, count);
    const Game::GameResData shown(eReward, rewardId, count);
    // The icon is made on the first call only; later calls refill the same one.
    if (!bigView && iconResRoot) {
        if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(iconResRoot.get(), true)) {
            view->isShowName = true;
            view->isShowCount = true;
            // The results window shows the card's tips (one press, one tips view).
            view->isShowTip = false;
            view->isEnabledCollider = true;
            bigView = view;
        }
    }
    if (bigView)
        bigView->GameResData(shown);
    // Heroes glow by their base star, and a hero without a config row counts as 0.
    uint32_t star = 0;
    if (eReward == Game::EGameResType::HERO) {
        _heroInfo = std::make_shared<Hero::Model::HeroInfo>(rewardId);
        star = _heroInfo->data ? _heroInfo->data->baseStar : 0;
    } else {
        // Rewards other than heroes glow by their quality.
        star = UI::GameResUtil::GetGameResQuality(shown);
    }
    ShowRareItemEffect(star);
}

// Glows only for values listed in param: with 4 and 5 listed, a star of 5 turns the effect on and
// a star of 3 leaves it off with m_glow at 0.
void LotteryTemplate::ShowRareItemEffect(uint32_t star) {
    m_glow = 0;
    if (!effect)
        return;
    effect->SetActive(false);
    if (std::find(param.begin(), param.end(), star) == param.end())
        return;
    effect->SetActive(true);
    m_glow = star;
    if (auto* glow = effect->GetComponent<EquipNew::View::EquipNewSuitEffect>())
        glow->Show(star);
}

void LotteryTemplate::MyStart() {
    _bIsFinish = false;
    if (!tweenScale)
        return;
    if (iIndex == 0) {
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
        UI::SoundMgr::PlayEff(gameObject(), Game::GameData::GetGameData().soundUIgacharesult);
    }
    // The flag keeps a repeated MyStart from subscribing twice, which would report each pop-in
    // double.
    if (!m_subscribed) {
        tweenScale->onFinished.Add(this, &LotteryTemplate::OnFinished);
        m_subscribed = true;
    }
}

void LotteryTemplate::OnFinished() {
    // Ignores an end signal that comes after the card has already handed over.
    if (_bIsFinish)
        return;
    LotteryRewardView* view = owner.get();
    const Game::GameData& d = Game::GameData::GetGameData();
    const uint32_t quality = UI::GameResUtil::GetGameResQuality(_reward);
    if (view && _reward.eGameResType == Game::EGameResType::HERO &&
        quality >= d.lotteryShowNewHeroQualityFrom) {
        view->ShowModelInterface(_reward.subId, iIndex, _displayNewHeroEffect, _reward);
        return;
    }
    // A big enough stack of hero souls is shown as the hero it combines into. The display gets
    // false for new and the soul reward itself, from which it writes the transform text.
    if (view && _reward.eGameResType == Game::EGameResType::ITEM && _reward.count >= SoulsForHero &&
        quality >= d.lotteryShowNewHeroQualityFrom) {
        auto item = Item::Model::ItemData::GetItemData(_reward.subId);
        const Game::GameResData* target = item ? item->FirstCombineTarget() : nullptr;
        if (item && item->itemType == Game::EItemType::HeroSoul && target) {
            view->ShowModelInterface(target->subId, iIndex, false, _reward);
            return;
        }
    }
    SetTweenEvent();
}

void LotteryTemplate::SetTweenEvent() {
    LotteryRewardView* view = owner.get();
    LotteryTemplate* next = view ? view->GetDictTemplate(iIndex + 1) : nullptr;
    _bIsFinish = true;
    // No next card, or no owner, means the chain is over, and the proxy is told so that the
    // buttons can come.
    if (!next) {
        if (Model::LotteryProxy* p = Model::LotteryProxy::Instance())
            p->CallShowBtn();
        return;
    }
    if (next->tweenScale) {
        next->tweenScale->ResetToBeginning();
        next->tweenScale->PlayForward();
    } else {
        // A card without a pop-in sends no end signal, so its OnFinished is called directly; it
        // may run through several such cards before returning.
        next->OnFinished();
        return;
    }
    UI::SoundMgr::PlayEff(next->gameObject(), Game::GameData::GetGameData().soundUIgacharesult);
}

}  // namespace Zel::Lottery::View
