/*
 * Shows the support bonus tiers and one progress row per saved support hero. The saved formation
 * gives hero ids, SupportLevels turns them into levels, and CheerData picks from those the tier to
 * aim for, kept in _data. Both the rows and the tier texts depend on _data, so SetFormation has to
 * run before they are drawn. RegisterDelegates makes the first fill, and from then on
 * SetLevelHandler redraws either one row or everything.
 */
#include "campaign/map/SupportAssistantView.h"

#include <string>

#include "campaign/map/CheerData.h"
#include "campaign/map/FormationSeats.h"
#include "campaign/map/SupportAssistantTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using GameBase::Language::Language;
using Hero::Model::HeroProxy;
using Model::CheerData;

namespace {
// The list still belongs to the game proxy. It is fetched anew for each use and is null when there
// is no proxy, so callers must check it.
const std::vector<uint32_t>* Saved() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetSupportFormation() : nullptr;
}
}  // namespace

// Accepts null, so callers can pass the raw pointer of a label the layout may lack.
void SupportAssistantView::Text(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void SupportAssistantView::Awake() {
    const Engine::UIBinder parts(gameObject());
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbDesc = parts.TryGet<Engine::UILabel>("core/lbDesc");
    svHeroes = parts.TryGet<Engine::UIScrollView>("core/svHeroes");
    gdHeroes = parts.TryGet<Engine::UIGrid>("core/svHeroes/gdHeroes");
    templateHero = gameObject()->Find("core/templateHero");
    lbRequireLevel1 = parts.TryGet<Engine::UILabel>("core/tier1/lbRequireLevel1");
    lbEffect1 = parts.TryGet<Engine::UILabel>("core/tier1/lbEffect1");
    lbNoDetailHint1 = parts.TryGet<Engine::UILabel>("core/tier1/lbNoDetailHint1");
    lbRequireLevel2 = parts.TryGet<Engine::UILabel>("core/tier2/lbRequireLevel2");
    lbEffect2 = parts.TryGet<Engine::UILabel>("core/tier2/lbEffect2");
    lbNoDetailHint2 = parts.TryGet<Engine::UILabel>("core/tier2/lbNoDetailHint2");
    texBg = parts.TryGet<Engine::UITexture>("core/texBg");
    // The base class wakes last, so whatever it sets off finds the parts already bound.
    UI::BaseView::Awake();
}

void SupportAssistantView::InitFixedObjects() {
    Text(lbTitle.get(), Language::GetLanguageById(13380300));
    Text(lbDesc.get(), Language::GetLanguageById(13380301));
    // The template is only a source for copies and stays hidden; RefreshHeroList activates each
    // copy once it is filled.
    if (Engine::SceneObject* t = templateHero.get())
        t->SetActive(false);
    if (texBg)
        UI::UIUtil::SetLanguageTexture(texBg.get(), BG_TEXTURE);
}

void SupportAssistantView::RegisterDelegates() {
    if (HeroProxy* heroes = HeroProxy::instance) {
        heroes->setLevelHandler.Add(this, &SupportAssistantView::SetLevelHandler);
        // Records that the handler was really added, so UnregisterDelegates does not try to remove
        // one that never was.
        m_hooked = true;
    }
    SetFormation();
    RefreshHeroList();
}

void SupportAssistantView::UnregisterDelegates() {
    if (m_hooked)
        if (HeroProxy* heroes = HeroProxy::instance)
            heroes->setLevelHandler.Remove(this, &SupportAssistantView::SetLevelHandler);
}

// Empty seats (id 0) are dropped, but a saved hero the proxy cannot find still counts, at level 0.
// Saved ids 11, 0, 12 with 11 at level 30 and 12 not found give the levels 30 and 0.
std::vector<uint32_t> SupportAssistantView::SupportLevels() const {
    std::vector<uint32_t> levels;
    const HeroProxy* heroes = HeroProxy::instance;
    if (const std::vector<uint32_t>* saved = Saved())
        for (uint32_t id : *saved) {
            if (id == 0)
                continue;
            auto hero = heroes ? heroes->GetHero(id) : nullptr;
            levels.push_back(hero ? hero->level : 0);
        }
    return levels;
}

// _data may end up null when the table has no row for the id; the code that reads it allows for
// that.
void SupportAssistantView::SetFormation() {
    std::vector<uint32_t> levels = SupportLevels();
    _data = CheerData::GetDataById(CheerData::GetNextIdByLevel(levels));
}

// Rebuilds every row from the saved formation instead of matching old rows to new ones. Without a
// grid, template, proxy or saved list no rows are made, but the tier texts are still refreshed.
void SupportAssistantView::RefreshHeroList() {
    Engine::UIGrid* layout = gdHeroes.get();
    Engine::SceneObject* grid = layout ? layout->gameObject() : nullptr;
    Engine::SceneObject* templ = templateHero.get();
    Engine::UIScrollView* list = svHeroes.get();
    // The list starts again from its first row each time it is rebuilt.
    auto settle = [layout, list] {
        if (layout)
            layout->Reposition();
        if (list)
            list->ResetPosition();
    };
    if (grid && grid->childCount() > 0) {
        UI::TransformUtil::ClearChildren(grid, true);
        settle();
    }
    // The references to the old rows are dropped too, so SetLevelHandler only meets rows of the
    // current build.
    mListItems.clear();
    const HeroProxy* heroes = HeroProxy::instance;
    if (grid && templ && heroes && Saved())
        for (uint32_t id : *Saved()) {
            if (id == 0)
                continue;
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
            auto* item = row->GetComponent<SupportAssistantTemplate>();
            if (!item)
                continue;
            mListItems.emplace_back(item);
            // With no tier the required level is 0, which the row draws as a full bar.
            item->SetInfo(heroes->GetHero(id), _data ? _data->requiredLevel : 0);
            row->SetActive(true);
        }
    settle();
    RefreshDataChange();
}

// The first block shows the tier in effect, taken as the row one id below _data, and the second
// shows _data itself. With five rows and _data at id 3, the first block describes row 2 and the
// second row 3. Each branch also blanks the labels it does not use, because the same labels served
// the previous state.
void SupportAssistantView::RefreshDataChange() {
    const uint32_t n = CheerData::GetCount();
    if (!_data) {
        // An empty bonus table: no tier now, none to come.
        Text(lbNoDetailHint1.get(), Language::GetLanguageById(13380304));
        Text(lbNoDetailHint2.get(), Language::GetLanguageById(13380305));
        return;
    }
    auto bonus = [](const CheerData& row) {
        return UI::UIUtil::GetPropertyDataDescribe(&row.pdBaseValue, &row.pdBasePercent, false, false, {},
                                                   false, true);
    };
    // Id 1 has no row before it, so no tier is in effect yet and only the hint is shown.
    if (_data->id == 1) {
        Text(lbRequireLevel1.get(), "");
        Text(lbEffect1.get(), "");
        Text(lbNoDetailHint1.get(), Language::GetLanguageById(13380304));
    } else if (auto r = CheerData::GetDataById(_data->id - 1)) {
        Text(lbNoDetailHint1.get(), "");
        Text(lbRequireLevel1.get(), Language::GetLanguageById(13380303, r->cheerNum, r->requiredLevel));
        Text(lbEffect1.get(), bonus(*r));
    }
    // The row count is compared with an id, so this relies on ids running from 1 to the number of
    // rows. At the last id the second block shows only its hint.
    if (_data->id != n) {
        Text(lbNoDetailHint2.get(), "");
        Text(lbRequireLevel2.get(),
             Language::GetLanguageById(13380303, _data->cheerNum, _data->requiredLevel));
        Text(lbEffect2.get(), bonus(*_data));
    } else {
        Text(lbRequireLevel2.get(), "");
        Text(lbEffect2.get(), "");
        Text(lbNoDetailHint2.get(), Language::GetLanguageById(13380305));
    }
}

void SupportAssistantView::SetLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                           std::shared_ptr<const Hero::Model::HeroInfo> oldHeroInfo) {
    // Only heroes in the saved support formation matter. The old info serves just to identify the
    // hero; the levels are read again from the proxy.
    if (!oldHeroInfo || !FormationSeats::Holds(Saved(), oldHeroInfo->TemplateId()))
        return;
    std::vector<uint32_t> levels = SupportLevels();
    auto next = CheerData::GetDataById(CheerData::GetNextIdByLevel(levels));
    // A changed tier alters the required level in every row, so the whole list is rebuilt. A null
    // on either side takes this path as well, which is why _data can be used unchecked below.
    if (!next || !_data || next->id != _data->id) {
        _data = next;
        RefreshDataChange();
        RefreshHeroList();
        return;
    }
    const HeroProxy* heroes = HeroProxy::instance;
    // The tier is unchanged, so only this hero's row is redrawn and the list keeps its scroll
    // position. The row is matched by template id, while the hero is fetched by guid.
    for (const auto& ref : mListItems)
        if (SupportAssistantTemplate* row = ref.get(); row && row->HeroId() == oldHeroInfo->TemplateId())
            row->SetInfo(heroes ? heroes->GetHero(guid) : nullptr, _data->requiredLevel);
}

void SupportAssistantView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Map::View
