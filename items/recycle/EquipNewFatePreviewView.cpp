/*
 * Fills a panel with an equipment piece's icon, name and description, and builds one tappable row
 * for each entry in its fate array. Setting a non-null row triggers SetInfo, which binds the parts
 * if needed, discards the former rows and clones new ones from the template under the grid. A tap
 * on a row opens the access-way screen for that fate's hero.
 */
#include "items/recycle/EquipNewFatePreviewView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "heroscreens/view/InfoTemplates.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Recycle::View {

using GameBase::MDebug;
using GameBase::Language::Language;

void EquipNewFatePreviewView::Awake() {
    Bind();
}

// Both Awake and SetInfo call this, so the parts are found whichever runs first. The flag turns
// later calls into no-ops.
void EquipNewFatePreviewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    equipDesc = parts.TryGet<Engine::UILabel>("equipDesc");
    title = parts.TryGet<Engine::UILabel>("title");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    grid = parts.TryGet<Engine::UIGrid>("scrollView/grid");
    chemistryDetailButtonPrefab =
        parts.TryGet<Hero::View::ChemistryDetailButton>("chemistryDetailButtonPrefab");
}

// A null row is stored but does not refresh the panel, so what was drawn before stays.
void EquipNewFatePreviewView::EquipNewData(std::shared_ptr<const Hero::Model::EquipNewData> row) {
    _equipNewData = std::move(row);
    if (_equipNewData)
        SetInfo();
}

void EquipNewFatePreviewView::SetInfo() {
    Bind();
    if (!_equipNewData)
        return;
    const Hero::Model::EquipNewData& row = *_equipNewData;
    if (!resView && iconRoot)
        resView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (resView)
        resView->GameResData({Game::EGameResType::EQUIP, row.newEquipID, 1});
    if (equipName) {
        equipName->text(Language::GetLanguageById(row.equipName));
        equipName->color(UI::GameUtil::GetColorByQuality(row.quality));
    }
    if (equipDesc)
        equipDesc->text(Language::GetLanguageById(row.equipDes));
    if (title)
        title->text(Language::GetLanguageById(139000104));
    // SetInfo may run many times on one panel. The former piece's rows must go first, or the new
    // ones would be added to them in the grid.
    for (auto& r : m_rows)
        if (r)
            Engine::SceneObject::Destroy(r.get());
    m_rows.clear();
    shownFates.clear();
    for (const auto& fate : row.equipFateArray) {
        // Recorded before the template check, so shownFates lists each fate even when no row can
        // be built. It can therefore be longer than m_rows.
        shownFates.emplace_back(fate.fateID, fate.heroID);
        if (!chemistryDetailButtonPrefab || !grid)
            continue;
        // Each row is the hero screens' fate button: the hero's icon, the fate's text and the go label; its
        // tap leads to where the fate's hero comes from.
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(chemistryDetailButtonPrefab->gameObject(), grid->gameObject());
        // After the first fill the template itself is inactive, so each copy is switched on
        // explicitly.
        o->SetActive(true);
        auto* button = o->GetComponent<Hero::View::ChemistryDetailButton>();
        if (button)
            button->SetData(Hero::Model::FateData::GetFateData(fate.fateID),
                            Hero::Model::HeroData::GetHeroData(fate.heroID));
        // The handler keeps a Ref to the button instead of a raw pointer, and
        // ClickChemistryDetailButton accepts the null that the Ref may give.
        if (auto* tap = o->GetComponent<Engine::UIButton>(); tap && button)
            tap->onClick.Add(o, [this, row = Engine::Ref<Hero::View::ChemistryDetailButton>(button)] {
                ClickChemistryDetailButton(row.get());
            });
        m_rows.emplace_back(o);
    }
    // Hidden only after the loop has cloned it, so the template does not show up beside the real
    // rows.
    if (chemistryDetailButtonPrefab)
        chemistryDetailButtonPrefab->gameObject()->SetActive(false);
    // The rows are laid out before the scroll position is reset, so the reset works on the final
    // arrangement.
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void EquipNewFatePreviewView::ClickChemistryDetailButton(const Hero::View::ChemistryDetailButton* row) {
    Game::GameResData res;
    // The hero is filled in only for a fate of EquipFateType with both its fate and hero rows
    // present. Otherwise res keeps its default values, and the screen is opened with those.
    if (row && row->FateData() && row->HeroData() &&
        row->FateData()->fateType == Hero::Model::EFateType::EquipFateType)
        res = Game::GameResData(Game::EGameResType::HERO, row->HeroData()->id, 0);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view =
        ui ? ui->Open<AccessWay::View::AccessWayView>(AccessWay::View::AccessWayView::PrefabPath) : nullptr;
    if (!view)
        return;
    view->SetData(res, AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType));
    view->title(Language::GetLanguageById(136000001));
}

}  // namespace Zel::Recycle::View
