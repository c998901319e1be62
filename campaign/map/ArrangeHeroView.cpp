#include "campaign/map/ArrangeHeroView.h"

#include <algorithm>

#include "battle/BattleScreenLinks.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Map::View {

using Controller::ArrangeHeroController;
using Controller::ArrangeSupportHeroController;

using GameBase::Language::Language;

void ArrangeHeroView::Init() {
    Engine::UIBinder parts(gameObject());
    const std::pair<const char*, uint32_t> words[] = {
        {"m_lbComboSkillTitle", 10170018}, {"m_lbFate", 13380009},        {"m_lbFateDetail", 13380006},
        {"m_lbNoComboSkill", 10170208},    {"m_lbTheGenerals", 10170204},
    };
    for (const auto& [path, word] : words)
        if (Engine::UILabel* label = parts.TryGet<Engine::UILabel>(path))
            label->text(Language::GetLanguageById(word));
    m_goCore = gameObject();
    FormationPanel::Init();
}

void ArrangeHeroView::Awake() {
    FormationPanel::Awake();
    m_spSliderHelper = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("m_spSliderHelper");
}

void ArrangeHeroView::OnDestroy() {
    m_dictSelectHeroBtn.clear();
    FormationPanel::OnDestroy();
}

int32_t ArrangeHeroView::sortHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const {
    const SelectHeroBtnView* first = a ? a->GetComponent<SelectHeroBtnView>() : nullptr;
    const SelectHeroBtnView* second = b ? b->GetComponent<SelectHeroBtnView>() : nullptr;
    if (!first || !second || !first->HeroInfo() || !second->HeroInfo())
        return 0;
    if (first->HeroInfo()->TemplateId() == second->HeroInfo()->TemplateId())
        return 0;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    const std::vector<uint32_t>* list = sortie ? sortie->GetTempSortieHeroIDList() : nullptr;
    const std::string guide = Battle::View::BattleScreenLinks::Get().CurrentFunctionOpenName();
    if (guide == ArrangeHeroUtil::FUNCTION_OPEN_HERO_LINEUP_SLOT4)
        return ArrangeHeroUtil::CompareSortieHeroes(*first->HeroInfo(), *second->HeroInfo(), list,
                                                    ArrangeHeroUtil::FUNCTION_OPEN_HERO_LINEUP_SLOT4);
    return ArrangeHeroUtil::CompareSortieHeroes(*first->HeroInfo(), *second->HeroInfo(), list);
}

void ArrangeHeroView::OnListChanged() {
    RefreshComboSkillTable();
}

std::vector<std::string> ArrangeHeroView::ComboSkillNames() const {
    std::vector<std::string> names;
    Engine::SceneObject* table = gameObject()->Find("m_tableComboSkill");
    if (!table)
        return names;
    for (const auto& row : table->children())
        if (row->activeSelf())
            if (auto* label = row->GetComponent<Engine::UILabel>())
                names.push_back(label->text());
    return names;
}

void ArrangeHeroView::RefreshComboSkillTable() {
    Engine::SceneObject* self = gameObject();
    Engine::SceneObject* table = self->Find("m_tableComboSkill");
    Engine::SceneObject* templ = self->Find("m_lbComboSkillItemTemplate");
    Engine::SceneObject* none = self->Find("m_lbNoComboSkill");
    auto* ctl = Controller::ArrangeHeroController::instance;
    std::vector<Hero::Model::HeroUtil::Combo> combos;
    if (ctl)
        combos = Hero::Model::HeroUtil::CalComboSkillHero(*ctl->GetTempSortieHeroIDList(), true);
    if (none)
        none->SetActive(combos.empty());
    if (!table || !templ)
        return;
    templ->SetActive(false);
    UI::TransformUtil::ClearChildren(table, true);
    for (const auto& combo : combos) {
        if (!combo)
            continue;
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, table);
        row->SetActive(true);
        if (auto* label = row->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(combo->nameWordID));
    }
    if (auto* layout = table->GetComponent<Engine::UITable>())
        layout->Reposition();
}

}  // namespace Zel::Map::View
