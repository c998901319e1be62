/*
 * Shows a tab per camp and rebuilds a grid of preview items when a tab is switched on. Awake
 * collects the tabs and hooks their change events to ClickToggleHandler, which turns the tab index
 * into a camp number for CreateList. Closing takes two steps: ClickCloseHandler starts the closing
 * animation and hands it the message name "RealClose", registered in Awake, and RealClose then
 * closes the view.
 */
#include "modes/ghost/GhostHeroPreviewView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostHeroPreviewItemView.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostHeroPreviewView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickCloseHandler", [this](const M&) { ClickCloseHandler(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    gridHero = b.Object("core/list/grid");
    tempItem = b.Object("core/itemTemplate");
    scrollViewHero = b.TryGet<Engine::UIScrollView>("core/list");
    labelTitle = b.TryGet<Engine::UILabel>("core/title");
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(labelTitle, Language::GetLanguageById(WordTitle));
    Show(tempItem, false);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    if (Engine::SceneObject* tabs = b.root()->Find("core/tabs"))
        for (const auto& child : tabs->children())
            if (auto* toggle = child->GetComponent<Engine::UIToggle>()) {
                toggles.emplace_back(toggle);
                Engine::SceneObject* caption = child->Find("Label");
                // A tab without a caption still adds an empty entry, so toggles and labelNames
                // stay the same length and index i means the same tab in both.
                labelNames.emplace_back(caption ? caption->GetComponent<Engine::UILabel>() : nullptr);
            }
    for (size_t i = 0; i < toggles.size(); ++i) {
        Engine::UIToggle* toggle = toggles[i].get();
        toggle->group = group + 1;  // 0 is no group
        // The captions have consecutive word ids: the third tab (i = 2) reads 100100501 + 2 =
        // 100100503.
        Text(labelNames[i], Language::GetLanguageById(WordFirstCamp + static_cast<uint32_t>(i)));
        toggle->onChange.Add(this, [self = Engine::Ref<GhostHeroPreviewView>(this), i](Engine::UIToggle*) {
            if (GhostHeroPreviewView* view = self.get())
                view->ClickToggleHandler(static_cast<int32_t>(i));
        });
        // The handler is attached before this assignment, so a change it raises for the first tab
        // can already build that tab's list.
        toggle->value(i == 0);
    }
}

void GhostHeroPreviewView::ClickToggleHandler(int32_t tab) {
    if (tab < 0 || static_cast<size_t>(tab) >= toggles.size())
        return;
    Engine::UIToggle* toggle = toggles[static_cast<size_t>(tab)].get();
    // A change to off is ignored, so only the tab that is now on builds a list. Tabs count from 0
    // and camps from 1: tab 2 lists camp 3.
    if (toggle && toggle->value())
        CreateList(static_cast<uint32_t>(tab) + 1);
}

void GhostHeroPreviewView::CreateList(uint32_t camp) {
    m_camp = camp;
    // The old items go before the lookup, so a camp without a list leaves an empty grid, not the
    // items of the previous camp.
    UI::TransformUtil::ClearChildren(gridHero.get(), true);
    Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    const auto* list = proxy ? proxy->GetItemListByCountry(camp) : nullptr;
    Engine::SceneObject* templ = tempItem.get();
    Engine::SceneObject* parent = gridHero.get();
    if (list && templ && parent)
        for (const Game::GameResData& res : *list) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, parent);
            copy->localPosition(Engine::Vector3::zero());
            // The template was hidden in Awake, so its copies are switched on explicitly.
            copy->SetActive(true);
            if (auto* item = copy->GetComponent<GhostHeroPreviewItemView>())
                item->SetInfo(res);
        }
    if (parent)
        if (auto* grid = parent->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (Engine::UIScrollView* sc = scrollViewHero.get())
        sc->ResetPosition();
}

size_t GhostHeroPreviewView::RowCount() const {
    const Engine::SceneObject* g = gridHero.get();
    const auto* grid = g ? g->GetComponent<Engine::UIGrid>() : nullptr;
    return grid ? grid->GetChildList().size() : 0;
}

void GhostHeroPreviewView::ClickCloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostHeroPreviewView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
