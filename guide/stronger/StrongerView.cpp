/*
 * Runs the guide window, with a column of tabs and a scrolling list of rows for the chosen one.
 * Awake finds the layout parts; Start sets the texts, hides the templates and calls Init, which
 * builds the tabs and shows the first. A tab's object name carries its position, which
 * click_toggle turns back into a StrongerType for show_data. show_data then rebuilds the list from
 * StrongerData, one StrongerItemView per row.
 */
#include "guide/stronger/StrongerView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "guide/stronger/StrongerData.h"
#include "guide/stronger/StrongerItemView.h"
#include "heroscreens/view/RecommendHeroView.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Stronger::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::StrongerData;

void StrongerView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    titleLabel = parts.TryGet<Engine::UILabel>("core/titleLabel");
    tuijianBtn = self->Find("core/tuijianBtn");
    tuijianLabel = parts.TryGet<Engine::UILabel>("core/tuijianBtn/tuijianLabel");
    toggle_left = self->Find("core/toggle_left");
    template_toggle = self->Find("core/template_toggle");
    grid = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    template_ = self->Find("core/template");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void StrongerView::Start() {
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(WordTitle));
    if (tuijianLabel)
        tuijianLabel->text(Language::GetLanguageById(WordRecommend));
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The templates serve only as sources for copies. Each copy is switched on explicitly, so
    // hiding them here does not hide the tabs or rows.
    if (template_)
        template_->SetActive(false);
    if (template_toggle)
        template_toggle->SetActive(false);
    if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(tuijianBtn.get()))
        listener->onClick.Add(this, [this](Engine::SceneObject*) { click_tuijian(); });
    Init();
}

// Only the number of types is used, not their values, so the table's types must run from 1 without
// gaps for each tab to find its rows. Each call adds another set of tabs; Start makes the one
// call.
void StrongerView::Init() {
    const size_t tabs = StrongerData::GetTypeList().size();
    if (!template_toggle || !toggle_left) {
        MDebug::LogError("StrongerView: the layout has no tab template or tab parent");
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Fetched once, before the loop, so that all tabs share the same group number.
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    for (size_t i = 0; i < tabs; ++i) {
        Engine::SceneObject* tab = Engine::SceneObject::Instantiate(template_toggle.get(), toggle_left.get());
        tab->localScale({1, 1, 1});
        tab->SetActive(true);
        if (Engine::SceneObject* label = tab->Find("ani/label"))
            if (auto* text = label->GetComponent<Engine::UILabel>())
                text->text(Language::GetLanguageById(WordTabBase + static_cast<uint32_t>(i)));
        if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(tab))
            listener->onClick.Add(this, [this](Engine::SceneObject* clicked) { click_toggle(clicked); });
        // Tabs are stacked downwards by TAB_STEP: the third, with i = 2, sits at y = -120.
        tab->localPosition({0, -TAB_STEP * static_cast<float>(i), 0});
        // click_toggle parses this name, so it must stay a plain decimal index.
        tab->name(std::to_string(i));
        if (auto* toggle = tab->GetComponent<Engine::UIToggle>()) {
            toggle->group = group;
            toggle->value(i == 0);
        }
    }
    // Type 1 belongs to the tab at position 0, the one switched on above.
    show_data(1);
}

void StrongerView::click_toggle(Engine::SceneObject* tab) {
    if (!tab)
        return;
    // The tab at position i shows StrongerType i + 1.
    const std::string& name = tab->name();
    // Digits only and at most nine of them: the largest, 999999999, fits in uint32_t even after
    // adding 1, and std::stoul cannot throw on such a name.
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) {
        MDebug::LogError("StrongerView: a tab named \"" + name + "\" is not a tab number");
        return;
    }
    show_data(static_cast<uint32_t>(std::stoul(name)) + 1);
}

void StrongerView::show_data(uint32_t tab) {
    Engine::UIGrid* g = grid.get();
    if (!g)
        return;
    // The old rows go first, even when the new tab has none, so a tab without rows shows an empty
    // list.
    UI::TransformUtil::ClearChildren(g->gameObject(), true);
    if (template_)
        for (const StrongerData::Row& row : StrongerData::GetShownRows(tab)) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(template_.get(), g->gameObject());
            copy->name(std::to_string(row->id));
            copy->SetActive(true);
            copy->localScale({1, 1, 1});
            // The row component may already be on the template; it is added only when the copy
            // lacks it.
            auto* item = copy->GetComponent<StrongerItemView>();
            if (!item)
                item = copy->AddComponent<StrongerItemView>();
            item->SetData(row);
        }
    // Runs after all rows are in place; the scroll view then starts from the new layout.
    g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void StrongerView::click_tuijian() {
    // On the next layer: the guide stays open below the line-ups.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(Hero::View::RecommendHeroView::PrefabPath);
}

void StrongerView::CloseHandler() {
    // The closing animation is given the message name "RealClose", whose handler from Awake does
    // the actual closing.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void StrongerView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

// Children already marked for destruction are left out. The pointers are not owning, so use them
// at once rather than keeping them.
std::vector<Engine::SceneObject*> StrongerView::Tabs() const {
    std::vector<Engine::SceneObject*> out;
    if (toggle_left)
        for (const auto& child : toggle_left->children())
            if (!child->destroying())
                out.push_back(child.get());
    return out;
}

// The destroying check matters after a tab change, when cleared rows may still be among the grid's
// children.
std::vector<StrongerItemView*> StrongerView::Rows() const {
    std::vector<StrongerItemView*> out;
    if (grid)
        for (const auto& child : grid->gameObject()->children())
            if (auto* row = child->GetComponent<StrongerItemView>(); row && !child->destroying())
                out.push_back(row);
    return out;
}

}  // namespace Zel::Stronger::View
