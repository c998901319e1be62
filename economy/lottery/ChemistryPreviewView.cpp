/*
 * Lists the fates of one hero, or of all heroes in the current line-up, as rows cloned from hidden
 * templates. Setting a hero leads through Refresh to AddRows and Layout; ShowAllFate gathers the
 * heroes first, then adds a name and the fate rows for each. AddRows only appends, and Layout runs
 * once after the last row. A row that is clicked calls back into ClickChemistryDetailButton, which
 * opens the window for the fate's first partner.
 */
#include "economy/lottery/ChemistryPreviewView.h"

#include <algorithm>
#include <string>

#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "economy/lottery/ChemistryDetailNewView.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "ui/UIMgr.h"

namespace Zel::Lottery::View {

void ChemistryPreviewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    chemistryDetailsGrid = b.TryGet<Engine::UITable>("scrollView/table");
    chemistryDetailButtonPrefab = gameObject()->Find("chemistryDetailButtonPrefab");
    heroNamePrefab = gameObject()->Find("heroNamePrefab");
    // The templates must not appear as rows themselves. Their clones start hidden for the same
    // reason and are switched on one by one.
    for (auto* t : {chemistryDetailButtonPrefab.get(), heroNamePrefab.get()})
        if (t)
            t->SetActive(false);
}

void ChemistryPreviewView::HeroInfo(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    Refresh();
}

// Orders active fates before inactive ones for the hero in _fateHeroInfo. An id without a table
// row counts as inactive.
int ChemistryPreviewView::fateSort(uint32_t a, uint32_t b) const {
    auto fa = Hero::Model::FateData::GetFateData(a), fb = Hero::Model::FateData::GetFateData(b);
    const bool aOn = fa && Hero::Model::HeroUtil::CheckActivateFate(fa.get(), _fateHeroInfo);
    const bool bOn = fb && Hero::Model::HeroUtil::CheckActivateFate(fb.get(), _fateHeroInfo);
    if (aOn && !bOn)
        return -1;
    if (bOn && !aOn)
        return 1;
    // Two fates in the same state compare equal, also when both are active; otherwise each would
    // claim to come before the other and the ordering would be inconsistent.
    return 0;
}

void ChemistryPreviewView::AddRows(const std::shared_ptr<Hero::Model::HeroInfo>& hero) {
    Bind();
    if (!hero || !hero->data || !chemistryDetailsGrid || !chemistryDetailButtonPrefab)
        return;
    // Must be set before the sort, because fateSort reads it. It is a plain pointer that does not
    // keep the hero alive; here the caller's shared pointer does.
    _fateHeroInfo = hero.get();
    // A copy is sorted, so the id order in the hero's shared table data stays untouched.
    std::vector<uint32_t> ids = hero->data->fateIDArr;
    // Turns the -1, 0, 1 result into a less-than test. With fate 5 inactive and fate 7 active,
    // fateSort(7, 5) is -1, so 7 comes first.
    Engine::SafeSort(ids, [this](uint32_t a, uint32_t b) { return fateSort(a, b) < 0; });
    for (uint32_t id : ids) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(chemistryDetailButtonPrefab.get(),
                                                                  chemistryDetailsGrid->gameObject());
        o->name("fate" + std::to_string(id));
        o->SetActive(true);
        if (auto* row = o->GetComponent<ChemistryDetailNewView>()) {
            // As hero is not null here, the row checks the activation itself and the final
            // argument has no effect.
            row->SetData(Hero::Model::FateData::GetFateData(id), hero.get(), true);
            m_rows.emplace_back(row);
        }
    }
}

void ChemistryPreviewView::Layout() {
    if (chemistryDetailButtonPrefab)
        chemistryDetailButtonPrefab->SetActive(false);
    if (chemistryDetailsGrid)
        chemistryDetailsGrid->Reposition();
    // The scroll position is reset after the rows are placed, so that it acts on the finished
    // layout.
    if (scrollView)
        scrollView->ResetPosition();
}

void ChemistryPreviewView::Refresh() {
    // Rows are appended: a page that sets its hero again lists the fates again.
    AddRows(_heroInfo);
    Layout();
}

void ChemistryPreviewView::ShowAllFate() {
    const Hero::Model::HeroProxy* owned = Hero::Model::HeroProxy::instance;
    // Turns line-up ids into heroes, keeping their order. Id 0 and ids the proxy has no hero for
    // are dropped; a missing list or proxy gives an empty result.
    auto heroes = [owned](const std::vector<uint32_t>* ids) {
        std::vector<std::shared_ptr<Hero::Model::HeroInfo>> list;
        if (owned && ids)
            for (uint32_t id : *ids)
                if (id != 0)
                    if (auto hero = owned->GetHeroByDataID(id))
                        list.push_back(std::move(hero));
        return list;
    };
    Map::Controller::ArrangeHeroController* sortie = Map::Controller::ArrangeHeroController::instance;
    Map::Controller::ArrangeSupportHeroController* support =
        Map::Controller::ArrangeSupportHeroController::instance;
    // Either controller may be absent, and its part of the line-up is then empty.
    ShowAllFate(heroes(sortie ? sortie->GetTempSortieHeroIDList() : nullptr),
                heroes(support ? support->GetTempSupportHeroIDList() : nullptr));
}

void ChemistryPreviewView::ShowAllFate(const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>& sortie,
                                       const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>& support) {
    Bind();
    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> heroes;
    for (const auto& h : sortie)
        if (h)
            heroes.push_back(h);
    // A support hero is added only if its template is not listed yet, so no fates are shown twice
    // on its account. Sortie templates 11, 12 with support 12, 13, 13 give 11, 12, 13.
    for (const auto& h : support)
        if (h && std::none_of(heroes.begin(), heroes.end(),
                              [&h](const auto& x) { return x->TemplateId() == h->TemplateId(); }))
            heroes.push_back(h);
    for (const auto& hero : heroes) {
        // The name is added before the hero's rows so that it stands ahead of them in the table. A
        // hero without data gets neither a name nor rows.
        if (heroNamePrefab && chemistryDetailsGrid && hero->data) {
            Engine::SceneObject* name =
                Engine::SceneObject::Instantiate(heroNamePrefab.get(), chemistryDetailsGrid->gameObject());
            name->SetActive(true);
            if (auto* label = name->GetComponentInChildren<Engine::UILabel>(true))
                label->text(hero->data->NameWithColor());
        }
        AddRows(hero);
    }
    Layout();
}

void ChemistryPreviewView::ClickChemistryDetailButton(const Hero::Model::FateData* fate) {
    // The check for an empty list protects front() below, which is undefined on an empty vector.
    if (!fate || fate->fateType == Hero::Model::EFateType::EquipNewAwake || fate->fateHeroEquipArr.empty())
        return;
    // Besides HeroFate, every type that passed the test above is treated as equipment.
    const auto type = fate->fateType == Hero::Model::EFateType::HeroFate ? Game::EGameResType::HERO
                                                                         : Game::EGameResType::EQUIP;
    // Only the first partner is looked up, even when the fate lists several; the count of 0 is
    // just a filler for an item that is asked about, not granted.
    const Game::GameResData res(type, fate->fateHeroEquipArr.front(), 0);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using AccessWay::View::AccessWayView;
    // Without a UI manager, or when the window does not open, the click has no effect.
    if (auto* view = ui ? ui->Open<AccessWayView>(AccessWayView::PrefabPath) : nullptr) {
        view->SetData(res, AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType));
        view->title(GameBase::Language::Language::GetLanguageById(136000001));
    }
}

}  // namespace Zel::Lottery::View
