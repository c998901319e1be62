/*
 * Builds a scrollable catalogue of equipment buttons once and afterwards filters it by showing and
 * hiding them. Awake binds the tabs, collects the rows and clones one button per row, marking the
 * owned ones. A toggle message runs through its handler and SwitchOn to SwitchTo, which sets the
 * buttons' active state and lays the grid out again. Clicking a button opens the illustration view
 * for its row, and closing runs an animation that ends in RealClose.
 */
#include "items/recycle/RecruitPreviewEquipNewView.h"

#include <algorithm>
#include <string>

#include "engine/SafeSort.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/equip/EquipNewUtil.h"
#include "items/recycle/EquipNewButtonView.h"
#include "items/recycle/EquipNewIllustrationView.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recycle::View {

using Hero::Model::EquipNewData;

// Collects the rows through one filter, add, and sorts at the end, so the gathering order does not
// decide the final order where the comparison tells two rows apart.
std::vector<std::shared_ptr<const EquipNewData>> RecruitPreviewEquipNewView::CatalogueRows() {
    std::vector<std::shared_ptr<const EquipNewData>> rows;
    auto add = [&rows](const std::shared_ptr<const EquipNewData>& row) {
        // Rows are compared by pointer, so a repeat is caught when the table hands out the same
        // object again, as for a piece listed by two suits.
        if (row && row->isOpen != 0 && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    };
    for (const auto& [id, row] : EquipNewData::GetEquipNewDataDic())
        if (row && row->IsTreasure())
            add(row);
    const auto& suits = Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic();
    for (auto it = suits.rbegin(); it != suits.rend(); ++it)
        if (it->second)
            for (uint32_t piece : it->second->suitArr) add(EquipNewData::GetEquipNewData(piece));
    // A negative comparison result puts a before b. Both can be dereferenced because add lets no
    // null row in.
    Engine::SafeSort(rows, [](const auto& a, const auto& b) {
        return Hero::Model::EquipNewUtil::CompareEquipNewData(*a, *b) < 0;
    });
    return rows;
}

namespace {
using Catalogue = RecruitPreviewEquipNewView;
// The quality tabs in layout order: the handler its toggle is bound to and the caption it carries.
struct QualityTab {
    // Message name under which Awake registers the tab's handler.
    const char* handler;
    // This and the label are member pointers, so the constant table can name them before a view
    // exists. Awake applies them to its own object.
    void (Catalogue::*click)(Engine::UIToggle*);
    Engine::Ref<Engine::UILabel> Catalogue::*label;
};
// Entry i belongs to the node tab i and to TabQualities[i], so all three must be reordered
// together. Entry 4, for example, is DarkGold with node tab4 and quality 9. The size comes from
// TabQualities: a surplus entry here does not compile, while a missing one would be filled with
// null pointers.
constexpr QualityTab kQualityTabs[std::size(Catalogue::TabQualities)] = {
    {"ClickToggleAllHandler", &Catalogue::ClickToggleAllHandler, &Catalogue::labelAll},
    {"ClickToggleOrangeHandler", &Catalogue::ClickToggleOrangeHandler, &Catalogue::labelOrange},
    {"ClickTogglePurpleHandler", &Catalogue::ClickTogglePurpleHandler, &Catalogue::labelPurple},
    {"ClickToggleBlueHandler", &Catalogue::ClickToggleBlueHandler, &Catalogue::labelBlue},
    {"ClickToggleDarkGoldHandler", &Catalogue::ClickToggleDarkGoldHandler, &Catalogue::labelDarkGold},
    {"ClickToggleRedHandler", &Catalogue::ClickToggleRedHandler, &Catalogue::lableRed},
    {"ClickToggleGoldenHandler", &Catalogue::ClickToggleGoldenHandler, &Catalogue::labelGolden},
    {"ClickTogglePinkHandler", &Catalogue::ClickTogglePinkHandler, &Catalogue::labelPink},
};
}  // namespace

// Finds the widgets, wires the messages and builds every button. Later tab changes work on these
// buttons and create no new ones.
void RecruitPreviewEquipNewView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    equipNewButtonView = gameObject()->Find("core/equipNewButtonView");
    gridHeroButtons = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    scrollviewHeroButtons = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    for (size_t i = 0; i < std::size(kQualityTabs); ++i) {
        const QualityTab& tab = kQualityTabs[i];
        const std::string path = "core/tabs/tab" + std::to_string(i);
        toggleList.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        // Writes to whichever label member the table names for this tab, so that one loop serves
        // all of them.
        this->*tab.label = parts.TryGet<Engine::UILabel>(path + "/Label");
        if (Engine::UILabel* label = (this->*tab.label).get())
            label->text(Hero::Model::EquipNewUtil::GetEquipNewQuality(TabQualities[i]));
        // The handler pointer is copied into the lambda. The toggle is read from
        // UIToggle::current() when the message arrives, because the message argument is not used.
        RegisterMessage(tab.handler, [this, click = tab.click](const Engine::MessageArg&) {
            (this->*click)(Engine::UIToggle::current());
        });
    }
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    _equipNewDataList = CatalogueRows();
    const auto* equips = Hero::Model::EquipNewProxy::instance;
    // Without the equipment proxy the list is empty: the catalogue is still built, with no piece
    // marked as owned.
    const std::vector<uint32_t> owned = equips ? equips->EquipsNewIdList() : std::vector<uint32_t>{};
    Engine::SceneObject* grid = gridHeroButtons ? gridHeroButtons->gameObject() : nullptr;
    if (equipNewButtonView && grid)
        for (const auto& row : _equipNewDataList) {
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(equipNewButtonView.get(), grid);
            // Each clone is switched on explicitly, so it shows even if the template was inactive
            // in the layout.
            o->SetActive(true);
            auto* button = o->GetComponent<EquipNewButtonView>();
            if (!button)
                continue;
            // The flag is true when the row's newEquipID is among the ids the player owns. It is
            // worked out once here and does not follow later changes.
            button->SetInfo(row, std::find(owned.begin(), owned.end(), row->newEquipID) != owned.end());
            _equipNewButtonViewList.emplace_back(button);
        }
    // The template only serves as the pattern for the clones, so it is hidden once the last copy
    // has been made.
    if (equipNewButtonView)
        equipNewButtonView->SetActive(false);
}

void RecruitPreviewEquipNewView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

// Ignores a toggle that is off, so a message from the tab being left cannot replace the filter of
// the tab being entered.
void RecruitPreviewEquipNewView::SwitchOn(Engine::UIToggle* toggle, uint32_t quality) {
    if (toggle && toggle->value())
        SwitchTo(quality);
}

// The number passed by each of these handlers must equal its tab's entry in TabQualities, from
// which Awake takes the caption. Changing only one of them would make caption and filter disagree.
void RecruitPreviewEquipNewView::ClickToggleAllHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 0);
}
void RecruitPreviewEquipNewView::ClickToggleOrangeHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 5);
}
void RecruitPreviewEquipNewView::ClickTogglePurpleHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 4);
}
void RecruitPreviewEquipNewView::ClickToggleBlueHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 3);
}
void RecruitPreviewEquipNewView::ClickToggleDarkGoldHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 9);
}
void RecruitPreviewEquipNewView::ClickToggleRedHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 7);
}
void RecruitPreviewEquipNewView::ClickToggleGoldenHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 6);
}
void RecruitPreviewEquipNewView::ClickTogglePinkHandler(Engine::UIToggle* toggle) {
    SwitchOn(toggle, 8);
}

// Shows the buttons of one quality, or all of them for 0. With 7, only buttons whose row has
// quality 7 stay active; a button without a row is visible only under 0.
void RecruitPreviewEquipNewView::SwitchTo(uint32_t quality) {
    // The first switch counts as the default tab being chosen and stays silent. Each later one
    // plays the sound.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    for (auto& ref : _equipNewButtonViewList)
        if (EquipNewButtonView* button = ref.get())
            button->gameObject()->SetActive(
                quality == 0 || (button->EquipNewData() && button->EquipNewData()->quality == quality));
    // Laid out after the active states have changed, so the grid works with the new selection. The
    // scroll position is reset last because the list may now be shorter.
    if (gridHeroButtons)
        gridHeroButtons->Reposition();
    if (scrollviewHeroButtons)
        scrollviewHeroButtons->ResetPosition();
}

// Opens the illustration view and hands it the button's row. If there is no UI manager, or opening
// gives no view, the click has no effect.
void RecruitPreviewEquipNewView::ClickEquipNewHandler(EquipNewButtonView* button) {
    if (!button || !button->EquipNewData())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<EquipNewIllustrationView>(EquipNewIllustrationView::PrefabPath) : nullptr)
        view->EqiupNewData(button->EquipNewData());
}

// The animation is given the message name RealClose, which Awake registered, so the name must stay
// the same in both places. Without core there is nothing to animate and the view closes directly.
void RecruitPreviewEquipNewView::ClickClose() {
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

// Closes only if the manager's entry for this path is this very object, so a late message to an
// old instance cannot close a newer one.
void RecruitPreviewEquipNewView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Recycle::View
