/*
 * Runs the rebirth part for a single hero: it shows the price, the hero's levels and a clickable
 * figure, and checks the price before resolving. Each change of hero goes through the Hero setter,
 * which rebuilds the display from nothing; Init passes it null and UpdateSelectRes passes it the
 * hero found for slot 0. A result for this part's kind switches on effect2 and goes to
 * StartSetState.
 */
#include "items/recycle/RecycleResViewRebirthView.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/ClickModelEvent.h"
#include "heroscreens/view/HeroFigure.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Recycle::View {

using Battle::Soldier::SoldierInstance;
using GameBase::Language::Language;

void RecycleResViewRebirthView::Awake() {
    RecycleResBase::Awake();
    Engine::UIBinder parts(gameObject());
    resolveLabel = parts.TryGet<Engine::UILabel>("btnResolve/Label");
    needResCount = parts.TryGet<Engine::UILabel>("cost/needResCount");
    heroBaseInfo = parts.TryGet<Engine::UILabel>("infoBg/heroBaseInfo");
    helpDesc = parts.TryGet<Engine::UILabel>("helpDesc");
    addButton = gameObject()->Find("addButton");
    modelContianer = gameObject()->Find("modelContianer");
    effect1 = gameObject()->Find("effect1");
    effect2 = gameObject()->Find("effect2");
    infoBg = gameObject()->Find("infoBg");
    // The message carries no slot number; this part works with slot 0 alone, so 0 is passed.
    RegisterMessage("ClickOpenHeroResBagHandler",
                    [this](const Engine::MessageArg&) { ClickOpenResBagHandler(0); });
    Init();
    RegisterListener();
}

void RecycleResViewRebirthView::OnEnable() {
    if (effect1)
        effect1->SetActive(true);
}

void RecycleResViewRebirthView::OnDisable() {
    if (effect1)
        effect1->SetActive(false);
    if (effect2)
        effect2->SetActive(false);
}

void RecycleResViewRebirthView::Init() {
    RecycleResBase::Init();
    InitUIWords();
    // Every Init therefore drops the hero on show and brings the add button back.
    Hero(nullptr);
}

void RecycleResViewRebirthView::InitUIWords() {
    if (heroBaseInfo)
        heroBaseInfo->text("");
    if (resolveLabel)
        resolveLabel->text(Language::GetLanguageById(10710014));
    if (needResCount)
        needResCount->text(std::to_string(Game::GameData::GetGameData().rebirthConsumption));
    if (helpDesc)
        helpDesc->text(Language::GetLanguageById(10710015));
}

void RecycleResViewRebirthView::UpdateSelectRes(Game::ERecycleType type, const SlotMap& map) {
    // An empty map is ignored and leaves the display alone; a map whose slot 0 is missing or null
    // clears it below.
    if (type != recycleType || map.empty())
        return;
    auto slot = map.find(0);
    const Record record = slot != map.end() ? slot->second : nullptr;
    if (!record) {
        Hero(nullptr);
        return;
    }
    const auto* heroes = ::Zel::Hero::Model::HeroProxy::instance;
    // The hero is found by the record's subId, whereas the equipment rebirth part looks its piece
    // up by guid.
    auto hero = heroes ? heroes->GetHero(record->subId) : nullptr;
    if (hero)
        Hero(hero);
}

// Takes over the shared pointer, so the part keeps the hero alive while it is shown. Null means no
// hero: the panel is hidden, the text is blank and the add button is visible.
void RecycleResViewRebirthView::Hero(std::shared_ptr<::Zel::Hero::Model::HeroInfo> hero) {
    _hero = std::move(hero);
    // The old figure goes first, in both cases, so figures do not pile up in the container when
    // one hero replaces another.
    if (modelContianer)
        UI::TransformUtil::ClearChildren(modelContianer.get(), true);
    if (!_hero) {
        if (infoBg)
            infoBg->SetActive(false);
        if (heroBaseInfo)
            heroBaseInfo->text("");
        if (addButton)
            addButton->SetActive(true);
        return;
    }
    if (infoBg)
        infoBg->SetActive(true);
    if (addButton)
        addButton->SetActive(false);
    // An out parameter that GetHeroTalentTotal fills in; it starts at 0.
    uint32_t talent = 0;
    ::Zel::Hero::Model::HeroUtil::GetHeroTalentTotal(talent, _hero.get());
    if (heroBaseInfo)
        heroBaseInfo->text(Language::GetLanguageById(10710023, static_cast<uint32_t>(_hero->level),
                                                     static_cast<uint32_t>(_hero->StrengthenLevel()),
                                                     talent));
    // The text above is already set, so a hero without a container, data or figure still shows its
    // levels.
    if (!modelContianer || !_hero->data)
        return;
    SoldierInstance* figure = SoldierInstance::CreateSoldierInstance(_hero, FIGURE_ANIMATION);
    if (!figure)
        return;
    Engine::SceneObject* body = figure->gameObject();
    if (auto* head = figure->SoldierHeadView())
        head->ShowNameLabel(true);
    body->SetParent(modelContianer.get(), false);
    // Works on the container, so the body has to be attached before this call for its particles to
    // be reached.
    UI::ParticleSystemScaler::SetParticleSystemScale(modelContianer.get(), PARTICLE_SCALE);
    body->tag("Hero");
    figure->ShowDetail();
    ::Zel::Hero::Model::HeroUtil::LoadHeroEffect(body, _hero->data->model, EFFECT_SORTING);
    // Runs after the hero effect is requested, so children attached to the body by then get the UI
    // layer too.
    UI::TransformUtil::SetLayerRecursion(body, ::Zel::Hero::View::HeroFigure::UILayer());
    // Looked up once and kept; if no panel is found, the next hero tries again.
    if (!uiPanel)
        uiPanel = gameObject()->GetComponentInParent<Engine::UIPanel>();
    const Engine::UIPanel* panel = uiPanel.get();
    // With the panel at sorting order 20 the figure gets 21; without a panel it gets 1.
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder((panel ? panel->sortingOrder() : 0) +
                                                                SORTING_ABOVE_PANEL);
    auto* click = body->AddComponent<::Zel::Hero::ClickModelEvent>();
    figure->ShowCapsuleCollider(true);
    // The figure receives heroEvent as it stands now. A handler assigned later reaches a click
    // only after Hero has built a new figure.
    if (heroEvent)
        click->onClick.push_back(heroEvent);
}

void RecycleResViewRebirthView::RecycleGetItem(Game::ERecycleType type,
                                               const std::vector<Game::GameResData>& list) {
    if (type != recycleType)
        return;
    if (effect2)
        effect2->SetActive(true);
    StartSetState(list);
}

void RecycleResViewRebirthView::ClickResolveHandler() {
    const uint32_t cost = Game::GameData::GetGameData().rebirthConsumption;
    const auto* items = Item::Model::ItemProxy::Instance();
    // Without an item proxy the count is 0. With a cost of 100, owning 100 passes on to the base
    // handler, while 99 opens the lack tip and the base handler is not called.
    const uint32_t owned = items ? items->GetItemCount(Item::Model::ItemData::JINZUAN_ID) : 0;
    if (owned >= cost) {
        RecycleResBase::ClickResolveHandler();
        return;
    }
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, Item::Model::ItemData::JINZUAN_ID,
                                              Game::ResTipsType::Lack, std::nullopt);
}

}  // namespace Zel::Recycle::View
