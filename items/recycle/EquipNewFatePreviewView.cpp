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
    chemistryDetailButtonPrefab = gameObject()->Find("chemistryDetailButtonPrefab");
}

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
    for (auto& r : m_rows)
        if (r)
            Engine::SceneObject::Destroy(r.get());
    m_rows.clear();
    shownFates.clear();
    for (const auto& fate : row.equipFateArray) {
        shownFates.emplace_back(fate.fateID, fate.heroID);
        if (!chemistryDetailButtonPrefab || !grid)
            continue;
        // Each row is the hero screens' fate button: the hero's icon, the fate's text and the go label; its
        // tap leads to where the fate's hero comes from.
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(chemistryDetailButtonPrefab.get(), grid->gameObject());
        o->SetActive(true);
        if (auto* button = o->GetComponent<Hero::View::ChemistryDetailButton>())
            button->SetData(Hero::Model::FateData::GetFateData(fate.fateID),
                            Hero::Model::HeroData::GetHeroData(fate.heroID));
        const uint32_t fateId = fate.fateID, heroId = fate.heroID;
        if (auto* tap = o->GetComponent<Engine::UIButton>())
            tap->onClick.Add(o, [this, fateId, heroId] { ClickChemistryDetailButton(fateId, heroId); });
        m_rows.emplace_back(o);
    }
    if (chemistryDetailButtonPrefab)
        chemistryDetailButtonPrefab->SetActive(false);
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void EquipNewFatePreviewView::ClickChemistryDetailButton(uint32_t fateId, uint32_t heroId) {
    auto fate = Hero::Model::FateData::GetFateData(fateId);
    Game::GameResData res;
    if (fate && static_cast<uint32_t>(fate->fateType) == 2)
        res = Game::GameResData(Game::EGameResType::HERO, heroId, 0);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view =
        ui ? ui->Open<AccessWay::View::AccessWayView>(AccessWay::View::AccessWayView::PrefabPath) : nullptr;
    if (!view)
        return;
    view->SetData(res, AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType));
    view->title(Language::GetLanguageById(136000001));
}

}  // namespace Zel::Recycle::View
