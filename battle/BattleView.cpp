/*
 * Runs the battle HUD: it shows the running battle's events on the timer, stage counter, boss bar
 * and hero items, and turns button clicks and the drag gesture into calls on BattleProxy and
 * BattleScreenLinks. Awake finds the parts, subscribes and applies the stored speed;
 * BattleStartHandler later builds the hero items, which hp and anger events then rebind by
 * formation index. The flag _isShowing gates clicks and gesture, so they have no effect while the
 * HUD is hidden or fading out. A press opens the gesture list, drag-overs extend it and the
 * release consumes it.
 */
#include "battle/BattleView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleRows.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleSoldierItem.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::Battle::View {

namespace {
// Formation indices run from 0 to 5, and an index is used directly as the position in
// battleSoldierItemList.
constexpr int kItemCount = 6;
constexpr float kFadeSeconds = 0.5f;

const Game::GameData& GD() {
    return Game::GameData::GetGameData();
}
Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}
BattleScreenLinks& Links() {
    return BattleScreenLinks::Get();
}

std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}

// Reads 0 while there is no player info, so the speed check then sees level 0 and VIP level 0.
uint32_t BaseRes(Game::EBaseResType type) {
    Game::GameProxy* gp = Game::GameProxy::Instance();
    return gp && gp->playerInfo() ? gp->GetBaseRes(type) : 0;
}

// A name missing from the layout is passed over, so a layout need not contain a line for each pair
// of slots.
void ActivateChild(Engine::SceneObject* parent, const std::string& name) {
    if (!parent)
        return;
    if (Engine::SceneObject* child = parent->FindChild(name))
        child->SetActive(true);
}
}  // namespace

void BattleView::Notify(const char* name) {
    if (auto* hub = Observers::Facade::Notifier())
        hub->SendNotification(name);
}

void BattleView::BindParts() {
    // Every part is optional so that the HUD also runs as a bare component (tests, a layout being edited).
    Engine::UIBinder parts(gameObject());
    panel = parts.TryGet<Engine::UIPanel>("panel");
    leftTimeLabel = parts.TryGet<Engine::UILabel>("panel/leftTime");
    stageProgressLabel = parts.TryGet<Engine::UILabel>("panel/stageProgress");
    bossBar = gameObject()->Find("panel/bossBar");
    bossBarSlider = parts.TryGet<Engine::UIProgressBar>("panel/bossBar/bar");
    bossBarLabel = parts.TryGet<Engine::UILabel>("panel/bossBar/label");
    bossNameLabel = parts.TryGet<Engine::UILabel>("panel/bossBar/name");
    bossAvatar = parts.TryGet<Engine::UISprite>("panel/bossBar/avatar");
    speedBtnCore = parts.TryGet<Engine::UISprite>("panel/btnSpeed");
    speedBtn = gameObject()->Find("panel/btnSpeed");
    autoSkillUIToggle = parts.TryGet<Engine::UIToggle>("panel/autoSkill");
    autoSkillUIToggleEff = gameObject()->Find("panel/autoSkill/eff");
    autoSkillUnselectedLabel = parts.TryGet<Engine::UILabel>("panel/autoSkill/unselectedLabel");
    autoSkillSelectedLabel = parts.TryGet<Engine::UILabel>("panel/autoSkill/check/selectedLabel");
    exitBtn = gameObject()->Find("panel/btnExit");
    showComboAniUIToggle = parts.TryGet<Engine::UIToggle>("panel/showComboAni");
    showComboAnimSelectedLabel = parts.TryGet<Engine::UILabel>("panel/showComboAni/label");
    skipBattleBtn = gameObject()->Find("panel/btnSkip");
    skipLabel = parts.TryGet<Engine::UILabel>("panel/btnSkip/label");
    lineListComboSkillCan = gameObject()->Find("panel/lineListComboSkillCan");
    lineListCamboSkillActived = gameObject()->Find("panel/lineListCamboSkillActived");
    soldierItemGrid = parts.TryGet<Engine::UIGrid>("panel/soldierItemGrid");
    soldierItemTemplate = parts.TryGet<BattleSoldierItem>("panel/soldierItemTemplate");
}

void BattleView::Awake() {
    BindParts();
    RegisterMessage("ClickChangeSpeed", [this](const Engine::MessageArg&) { ClickChangeSpeed(); });
    RegisterMessage("ClickAutoSkillToggle", [this](const Engine::MessageArg&) { ClickAutoSkillToggle(); });
    RegisterMessage("ClickShowComboAniToggle",
                    [this](const Engine::MessageArg&) { ClickShowComboAniToggle(); });
    RegisterMessage("ClickSkipBattle", [this](const Engine::MessageArg&) { ClickSkipBattle(); });
    RegisterMessage("ClickExitBattle", [this](const Engine::MessageArg&) { ClickExitBattle(); });

    if (showComboAnimSelectedLabel)
        showComboAnimSelectedLabel->text(Word(10310044));
    if (skipLabel)
        skipLabel->text(Word(10310043));
    Game::GameProxy* gp = Game::GameProxy::Instance();
    // The character id keeps the stored settings of several characters apart: id 42 uses
    // 42_BATTLE_SPEED. The keys must be built before AutoReleaseSkill and ChangeBattleSpeed below,
    // which write under them.
    const std::string charId = std::to_string(gp && gp->playerInfo() ? gp->playerInfo()->charId : 0);
    AUTO_RELEASE_SKILL = charId + "_AUTO_RELEASE_SKILL";
    SHOW_COMBO_ANI = charId + "_SHOW_COMBO_ANI";
    BATTLE_SPEED = charId + "_BATTLE_SPEED";
    HideView();
    Subscribe();
    if (skipBattleBtn) {
        const auto* info = Battle() ? Battle()->BattleStartInfo().get() : nullptr;
        // The button needs both the server's flag and a map subtype that may be skipped; without a
        // start record it stays hidden.
        skipBattleBtn->SetActive(info && info->canSkipControlledByServer &&
                                 GD().CanSkipBattle(info->eMapSubType));
    }
    AutoReleaseSkill(true);
    ShowComboAni();
    const int32_t stored = Engine::PlayerPrefs::GetInt(BATTLE_SPEED, 1);
    // Clamped before narrowing: a stored 258 would wrap to 2 in a uint8_t, while 255 is turned
    // into step 1 by ChangeBattleSpeed.
    ChangeBattleSpeed(static_cast<uint8_t>(std::clamp(stored, 0, 255)));
    ShowBossBar(nullptr);
    for (Engine::UILabel* label : {showComboAnimSelectedLabel.get(), skipLabel.get()}) {
        if (!label)
            continue;
        label->gradientBottom = colorLabelBottom;
        label->effectColor = colorLabelShadow;
    }
}

// The handlers were added with this object as their target, so they have to be removed before it
// goes.
void BattleView::OnDestroy() {
    Unsubscribe();
}

void BattleView::Subscribe() {
    Model::BattleProxy* b = Battle();
    if (!b) {
        MDebug::LogWarning("BattleView: no running battle to follow");
        return;
    }
    b->changeSoldierHpHandler.Add(this, &BattleView::ChangeSoldierHpHandler);
    b->changeSoldierAngerHandler.Add(this, &BattleView::ChangeSoldierAngerHandler);
    b->stageStartHandler.Add(this, &BattleView::StageStartHandler);
    b->stageEndHandler.Add(this, &BattleView::StageEndHandler);
    b->redScreenHandler.Add(this, &BattleView::RedScreenHandler);
    b->battleStartHandler.Add(this, &BattleView::BattleStartHandler);
    b->battleEndHandler.Add(this, &BattleView::BattleEndHandler);
    b->countDownHandler.Add(this, &BattleView::CountDownHandler);
    b->changeBuffEffectHandler.Add(this, &BattleView::ChangeBuffEffectHandler);
    b->battleAddSoldierHandler.Add(this, &BattleView::BatttleAddSoldierHandler);
    // The director hides the HUD while a combination skill plays and brings it back afterwards. It
    // is optional, and the battle's events are followed without it.
    if (auto* director = Controller::BattleComboController::instance) {
        director->playComboSkillActoin.Add(this, &BattleView::HideView);
        director->stopComboSkillActoin.Add(this, &BattleView::ShowView);
        // Remembered so that Unsubscribe detaches from this same director even if the static
        // instance has changed by then.
        _director = director;
    }
    // Set after a battle was found, so a failed attempt leaves Unsubscribe with nothing to do.
    _subscribed = true;
}

// Mirrors Subscribe handler for handler; an event added there needs its removal here. Battle and
// director are checked separately because either may already be gone.
void BattleView::Unsubscribe() {
    if (!_subscribed)
        return;
    _subscribed = false;
    if (Model::BattleProxy* b = Battle()) {
        b->changeSoldierHpHandler.RemoveAll(this);
        b->changeSoldierAngerHandler.RemoveAll(this);
        b->stageStartHandler.RemoveAll(this);
        b->stageEndHandler.RemoveAll(this);
        b->redScreenHandler.RemoveAll(this);
        b->battleStartHandler.RemoveAll(this);
        b->battleEndHandler.RemoveAll(this);
        b->countDownHandler.RemoveAll(this);
        b->changeBuffEffectHandler.RemoveAll(this);
        b->battleAddSoldierHandler.RemoveAll(this);
    }
    if (auto* director = _director.get()) {
        director->playComboSkillActoin.RemoveAll(this);
        director->stopComboSkillActoin.RemoveAll(this);
    }
}

Engine::Task BattleView::Fade(float from, float to, bool deactivateAtEnd) {
    // Real time: the HUD also fades while a cut-in holds the time scale at 0.
    float t = 0;
    if (panel)
        panel->alpha(from);
    while (t < kFadeSeconds) {
        co_await Engine::NextFrame();
        t += Engine::Time::unscaledDeltaTime();
        if (panel)
            panel->alpha(from + (to - from) * std::min(1.0f, t / kFadeSeconds));
    }
    // Comes after the loop, as deactivating the object earlier would cut the fade off.
    if (deactivateAtEnd)
        gameObject()->SetActive(false);
}

// The flag drops at once, so clicks are refused from the first frame of the fade and not just from
// its end. When the object is inactive in the hierarchy, the flag is the only change.
void BattleView::HideView(bool) {
    if (!_isShowing)
        return;
    _isShowing = false;
    if (gameObject()->activeInHierarchy())
        RestartCoroutine(Fade(1, 0, true), "Fade");
}

void BattleView::ShowView() {
    if (_isShowing)
        return;
    _isShowing = true;
    // A finished HideView has deactivated the object, and the fade needs it active to run.
    gameObject()->SetActive(true);
    RestartCoroutine(Fade(0, 1, false), "Fade");
}

// Gives null for a missing record or an index outside the list, as before BattleStartHandler has
// filled it. It does not look at the side: an enemy at index 2 would get the hero item 2, so
// callers must filter out enemies first.
BattleSoldierItem* BattleView::ItemOf(const Soldier::SoldierInstance* si) const {
    if (!si || !si->BattleSoldierInfo())
        return nullptr;
    const int32_t index = si->BattleSoldierInfo()->formulaIndex;
    if (index < 0 || index >= static_cast<int32_t>(battleSoldierItemList.size()))
        return nullptr;
    return battleSoldierItemList[index].get();
}

// Binding the record again is the repaint; the items have no separate refresh.
void BattleView::Rebind(Soldier::SoldierInstance* si) {
    if (BattleSoldierItem* item = ItemOf(si))
        item->BattleSoldierInfo(si->BattleSoldierInfo());
}

// The old and new values passed along are ignored and the record is read instead, so it must
// already hold the new hp when the event fires. Of the enemies, those with a boss row are shown.
void BattleView::ChangeSoldierHpHandler(Soldier::SoldierInstance* si, float, float) {
    if (!si || !si->BattleSoldierInfo())
        return;
    const Model::BattleSoldierInfo& info = *si->BattleSoldierInfo();
    if (info.isEnemy) {
        if (info.monsterData && info.monsterData->isBoss)
            ChangeBossBarProgress(info.Hp(), info.propertyData.hpMax);
        return;
    }
    Rebind(si);
}

void BattleView::ChangeSoldierAngerHandler(Soldier::SoldierInstance* si, float, float) {
    if (si && si->BattleSoldierInfo() && !si->BattleSoldierInfo()->isEnemy)
        Rebind(si);
}

void BattleView::StageStartHandler(int32_t stageIndex, int32_t totalNum) {
    if (Model::BattleProxy* b = Battle()) {
        // There is one boss bar, so the search stops at the first boss in the list.
        for (Soldier::SoldierInstance* s : b->EnemySoldierList()) {
            const auto& info = s ? s->BattleSoldierInfo() : nullptr;
            if (!info || !info->monsterData || !info->monsterData->isBoss)
                continue;
            ShowBossBar(info->monsterData.get());
            ChangeBossBarProgress(info->Hp(), info->propertyData.hpMax);
            break;
        }
    }
    ShowView();
    // The index counts from 0: stage 0 of 3 reads 1/3.
    if (stageProgressLabel)
        stageProgressLabel->text(std::to_string(stageIndex + 1) + "/" + std::to_string(totalNum));
}

void BattleView::StageEndHandler(int32_t) {
    HideView();
}
void BattleView::RedScreenHandler(Soldier::SoldierInstance*) {
    HideView();
}
void BattleView::BattleEndHandler(Model::EBattleEndType, uint8_t) {}

void BattleView::BattleStartHandler() {
    if (soldierItemGrid) {
        for (Engine::SceneObject* child : soldierItemGrid->GetChildList())
            Engine::SceneObject::Destroy(child);
        // Inactive children too: the grid lists only what it lays out.
        UI::TransformUtil::ClearChildren(soldierItemGrid->gameObject());
    }
    battleSoldierItemList.clear();
    if (!soldierItemTemplate || !soldierItemGrid) {
        MDebug::LogWarning("BattleView: the layout has no hero item template or grid");
        return;
    }
    for (int i = 0; i < kItemCount; ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(soldierItemTemplate->gameObject(),
                                                                     soldierItemGrid->gameObject());
        copy->name("item_" + std::to_string(i));
        // Copies stay inactive until a hero takes their slot. Empty slots still keep their place
        // in the list, which lookup by index depends on.
        copy->SetActive(false);
        BattleSoldierItem* item = copy->GetComponent<BattleSoldierItem>();
        item->battleView = this;
        // Binding null finds the item's parts and switches its touch box off while it is still
        // inactive.
        item->BattleSoldierInfo(nullptr);
        battleSoldierItemList.emplace_back(item);
    }
    const auto* start = Battle() ? Battle()->BattleStartInfo().get() : nullptr;
    if (start) {
        for (const auto& record : start->mySoldierInfoList) {
            if (!record)
                continue;
            // An index such as 6 or -1 would reach outside the list; that hero is logged and
            // skipped, and the others still get their items.
            if (record->formulaIndex < 0 || record->formulaIndex >= kItemCount) {
                MDebug::LogWarning("BattleView: hero at formation index " +
                                   std::to_string(record->formulaIndex) + " has no item");
                continue;
            }
            BattleSoldierItem* item = battleSoldierItemList[record->formulaIndex].get();
            item->gameObject()->SetActive(true);
            item->BattleSoldierInfo(record);
        }
    }
    // Done once the heroes' items are active, since the grid leaves inactive ones out of its
    // layout.
    soldierItemGrid->Reposition();
}

void BattleView::BatttleAddSoldierHandler(std::shared_ptr<Model::BattleSoldierInfo> info) {
    if (!info || info->formulaIndex < 0 ||
        info->formulaIndex >= static_cast<int32_t>(battleSoldierItemList.size()))
        return;
    BattleSoldierItem* item = battleSoldierItemList[info->formulaIndex].get();
    if (!item)
        return;
    item->gameObject()->SetActive(true);
    // ChangeHero takes over the pointer, so the index had to be read before this line.
    item->ChangeHero(std::move(info));
}

void BattleView::CountDownHandler(int32_t leftTime) {
    if (leftTimeLabel)
        leftTimeLabel->text(UI::TimeUtil::FormatTimeToDHMS(leftTime));
}

void BattleView::ShowBossBar(const Rows::MonsterData* row) {
    if (!bossBar)
        return;
    if (!row) {
        bossBar->SetActive(false);
        return;
    }
    bossBar->SetActive(true);
    // The battle's monster row carries no icon; the hero model's row of the same id does.
    auto looks = Hero::Model::MonsterData::GetMonsterData(row->id);
    if (bossAvatar && looks) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            bossAvatar->atlas(ui->GetAtlas(looks->iconAtlas));
        bossAvatar->spriteName(looks->iconName);
    }
    // Without a hero-model row the name comes from the battle's own row, and the avatar stays as
    // it is.
    if (bossNameLabel)
        bossNameLabel->text(looks ? looks->monsterNameWithColor() : row->monsterNameWithColor());
}

void BattleView::ChangeBossBarProgress(float current, float max) {
    // An unknown maximum shows a full bar and avoids dividing by 0.
    if (bossBarSlider)
        bossBarSlider->value(max <= 0 ? 1.0f : current / max);
    // Cuts off the fraction, so 1234.7 reads 1234 and 0.4 reads 0. Negative values, NaN and
    // infinity become 0, because converting them to an unsigned integer is undefined.
    auto whole = [](float v) {
        return std::to_string(v > 0 && std::isfinite(v) ? static_cast<uint64_t>(v) : 0);
    };
    if (bossBarLabel)
        bossBarLabel->text(whole(current) + "/" + whole(max));
}

// Toggle, stored setting and battle links change together; changing one alone would let the button
// and the battle disagree.
void BattleView::AutoReleaseSkill(bool on) {
    if (autoSkillUIToggle)
        autoSkillUIToggle->Set(on, false);
    Engine::PlayerPrefs::SetInt(AUTO_RELEASE_SKILL, on ? 1 : 0);
    Links().AutoReleaseMySkill(on);
}

void BattleView::ShowComboAni(bool, bool) {
    Links().ShowComboAni(false);
    if (showComboAniUIToggle)
        showComboAniUIToggle->gameObject()->SetActive(false);
}

void BattleView::ChangeBattleSpeed(uint8_t speed) {
    const auto& gd = GD();
    // Widened to a signed type: comparing the unsigned resource with a signed requirement would
    // otherwise be done in unsigned arithmetic.
    const int64_t level = BaseRes(Game::EBaseResType::Level);
    const int64_t vip = BaseRes(Game::EBaseResType::VipLevel);
    // Either requirement is enough, and a negative one lifts the restriction. With level 30 and
    // VIP 2 required, a player of level 12 with VIP 2 passes.
    auto allowed = [&](int32_t lvReq, int32_t vipReq) {
        return vipReq < 0 || lvReq < 0 || vip >= vipReq || level >= lvReq;
    };
    // Makes the steps a cycle: ClickChangeSpeed asks for the present step plus 1, so 3 leads to 4
    // and back to 1. Odd stored values end up at 1 too.
    if (speed != 2 && speed != 3)
        speed = 1;
    // A refused step falls back to 1, not to the step before: a player at 2 who may not use 3 gets
    // the message and returns to 1.
    if (speed == 2 && !allowed(gd.battleSpeedx2lv, gd.battleSpeedx2vip)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10310302, gd.battleSpeedx2lv, gd.battleSpeedx2vip));
        speed = 1;
    } else if (speed == 3 && !allowed(gd.battleSpeedx3lv, gd.battleSpeedx3vip)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10310302, gd.battleSpeedx3lv, gd.battleSpeedx3vip));
        speed = 1;
    }
    // Read before the time scale is overwritten and applied again at the end, so that changing the
    // speed during a pause does not set the battle moving.
    const bool paused = std::fabs(Engine::Time::timeScale()) < 1e-4f;
    _currentSpeed = speed;
    // Stores the step that took effect, after any refusal, not the one asked for.
    Engine::PlayerPrefs::SetInt(BATTLE_SPEED, speed);
    if (speedBtnCore)
        speedBtnCore->spriteName(speed == 3 ? "fight_btn_x3" : speed == 2 ? "fight_btn_x2" : "fight_btn_x1");
    float factor = speed == 3   ? gd.battleSpeedx3speed
                   : speed == 2 ? gd.battleSpeedx2speed
                                : gd.battleSpeedx1speed;
    // Written as a negation so that NaN is caught as well as 0 and negative factors.
    if (!(factor > 0)) {
        // A missing speed setting would freeze the battle at time scale 0.
        MDebug::LogWarning("BattleView: no positive factor for speed step " + std::to_string(speed) +
                           "; the step number is used");
        factor = speed;
    }
    if (Model::BattleProxy* b = Battle())
        b->CurrentSpeed(factor);
    else
        Engine::Time::timeScale(factor);
    Engine::Time::timeScale(factor);
    if (paused)
        Engine::Time::timeScale(0);
}

void BattleView::ClickChangeSpeed() {
    if (!_isShowing)
        return;
    ChangeBattleSpeed(static_cast<uint8_t>(_currentSpeed + 1));
    Notify(NEW_HAND_CLICKED_SPEED_UP);
}

void BattleView::ClickAutoSkillToggle() {
    if (!autoSkillUIToggle)
        return;
    // The toggle has already flipped when the click arrives, so an ignored click is undone by
    // setting it back to the state the battle uses.
    if (!_isShowing) {
        autoSkillUIToggle->Set(Links().AutoReleaseMySkill(), false);
        return;
    }
    // Refused here with a message: the toggle is set back to off and 0 is stored.
    if (Links().InNewHand()) {
        autoSkillUIToggle->Set(false, false);
        UI::Alert::FlyWordErr(Word(10310351));
        Engine::PlayerPrefs::SetInt(AUTO_RELEASE_SKILL, 0);
        return;
    }
    AutoReleaseSkill(autoSkillUIToggle->value());
    Notify(NEW_HAND_CLICKED_AUTO_SKILL);
}

void BattleView::ClickShowComboAniToggle() {
    if (!_isShowing) {
        if (showComboAniUIToggle)
            showComboAniUIToggle->Set(Links().ShowComboAni(), false);
        return;
    }
    ShowComboAni();
}

void BattleView::ClickSkipBattle() {
    if (!_isShowing)
        return;
    if (Model::BattleProxy* b = Battle())
        b->EndBattle(Model::EBattleEndType::Skip, 0);
}

void BattleView::ClickExitBattle() {
    if (!_isShowing)
        return;
    if (Links().InNewHand()) {
        UI::Alert::FlyWordErr(Word(10310350));
        return;
    }
    // Holds the battle while the question is open; both answers lead to a Pause(false).
    if (Model::BattleProxy* b = Battle())
        b->Pause(true);
    // The dialog may outlive the HUD. The callbacks test this reference and do nothing once the
    // view is gone.
    Engine::Ref<BattleView> self(this);
    UI::Alert::ConfirmWithClose(
        "", Word(10310101),
        [self] {
            if (self)
                self->ConfirmExitBattle();
        },
        [self] {
            if (self)
                self->CancelExitBattle();
        });
}

void BattleView::ConfirmExitBattle() {
    Links().IsAutoCarry(false);
    if (Model::BattleProxy* b = Battle()) {
        // Lifted before the battle ends, so the dialog's pause does not outlast it.
        b->Pause(false);
        b->EndBattle(Model::EBattleEndType::PlayerClick, 0);
    }
}

void BattleView::CancelExitBattle() {
    if (Model::BattleProxy* b = Battle())
        b->Pause(false);
}

// --- hero items, combination lines, ultimate gesture

void BattleView::ChangeBuffEffectHandler(Soldier::SoldierInstance* si) {
    if (!si || !si->BattleSoldierInfo() || si->BattleSoldierInfo()->isEnemy)
        return;
    BattleSoldierItem* item = ItemOf(si);
    if (!item)
        return;
    const auto buffs = Links().RestrictingBuffs(si);
    // RestrictByBuff reads the list during the call and does not keep the pointer, so a local list
    // is enough. Null lifts the restriction.
    item->RestrictByBuff(buffs.empty() ? nullptr : &buffs);
}

void BattleView::HideAllCanComboLine() {
    if (!lineListComboSkillCan)
        return;
    for (const auto& child : lineListComboSkillCan->children()) child->SetActive(false);
}

void BattleView::HideAllActivedComboLine() {
    if (lineListCamboSkillActived)
        for (const auto& child : lineListCamboSkillActived->children()) child->SetActive(false);
    // Sent even if there was no line to hide, so listeners hear of each reset.
    Notify(NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE);
}

// Redraws from scratch which ready heroes can combine. Ready means alive, with full anger and
// without restricting buffs. Their ids go to CalComboSkillHero, and each combination found lights
// a circle per hero and a line per pair. The hero items call this from their own setters when a
// hero dies or crosses full anger.
void BattleView::RefreshAllCanComboLine() {
    HideAllCanComboLine();
    Model::BattleProxy* b = Battle();
    if (!b)
        return;
    const float angerMax = static_cast<float>(GD().angerMax);
    std::map<uint32_t, Soldier::SoldierInstance*> collected;
    std::vector<uint32_t> ids;
    for (Soldier::SoldierInstance* s : b->MySoldierList()) {
        const auto& info = s ? s->BattleSoldierInfo() : nullptr;
        if (!info || info->Anger() < angerMax || info->Hp() <= 0)
            continue;
        if (!Links().RestrictingBuffs(s).empty())
            continue;
        // Combinations are given as hero ids, so an id may stand for one slot; of two soldiers
        // with the same id the first in the list counts.
        if (collected.count(info->xmlId))
            continue;
        collected[info->xmlId] = s;
        ids.push_back(info->xmlId);
    }
    // The possible lines are already hidden at this point, while highlights and gesture lines are
    // left as they were.
    if (collected.empty())
        return;
    std::vector<Hero::Model::HeroUtil::Combo> combos;
    std::vector<uint32_t> inCombo, inNone;
    Hero::Model::HeroUtil::CalComboSkillHero(ids, 255, combos, inCombo, inNone);
    HideAllCanComboLine();
    HideAllActivedComboLine();
    for (const auto& item : battleSoldierItemList)
        if (item)
            item->Selected(false);
    for (const auto& combo : combos) {
        if (!combo)
            continue;
        std::vector<int32_t> indices;
        // Translates hero ids into formation indices; ids that are not among the ready heroes are
        // passed over.
        for (uint32_t heroId : combo->heroArr) {
            auto it = collected.find(heroId);
            if (it != collected.end())
                indices.push_back(it->second->BattleSoldierInfo()->formulaIndex);
        }
        // The layout names its lines with the lower index first. Heroes at 4, 0 and 2 light
        // line_0_2, line_0_4 and line_2_4, plus cir_0, cir_2 and cir_4.
        std::sort(indices.begin(), indices.end());
        for (size_t i = 0; i < indices.size(); ++i) {
            for (size_t j = i + 1; j < indices.size(); ++j)
                ActivateChild(lineListComboSkillCan.get(),
                              "line_" + std::to_string(indices[i]) + "_" + std::to_string(indices[j]));
            ActivateChild(lineListComboSkillCan.get(), "cir_" + std::to_string(indices[i]));
        }
    }
}

// Buffs are not checked here: a restricted item has an empty touch box, which keeps touches from
// reaching it.
bool BattleView::CanAddSoldierItem(const BattleSoldierItem* item) const {
    if (!item || !item->BattleSoldierInfo())
        return false;
    const auto& info = *item->BattleSoldierInfo();
    return info.Hp() > 0 && info.Anger() >= static_cast<float>(GD().angerMax);
}

void BattleView::PressBattleSoldierItem(BattleSoldierItem* item) {
    if (!_isShowing || !CanAddSoldierItem(item))
        return;
    // A new list replaces one left over from an unfinished gesture. Its presence marks a gesture
    // in progress, and without it drag-over and release do nothing.
    _skillBattleSoldierItemList =
        std::vector<Engine::Ref<BattleSoldierItem>>{Engine::Ref<BattleSoldierItem>(item)};
    item->Selected(true);
    _prevBattleSoldierItem = item;
    UI::SoundMgr::PlayUISound(GD().soundUIhero + "1", item->gameObject());
}

void BattleView::DragOverBattleSoldierItem(BattleSoldierItem* item) {
    if (!_isShowing || !_skillBattleSoldierItemList || !CanAddSoldierItem(item))
        return;
    item->Selected(true);
    auto& list = *_skillBattleSoldierItemList;
    // A hero joins the gesture once, however often the finger returns. The sound's number is the
    // count so far, so the third hero plays the one ending in 3.
    if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == item; })) {
        list.emplace_back(item);
        UI::SoundMgr::PlayUISound(GD().soundUIhero + std::to_string(list.size()), item->gameObject());
    }
    BattleSoldierItem* prev = _prevBattleSoldierItem.get();
    // Lights the line between the last item touched and this one, lower index first: going from 4
    // to 1 lights line_1_4. This also happens when the item was collected earlier.
    if (prev && prev != item && prev->BattleSoldierInfo()) {
        const int32_t a = prev->BattleSoldierInfo()->formulaIndex;
        const int32_t c = item->BattleSoldierInfo()->formulaIndex;
        ActivateChild(lineListCamboSkillActived.get(),
                      "line_" + std::to_string(std::min(a, c)) + "_" + std::to_string(std::max(a, c)));
        Notify(NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE);
    }
    // Moves on even for an item already in the list, so the next line starts where the finger last
    // was.
    _prevBattleSoldierItem = item;
}

// The item passed in is ignored; the heroes come from the gesture list, in the order they were
// touched.
void BattleView::ReleaseBattleSoldierItem(BattleSoldierItem*, float touchX) {
    if (!_isShowing || !_skillBattleSoldierItemList)
        return;
    std::vector<std::shared_ptr<Model::BattleSoldierInfo>> heroes;
    for (const auto& item : *_skillBattleSoldierItemList) {
        // An item destroyed during the gesture is dropped and the rest still count.
        if (!item)
            continue;
        item->Selected(false);
        if (item->BattleSoldierInfo())
            heroes.push_back(item->BattleSoldierInfo());
    }
    Model::BattleProxy* b = Battle();
    // Letting go on the right half fires, on the left half it cancels: with a width of 1920, x =
    // 961 fires and 960 does not. The battle must also be in its fighting state.
    const bool fire = touchX > Engine::UICamera::screenWidth() / 2.0f && b && b->IsFighting();
    // The gesture is closed before PlayStrongSkill runs, so a call from there back into this view
    // would find no gesture open. The records were gathered beforehand for that reason.
    _skillBattleSoldierItemList.reset();
    _prevBattleSoldierItem = nullptr;
    HideAllActivedComboLine();
    if (fire)
        Links().PlayStrongSkill(heroes);
}

}  // namespace Zel::Battle::View
