/*
 * Builds the combo skill page of a hero by cloning two templates for each combo skill id, one for
 * the description row and one for the hero set. SetData drives it all: it fills the rows, adds up
 * their heights for the background, fills the sets through ComboSkillHeroesItemView and then lays
 * the tables out from the inside outwards. The order matters, because heights exist only once the
 * texts are set and the scroll position only makes sense once the layout is done.
 */
#include "economy/lottery/ComboSkillItemView.h"

#include <string>

#include "economy/lottery/ComboSkillHeroesItemView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"
#include "hero/model/SkillData.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;

void ComboSkillItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    comboSkillDesLabel = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("comboSkillDesLabel");
}

void ComboSkillItemView::SetInfo(const Hero::Model::ComboSkillData* combo) {
    Bind();
    // A missing combo, label or skill leaves the label's text as it was.
    if (!combo || !comboSkillDesLabel)
        return;
    auto skill = Hero::Model::SkillData::GetSkillData(combo->skillID);
    if (!skill)
        return;
    // The innermost call puts the skill's value for level 1 into the description, and the outer
    // one joins name and description through the WordRow text.
    comboSkillDesLabel->text(
        Language::GetLanguageById(WordRow, Language::GetLanguageById(combo->nameWordID),
                                  Language::GetLanguageById(combo->desWordID, skill->GetDescWordValue(1))));
}

void ComboSkillPreviewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    title = b.TryGet<Engine::UILabel>("title");
    heroSetTitle = b.TryGet<Engine::UILabel>("heroSetTitle");
    prompt = b.TryGet<Engine::UILabel>("prompt");
    comboTable = gameObject()->Find("comboTable");
    comboSkillItemTable = gameObject()->Find("comboTable/comboSkillItemTable");
    comboSkillItemTemplate = gameObject()->Find("comboTable/comboSkillItemTemplate");
    comboSkillItemsBG = gameObject()->Find("comboTable/comboSkillItemsBG");
    heroSetGrid = gameObject()->Find("comboTable/heroSetGrid");
    heroSetTemplate = gameObject()->Find("comboTable/heroSetTemplate");
    if (comboTable)
        comboScrollView = comboTable->GetComponentInParent<Engine::UIScrollView>();
}

// The labels come from Bind, which Awake has already run by the time Start is called; a label the
// prefab lacks is skipped.
void ComboSkillPreviewView::Start() {
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    if (heroSetTitle)
        heroSetTitle->text(Language::GetLanguageById(WordHeroSetTitle));
}

void ComboSkillPreviewView::SetData(const Hero::Model::HeroData* hero) {
    Bind();
    // With nothing to list, the table is hidden and only the prompt speaks. The early return
    // leaves m_backgroundHeight at its previous value.
    if (!hero || hero->combosSkillIDArr.empty()) {
        if (comboTable)
            comboTable->SetActive(false);
        if (prompt)
            prompt->text(Language::GetLanguageById(WordNone));
        return;
    }
    if (comboTable)
        comboTable->SetActive(true);
    if (prompt)
        prompt->text("");
    float sum = 0;
    if (comboSkillItemTemplate && comboSkillItemTable) {
        // The template is switched on while it is copied so that the copies come out active, and
        // off again afterwards so that it does not show as a row of its own.
        comboSkillItemTemplate->SetActive(true);
        for (uint32_t id : hero->combosSkillIDArr) {
            Engine::SceneObject* o =
                Engine::SceneObject::Instantiate(comboSkillItemTemplate.get(), comboSkillItemTable.get());
            o->name("combo" + std::to_string(id));
            auto* row = o->GetComponent<ComboSkillItemView>();
            if (!row)
                continue;
            row->SetInfo(Hero::Model::ComboSkillData::GetComboSkillData(id).get());
            // The height is read after SetInfo because it depends on the text just set. Each row
            // adds 10 for spacing, even one whose label is missing.
            sum += (row->comboSkillDesLabel ? static_cast<float>(row->comboSkillDesLabel->height()) : 0) + 10;
        }
        comboSkillItemTemplate->SetActive(false);
    }
    // Rows 40 and 60 high give 40 + 10 + 60 + 10 = 120, and with the margin of 25 the background
    // becomes 145 high.
    m_backgroundHeight = static_cast<int32_t>(sum) + 25;
    RepositionTable();
    if (comboSkillItemsBG) {
        // Both objects are direct children of comboTable, so the local position of one can be
        // copied to the other as it is.
        if (comboSkillItemTable)
            comboSkillItemsBG->localPosition(comboSkillItemTable->localPosition());
        if (auto* bg = comboSkillItemsBG->GetComponent<Engine::UISprite>())
            bg->height(m_backgroundHeight);
    }
    if (heroSetTemplate && heroSetGrid) {
        heroSetTemplate->SetActive(true);
        for (uint32_t id : hero->combosSkillIDArr) {
            auto combo = Hero::Model::ComboSkillData::GetComboSkillData(id);
            Engine::SceneObject* set =
                Engine::SceneObject::Instantiate(heroSetTemplate.get(), heroSetGrid.get());
            set->name("set" + std::to_string(id));
            // A skill id without data still gets its named copy of the template, but no heroes are
            // put into it.
            if (auto* heroes = set->GetComponent<ComboSkillHeroesItemView>(); heroes && combo)
                heroes->SetData(combo->heroArr);
        }
        heroSetTemplate->SetActive(false);
        if (auto* g = heroSetGrid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    }
    // The hero sets change the combo table's size: lay the description table and the combo table out again
    // and show the top.
    RepositionTable();
    // The inner table has been laid out first because the outer one arranges its children by their
    // size.
    if (comboTable)
        if (auto* table = comboTable->GetComponent<Engine::UITable>())
            table->Reposition();
    // The reset has to follow the last layout, since the top of the content is known only then.
    if (comboScrollView)
        comboScrollView->ResetPosition();
}

void ComboSkillPreviewView::RepositionTable() {
    if (comboSkillItemTable)
        if (auto* table = comboSkillItemTable->GetComponent<Engine::UITable>())
            table->Reposition();
}

}  // namespace Zel::Lottery::View
