/*
 * Builds the row list of an activity, with the numeric activity type deciding the row template,
 * the texts, the claim condition and the request sent. ActivityChooseView::SetData prepares the
 * purchase button, then makes a ClientData for each row and passes it to CloneItem, which copies a
 * hidden template and fills it. An ActivityChooseItem keeps its row and the bought flag, from
 * which CheckCondition judges whether the goal is met. A tap requests the reward directly or first
 * opens a dialog to pick one. A new type has to be entered in each of the type lists that concern
 * it.
 */
#include "economy/activity/ActivityChooseView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivitySaleTemplate.h"
#include "economy/activity/ActivityTargetTimesTemplate.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/rewards/GetSelectAwardView.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
constexpr uint32_t WordConfirmBuy = 135000025;

bool In(uint32_t t, std::initializer_list<uint32_t> list) {
    return std::find(list.begin(), list.end(), t) != list.end();
}
// Without a GameProxy the level counts as 0, so rows with a level goal above 0 stay unmet.
uint32_t Level() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}
}  // namespace

// --- claim row

void ActivityChooseItem::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelDiamond = b.TryGet<Engine::UILabel>("m_labelDiamond");
    m_labelTitle = b.TryGet<Engine::UILabel>("m_labelTitle");
    m_labelBuyCount = b.TryGet<Engine::UILabel>("m_labelBuyCount");
    m_spriteDiamond = b.TryGet<Engine::UISprite>("m_spriteDiamond");
    grid = b.TryGet<Engine::UIGrid>("grid");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

void ActivityChooseItem::SetData(const Model::ClientData& row, uint32_t type, bool hasRecharged) {
    // Type, flag and row are stored first because SetBaseLabelStat, called at the end, reads them
    // through CheckCondition.
    this->type = type;
    this->hasRecharged = hasRecharged;
    m_clientData = {row};
    m_id = row.id;
    m_index = row.i;
    const bool noPrice = In(type, {41, 42, 45});
    if (m_spriteDiamond)
        m_spriteDiamond->gameObject()->SetActive(!noPrice);
    if (m_labelDiamond)
        m_labelDiamond->gameObject()->SetActive(!noPrice);
    if (m_labelBuyCount) {
        if (In(type, {17, 59, 60, 62, 63}))
            m_labelBuyCount->gameObject()->SetActive(false);
        else if (In(type, {26, 31})) {
            // For these types getTime is the number of claims allowed: rewardGot 2 with getTime 5
            // puts "2/5" into the text, and a getTime of 0 hides the label.
            m_labelBuyCount->gameObject()->SetActive(row.getTime != 0);
            m_labelBuyCount->text(Language::GetLanguageById(
                137000126, std::to_string(row.rewardGot) + "/" + std::to_string(row.getTime)));
        } else if (In(type, {1, 18, 32}))
            m_labelBuyCount->text(Language::GetLanguageById(
                137000127, std::to_string(row.value) + "/" + std::to_string(row.maxValue)));
        else if (type == 41)
            m_labelBuyCount->text(Language::GetLanguageById(137000141, row.maxValue));
        else if (In(type, {42, 45}))
            m_labelBuyCount->text(Language::GetLanguageById(137000142, row.maxValue));
    }
    if (m_labelTitle) {
        m_labelTitle->gameObject()->SetActive(!In(type, {10, 41, 42, 45, 61}));
        m_labelTitle->text(Language::GetLanguageById(type == 18 ? 137000068 : 137000017));
    }
    m_listSources.insert(m_listSources.end(), row.sources.begin(), row.sources.end());
    if (m_labelDiamond)
        m_labelDiamond->text(std::to_string(row.maxValue));
    // Stands after the general label code because it overrides it: these four types show the title
    // with their progress and hide the diamond number and icon.
    if (In(type, {59, 60, 62, 63})) {
        if (m_labelTitle)
            m_labelTitle->gameObject()->SetActive(true);
        if (m_labelDiamond)
            m_labelDiamond->gameObject()->SetActive(false);
        if (m_spriteDiamond)
            m_spriteDiamond->gameObject()->SetActive(false);
        if (m_labelTitle) {
            const bool byLevel = type == 59 || type == 63;
            // Types 59 and 63 measure the player's level, 60 and 62 the row's own value. At level
            // 12 with a goal of 15, a type 59 title ends in "(12/15)".
            const uint32_t done = byLevel ? Level() : row.value;
            const std::string head = byLevel ? Language::GetLanguageById(13921003, row.maxValue)
                                             : Language::GetLanguageById(900007381) +
                                                   Language::GetLanguageById(137000131, row.maxValue);
            m_labelTitle->text(head + "(" + std::to_string(done) + "/" + std::to_string(row.maxValue) + ")");
        }
    }
    ActivityPages::FillRewards(grid.get(), row.sources, 80);
    SetBaseLabelStat();
}

// Brings two ways of recording a claim down to one flag. Most types listed here pass rewardGot on
// as it is; 26 and 31 allow several claims and count as got only when all are used, so 3 of 5
// still gives 0.
void ActivityChooseItem::SetBaseLabelStat() {
    if (m_clientData.empty())
        return;
    const Model::ClientData& row = m_clientData.front();
    uint32_t got = 0;
    if (In(type, {1, 17, 18, 32, 41, 42, 45, 59, 60, 62, 63}))
        got = row.rewardGot;
    else if (In(type, {26, 31}))
        got = row.rewardGot == row.getTime ? 1 : 0;
    else
        return;  // the button of any other kind stays as it is
    SetBtnLabelStat([this] { return CheckCondition(); }, got, false, 137000025, 137000028, 137000026);
}

bool ActivityChooseItem::CheckCondition() const {
    if (m_clientData.empty())
        return false;
    const Model::ClientData& r = m_clientData.front();
    // Passes with a non-zero curTime and also once all claims are used: curTime 0 with 5 of 5 is
    // true here, while SetBaseLabelStat reports the same row as got.
    if (In(type, {26, 31}))
        return r.curTime != 0 || r.rewardGot == r.getTime;
    if (In(type, {1, 17, 18, 32, 45}))
        return r.value >= r.maxValue;
    // Here and in the next group the goal alone is not enough: hasRecharged, the bought flag
    // handed down by the view, must be set too. These types compare the player's level, the next
    // ones the row's value.
    if (In(type, {41, 59, 63}))
        return hasRecharged && Level() >= r.maxValue;
    if (In(type, {42, 60, 62}))
        return hasRecharged && r.value >= r.maxValue;
    return false;
}

void ActivityChooseItem::ClickButton() {
    if (m_clientData.empty())
        return;
    const Model::ClientData& r = m_clientData.front();
    // These types send an empty choice and a count of 1. Types 31, 32 and 45 continue below, where
    // the player first picks a reward; any other type ignores the tap.
    if (In(type, {1, 17, 18, 26, 41, 42, 59, 60, 62, 63})) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, m_index, "", 1);
        return;
    }
    if (!In(type, {31, 32, 45}))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* dialog =
        ui ? ui->Open<GetAward::View::GetSelectAwardView>(GetAward::View::GetSelectAwardView::PrefabPath)
           : nullptr;
    if (!dialog)
        return;
    // ParseGameResDataList is given a pointer to a protobuf repeated field, so the stored sources
    // are copied into one first.
    google::protobuf::RepeatedPtrField<Protocol::ClientSource> sources(m_listSources.begin(),
                                                                       m_listSources.end());
    // The answer can arrive after the list was rebuilt and this row destroyed. The callback
    // therefore holds an Engine::Ref and checks it instead of capturing a plain this.
    dialog->Open(
        [row = Engine::Ref<ActivityChooseItem>(this)](int32_t index, int32_t count) {
            if (ActivityChooseItem* self = row.get())
                self->SendAwardInfo(index, count);
        },
        UI::GameResUtil::ParseGameResDataList(&sources), false, static_cast<int32_t>(r.maxValue), 0, -1,
        10032020, 10032021, 10032025);
}

void ActivityChooseItem::SendAwardInfo(int32_t index, int32_t count) {
    if (m_clientData.empty())
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GetAward::View::GetSelectAwardView::PrefabPath);
    // The index counts from 0 here and from 1 in the request, so index 2 is sent as "3". A count
    // below 1 is raised to 1, which also keeps a negative number from turning into a huge unsigned
    // one.
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_id, m_index, std::to_string(index + 1),
                                          static_cast<uint32_t>(std::max(count, 1)));
}

void ActivityChooseItem::ShowConfirmAlert(int32_t index, int32_t count) {
    // Index and count are captured by value because the answer comes after this method has
    // returned; if the row is gone by then, nothing is sent.
    UI::Alert::Confirm("", Language::GetLanguageById(WordConfirmBuy),
                       [row = Engine::Ref<ActivityChooseItem>(this), index, count] {
                           if (ActivityChooseItem* self = row.get())
                               self->SendAwardInfo(index, count);
                       });
}

// --- the list

void ActivityChooseView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_transform = m_grid ? m_grid->gameObject() : nullptr;
    // The three templates sit beside m_grid and not inside it, so clearing the grid for a new list
    // leaves them in place.
    m_saleItem = gameObject()->Find("m_scrollView/m_saleItem");
    m_chooseItem = gameObject()->Find("m_scrollView/m_chooseItem");
    m_targetItem = gameObject()->Find("m_scrollView/m_targetItem");
    btnGo = gameObject()->Find("btnGo");
    lbGoBtn = b.TryGet<Engine::UILabel>("btnGo/lbGoBtn");
    costLabel = b.TryGet<Engine::UILabel>("btnGo/costLabel");
    costSprite = b.TryGet<Engine::UISprite>("btnGo/costSprite");
    YNCostLabel = b.TryGet<Engine::UILabel>("btnGo/YNCostLabel");
    YNCostSprite = b.TryGet<Engine::UISprite>("btnGo/YNCostSprite");
    for (const auto& t : {m_saleItem, m_chooseItem, m_targetItem})
        if (t)
            t->SetActive(false);
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
}

// Gives the index of the first row not yet finished, or -1 if there is none, which includes an
// empty list. For type 17 with rewardGot 1, 1, 0 the result is 2. Types not listed return 0 at
// their first row; the caller treats 0 and -1 alike and opens the list at the top.
int32_t ActivityChooseView::FirstOpenRow(const Protocol::ClientActivity& data) {
    const uint32_t t = data.actype();
    for (int i = 0; i < data.values_size(); ++i) {
        const Model::ClientData r(data, i);
        bool finished = false;
        if (In(t, {10, 11, 26, 31, 61}))
            finished = r.rewardGot == r.getTime;
        else if (In(t, {1, 17, 18, 32, 41, 42, 45}))
            finished = r.rewardGot == 1;
        else if (In(t, {27, 48}))
            finished = r.curTime >= r.saleValue && r.rewardGot == 0;
        else
            return 0;
        if (!finished)
            return i;
    }
    return -1;
}

void ActivityChooseView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data || !m_grid)
        return;
    const uint32_t t = data->actype();
    if (YNCostLabel)
        YNCostLabel->text("");
    if (YNCostSprite)
        YNCostSprite->gameObject()->SetActive(false);
    // Type 42 counts as bought with any non-zero value, type 41 once value reaches the first of
    // everyvalues, so 300 of 300 is enough. Types 59, 60, 62 and 63 are settled further down;
    // until then the flag stays false for them, which keeps their button visible.
    bool bought = false;
    if (t == 42)
        bought = data->value() != 0;
    else if (t == 41)
        bought = data->value() >= Model::At(data->everyvalues(), 0);
    if (btnGo)
        btnGo->SetActive(!bought && !In(t, {27, 45, 48, 61}));
    if (lbGoBtn) {
        lbGoBtn->text(Language::GetLanguageById(bought ? 137000125 : 137000133));
        lbGoBtn->gameObject()->SetActive(true);
    }
    if (t == 41) {
        if (activityEndTime)
            activityEndTime->gameObject()->SetActive(false);
        if (activityGetPrizeTime)
            activityGetPrizeTime->gameObject()->SetActive(false);
    }
    UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
    auto hidePrice = [this] {
        if (costLabel)
            costLabel->gameObject()->SetActive(false);
        if (costSprite)
            costSprite->gameObject()->SetActive(false);
    };
    // Cleared for each activity, so ClickCharge cannot work with the cost of one shown earlier;
    // for types 59 and 60 it does nothing while this is empty.
    resData.reset();
    if (In(t, {59, 60, 62, 63})) {
        // A non-zero value means the fund is already bought: the button stays visible but is
        // disabled, with a caption in place of the price.
        if (data->value() != 0) {
            hidePrice();
            if (lbGoBtn)
                lbGoBtn->text(Language::GetLanguageById(137000125));
            if (auto* button = btnGo ? btnGo->GetComponent<Engine::UIButton>() : nullptr)
                button->isEnabled(false);
        } else if (In(t, {59, 60})) {
            // A VIP fund is bought with the first cost of its first step.
            if (lbGoBtn)
                lbGoBtn->gameObject()->SetActive(false);
            if (data->values2_size() > 0 && data->values2(0).source_size() > 0)
                resData = UI::GameResUtil::ConvertGameResDataFromClientSource(data->values2(0).source(0));
            if (costLabel) {
                costLabel->gameObject()->SetActive(resData.has_value());
                costLabel->text(resData ? std::to_string(resData->count) : std::string());
            }
            if (costSprite) {
                costSprite->gameObject()->SetActive(resData.has_value());
                if (resData)
                    UI::ViewParts::ResIcon(costSprite.get(), *resData, true);
                else
                    costSprite->spriteName(std::string());
            }
        } else {
            if (lbGoBtn)
                lbGoBtn->gameObject()->SetActive(false);
            // The channel decides which of the first two everyvalues names the goods. ClickCharge
            // makes the same choice again, and the two must agree, or the price shown would belong
            // to other goods than those paid for.
            const auto goods = ActivityPages::ActivityGoods(
                Model::At(data->everyvalues(), ActivityPages::YuanChannel() ? 0 : 1));
            if (costLabel)
                costLabel->gameObject()->SetActive(true);
            ActivityPages::ShowMoneyPrice(costSprite.get(), costLabel.get(), YNCostSprite.get(),
                                          YNCostLabel.get(),
                                          goods ? ActivityPages::PriceText(*goods) : std::string());
        }
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // An unbought fund is closed from the end second on: with endtime 1000 it is still open at
        // 999 and closed at 1000. This check follows the price branches because it replaces the
        // caption and button state they set.
        if (data->value() == 0 && game && game->ServerTimeTicksSEC() >= int64_t{data->endtime()}) {
            hidePrice();
            if (lbGoBtn) {
                lbGoBtn->gameObject()->SetActive(true);
                lbGoBtn->text(Language::GetLanguageById(137010027));
            }
            if (auto* button = btnGo ? btnGo->GetComponent<Engine::UIButton>() : nullptr)
                button->isEnabled(false);
        }
        // The rows created below take this flag as hasRecharged, and without it CheckCondition
        // would refuse every row of these four types.
        bought = data->value() != 0;
    } else {
        hidePrice();
    }
    // For type 61 the first half of the values become rows: 8 values give 4 rows, and 7 give 3.
    const int n = t == 61 ? data->values_size() / 2 : data->values_size();
    for (int i = 0; i < n; ++i) CloneItem(Model::ClientData(*data, i), t, bought);
    m_grid->Reposition();
    if (isResetPosition && m_scrollView) {
        // A list whose first rows are all finished opens at the first open row.
        const int32_t first = FirstOpenRow(*data);
        const auto* panel = m_scrollView->gameObject()->GetComponent<Engine::UIPanel>();
        // Scrolls only if the open row starts below the visible area. With rows 100 high, a panel
        // of 450 and first = 5 of 10, 500 >= 450 holds and the list is dragged to 6/10 = 0.6.
        // Testing n also guards the division.
        if (first >= 1 && n > 0 && panel && first * m_grid->cellHeight >= panel->height())
            m_scrollView->SetDragAmount(1, static_cast<float>(first + 1) / static_cast<float>(n), false);
        else
            m_scrollView->ResetPosition();
    }
}

void ActivityChooseView::CloneItem(const Model::ClientData& row, uint32_t type, bool bought) {
    Engine::SceneObject* templ = nullptr;
    if (In(type, {10, 11, 61}))
        templ = m_saleItem.get();
    else if (In(type, {27, 48}))
        templ = m_targetItem.get();
    else if (In(type, {1, 17, 18, 26, 31, 32, 41, 42, 45, 59, 60, 62, 63}))
        templ = m_chooseItem.get();
    // A type without a template adds no row, so an unknown activity shows an empty list.
    if (!templ || !m_transform)
        return;
    // The copy is taken while the template is active, and the template is hidden again at once so
    // that it does not appear as a row itself.
    templ->SetActive(true);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, m_transform.get());
    templ->SetActive(false);
    copy->SetActive(true);
    copy->localPosition({0, 0, 0});
    copy->localScale({1, 1, 1});
    // The component found on the copy, not the type, decides how the row is filled, so each
    // template must carry the one that fits its types.
    if (auto* sale = copy->GetComponent<ActivitySaleTemplate>())
        sale->SetData(row, type);
    else if (auto* target = copy->GetComponent<ActivityTargetTimesTemplate>())
        target->SetData(row, type);
    else if (auto* item = copy->GetComponent<ActivityChooseItem>()) {
        item->SetData(row, type, bought);
        // Read after SetData, which brings the button state up to date. Each such row goes to the
        // very front, so later ones end up above earlier ones: if rows 2 and 4 of five qualify,
        // the order becomes 4, 2, 1, 3, 5.
        if (item->canGot)
            copy->SetSiblingIndex(0);
    }
}

// Children already being destroyed are left out, so rows of a list just replaced are not returned.
// The pointers are not owned by the caller and should not be kept past the next SetData, which
// clears the grid.
std::vector<Engine::SceneObject*> ActivityChooseView::Rows() const {
    std::vector<Engine::SceneObject*> rows;
    if (m_grid)
        for (const auto& child : m_grid->gameObject()->children())
            if (!child->destroying())
                rows.push_back(child.get());
    return rows;
}

void ActivityChooseView::ClickCharge() {
    if (!m_data)
        return;
    const uint32_t t = m_data->actype();
    // These types are paid with money. The branch returns even when no goods are found, so a tap
    // never falls through to the general recharge shop.
    if (t == 62 || t == 63) {
        if (const auto goods = ActivityPages::ActivityGoods(
                Model::At(m_data->everyvalues(), ActivityPages::YuanChannel() ? 0 : 1)))
            ActivityPages::Recharge(m_pay, goods->PayShopId());
        return;
    }
    if (t == 59 || t == 60) {
        if (!resData)
            return;
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // The cost is checked before the VIP level, so a player short of both sees only the
        // resource message. With no GameProxy the level cannot be read and the tap ends in the VIP
        // tip instead of a purchase.
        if (UI::GameResUtil::GetGameResCount(*resData) < resData->count) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordResourceShort));
        } else if (!game ||
                   game->GetBaseRes(Game::EBaseResType::VipLevel) < Model::At(m_data->everyvalues(), 0)) {
            Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordVipShort));
        } else if (auto* controller = Controller::ActivityController::Instance()) {
            controller->BuyVIPFund(m_data->id());
        }
        return;
    }
    // Types other than the four funds have no purchase of their own here, so their button leads to
    // the recharge shop.
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::WithTips);
}

}  // namespace Zel::Activity::View
