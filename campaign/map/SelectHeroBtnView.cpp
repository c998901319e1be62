/*
 * Draws one hero button and works out what seating its hero would add. SetTempletValue stores the
 * hero and the kind of list being arranged; Refresh then computes both gains, caches them and
 * chooses which gain labels to show. Blink works from the cached counts alone, so CloneSetValue
 * can feed it numbers computed elsewhere. The temporary sortie and support lists belong to the two
 * arrange controllers and are read anew for each calculation, so Refresh has to run again after a
 * list changes.
 */
#include "campaign/map/SelectHeroBtnView.h"

#include <algorithm>
#include <vector>

#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using Game::EArrangeHeroType;
using GameBase::Language::Language;
using Hero::Model::HeroProxy;
using Hero::Model::HeroUtil;

namespace {

// An unbound reference or a widget without a scene object is skipped, so a layout may leave out
// any part passed here.
template <class W>
void Show(const Engine::Ref<W>& widget, bool shown) {
    if (W* w = widget.get(); w && w->gameObject())
        w->gameObject()->SetActive(shown);
}

// Returns a copy, so GetComboSkillIncrement can append a hero to it without touching the
// controller's own list. With no controller alive the list is simply empty.
std::vector<uint32_t> TempSortie() {
    auto* ctl = Controller::ArrangeHeroController::instance;
    return ctl ? *ctl->GetTempSortieHeroIDList() : std::vector<uint32_t>();
}

std::vector<uint32_t> TempSupport() {
    auto* ctl = Controller::ArrangeSupportHeroController::instance;
    return ctl ? *ctl->GetTempSupportHeroIDList() : std::vector<uint32_t>();
}

bool Holds(const std::vector<uint32_t>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void SelectHeroBtnView::Awake() {
    Bind();
}

// Runs from Awake and again at the start of SetTempletValue, Refresh and Blink, so the button can
// be filled before it has woken. Without a scene object it returns before setting m_bound, which
// lets a later call try again.
void SelectHeroBtnView::Bind() {
    if (m_bound || !gameObject())
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_lbHeroName = parts.TryGet<Engine::UILabel>("m_lbHeroName");
    m_lbActivatedComboSkill = parts.TryGet<Engine::UILabel>("m_lbActivatedComboSkill");
    m_lbActivatedFate = parts.TryGet<Engine::UILabel>("m_lbActivatedFate");
    m_sldHpBar = parts.TryGet<Engine::UISlider>("m_sldHpBar");
    m_sldMpBar = parts.TryGet<Engine::UISlider>("m_sldMpBar");
    m_spSelected = parts.TryGet<Engine::UISprite>("m_spSelected");
    jobSprite = parts.TryGet<Engine::UISprite>("jobSprite");
    iconRoot = gameObject()->Find("iconRoot");
    effectManager = gameObject()->GetComponent<EquipNew::EquipNewEffectManager>();
    // The effect components sit on the labels' own objects, so they can only be looked up once the
    // labels are bound. A missing label leaves its effect reference unset, and Blink then does not
    // start the rotation.
    if (m_lbActivatedComboSkill && m_lbActivatedComboSkill->gameObject())
        effectCombinSkill = m_lbActivatedComboSkill->gameObject()->GetComponent<EquipNew::EquipNewEffect>();
    if (m_lbActivatedFate && m_lbActivatedFate->gameObject())
        effectFate = m_lbActivatedFate->gameObject()->GetComponent<EquipNew::EquipNewEffect>();
}

// A null hero is still stored, which makes both gains 0, but the name, icon and job drawn earlier
// stay on the button.
void SelectHeroBtnView::SetTempletValue(std::shared_ptr<Hero::Model::HeroInfo> hi, EArrangeHeroType type) {
    Bind();
    m_HeroInfo = std::move(hi);
    _arrangeHeroType = type;
    if (!m_HeroInfo)
        return;
    // The icon is drawn with the grey state left by the last Refresh, or not grey if there was
    // none.
    ArrangeHeroBtnTemplate::ShowHeroIcon(iconRoot.get(), resView, m_HeroInfo->TemplateId(), IconScale,
                                         m_gray);
    if (m_lbHeroName)
        m_lbHeroName->text(m_HeroInfo->FullName());
    if (jobSprite && m_HeroInfo->data)
        jobSprite->spriteName(m_HeroInfo->data->jobIcon);
    // This selection mark lasts until Refresh replaces it with the value its caller passes.
    auto* sortie = Controller::ArrangeHeroController::instance;
    Show(m_spSelected, sortie && sortie->IsSelected(m_HeroInfo->TemplateId()));
    Show(m_sldHpBar, false);
    Show(m_sldMpBar, false);
}

bool SelectHeroBtnView::InSortie() const {
    return m_HeroInfo && Holds(TempSortie(), m_HeroInfo->TemplateId());
}

bool SelectHeroBtnView::InSupport() const {
    return m_HeroInfo && Holds(TempSupport(), m_HeroInfo->TemplateId());
}

int32_t SelectHeroBtnView::GetComboSkillIncrement() const {
    if (!m_HeroInfo)
        return 0;
    const uint32_t me = m_HeroInfo->TemplateId();
    // The type decides which list counts as already seated. A hero who sits only in the support
    // list can therefore still show a gain on a sortie button.
    if (_arrangeHeroType == EArrangeHeroType::Support ? InSupport() : InSortie())
        return 0;
    std::vector<uint32_t> list = TempSortie();
    list.push_back(me);
    int32_t count = 0;
    // Only skills naming this hero count. With 11 and 12 in the sortie and this hero being 13, a
    // skill of 11 and 13 adds one, while a skill of 11 and 12 adds nothing because it does not
    // depend on 13.
    for (const auto& combo : HeroUtil::CalComboSkillHero(list, true))
        if (combo && Holds(combo->heroArr, me))
            ++count;
    return count;
}

int32_t SelectHeroBtnView::GetFateIncrement() const {
    // The proxy is only tested for existence here; the counting itself is left to ArrangeHeroUtil,
    // which gets the sortie and support lists together.
    const HeroProxy* heroes = HeroProxy::instance;
    if (!m_HeroInfo || !heroes)
        return 0;
    if (_arrangeHeroType == EArrangeHeroType::Support ? InSupport() : InSortie())
        return 0;
    return ArrangeHeroUtil::CountOpenFates(*m_HeroInfo, TempSortie(), TempSupport());
}

// The grey state is stored even when no icon exists yet, so a later SetTempletValue can still draw
// the icon with it.
void SelectHeroBtnView::Refresh(bool selected, bool shouldBeGray) {
    Bind();
    m_gray = shouldBeGray;
    if (UI::GameResBigView* icon = resView.get()) {
        if (m_gray)
            icon->SetGray();
        else
            icon->SetNormal();
    }
    Show(m_spSelected, selected);
    const bool support = _arrangeHeroType == EArrangeHeroType::Support;
    // Support buttons take 0 without asking, so the combination skill label stays hidden for them
    // whatever the sortie holds.
    m_cachedComboSkillIncrement = support ? 0 : GetComboSkillIncrement();
    m_cachedFateIncrement = GetFateIncrement();
    const int32_t combo = m_cachedComboSkillIncrement;
    const int32_t fate = m_cachedFateIncrement;
    // Counts of 0 and 2 show only the fate label, 1 and 0 only the skill label, and 1 and 2 go to
    // Blink, which shows both.
    if (support) {
        Show(m_lbActivatedComboSkill, false);
        Show(m_lbActivatedFate, fate > 0);
    } else if (combo == 0) {
        Show(m_lbActivatedComboSkill, false);
        Show(m_lbActivatedFate, fate > 0);
    } else if (fate == 0) {
        Show(m_lbActivatedComboSkill, true);
        Show(m_lbActivatedFate, false);
    } else {
        Blink();
    }
    // Texts are written only for positive counts; a zero count leaves the old text in place on a
    // label that has just been hidden.
    if (combo > 0 && m_lbActivatedComboSkill)
        m_lbActivatedComboSkill->text(Language::GetLanguageById(WordComboSkillCount, combo));
    if (fate > 0 && m_lbActivatedFate)
        m_lbActivatedFate->text(Language::GetLanguageById(WordFateCount, fate));
}

void SelectHeroBtnView::Blink() {
    Bind();
    // The reset comes before the AddItem calls, so each rotation is set up from the current counts
    // on a freshly reset manager.
    if (EquipNew::EquipNewEffectManager* manager = effectManager.get())
        manager->Reset();
    const bool combo = m_cachedComboSkillIncrement > 0;
    const bool fate = m_cachedFateIncrement > 0;
    Show(m_lbActivatedComboSkill, combo);
    Show(m_lbActivatedFate, fate);
    if (EquipNew::EquipNewEffect* e = effectCombinSkill.get())
        e->isOpen = combo;
    if (EquipNew::EquipNewEffect* e = effectFate.get())
        e->isOpen = fate;
    // Both labels shown take turns; a layout without the effects keeps both shown.
    if (combo && fate && effectManager && effectCombinSkill && effectFate) {
        effectManager->AddItem(effectCombinSkill.get());
        effectManager->AddItem(effectFate.get());
    }
}

// Sets visibility and rotation but not the label texts. For example, 2 and 0 shows the skill
// label, hides the fate label and adds nothing to the manager.
void SelectHeroBtnView::CloneSetValue(int32_t skillCount, int32_t fateCount) {
    m_cachedComboSkillIncrement = skillCount;
    m_cachedFateIncrement = fateCount;
    Blink();
}

}  // namespace Zel::Map::View
