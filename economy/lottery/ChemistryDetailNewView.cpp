/*
 * Shows one fate in a list row and passes its clicks up to the list. SetData binds the parts,
 * stores the fate, writes the texts, settles whether the fate is active and rebuilds the partner
 * icons. Binding runs once, from Awake or from SetData, whichever comes first, so a row can be
 * filled before it has woken.
 */
#include "economy/lottery/ChemistryDetailNewView.h"

#include <string>

#include "economy/lottery/ChemistryPreviewView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;

void ChemistryDetailNewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    lbFateName = b.TryGet<Engine::UILabel>("lbFateName");
    lbFateDesc = b.TryGet<Engine::UILabel>("lbFateDesc");
    lbFateProperty = b.TryGet<Engine::UILabel>("lbFateProperty");
    spBg = b.TryGet<Engine::UISprite>("spBg");
    m_grid = b.TryGet<Engine::UIGrid>("m_grid");
    // A clone of a bound row brings its template along.
    resBigView = b.TryGet<UI::GameResBigView>("resBigView");
    if (!resBigView)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(gameObject())) {
            // The name is what Bind searches for, so in a clone of this row the copied icon is
            // found and no second template is made.
            icon->gameObject()->name("resBigView");
            icon->gameObject()->SetActive(false);
            resBigView = icon;
        }
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

void ChemistryDetailNewView::Click() {
    // The search climbs from the parent and stops at the nearest list, so a row needs no pointer
    // to its owner. Outside such a list a click does nothing.
    for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* list = o->GetComponent<ChemistryPreviewView>()) {
            list->ClickChemistryDetailButton(m_fate.get());
            return;
        }
}

void ChemistryDetailNewView::SetData(std::shared_ptr<const Hero::Model::FateData> fate,
                                     const Hero::Model::HeroInfo* hero, bool isActivate) {
    Bind();
    m_fate = std::move(fate);
    // A null fate is stored, but the texts, the icons and the active flag stay as they were.
    if (!m_fate)
        return;
    const Hero::Model::FateData& f = *m_fate;
    if (lbFateName)
        lbFateName->text(Language::GetLanguageById(f.desUIWordID));
    const std::string bonus = UI::UIUtil::GetPropertyDataDescribe(&f.propertyFateAdd, &f.propertyFatePercent);
    std::string names;
    for (uint32_t id : f.fateHeroEquipArr) {
        auto row = Hero::Model::HeroData::GetHeroData(id);
        // The comma depends on the text so far, not on the name being found: if the second of
        // three partners has no table row, the result reads "A,,C".
        if (!names.empty())
            names += ",";
        names += row ? Language::GetLanguageById(row->heroNameWordsId) : std::string();
    }
    if (lbFateDesc)
        lbFateDesc->text(Language::GetLanguageById(WordPartners, names));
    // With a hero given, the check decides and isActivate is ignored; isActivate counts only when
    // hero is null.
    m_active = hero ? Hero::Model::HeroUtil::CheckActivateFate(&f, hero) : isActivate;
    if (m_active) {
        if (spBg)
            spBg->spriteName("bth_yeqian1");
        if (lbFateProperty)
            lbFateProperty->text(Language::GetLanguageById(WordActiveBonus, bonus));
    } else if (lbFateProperty) {
        lbFateProperty->text(bonus);
        lbFateProperty->color(Engine::Color(45 / 255.0f, 46 / 255.0f, 47 / 255.0f, 1));
    }
    if (!m_grid)
        return;
    UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
    const auto* heroes = Hero::Model::HeroProxy::instance;
    for (uint32_t id : f.fateHeroEquipArr) {
        if (!resBigView)
            break;
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(resBigView->gameObject(), m_grid->gameObject());
        // The template is hidden and its copy starts hidden as well, so each copy has to be
        // switched on.
        copy->SetActive(true);
        auto* icon = copy->GetComponent<UI::GameResBigView>();
        if (!icon)
            continue;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->GameResData({Game::EGameResType::HERO, id, 1});
        // Without a hero proxy every partner is greyed, as if none were owned.
        if (!heroes || !heroes->GetHeroByDataID(id))
            icon->SetGray();
    }
    m_grid->Reposition();
}

}  // namespace Zel::Lottery::View
