/*
 * Shows the fund in two tabs, lets the player buy it, and keeps rows, buyer count, red dots and
 * totals in step with the activity data. Awake binds the parts, Start words them and picks the
 * first tab, and SetData refreshes the rest. Data may come before or after Start, since both build
 * the list once m_data is there. BuildList does each rebuild, a tab change included, and carries
 * the scroll position across rebuilds of one tab. A tab's place in tabs is cast to the fund type,
 * so the tabs must follow the order of ActivityFundType.
 */
#include "economy/activity/ActivityFundView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityFundTemplate.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityFundType;

namespace {
using UI::ViewParts::Show;
void Word(Engine::SceneObject* root, const char* path, uint32_t word) {
    if (Engine::SceneObject* o = root->Find(path))
        if (auto* label = o->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(word));
}
}  // namespace

void ActivityFundView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    // A missing toggle is skipped and leaves no gap: with tab1 alone it would sit at index 0. The
    // check for two tabs in Start keeps such a layout from pairing a tab with the wrong type.
    for (const char* name : {"tab0", "tab1"})
        if (auto* t = b.TryGet<Engine::UIToggle>(name))
            tabs.emplace_back(t);
    red0 = gameObject()->Find("tab0/red");
    red1 = gameObject()->Find("tab1/red");
    btnBuy = gameObject()->Find("btnBuy");
    lbBought = gameObject()->Find("lbBought");
    fundPart = gameObject()->Find("fundPart");
    lbEveryOne = gameObject()->Find("lbEveryOne");
    lbReward = gameObject()->Find("lbReward");
    lbClaimed = b.TryGet<Engine::UILabel>("fundPart/lbClaimed");
    lbUnclaimed = b.TryGet<Engine::UILabel>("fundPart/lbUnclaimed");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_template = gameObject()->Find("m_scrollView/m_template");
    if (Engine::SceneObject* row = gameObject()->Find("digits"))
        for (const auto& child : row->children())
            if (auto* label = child->GetComponent<Engine::UILabel>())
                digits.emplace_back(label);
    // The template stays hidden so that it does not show as a row; BuildList switches it on just
    // while copying it.
    if (m_template)
        m_template->SetActive(false);
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
}

void ActivityFundView::Start() {
    Engine::SceneObject* root = gameObject();
    Word(root, "btnCharge/label", 137000133);
    Word(root, "lbDetail", 137000001);
    Word(root, "lbBoughtTitle", 137000150);
    Word(root, "lbBought", 125);
    Word(root, "fundPart/lbBuyCaption", 137000144);
    Word(root, "fundPart/lbBuyDesc", 137000145);
    Word(root, "fundPart/lbGetCaption", 137000146);
    Word(root, "fundPart/lbGetDesc", 137000147);
    Word(root, "btnBuy/label", 137000153);
    Word(root, "lbEveryOne", 137000154);
    Word(root, "lbReward", 137000155);
    // Only a layout of exactly two tabs gets the tab words and the default tab.
    if (tabs.size() != 2)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    const uint32_t words[] = {137000149, 137000148};
    for (size_t k = 0; k < 2; ++k) {
        Engine::UIToggle* t = tabs[k].get();
        if (!t)
            continue;
        t->group = group;
        if (auto* label = t->gameObject()->GetComponentInChildren<Engine::UILabel>())
            label->text(Language::GetLanguageById(words[k]));
        // The handler is added after this reset, so switching the tabs off here cannot reach it.
        t->Set(false, false);
        t->onChange.Add(this, &ActivityFundView::ClickTabToggleHandler);
    }
    // Any value but 1 falls back to tab 0, so 5 gives 0.
    const size_t chosen = DefaultTabSelectedIndex == 1 ? 1 : 0;
    if (tabs[chosen])
        tabs[chosen]->Set(true, false);
    // Setting both fields here means the first page does not hinge on whether Set calls the
    // handler.
    currentTabSelectedIndex = static_cast<int32_t>(chosen);
    currentType_ = static_cast<ActivityFundType>(chosen);
    if (m_data)
        BuildList(currentType_, true);
}

void ActivityFundView::ClickTabToggleHandler(Engine::UIToggle* toggle) {
    // Both toggles report to this handler, so the one going off is ignored and a tab change acts
    // once.
    if (!toggle || !toggle->value())
        return;
    if (hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    hasChosenDefaultTab = true;
    for (size_t k = 0; k < tabs.size(); ++k)
        if (tabs[k].get() == toggle && static_cast<int32_t>(k) != currentTabSelectedIndex) {
            currentTabSelectedIndex = static_cast<int32_t>(k);
            currentType_ = static_cast<ActivityFundType>(k);
            BuildList(currentType_, true);
        }
}

void ActivityFundView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    // The base call comes first because BuildList reads m_data, not the argument.
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    Show(btnBuy, data->value() == 0);
    Show(lbBought, data->value() != 0);
    BuildList(currentType_, isResetPosition);
    // The buyer count digit by digit, the last digit first; "0" past its digits.
    const uint32_t n = Model::At(data->everydonevalues(), 0);
    const std::string text = std::to_string(n);
    // For 1234 and five labels, k = 0 to 3 give 4, 3, 2 and 1, and k = 4 gives the padding 0.
    for (size_t k = 0; k < digits.size(); ++k)
        if (digits[k])
            digits[k]->text(k < text.size() ? std::string(1, text[text.size() - 1 - k]) : std::string("0"));
    if (const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance()) {
        Show(red1, proxy->CanShowReminder(ActivityFundType::EveryOne, *data));
        Show(red0, proxy->CanShowReminder(ActivityFundType::OpenServer, *data));
    }
    // Totals over the level rows, counting just the first source of each reward. Amounts 100, 200
    // and 300 with flags 1, 0 and 0 give claimed 100 and open 500.
    uint64_t claimed = 0, open = 0;
    for (int i = 0; i < data->values_size(); ++i) {
        // The lists can differ in length; without this check rewards(i) or source(0) could be read
        // past its end.
        if (i >= data->rewards_size() || data->rewards(i).source_size() == 0)
            continue;
        (Model::At(data->rewardgot(), i) == 1 ? claimed : open) += data->rewards(i).source(0).sourcenum();
    }
    if (lbClaimed)
        lbClaimed->text(Language::GetLanguageById(137000151, claimed));
    if (lbUnclaimed)
        lbUnclaimed->text(Language::GetLanguageById(137000152, open));
}

void ActivityFundView::BuildList(ActivityFundType type, bool isResetPosition) {
    if (!m_data || !m_grid || !m_template)
        return;
    const bool everyOne = type == ActivityFundType::EveryOne;
    // tempType is empty before the first build and so differs from any type. A tab change drops
    // the position too, as it belonged to the other tab's list.
    if (tempType != type)
        m_listPosition.reset();
    tempType = type;
    auto* panel = m_scrollView ? m_scrollView->gameObject()->GetComponent<Engine::UIPanel>() : nullptr;
    // A position still held here means this tab was built before. It is read anew, before the old
    // rows go, because the player may have scrolled since the last build.
    if (m_listPosition && m_scrollView)
        m_listPosition = {m_scrollView->gameObject()->localPosition(),
                          panel ? panel->clipOffset() : Engine::Vector2{}};
    Show(fundPart, !everyOne);
    Show(lbEveryOne, everyOne);
    Show(lbReward, everyOne);
    UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
    const int n = everyOne ? m_data->gettimes_size() : m_data->values_size();
    std::vector<Model::ClientData> open, claimed;
    for (int i = 0; i < n; ++i) {
        Model::ClientData row(*m_data, i);
        // Entry 0 of everydonevalues is the buyer count, so the flag of row i sits at i + 1: row 0
        // reads entry 1.
        const uint32_t flag = everyOne ? Model::At(m_data->everydonevalues(), i + 1) : row.rewardGot;
        (flag == 1 ? claimed : open).push_back(std::move(row));
    }
    // Unclaimed rows go up by need and claimed ones follow in data order: levels 30, 10 and 20
    // with 10 claimed come out as 20, 30, 10. getTime breaks ties among EveryOne rows; otherwise
    // equal rows keep their data order.
    std::stable_sort(open.begin(), open.end(),
                     [everyOne](const Model::ClientData& a, const Model::ClientData& b) {
                         if (a.maxValue != b.maxValue)
                             return a.maxValue < b.maxValue;
                         return everyOne && a.getTime < b.getTime;
                     });
    open.insert(open.end(), claimed.begin(), claimed.end());
    m_template->SetActive(true);
    for (const Model::ClientData& row : open) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_template.get(), m_grid->gameObject());
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        if (auto* t = copy->GetComponent<ActivityFundTemplate>())
            t->SetData(row, type);
    }
    m_template->SetActive(false);
    m_grid->Reposition();
    if (!m_scrollView)
        return;
    if (isResetPosition) {
        // With no kept position, as after a tab change, the reset stands; otherwise the kept one
        // overrides it, so the reset must come first. Position and clip offset were saved as a
        // pair and go back as one.
        m_scrollView->ResetPosition();
        // A refresh of the same tab puts the list back where the player left it.
        if (m_listPosition) {
            m_scrollView->gameObject()->localPosition(m_listPosition->first);
            if (panel)
                panel->clipOffset(m_listPosition->second);
        }
    }
    m_listPosition = {m_scrollView->gameObject()->localPosition(),
                      panel ? panel->clipOffset() : Engine::Vector2{}};
}

// Rows cleared by BuildList may still hang under the grid while they are being destroyed; skipping
// them keeps the old list from mixing with the new one.
std::vector<ActivityFundTemplate*> ActivityFundView::Rows() const {
    std::vector<ActivityFundTemplate*> rows;
    if (m_grid)
        for (const auto& child : m_grid->gameObject()->children())
            if (auto* t = child->GetComponent<ActivityFundTemplate>(); t && !child->destroying())
                rows.push_back(t);
    return rows;
}

void ActivityFundView::ClickBuy() {
    const uint32_t price = Game::GameData::GetGameData().rebateDiamonds;
    if (!UI::GameUtil::BaseResIsEnough(Game::EBaseResType::Diamond, price)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoDiamonds));
        return;
    }
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordConfirm),
                                [] {
                                    // The callback captures nothing and looks the controller up on
                                    // confirming, so it does not need the page to be still there.
                                    if (auto* controller = Controller::ActivityController::Instance())
                                        controller->RequestBuyRebate();
                                },
                                {});
}

void ActivityFundView::ClickCharge() {
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::Quiet);
}

}  // namespace Zel::Activity::View
