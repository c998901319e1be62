/*
 * Draws a lottery tab as two lists, lots and winners, by cloning hidden template nodes, and passes
 * share purchases on to the activity controller. ActivityLotteryView::SetData looks the lottery
 * info up by activity id, and the rows read their counts from that one shared object. Two
 * controller delegates drive later updates: one rebuilds both lists, the other repaints the
 * existing lot rows in place. A purchase goes from a row's button through a number dialog to
 * RequestItem; the row changes no counts itself, so new numbers appear only at a refresh.
 */
#include "economy/minigames/ActivityLotteryView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityLotteryInfo.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/CommonChooseNumView.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityLotteryInfo;

namespace {
void Set(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

// --- lot row

void ActivityLotteryTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    rewardsNode = gameObject()->Find("rewardsNode");
    rewardValue = b.TryGet<UI::CommonCoinUI>("rewardValue");
    lbTotalNum = b.TryGet<Engine::UILabel>("lbTotalNum");
    progressBar = b.TryGet<Engine::UIProgressBar>("progressBar");
    lbJoinedNum = b.TryGet<Engine::UILabel>("lbJoinedNum");
    lbName = b.TryGet<Engine::UILabel>("lbName");
    costValue = b.TryGet<UI::CommonCoinUI>("costValue");
    lbMyBuyNum = b.TryGet<Engine::UILabel>("lbMyBuyNum");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

uint32_t ActivityLotteryTemplate::BuyLimitOf(uint32_t limit, uint32_t total, uint32_t mine, uint32_t joined) {
    // joined already includes mine, so the player's own shares are added back to what is left.
    // With limit 10, total 100, mine 2 and joined 95, room is 7: the 2 held plus the 5 unsold.
    // With joined 60, room is 42 and the limit of 10 wins. The sum is taken in 64 bits because
    // joined above total + mine gives a negative number, which clamp turns into 0; in uint32_t it
    // would wrap to a huge value and come out as the full limit.
    const int64_t room = int64_t{total} + mine - joined;
    return static_cast<uint32_t>(std::clamp<int64_t>(room, 0, limit));
}

void ActivityLotteryTemplate::SetData(uint32_t /*activityId*/, int32_t index, const ActivityLotteryInfo* info,
                                      Engine::UIScrollView* sv) {
    // A fresh clone may be filled before its own start-up binds the parts.
    if (!ReceiveBtn)
        BindRow();
    m_index = index;
    _rewardData = info ? info->Reward(index) : std::nullopt;
    _costData = info ? info->Cost(index) : std::nullopt;
    if (rewardsNode && _rewardData)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(rewardsNode.get(), true)) {
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->Scale(IconSize);
            icon->GameResData(*_rewardData);
            if (sv) {
                // The icon's collider is on and catches touches, so a drag begun on the icon has
                // to be handed to the list's scroll view or the list would not move. An existing
                // forwarder is reused, so filling a row again does not stack another.
                auto* drag = icon->gameObject()->GetComponent<Engine::UIDragScrollView>();
                if (!drag)
                    drag = icon->gameObject()->AddComponent<Engine::UIDragScrollView>();
                drag->scrollView = Engine::Ref<Engine::UIScrollView>(sv);
            }
        }
    Set(lbName, _rewardData ? UI::GameResUtil::GetGameResColorName(*_rewardData) : std::string());
    if (_costData) {
        if (rewardValue)
            rewardValue->SetGameResType(*_costData, WordPrice, -1, true);
        if (costValue)
            costValue->SetGameResType(*_costData, WordEach, -1, true);
    }
    Set(lbTotalNum, Language::GetLanguageById(WordShares, info ? info->TotalNum(index) : 0u));
    Refresh(info);
}

// Null info counts as a lot of 0 shares: the bar is empty, the limit is 0 and the button takes the
// finished branch.
void ActivityLotteryTemplate::Refresh(const ActivityLotteryInfo* info) {
    const uint32_t total = info ? info->TotalNum(m_index) : 0;
    const uint32_t joined = info ? info->JoinedNum(m_index) : 0;
    const uint32_t mine = info ? info->MyBuyNum(m_index) : 0;
    Set(lbJoinedNum, Language::GetLanguageById(WordSold, joined));
    // A lot of no shares has no fill to show.
    if (progressBar)
        progressBar->value(total == 0 ? 0.f : static_cast<float>(joined) / static_cast<float>(total));
    Set(lbMyBuyNum, Language::GetLanguageById(WordMine, mine));
    // Both fields have to be set before the button is configured below, because CheckCondition
    // compares them: 7 allowed and 2 held lets the player buy, 7 and 7 does not.
    _buyLimit = BuyLimitOf(info ? info->BuyLimit(m_index) : 0, total, mine, joined);
    _myBuyNum = mine;
    // While shares remain, the condition is a lambda over the row, so it reads the current fields
    // whenever it is called. Once none remain, it is a function that returns false, and the label
    // tells whether this player won.
    if (info && info->RemainNum(m_index) > 0)
        SetBtnLabelStat([this] { return CheckCondition(); }, 0, false, WordBuy, 0, WordLimitReached);
    else
        SetBtnLabelStat(CheckConditionOnItemFinished, 0, false, 0, 0,
                        info && info->IsMyWin(m_index) ? WordWon : WordNotWon);
}

void ActivityLotteryTemplate::ClickButton() {
    // Nothing left to buy: a limit of 0 would read as no limit in the dialog.
    if (!_rewardData || !_costData || !CheckCondition())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* dialog = ui ? ui->Open<UI::CommonChooseNumView>(UI::CommonChooseNumView::PATH) : nullptr;
    if (!dialog)
        return;
    // The row can be destroyed while the dialog is open, for example when RefreshAllLotteryItems
    // clears the list, so the callback holds a ref and checks it rather than capturing this.
    Engine::Ref<ActivityLotteryTemplate> self(this);
    dialog->SetResData(
        *_rewardData, *_costData,
        [self](uint32_t count) {
            if (ActivityLotteryTemplate* row = self.get())
                row->RequestItem(count);
        },
        _buyLimit, std::min(_myBuyNum, _buyLimit));
}

// A count of 0 sends nothing. The lot is identified by its list position alone, so m_index has to
// stay the index used in the lottery info.
void ActivityLotteryTemplate::RequestItem(uint32_t count) {
    if (count == 0)
        return;
    if (Controller::ActivityController* controller = Controller::ActivityController::Instance())
        controller->RequestLotteryItem(static_cast<uint32_t>(m_index), count);
}

// --- winner row

void ActivityLotteryWinnerTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    sprHead = b.TryGet<Engine::UISprite>("sprHead");
    lbName = b.TryGet<Engine::UILabel>("lbName");
    lbWinReward = b.TryGet<Engine::UILabel>("lbWinReward");
}

void ActivityLotteryWinnerTemplate::SetData(int32_t i, const ActivityLotteryInfo* info) {
    if (!info)
        return;
    if (!lbName)
        Awake();
    if (sprHead)
        UI::UIUtil::SetHeroPhoto(sprHead.get(), info->Photo(i));
    Set(lbName, info->FullName(i));
    Set(lbWinReward, Language::GetLanguageById(WordWon, info->WinReward(i)));
}

// --- the lottery tab

void ActivityLotteryView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    itemTemplate = gameObject()->Find("itemTemplate");
    svItems = b.TryGet<Engine::UIScrollView>("svItems");
    gdItems = b.TryGet<Engine::UIGrid>("svItems/gdItems");
    winnerTemplate = gameObject()->Find("winnerTemplate");
    svWinners = b.TryGet<Engine::UIScrollView>("svWinners");
    gdWinners = b.TryGet<Engine::UIGrid>("svWinners/gdWinners");
    lbNoWinnerHint = b.TryGet<Engine::UILabel>("lbNoWinnerHint");
    if (itemTemplate)
        itemTemplate->SetActive(false);
    if (winnerTemplate)
        winnerTemplate->SetActive(false);
    Set(lbNoWinnerHint, Language::GetLanguageById(WordNoWinner));
    if (Controller::ActivityController* controller = Controller::ActivityController::Instance()) {
        controller->refreshLotteryItemDelegate.Add(this, &ActivityLotteryView::RefreshLotteryItemAtIndex);
        controller->refreshAllLotteryItemsDelegate.Add(this, &ActivityLotteryView::RefreshAllLotteryItems);
    }
}

void ActivityLotteryView::OnDestroy() {
    // Removes the same object and method pairs that Awake added; otherwise the controller's
    // delegates would go on pointing at a destroyed view.
    if (Controller::ActivityController* controller = Controller::ActivityController::Instance()) {
        controller->refreshLotteryItemDelegate.Remove(this, &ActivityLotteryView::RefreshLotteryItemAtIndex);
        controller->refreshAllLotteryItemsDelegate.Remove(this, &ActivityLotteryView::RefreshAllLotteryItems);
    }
}

void ActivityLotteryView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    _activityId = data->id();
    const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    // The cast gives null when the stored info is of another kind; RefreshAllLotteryItems then
    // shows no rows and the no-winner hint.
    _info = proxy ? std::dynamic_pointer_cast<ActivityLotteryInfo>(proxy->GetClientActivityInfo(_activityId))
                  : nullptr;
    // When the info asks for a refresh, the lists are left as they are and new data is requested;
    // drawing then waits for refreshAllLotteryItemsDelegate.
    if (_info && _info->ShouldForceRefresh()) {
        if (Controller::ActivityController* controller = Controller::ActivityController::Instance())
            controller->RequestRefreshLotteryData();
        return;
    }
    RefreshAllLotteryItems();
}

void ActivityLotteryView::RefreshAllLotteryItems() {
    if (gdItems && itemTemplate) {
        UI::TransformUtil::ClearChildren(gdItems->gameObject(), true);
        for (int32_t i = 0; _info && i < _info->ChildCount(); ++i) {
            Engine::SceneObject* o =
                Engine::SceneObject::Instantiate(itemTemplate.get(), gdItems->gameObject());
            if (auto* row = o->GetComponent<ActivityLotteryTemplate>())
                row->SetData(_activityId, i, _info.get(), svItems.get());
            o->SetActive(true);
        }
        gdItems->Reposition();
        if (svItems)
            svItems->ResetPosition();
    }
    const int32_t winners = _info ? _info->WinnerCount() : 0;
    if (gdWinners && winnerTemplate) {
        UI::TransformUtil::ClearChildren(gdWinners->gameObject(), true);
        for (int32_t i = 0; i < winners; ++i) {
            Engine::SceneObject* o =
                Engine::SceneObject::Instantiate(winnerTemplate.get(), gdWinners->gameObject());
            o->SetActive(true);
            if (auto* row = o->GetComponent<ActivityLotteryWinnerTemplate>())
                row->SetData(i, _info.get());
        }
    }
    if (winners > 0) {
        if (gdWinners)
            gdWinners->Reposition();
        if (svWinners)
            svWinners->ResetPosition();
    }
    if (lbNoWinnerHint)
        lbNoWinnerHint->gameObject()->SetActive(winners == 0);
}

// The index is ignored: each lot row is repainted from _info by its own m_index. No row is
// destroyed or moved, so the scroll position and the row behind an open purchase dialog survive,
// unlike in RefreshAllLotteryItems.
void ActivityLotteryView::RefreshLotteryItemAtIndex(int32_t /*val*/) {
    if (!gdItems)
        return;
    for (auto& child : gdItems->gameObject()->children())
        if (auto* row = child->GetComponent<ActivityLotteryTemplate>())
            row->Refresh(_info.get());
}

}  // namespace Zel::Activity::View
