/*
 * Fills a tab with one row object per title, combo skill and fate of a hero, cloned from hidden
 * layout templates. Setting a non-null hero destroys the rows of the last build, asks the rules
 * for the row order, clones a template for each entry and requests a layout pass by message name.
 * tempList holds the rows between builds so that the next one can remove them.
 */
#include "heroscreens/view/HeroViewLeague.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/TemplateView.h"
#include "heroscreens/view/TitleView.h"

namespace Zel::Hero::View {

using Rules = Model::HeroPanelRules;

void HeroViewLeague::Awake() {
    Bind();
    RegisterMessage("SetReposition", [this](const Engine::MessageArg&) { SetReposition(); });
    RegisterMessage("ResetPanel", [this](const Engine::MessageArg&) { ResetPanel(); });
}

void HeroViewLeague::Bind() {
    // A hero can be set before Awake runs, so both paths call Bind and the flag limits the lookups
    // to one run.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    root = b.TryGet<Engine::UIPanel>("root");
    parent = r->Find("root/parent");
    table = b.TryGet<Engine::UITable>("root/parent");
    combTemplate = b.TryGet<CombSkillView>("templates/combTemplate");
    fateTemplate = b.TryGet<FateView>("templates/fateTemplate");
    titleTemplate = b.TryGet<TitleView>("templates/titleTemplate");
    for (TemplateView* t :
         {static_cast<TemplateView*>(combTemplate.get()), static_cast<TemplateView*>(fateTemplate.get()),
          static_cast<TemplateView*>(titleTemplate.get())})
        if (t)
            t->gameObject()->SetActive(false);
}

Engine::SceneObject* HeroViewLeague::CreateTemplate(const Engine::SceneObject* original,
                                                    Engine::SceneObject* parent) {
    return TemplateView::CreateTemplate(original, parent);
}

void HeroViewLeague::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (_heroInfo)
        SetFateAndCombosInfo();
}

void HeroViewLeague::SetFateAndCombosInfo() {
    Bind();
    // Old rows go at once because "root/parent" is also the table: rows left there would be laid
    // out among the new ones.
    for (const auto& row : tempList)
        if (TemplateView* v = row.get())
            Engine::SceneObject::DestroyImmediate(v->gameObject());
    tempList.clear();
    if (!_heroInfo || !_heroInfo->data || !parent)
        return;
    for (const Rules::League& row :
         Rules::LeagueRows(_heroInfo->data->combosSkillIDArr, _heroInfo->data->fateIDArr)) {
        // The casts give the three branches one common pointer type, which a conditional
        // expression needs.
        TemplateView* model =
            row.kind == Rules::LeagueRow::Title   ? static_cast<TemplateView*>(titleTemplate.get())
            : row.kind == Rules::LeagueRow::Combo ? static_cast<TemplateView*>(combTemplate.get())
                                                  : static_cast<TemplateView*>(fateTemplate.get());
        if (!model) {
            GameBase::MDebug::LogWarning("fates and combos tab: a row template is missing from the layout");
            continue;
        }
        Engine::SceneObject* copy = CreateTemplate(model->gameObject(), parent.get());
        auto* view = copy ? copy->GetComponent<TemplateView>() : nullptr;
        if (!view)
            continue;
        // A combo row is given no hero; fate rows and titles get the shown one.
        view->SetInfo(row.id, row.kind == Rules::LeagueRow::Combo ? nullptr : _heroInfo);
        tempList.emplace_back(view);
    }
    // Names the message registered in Awake; the layout then runs once for the whole list, after
    // the last row is in.
    Invoke("SetReposition", 0);
}

void HeroViewLeague::SetReposition() {
    if (Engine::UITable* t = table.get()) {
        t->Reposition();
        t->gameObject()->localPosition({TableX, TableY, 0});
    }
}

void HeroViewLeague::ResetPanel() {
    if (Engine::UIPanel* p = root.get()) {
        p->gameObject()->localPosition({RootX, RootY, 0});
        // Scrolling shifts the panel and its clip window together, so both are reset; resetting
        // one alone would leave the view offset from the rows.
        p->clipOffset({0, 0});
    }
}

}  // namespace Zel::Hero::View
