/*
 * Fills one pop-up for two sources and routes its attack button by which of them filled it last.
 * Each SetInfo overload records its form in isWorldBoss, then sets the captions, the boss name and
 * a figure under the shared model root. ClickAttackNow later reads that flag to enter the
 * world-boss mode or to have the dragon-search view open its boss. The labels and roots are bound
 * in InitFixedObjects, so that has to run before either SetInfo can show anything.
 */
#include "modes/worldboss/WorldBossNotificationView.h"

#include "battle/MapData.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/HeroFigure.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"
#include "modes/worldboss/WorldBossController.h"
#include "modes/worldboss/WorldBossInfo.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "modes/worldboss/WorldBossUtil.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::WorldBoss::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using SearchDragonGetGold::View::SearchDragonGetGoldView;

void WorldBossNotificationView::InitFixedObjects() {
    // Both handlers hold a plain `this`, so they are valid only while the view exists.
    RegisterMessage("ClickAttackLater", [this](const Engine::MessageArg&) { ClickAttackLater(); });
    RegisterMessage("ClickAttackNow", [this](const Engine::MessageArg&) { ClickAttackNow(); });
    Engine::UIBinder p(gameObject());
    attackLaterLabel = p.TryGet<Engine::UILabel>("core/btnAttackLater/attackLaterLabel");
    attackNowLabel = p.TryGet<Engine::UILabel>("core/btn_attack_now/attackNowLabel");
    title = p.TryGet<Engine::UILabel>("core/title");
    promptAttackLabel = p.TryGet<Engine::UILabel>("core/promptAttackLabel");
    descritptionLabel = p.TryGet<Engine::UILabel>("core/descritptionLabel");
    bossModelParentPanel = gameObject()->Find("core/bossModelParentPanel");
    // The model root lies beneath the panel object, whose sorting order is the base for the
    // figure's own.
    modelRootTransform = gameObject()->Find("core/bossModelParentPanel/modelRootTransform");
}

void WorldBossNotificationView::OnStartProc() {
    UI::ViewParts::Label(attackLaterLabel, Language::GetLanguageById(WordAttackLater));
    UI::ViewParts::Label(attackNowLabel, Language::GetLanguageById(WordAttackNow));
    // Without a `core` object the whole view is animated instead.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    // A boss is there for the player, whichever form shows it.
    if (Model::WorldBossProxy* proxy = Model::WorldBossProxy::Instance())
        proxy->SetWorldBossReminder(true);
}

// The form flag and captions are set before the row is checked, so a null info or a missing row
// still leaves a usable pop-up whose attack button enters the world-boss mode. Only the name and
// figure are skipped.
void WorldBossNotificationView::SetInfo(std::shared_ptr<Model::WorldBossInfo> info) {
    isWorldBoss = true;
    _worldBossInfo = std::move(info);
    UI::ViewParts::Label(title, Language::GetLanguageById(WordBossTitle));
    UI::ViewParts::Label(promptAttackLabel, Language::GetLanguageById(WordBossPrompt));
    // `row` is a bare pointer, and the _worldBossInfo member keeps its owner alive while it is
    // used here.
    const Model::WorldBossData* row = _worldBossInfo ? _worldBossInfo->worldBossData.get() : nullptr;
    if (!row) {
        MDebug::LogWarning("boss notice: the found boss has no row in config/worldboss; no boss is shown");
        return;
    }
    if (Engine::UILabel* description = descritptionLabel.get()) {
        description->text(WorldBossUtil::GetWorldBossFullNameWithLevel(*_worldBossInfo));
        description->color(WorldBossUtil::GetBossNameColor(row->bossType));
    }
    Engine::SceneObject* root = modelRootTransform.get();
    // Figure() returns the first child, so an earlier boss has to go before the new one is added.
    UI::TransformUtil::ClearChildren(root, true);
    CreateBossFigure(root, bossModelParentPanel.get(), row->heroID);
}

void WorldBossNotificationView::SetInfoWithCloseAction(std::shared_ptr<Model::WorldBossInfo> info,
                                                       std::function<void()> closeAction) {
    // The action is stored even when SetInfo stops early for want of a row. Plain SetInfo leaves
    // _closeAction untouched, so refilling the pop-up through it keeps an earlier action.
    SetInfo(std::move(info));
    _closeAction = std::move(closeAction);
}

std::string WorldBossNotificationView::Text(const char* path) const {
    // The label is looked up again on each call, and a path without one reads the same as an empty
    // label.
    auto* label = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>(path);
    return label ? label->text() : std::string();
}

Engine::SceneObject* WorldBossNotificationView::Figure() const {
    Engine::SceneObject* root = modelRootTransform.get();
    return root && root->childCount() > 0 ? root->GetChild(0) : nullptr;
}

// A null row is treated like a row without a map and is logged as step 0; the captions have
// already changed by then.
void WorldBossNotificationView::SetInfo(std::shared_ptr<const SearchDragonGetGold::Model::XunLongData> row) {
    isWorldBoss = false;
    UI::ViewParts::Label(title, Language::GetLanguageById(WordSearchTitle));
    UI::ViewParts::Label(promptAttackLabel, Language::GetLanguageById(WordSearchPrompt));
    auto map = row ? MapNew::Model::MapData::GetMapData(row->mapId) : nullptr;
    if (!map) {
        MDebug::LogWarning("boss notice: step " + std::to_string(row ? row->id : 0) +
                           " has no battle map; no boss is shown");
        return;
    }
    // A monster that can't be shown ends only the figure's part: the map's boss name is still
    // written below.
    ShowBossMonster(map->bossID);
    UI::ViewParts::Label(descritptionLabel, Language::GetLanguageById(map->bossNameUIWord));
}

// Both checks come before the clearing, so an unknown monster id leaves the figure already on show
// in place.
void WorldBossNotificationView::ShowBossMonster(uint32_t monsterId) {
    Engine::SceneObject* root = modelRootTransform.get();
    auto monster = Hero::Model::MonsterData::GetMonsterData(monsterId);
    if (!root || !monster) {
        MDebug::LogWarning("boss notice: no figure for monster " + std::to_string(monsterId));
        return;
    }
    UI::TransformUtil::ClearChildren(root, true);
    auto* figure = Battle::Soldier::SoldierInstance::CreateSoldierInstance(monster, "show");
    Engine::SceneObject* panelObject = bossModelParentPanel.get();
    const Engine::UIPanel* panel = panelObject ? panelObject->GetComponent<Engine::UIPanel>() : nullptr;
    // With a panel at order 5 the figure is drawn at 6, while the hero effect is given 5; without
    // a panel these are 1 and 0.
    const int order = panel ? panel->sortingOrder() : 0;
    figure->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    // The pop-up's own description label carries the boss name, so the one over the head is turned
    // off.
    if (Battle::View::SoldierHeadView* head = figure->SoldierHeadView())
        head->ShowNameLabel(false);
    figure->gameObject()->SetParent(root, false);
    figure->ShowDetail();
    Hero::Model::HeroUtil::LoadHeroEffect(figure->gameObject(), monster->model, order);
    // Scaling and layering walk down the hierarchy, so they follow the parenting and the effect
    // loading; particles added later would keep their own size and layer.
    UI::ParticleSystemScaler::SetParticleSystemScale(root, 0.4f);
    UI::TransformUtil::SetLayerRecursion(figure->gameObject(), Hero::View::HeroFigure::UILayer());
    figure->PlayAni("idle");
}

// mClicked stays unset here, so Clicked() reports only the choice to attack now.
void WorldBossNotificationView::ClickAttackLater() {
    ClickClose();
}

void WorldBossNotificationView::ClickAttackNow() {
    // The view can still take taps while its close animation runs, and a second one would enter
    // the mode or open the boss panel again. Nothing in this class resets the flag.
    if (mClicked)
        return;
    mClicked = true;
    ClickAttackLater();
    if (isWorldBoss) {
        Controller::WorldBossController::EnterMode();
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // If the search view is not open, the pop-up just closes.
    if (auto* search = ui ? ui->Get<SearchDragonGetGoldView>(SearchDragonGetGoldView::PrefabPath) : nullptr)
        search->OpenBoss();
}

void WorldBossNotificationView::RealClose() {
    // The view may be gone once closed: the action is taken first.
    std::function<void()> action = std::move(_closeAction);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; a
    // repeated close then finds no action to run twice.
    _closeAction = nullptr;
    // From here on only the local `action` may be used, no member.
    UI::BaseView::RealClose();
    if (action)
        action();
}

}  // namespace Zel::WorldBoss::View
