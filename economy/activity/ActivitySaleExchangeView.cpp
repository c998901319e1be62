/*
 * Builds two exchange pages anew from the activity on each SetData with data. The list page makes
 * one template copy per values2 entry and carries its scroll place over from one call to the next.
 * The single page lays out the sources of the first values2 entry as a sum ending in "=", puts the
 * first reward beside it as the result, and its button requests the reward at index 0. Both switch
 * their template on just while copying it. Cleared children can still be attached while they are
 * being destroyed, so Rows and Inputs leave those out.
 */
#include "economy/activity/ActivitySaleExchangeView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityExchangeTemplate.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
// Both tables are indexed by the same k as the view's frame array, so their order and length must
// stay in step with it. The last two parts have names of their own but share the suffix "_tc", and
// so show the same sprite.
constexpr const char* FrameNames[6] = {"frame_tl", "frame_tr", "frame_bl",
                                       "frame_br", "frame_tc", "frame_tc2"};
constexpr const char* FrameSuffixes[6] = {"_tl", "_tr", "_bl", "_br", "_tc", "_tc"};

// Limit left of a stock: never below 0 when more was taken than the limit.
uint32_t Left(const Protocol::ClientItemLimit& limit) {
    // Comparing first avoids unsigned wrap-around: limit 5 with 7 taken gives 0, where the bare
    // subtraction would return 4294967294.
    return limit.limit() > limit.got() ? limit.limit() - limit.got() : 0;
}
}  // namespace

void ActivitySaleExchangeView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    for (size_t k = 0; k < frame.size(); ++k) frame[k] = b.TryGet<Engine::UISprite>(FrameNames[k]);
    lbName = b.TryGet<Engine::UILabel>("lbName");
    lbHave = b.TryGet<Engine::UILabel>("lbHave");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_template = gameObject()->Find("m_scrollView/m_template");
    if (m_template)
        m_template->SetActive(false);
}

// Ids without an item row are left out, while a known item the player does not hold is listed with
// 0. The pieces are joined with nothing between them, so any separator has to come from the
// WordHeld text itself.
std::string ActivitySaleExchangeView::HeldText(const std::vector<uint32_t>& itemIds) {
    std::string text;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    for (uint32_t id : itemIds) {
        const auto row = Item::Model::ItemData::GetItemData(id);
        if (!row)
            continue;
        const auto held = items ? items->GetItemInfo(id) : nullptr;
        text += Language::GetLanguageById(WordHeld, Language::GetLanguageById(row->nameUiWordsId),
                                          held ? held->GetItemCount() : 0u);
    }
    return text;
}

// The order matters here: the scroll place is read before the rows are rebuilt, put back after the
// grid is laid out, and saved again at the end. A null activity still reaches the base view but
// leaves this page's parts as they were.
void ActivitySaleExchangeView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    // The first mailid is used as the skin number. Without one the default applies, so the first
    // frame part gets "100000_tl".
    const std::string skin = std::to_string(data->mailid_size() > 0 ? data->mailid(0) : DefaultSkin);
    for (size_t k = 0; k < frame.size(); ++k)
        if (frame[k])
            frame[k]->spriteName(skin + FrameSuffixes[k]);
    if (lbName)
        lbName->text("");
    Engine::UIPanel* panel = m_scrollView ? m_scrollView->panel() : nullptr;
    // A refresh keeps the player's place in the list.
    if (!(m_position == Engine::Vector3::zero()) && m_scrollView) {
        // A zero m_position means nothing has been saved yet, so the first call skips this. Later
        // calls take the current place, which includes any scrolling since the last one.
        m_position = m_scrollView->gameObject()->position();
        if (panel)
            m_offset = panel->clipOffset();
    }
    if (m_grid && m_template) {
        UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
        // The template is on while it is copied, so that the copies do not start out hidden like
        // the template itself.
        m_template->SetActive(true);
        for (int i = 0; i < data->values2_size(); ++i) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(m_template.get(), m_grid->gameObject());
            copy->name("row" + std::to_string(i));
            copy->localPosition({0, 0, 0});
            copy->localScale({1, 1, 1});
            // The ClientData is a temporary that dies with this statement, so a row must copy
            // whatever it needs later.
            if (auto* row = copy->GetComponent<ActivityExchangeTemplate>())
                row->SetData(Model::ClientData(*data, i));
        }
        m_template->SetActive(false);
        // The grid is laid out once, after the last copy exists.
        m_grid->Reposition();
    }
    if (m_scrollView) {
        if (isResetPosition) {
            m_scrollView->ResetPosition();
            // On the first call the list stays at its start. On later calls the saved place
            // overrides the reset just made. Position and clip offset are restored as a pair,
            // because together they decide which rows are visible; changing one alone would shift
            // the window against the rows.
            if (!(m_position == Engine::Vector3::zero())) {
                m_scrollView->gameObject()->position(m_position);
                if (panel)
                    panel->clipOffset(m_offset);
            }
        }
        // Saved even when no reset was asked for, so the next call finds a place to keep.
        m_position = m_scrollView->gameObject()->position();
        if (panel)
            m_offset = panel->clipOffset();
    }
    if (lbHave)
        lbHave->text(HeldText({data->everyvalues().begin(), data->everyvalues().end()}));
}

// Reads the rows from the grid's children, so nothing has to be kept in step when SetData rebuilds
// them. The pointers are not owned and should not be held past the next SetData, which clears
// those rows.
std::vector<ActivityExchangeTemplate*> ActivitySaleExchangeView::Rows() const {
    std::vector<ActivityExchangeTemplate*> rows;
    if (m_grid)
        for (const auto& child : m_grid->gameObject()->children())
            if (auto* t = child->GetComponent<ActivityExchangeTemplate>(); t && !child->destroying())
                rows.push_back(t);
    return rows;
}

// --- the single exchange

void ActivitySingleExchangeView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("lbTitle");
    lbDesc = b.TryGet<Engine::UILabel>("lbDesc");
    lbStock = b.TryGet<Engine::UILabel>("lbStock");
    lbPlayer = b.TryGet<Engine::UILabel>("lbPlayer");
    lbButton = b.TryGet<Engine::UILabel>("btnExchange/label");
    gridInputs = b.TryGet<Engine::UIGrid>("gridInputs");
    m_inputTemplate = gameObject()->Find("m_inputTemplate");
    resultRoot = gameObject()->Find("resultRoot");
    if (m_inputTemplate)
        m_inputTemplate->SetActive(false);
    // This word does not depend on the activity, so it is set once here and not in SetData.
    if (lbButton)
        lbButton->text(Language::GetLanguageById(WordExchange));
    RegisterMessage("ClickExchange", [this](const Engine::MessageArg&) { ClickExchange(); });
}

// The fields read here are repeated ones of which the first entry counts. Where a text's entry is
// missing the label is emptied, so no text from an earlier activity stays behind.
void ActivitySingleExchangeView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    if (lbDesc)
        lbDesc->text(data->childdesc_l_size() > 0 ? Model::ActivityText(data->childdesc_l(0))
                                                  : std::string());
    if (lbTitle)
        lbTitle->text(Model::ActivityText(data->name_l()));
    if (lbStock)
        lbStock->text(data->globalitemlimit_size() > 0
                          ? Language::GetLanguageById(WordStock, Left(data->globalitemlimit(0)))
                          : std::string());
    // Shows the player's remaining exchanges and the limit: limit 10 with 4 taken passes 6 and 10
    // to the text. The stock label above gets just the remaining number.
    if (lbPlayer)
        lbPlayer->text(data->playeritemlimit_size() > 0
                           ? Language::GetLanguageById(WordPlayerStock, Left(data->playeritemlimit(0)),
                                                       data->playeritemlimit(0).limit())
                           : std::string());
    if (gridInputs && m_inputTemplate) {
        UI::TransformUtil::ClearChildren(gridInputs->gameObject(), true);
        // With no values2 entry n is 0, so the loop that reads values2(0) never runs and the grid
        // ends up empty.
        const int n = data->values2_size() > 0 ? data->values2(0).source_size() : 0;
        m_inputTemplate->SetActive(true);
        for (int k = 0; k < n; ++k) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(m_inputTemplate.get(), gridInputs->gameObject());
            copy->name("input" + std::to_string(k));
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(copy->Find("iconRoot"), true)) {
                icon->isShowCount = true;
                icon->isShowTip = true;
                icon->GameResData(
                    UI::GameResUtil::ConvertGameResDataFromClientSource(data->values2(0).source(k)));
            }
            // The last input gets the equals sign: three inputs carry "+", "+" and "=", and a
            // single input carries "=".
            if (Engine::SceneObject* sign = copy->Find("lbSign"))
                if (auto* label = sign->GetComponent<Engine::UILabel>())
                    label->text(k + 1 == n ? "=" : "+");
        }
        m_inputTemplate->SetActive(false);
        gridInputs->Reposition();
    }
    if (resultRoot) {
        // Clearing comes before the reward check, so an activity without a reward also removes the
        // old result icon.
        UI::TransformUtil::ClearChildren(resultRoot.get(), true);
        if (data->rewards_size() > 0 && data->rewards(0).source_size() > 0)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(resultRoot.get(), true)) {
                icon->isShowCount = true;
                icon->isShowTip = true;
                icon->GameResData(
                    UI::GameResUtil::ConvertGameResDataFromClientSource(data->rewards(0).source(0)));
            }
    }
}

// Lists the input copies in child order without passing ownership; the next SetData with data
// clears them.
std::vector<Engine::SceneObject*> ActivitySingleExchangeView::Inputs() const {
    std::vector<Engine::SceneObject*> inputs;
    if (gridInputs)
        for (const auto& child : gridInputs->gameObject()->children())
            if (child && !child->destroying())
                inputs.push_back(child.get());
    return inputs;
}

// m_data is empty until the view has been given an activity, and the click then does nothing.
void ActivitySingleExchangeView::ClickExchange() {
    if (!m_data)
        return;
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_data->id(), 0, "", 1);
}

}  // namespace Zel::Activity::View
