/*
 * Plays one cell in a chain of rewards that appear one after another. SetData stores the reward
 * and loads the rows its tips need, and MyStart hooks the end of the tween and starts the chain at
 * cell 0. When a tween ends, OnFinished either moves on through SetTweenEvent, which pops in the
 * next cell, or has the bag show a model first. Cells find each other through the bag by iIndex,
 * so the indices must run from 0 without gaps; a gap ends the chain there.
 */
#include "items/itembag/ItemTemplate.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "items/itembag/ItemBagView.h"
#include "items/model/ItemData.h"
#include "items/tips/TipsView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Item::View {

thread_local std::function<std::shared_ptr<const Plant::Model::SeedData>(uint32_t)> ItemTemplate::seedDataOf;

namespace {
ItemBagView* Bag() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<ItemBagView>(ItemBagView::m_strPrefabPath) : nullptr;
}
}  // namespace

void ItemTemplate::Awake() {
    iconResRoot = gameObject()->Find("iconResRoot");
    tweenScale = gameObject()->GetComponent<Engine::TweenScale>();
    if (tweenScale) {
        tweenScale->from = {0, 0, 0};
        tweenScale->to = {1, 1, 1};
        // Left disabled so that PopIn starts the tween when the cell's turn comes, not its
        // creation.
        tweenScale->enabled(false);
    }
}

void ItemTemplate::SetData(Game::EGameResType kind, uint32_t rewardId, uint32_t count, bool bNewHero) {
    _reward = {kind, rewardId, count, bNewHero};
    if (!bigView) {
        Engine::SceneObject* root = iconResRoot ? iconResRoot.get() : gameObject();
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root, true)) {
            bigView = icon;
            icon->isShowName = true;
            icon->isShowCount = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
        }
    }
    if (bigView)
        bigView->GameResData({kind, rewardId, count});
    if (kind == Game::EGameResType::EQUIP)
        _equipData = Hero::Model::EquipNewData::GetEquipNewData(rewardId);
    // SetTips reads only _heroInfo for a new hero, so the item and seed lookups are skipped.
    if (bNewHero) {
        _heroInfo = std::make_shared<Hero::Model::HeroInfo>(rewardId);
        return;
    }
    uint32_t lookup = rewardId;
    // An id known to the hero table is swapped for that hero's soul item: if hero 501 has
    // heroSoulID 9501, item row 9501 is loaded.
    if (auto hero = Hero::Model::HeroData::GetHeroData(rewardId))
        lookup = hero->heroSoulID;
    _itemData = Model::ItemData::GetItemData(lookup);
    _seedData = seedDataOf ? seedDataOf(lookup) : nullptr;
}

void ItemTemplate::SetTips(Tips::View::TipsView& tips, Engine::SceneObject* anchor) const {
    switch (_reward.eReward) {
        case Game::EGameResType::HERO:
            if (_reward.bNewHero) {
                if (_heroInfo)
                    tips.SetTips(_heroInfo, anchor);
                break;
            }
            // A hero that is not new uses the item tips, with the soul item's row that SetData
            // loaded.
            [[fallthrough]];
        case Game::EGameResType::ITEM:
            if (_itemData)
                tips.SetTips(*_itemData, anchor);
            break;
        case Game::EGameResType::EQUIP:
            if (_equipData)
                tips.SetTips(_equipData, anchor, nullptr);
            break;
        case Game::EGameResType::Seed:
            if (_seedData)
                tips.SetTips(*_seedData, anchor);
            break;
        default:
            break;
    }
}

void ItemTemplate::PopIn() {
    if (tweenScale) {
        // Rewinds first, so a repeated call grows the cell from zero scale again.
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
    const std::string& sound = Game::GameData::GetGameData().soundUIgacharesult;
    if (!sound.empty())
        UI::SoundMgr::PlayEff(gameObject(), sound);
}

void ItemTemplate::MyStart() {
    _bIsFinish = false;
    if (iIndex == 0)
        PopIn();
    // MyStart may run again for the same cell; a second handler would run OnFinished twice per
    // tween.
    if (tweenScale && !_hooked) {
        tweenScale->onFinished.Add(this, &ItemTemplate::OnFinished);
        _hooked = true;
    }
}

void ItemTemplate::OnFinished() {
    if (_bIsFinish)
        return;
    ItemBagView* bag = Bag();
    if (_reward.eReward == Game::EGameResType::HERO) {
        if (bag)
            bag->ShowModelInterface(_reward.id, iIndex, _reward.bNewHero, _reward.eReward, _reward.id,
                                    _reward.count, _reward.bNewHero);
        // The chain pauses here: _bIsFinish stays false and the next cell waits until
        // SetTweenEvent is called on this one.
        return;
    }
    auto row = Model::ItemData::GetItemData(_reward.id);
    const Game::GameResData* target = row ? row->FirstCombineTarget() : nullptr;
    // A recruit token shows the model of its first combine target, while the reward passed along
    // is still the token.
    if (row && row->itemType == Game::EItemType::RecruitToken && target) {
        if (bag)
            bag->ShowModelInterface(target->subId, iIndex, false, _reward.eReward, _reward.id, _reward.count,
                                    _reward.bNewHero);
        return;
    }
    SetTweenEvent();
}

void ItemTemplate::SetTweenEvent() {
    ItemBagView* bag = Bag();
    ItemTemplate* next = bag ? bag->GetDictTemplate(iIndex + 1) : nullptr;
    _bIsFinish = true;
    // No cell at the next index means this was the last: with cells 0 to 9, cell 9 asks for 10 and
    // the bag shows its buttons.
    if (!next) {
        if (bag)
            bag->ShowBtn();
        return;
    }
    next->PopIn();
}

}  // namespace Zel::Item::View
