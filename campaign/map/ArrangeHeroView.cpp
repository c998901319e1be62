/*
 * Runs the sortie panel of the formation screen: its labels, the order of its hero buttons and the
 * table of combo skills. Replies to a formation change arrive through the MapProxy event and,
 * where installed, the arena defence hook, and both end in Proc_ChangeFormationSuccess. Start
 * registers with them and OnDestroy withdraws, with one flag for each so that only what was
 * registered is undone. The button order and the combo table both read the controller's temporary
 * sortie list, so they follow the edits made there.
 */
#include "campaign/map/ArrangeHeroView.h"

#include <algorithm>

#include "battle/BattleScreenLinks.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/MapProxy.h"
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

void ArrangeHeroView::BindParts() {
    // Awake and Init both call this, and whichever runs first does the lookups. The flag is set
    // even if a part is not found, so the search is not repeated; code that uses a part has to
    // test it for null.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_lbComboSkillTitle = parts.TryGet<Engine::UILabel>("m_lbComboSkillTitle");
    m_tableComboSkill = parts.TryGet<Engine::UITable>("m_tableComboSkill");
    m_lbNoComboSkill = parts.TryGet<Engine::UILabel>("m_lbNoComboSkill");
    m_lbComboSkillItemTemplate = parts.TryGet<Engine::UILabel>("m_lbComboSkillItemTemplate");
    m_lbFate = parts.TryGet<Engine::UILabel>("m_lbFate");
    m_lbActivatedFate = parts.TryGet<Engine::UILabel>("m_lbActivatedFate");
    m_lbFateDetail = parts.TryGet<Engine::UILabel>("m_lbFateDetail");
    m_lbTheGenerals = parts.TryGet<Engine::UILabel>("m_lbTheGenerals");
    m_spSliderHelper = parts.TryGet<Engine::UISprite>("m_spSliderHelper");
    m_trTipsStartPoint = gameObject()->Find("m_trTipsStartPoint");
}

void ArrangeHeroView::Init() {
    BindParts();
    const std::pair<Engine::UILabel*, uint32_t> words[] = {
        {m_lbComboSkillTitle.get(), 10170018}, {m_lbFate.get(), 13380009},
        {m_lbFateDetail.get(), 13380006},      {m_lbNoComboSkill.get(), 10170208},
        {m_lbTheGenerals.get(), 10170204},
    };
    for (const auto& [label, word] : words)
        if (label)
            label->text(Language::GetLanguageById(word));
    // The labels and this object are set before the base Init, so whatever that runs finds them
    // ready.
    m_goCore = gameObject();
    FormationPanel::Init();
}

void ArrangeHeroView::Awake() {
    FormationPanel::Awake();
    BindParts();
}

void ArrangeHeroView::Start() {
    if (Model::MapProxy* proxy = Model::MapProxy::instance) {
        proxy->Event_ChangeFormationHandler.Add(this, &ArrangeHeroView::Proc_ChangeFormationSuccess);
        // Stays false when there is no proxy yet, and OnDestroy then has nothing to remove.
        m_hooked = true;
    }
    // The arena's defence refresh follows the same reply: the sortie list is refreshed once more.
    if (watchArenaDefence) {
        Engine::Ref<ArrangeHeroView> self(this);
        // `this` is the key under which OnDestroy later clears the callback. The callback itself
        // asks the Ref for the panel on each call and does nothing when it gets null.
        watchArenaDefence(this, [self] {
            if (ArrangeHeroView* panel = self.get())
                panel->Proc_ChangeFormationSuccess({});
        });
        m_watchingArena = true;
    }
}

void ArrangeHeroView::OnDestroy() {
    m_dictSelectHeroBtn.clear();
    if (m_watchingArena && watchArenaDefence)
        watchArenaDefence(this, nullptr);
    // The proxy is looked up again instead of being kept from Start, since it may be gone by the
    // time the panel is destroyed.
    if (m_hooked)
        if (Model::MapProxy* proxy = Model::MapProxy::instance)
            proxy->Event_ChangeFormationHandler.Remove(this, &ArrangeHeroView::Proc_ChangeFormationSuccess);
}

int32_t ArrangeHeroView::sortHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const {
    const SelectHeroBtnView* first = a ? a->GetComponent<SelectHeroBtnView>() : nullptr;
    const SelectHeroBtnView* second = b ? b->GetComponent<SelectHeroBtnView>() : nullptr;
    // Zero means no preference: a button without its view or its hero cannot be ranked, and two
    // buttons of the same hero are equal.
    if (!first || !second || !first->HeroInfo() || !second->HeroInfo())
        return 0;
    if (first->HeroInfo()->TemplateId() == second->HeroInfo()->TemplateId())
        return 0;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    const std::vector<uint32_t>* list = sortie ? sortie->GetTempSortieHeroIDList() : nullptr;
    // The guide step is read on every comparison, so the guide hero moves to the front only while
    // that step is the current one.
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
    Engine::SceneObject* table = m_tableComboSkill ? m_tableComboSkill->gameObject() : nullptr;
    if (!table)
        return names;
    // The names are read back from the labels in child order, so they are what the last refresh
    // put on screen; hidden rows are left out.
    for (const auto& row : table->children())
        if (row->activeSelf())
            if (auto* label = row->GetComponent<Engine::UILabel>())
                names.push_back(label->text());
    return names;
}

void ArrangeHeroView::RefreshComboSkillTable() {
    Engine::SceneObject* table = m_tableComboSkill ? m_tableComboSkill->gameObject() : nullptr;
    Engine::SceneObject* templ =
        m_lbComboSkillItemTemplate ? m_lbComboSkillItemTemplate->gameObject() : nullptr;
    Engine::SceneObject* none = m_lbNoComboSkill ? m_lbNoComboSkill->gameObject() : nullptr;
    auto* ctl = Controller::ArrangeHeroController::instance;
    std::vector<Hero::Model::HeroUtil::Combo> combos;
    if (ctl)
        combos = Hero::Model::HeroUtil::CalComboSkillHero(*ctl->GetTempSortieHeroIDList(), true);
    // Done before the check for the table, so the "no combo" label is right even when the table or
    // the template is missing.
    if (none)
        none->SetActive(combos.empty());
    if (!table || !templ)
        return;
    // The template stays hidden and only its copies are shown, which is why each row is switched
    // on after it is made.
    templ->SetActive(false);
    // Old rows go first; otherwise every change of the list would add its rows below those of the
    // one before.
    UI::TransformUtil::ClearChildren(table, true);
    for (const auto& combo : combos) {
        if (!combo)
            continue;
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, table);
        row->SetActive(true);
        if (auto* label = row->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(combo->nameWordID));
    }
    // The layout is done once, after the last row is in, so that it takes in all of them.
    m_tableComboSkill->Reposition();
}

}  // namespace Zel::Map::View
