/*
 * Adds a campaign stage form, with reward icons and a sweep or reset button, to a row of the
 * access-way list. BeginData switches that form off and BeginStage switches it on and stores the
 * stage id; ShowOpen reads the switch, so it has to come after them. ShowTimes stores the sweep
 * count, and ClickBtn later acts on the stored id and count.
 */
#include "items/tips/AccessWayItem.h"

#include <algorithm>

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/tips/AccessWayRowParts.h"
#include "items/tips/AccessWayView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::AccessWay::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using MapNew::Controller::MapController;
namespace R = RowParts;

void AccessWayItem::BindParts(Engine::UIBinder& parts) {
    gdRewards = parts.TryGet<Engine::UIGrid>("gdRewards");
    bgObj = gameObject()->Find("bgObj");
    btnObj = gameObject()->Find("bgObj/btn");
    // The same node is held as an object, to switch it on and off, and as a sprite, to change its
    // picture.
    btnSprite = parts.TryGet<Engine::UISprite>("bgObj/btn");
    btnLabel = parts.TryGet<Engine::UILabel>("bgObj/btn/Label");
    RegisterMessage("ClickBtn", [this](const Engine::MessageArg&) { ClickBtn(); });
}

// Removal has to name the same object and method as the addition, or the row would stay
// subscribed.
void AccessWayItem::SubscribeCampaign(MapController& campaign, bool add) {
    if (add)
        campaign.OnClickChooseTimesHandler.Add(this, &AccessWayItem::UpdateChooseTimes);
    else
        campaign.OnClickChooseTimesHandler.Remove(this, &AccessWayItem::UpdateChooseTimes);
}

void AccessWayItem::BeginStage(uint32_t stageId) {
    isSaoDang = true;
    _curMapID = stageId;
}

void AccessWayItem::ShowStage(const MapNew::Model::MapInfo& stage) {
    if (!gdRewards)
        return;
    // A row can be filled again, so the icons of the earlier stage go first.
    UI::TransformUtil::ClearChildren(gdRewards->gameObject(), true);
    gdRewards->Reposition();
    for (const Game::GameResData& reward : GetCorrespondingRewardGoodsList(stage)) {
        if (reward.subId == static_cast<uint32_t>(Game::EBaseResType::Exp) ||
            reward.subId == static_cast<uint32_t>(Game::EBaseResType::Gold))
            continue;
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(gdRewards->gameObject(), false);
        if (!icon)
            continue;
        icon->Scale(RewardScale);
        icon->isShowCount = true;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->GameResData(reward);
    }
    // Laid out once more, now that the new icons are in the grid.
    gdRewards->Reposition();
}

std::vector<Game::GameResData> AccessWayItem::GetCorrespondingRewardGoodsList(
    const MapNew::Model::MapInfo& stage) {
    // A stage without data or without a reward row yields an empty list, and ShowStage then leaves
    // the grid empty.
    if (!stage.data)
        return {};
    const auto reward = MapNew::Model::MapRewardData::GetMapRewardData(stage.data->mapRewardID);
    if (!reward)
        return {};
    // An empty first-clear list falls through to the normal drops. So a stage with no stars and no
    // such list shows the normal drops, just as a cleared stage that is not isolated does.
    if ((stage.m_uiStar == 0 || stage.IsIsolatedMap()) && !reward->FdRewardResData().empty())
        return reward->FdRewardResData();
    return reward->GetNormalDropResList();
}

void AccessWayItem::ShowTimes(uint32_t times, uint32_t daily) {
    AccessWayRow::ShowTimes(times, daily);
    // Capped at what one sweep may take: if ChooseTimes were 10, then 3 fights left would give 3
    // and 25 would give 10. A stored 0 marks the button as a reset.
    _canSaoDangTimes = times != 0 ? std::min(times, AccessWayView::ChooseTimes) : 0;
    if (btnSprite)
        btnSprite->spriteName(times != 0 ? "bth_3_1" : "bth_3_3");
    if (btnLabel)
        btnLabel->text(times != 0 ? Language::GetLanguageById(WordSweep, _canSaoDangTimes)
                                  : Language::GetLanguageById(WordReset));
}

void AccessWayItem::ShowOpen(bool open) {
    // A stage row sweeps or resets from its own button instead of jumping.
    if (isSaoDang) {
        if (m_gotoLabel)
            m_gotoLabel->gameObject()->SetActive(false);
        if (m_gotoSprite)
            m_gotoSprite->gameObject()->SetActive(false);
    }
    // A stage that is not open keeps this background but loses the button; an ordinary row shows
    // neither.
    if (bgObj)
        bgObj->SetActive(isSaoDang);
    if (btnObj)
        btnObj->SetActive(isSaoDang && open);
}

void AccessWayItem::ClickBtn() {
    MapController* campaign = MapController::Instance();
    // The row keeps only the id, so the stage is looked up anew at each click.
    const auto stage = R::StageOf(_curMapID);
    if (!campaign || !stage) {
        MDebug::LogWarning("access way: no campaign for stage " + std::to_string(_curMapID));
        return;
    }
    // The same test that chose the button's text, so the click does what the label says.
    if (_canSaoDangTimes != 0)
        campaign->TryClearMap(stage, _canSaoDangTimes);
    else
        campaign->TryResetMap(stage);
}

void AccessWayItem::UpdateChooseTimes() {
    // With 0 the button offers a reset, and there is no sweep count to refresh.
    if (_canSaoDangTimes != 0)
        UpdateMapTimes(_curMapID);
}

}  // namespace Zel::AccessWay::View
