/*
 * Shows recommended line-ups for one country at a time. Awake finds the parts and Start prepares
 * the toggles, clones the first rows and selects the first toggle. A toggle turned on is mapped by
 * its position to a country number, and FormationInfo then reuses, adds or hides rows to match
 * that country's line-ups. Each row rebuilds its hero icons from its line-up, and a click on an
 * icon leads to the hero's illustration. Closing takes two steps, an animation and then the
 * "RealClose" message.
 */
#include "heroscreens/view/RecommendHeroView.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EGameResType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/TuiJianData.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
// The window is not closed here: the animation is given the message name "RealClose", which Awake
// registers, and RealClose then asks UIMgr to close the prefab. The two names must stay the same.
void Close(Engine::Component* view, Engine::SceneObject* core, UI::UIUtil::EViewAniType kind) {
    UI::UIUtil::PlayCloseViewAni(core, view->gameObject(), "RealClose", kind);
}
}  // namespace

// --- a line-up

void RecommendHeroTemplate::Bind() {
    // Both Awake and SetInfo call this, so the parts are found whichever runs first, and the
    // lookups are done once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    formationTitle = b.TryGet<Engine::UILabel>("formationTitle");
    formationDesc = b.TryGet<Engine::UILabel>("formationDesc");
    grid = b.TryGet<Engine::UIGrid>("grid");
}

void RecommendHeroTemplate::SetInfo(const Model::TuiJianData& row) {
    Bind();
    SetText(formationTitle.get(), Language::GetLanguageById(row.arrayNameWordsID));
    SetText(formationDesc.get(), Language::GetLanguageById(row.arrayDesWordsID));
    Engine::UIGrid* g = grid.get();
    if (!g)
        return;
    // The icons are rebuilt on each call, so those of the previous line-up have to go first or the
    // two would be mixed in the grid.
    UI::TransformUtil::ClearChildren(g->gameObject(), true);
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    for (uint32_t id : row.heroArr) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(g->gameObject());
        // No icon for one hero ends the loop, but the icons made so far are still laid out below.
        if (!icon)
            break;
        icon->isShowName = true;
        icon->isEnabledCollider = true;
        // The icon keeps a Ref to the row instead of a bare `this` and checks it at the click, so
        // a click after the row is gone does nothing.
        icon->onClickAction1 = [ref = Engine::Ref<RecommendHeroTemplate>(this)](UI::GameResBigView* v) {
            if (RecommendHeroTemplate* t = ref.get())
                t->ClickHeroHandler(v);
        };
        icon->GameResData({Game::EGameResType::HERO, id, 1});
        if (Engine::UILabel* name = icon->nameLabel.get())
            name->fontSize(24);
        // Without a HeroProxy no hero counts as owned and all icons are grey.
        if (heroes && heroes->IsAlreadyHaveHero(id))
            icon->SetNormal();
        else
            icon->SetGray();
    }
    g->Reposition();
}

// A cleared icon can still be among the grid's children while its destruction is pending, so
// children marked as destroying are left out.
std::vector<UI::GameResBigView*> RecommendHeroTemplate::Icons() const {
    std::vector<UI::GameResBigView*> out;
    if (Engine::UIGrid* g = grid.get())
        for (const auto& child : g->gameObject()->children())
            if (auto* icon = child->GetComponent<UI::GameResBigView>(); icon && !child->destroying())
                out.push_back(icon);
    return out;
}

void RecommendHeroTemplate::ClickHeroHandler(UI::GameResBigView* icon) {
    // An id without hero data has no illustration to open, so the click is dropped.
    if (!icon || !Model::HeroData::GetHeroData(icon->GameResData().subId))
        return;
    HeroScreenLinks::OpenIllustration(icon->GameResData().subId);
}

// --- the line-ups

void RecommendHeroView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    scrollView = b.TryGet<Engine::UIScrollView>("core/scrollView");
    grid = b.TryGet<Engine::UIGrid>("core/scrollView/grid");
    rowTemplate = root->Find("core/template");
    for (int i = 0; i < Countries; ++i) {
        const std::string at = "core/toggles/toggle" + std::to_string(i);
        // A toggle or label that is not found is still pushed as an empty reference. Both lists
        // thus keep Countries entries, and index i keeps meaning country i + 1.
        toggleList.push_back(b.TryGet<Engine::UIToggle>(at));
        toggleLableList.push_back(b.TryGet<Engine::UILabel>(at + "/label"));
    }
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void RecommendHeroView::Start() {
    SetText(title.get(), Language::GetLanguageById(WordTitle));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (int i = 0; i < Countries; ++i) {
        // Country numbers start at 1 while the lists start at 0: toggle 0 gets the name of country
        // 1, toggle 3 that of country 4.
        SetText(toggleLableList[i].get(), UI::GameUtil::GetCountryName(static_cast<uint32_t>(i + 1)));
        if (Engine::UIToggle* t = toggleList[i].get()) {
            t->group = group;
            // The listener captures `this` and is registered under it, which lets OnDestroy remove
            // it; toggles must not keep calling a view that is gone.
            t->onChange.Add(this, [this](Engine::UIToggle* changed) { ClickToggleHandler(changed); });
        }
    }
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    for (size_t i = 0; i < FirstTemplates; ++i) AddTemplate();
    ResetLayout();
    // Hidden only after the first rows are cloned. Later clones are made from the inactive
    // template, which is why AddTemplate activates each copy itself.
    if (rowTemplate)
        rowTemplate->SetActive(false);
    // Comes last, since the listener and the first rows must be in place before this toggle
    // reports its change and country 1 is filled in.
    if (Engine::UIToggle* first = toggleList.empty() ? nullptr : toggleList[0].get())
        first->Set(true, true);
}

void RecommendHeroView::OnDestroy() {
    for (const auto& t : toggleList)
        if (Engine::UIToggle* toggle = t.get())
            toggle->onChange.Remove(this);
}

RecommendHeroTemplate* RecommendHeroView::AddTemplate() {
    Engine::UIGrid* g = grid.get();
    if (!g || !rowTemplate)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(rowTemplate.get(), g->gameObject());
    copy->SetActive(true);
    auto* row = copy->GetComponent<RecommendHeroTemplate>();
    // The layout may already carry the component on the template; only a copy without it gets a
    // new one.
    if (!row)
        row = copy->AddComponent<RecommendHeroTemplate>();
    templateList.emplace_back(row);
    return row;
}

void RecommendHeroView::ResetLayout() {
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* s = scrollView.get())
        s->ResetPosition();
}

void RecommendHeroView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // Switching countries also reports the toggle that goes off; only the one now on may choose
    // the line-ups.
    if (!toggle || !toggle->value())
        return;
    auto it =
        std::find_if(toggleList.begin(), toggleList.end(), [&](const auto& t) { return t.get() == toggle; });
    // The third toggle has index 2 and gives country 3. A toggle that is not in the list gives 0.
    const uint32_t country = it == toggleList.end() ? 0 : static_cast<uint32_t>(it - toggleList.begin()) + 1;
    FormationInfo(country);
}

void RecommendHeroView::FormationInfo(uint32_t country) {
    // Kept in a local for the whole method, because `found` and `rows` point into it.
    const auto all = Model::TuiJianData::CountryDataDic();
    auto found = all.find(static_cast<Model::ECountry>(country));
    if (found == all.end() || found->second.empty())
        return;  // the line-ups shown stay
    const auto& rows = found->second;
    // Rows are added but not removed. With 3 rows and 5 line-ups two are cloned; a later country
    // with 2 line-ups hides the last three. If a clone fails, the method returns before the
    // visibility or content of the existing rows changes.
    while (templateList.size() < rows.size())
        if (!AddTemplate())
            return;
    for (size_t i = 0; i < templateList.size(); ++i)
        if (RecommendHeroTemplate* t = templateList[i].get())
            t->gameObject()->SetActive(i < rows.size());
    ResetLayout();
    for (size_t i = 0; i < rows.size(); ++i)
        if (RecommendHeroTemplate* t = templateList[i].get(); t && rows[i])
            t->SetInfo(*rows[i]);
}

std::vector<RecommendHeroTemplate*> RecommendHeroView::ShownTemplates() const {
    std::vector<RecommendHeroTemplate*> out;
    for (const auto& t : templateList)
        if (RecommendHeroTemplate* row = t.get(); row && row->gameObject()->activeSelf())
            out.push_back(row);
    return out;
}

void RecommendHeroView::CloseHandler() {
    Close(this, core.get(), UI::UIUtil::EViewAniType::FullScreenView);
}

void RecommendHeroView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
