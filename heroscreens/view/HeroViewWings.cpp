/*
 * Runs the wings tab: it shows the hero's current and next wing rows and sends upgrade attempts
 * from a single press, a hold or automatic mode. Assigning the hero looks up the row `wd` for its
 * wing level, and the cost, the payment check and the attempts all read that row. Press, release
 * and FixedUpdate share isPress and currTime to turn a hold into automatic mode, which IsAuto
 * switches together with its coroutine and mask. Progress comes back through events: a rate change
 * animates the bar, and an item change redraws the cost.
 */
#include "heroscreens/view/HeroViewWings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/WingsData.h"
#include "heroscreens/view/HeroGrowthFly.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroWingsView.h"
#include "heroscreens/view/WingsText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
// The two coroutines run under separate names, so stopping automatic mode does not cut off a bar
// animation.
constexpr const char* AutoName = "HeroViewWings.Auto";
constexpr const char* SliderName = "HeroViewWings.Slider";

// Both helpers accept null, so a part that Bind did not find is skipped and the rest of the tab
// still fills.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

void HeroViewWings::Awake() {
    // Bind has to come first: the effects and captions below go through the references it fills,
    // and a null one would be skipped without notice.
    Bind();
    auto message = [this](const char* name, void (HeroViewWings::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("AutoUpgradeWings", &HeroViewWings::AutoUpgradeWings);
    message("ClickCancelAuto", &HeroViewWings::ClickCancelAuto);
    message("ClickAutoMaskHandler", &HeroViewWings::ClickAutoMaskHandler);
    message("ClickNeedRes", &HeroViewWings::ClickNeedRes);
    message("ClickPreview", &HeroViewWings::ClickPreview);
    Show(upgradeEffect.get(), false);
    Show(autoEffect.get(), false);
    Show(effect.get(), false);
    auto caption = [](Engine::UILabel* l, uint32_t word) { SetText(l, Language::GetLanguageById(word)); };
    caption(bottomDesc.get(), 10100707);
    caption(btnLabel.get(), 10100701);
    caption(autoBtnLable.get(), 10100702);
    caption(cancelAutoBtnLable.get(), 10100708);
    caption(haveTitle.get(), 10110718);
    caption(useTitle.get(), 10110719);
    caption(previewLable.get(), 10100704);
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setWingsRateHandler.Add(this, &HeroViewWings::SetWingsRateHandler);
    HeroScreenLinks::FollowItems(this, [this] { ItemsChanged(); });
    // Marks that the handlers were added, so OnDestroy removes nothing when Awake never ran.
    m_hooked = true;
    // Puts the tab in its resting state, with the automatic group and its effect hidden.
    IsAuto(false);
}

void HeroViewWings::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setWingsRateHandler.Remove(this, &HeroViewWings::SetWingsRateHandler);
    HeroScreenLinks::StopFollowingItems(this);
}

void HeroViewWings::OnEnable() {
    // Done on the first enable only. The flag is set even when HostView finds nothing;
    // UpgradeWings and IsAuto ask again while rootGo is empty.
    if (!m_rootTaken) {
        m_rootTaken = true;
        rootGo = HostView();
        if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && effect)
            ui->AddEffect(effect.get(), EFFECT, rootGo.get(), false);
    }
    Show(effect.get(), false);
    Show(upgradeEffect.get(), false);
    Show(autoEffect.get(), false);
}

void HeroViewWings::Bind() {
    // Awake and HeroInfo both call this, in either order. The guard saves more than repeated
    // lookups: a second run would append the arrows again and add another press listener to the
    // upgrade button.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    currWingName = b.TryGet<Engine::UILabel>("curr/currWingName");
    currProperty = b.TryGet<Engine::UILabel>("curr/currProperty");
    nextWingName = b.TryGet<Engine::UILabel>("next/nextWingName");
    nextProperty = b.TryGet<Engine::UILabel>("next/nextProperty");
    topDesc = b.TryGet<Engine::UILabel>("topDesc");
    bottomView = root->Find("bottomView");
    bottomDesc = b.TryGet<Engine::UILabel>("bottomView/bottomDesc");
    slider = b.TryGet<Engine::UIProgressBar>("bottomView/slider");
    sliderLabel = b.TryGet<Engine::UILabel>("bottomView/sliderLabel");
    haveTitle = b.TryGet<Engine::UILabel>("bottomView/haveTitle");
    useTitle = b.TryGet<Engine::UILabel>("bottomView/useTitle");
    needResIcon = root->Find("bottomView/needResIcon");
    needResCount = b.TryGet<Engine::UILabel>("bottomView/needResCount");
    needTotalResCount = b.TryGet<Engine::UILabel>("bottomView/needTotalResCount");
    btnLabel = b.TryGet<Engine::UILabel>("bottomView/btnUpgrade/btnLabel");
    autoBtn = root->Find("bottomView/autoBtn");
    autoBtnLable = b.TryGet<Engine::UILabel>("bottomView/autoBtn/autoBtnLable");
    autoGroup = root->Find("auto");
    autoMask = root->Find("auto/autoMask");
    cancelAutoBtn = root->Find("auto/cancelAutoBtn");
    cancelAutoBtnLable = b.TryGet<Engine::UILabel>("auto/cancelAutoBtn/cancelAutoBtnLable");
    previewLable = b.TryGet<Engine::UILabel>("btnPreview/previewLable");
    effect = root->Find("effect");
    upgradeEffect = root->Find("upgradeEffect");
    autoEffect = root->Find("autoEffect");
    // Arrows are numbered from 0 without gaps. With arrow0, arrow1 and arrow3 present, the list
    // ends after two.
    for (int i = 0;; ++i) {
        Engine::SceneObject* arrow = root->Find("arrows/arrow" + std::to_string(i));
        if (!arrow)
            break;
        arrowList.emplace_back(arrow);
    }
    // The upgrade button acts on press and on release (a hold turns into auto mode).
    if (Engine::SceneObject* button = root->Find("bottomView/btnUpgrade"))
        Engine::UIEventListener::Get(button)->onPress.Add(this, [this](Engine::SceneObject*, bool down) {
            if (down)
                PressHanlder();
            else
                ReleaseHandler();
        });
}

void HeroViewWings::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    // Another hero: whatever ran for the previous one ends here.
    if (_isAuto && (!hero || !_heroInfo || hero->guid != _heroInfo->guid))
        IsAuto(false);
    // Stored only after the check above, which needs the previous guid. Assigning the same hero
    // again leaves automatic mode running.
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    Bind();
    // The label's colour is kept once, before SetInfo first hands the label to ShowCost, so
    // defaultColor is the colour the label started with.
    if (!isInit) {
        if (needTotalResCount)
            defaultColor = needTotalResCount->color();
        isInit = true;
    }
    // Must run before ShowArrows, which takes the `wd` chosen here; that may be null.
    SetInfo();
    WingsText::ShowArrows(arrowList, wd.get());
}

void HeroViewWings::SetInfo() {
    const Model::HeroInfo& hero = *_heroInfo;
    const bool belowMax = hero.WingLv() < Model::HeroUtil::getHeroMaxWingLevel();
    Show(bottomView.get(), belowMax);
    SetText(topDesc.get(), Language::GetLanguageById(belowMax ? WordTop : WordTopMax));
    Game::GameProxy* game = Game::GameProxy::Instance();
    Show(autoBtn.get(), game && game->FunctionIsOpen(Game::FunctionType::AutoTrainWing, false));
    // Cleared before the lookup, together with the rows below, so that a level without a row does
    // not keep the previous row's cost and texts.
    wd = nullptr;
    const WingsText::RowLabels labels{currWingName.get(), nextWingName.get(), currProperty.get(),
                                      nextProperty.get(), sliderLabel.get(),  slider.get()};
    WingsText::ClearRows(labels);
    // A hero without data gets an empty list and therefore no row. The conditional yields a
    // temporary, which the reference keeps alive to the end of the method.
    const std::vector<uint32_t>& ids = hero.data ? hero.data->wingsID : std::vector<uint32_t>{};
    // The wing level is the index into the list. With three ids, level 0 reads the first and level
    // 2 the last, while level 3 finds no row and ends in the warning below.
    if (hero.WingLv() < ids.size())
        wd = Model::WingsData::GetWingsData(ids[hero.WingLv()]);
    if (!wd) {
        GameBase::MDebug::LogWarning("wings tab: hero " + std::to_string(hero.TemplateId()) +
                                     " has no wings row for level " + std::to_string(hero.WingLv()));
        return;
    }
    // Null at the last listed level: with three ids, level 2 has a current row but no next one.
    auto next =
        hero.WingLv() + 1 < ids.size() ? Model::WingsData::GetWingsData(ids[hero.WingLv() + 1]) : nullptr;
    // Both rows list the current row's attribute kinds, the ultimate-skill line read as skill names.
    WingsText::ShowRows(labels, hero, *wd, next.get(), [&](const Model::WingsData& row) {
        return WingsText::SubstituteUltimate(WingsText::Describe(row, wd->typeList), hero);
    });
    SetNeedRes();
}

const Game::GameResData* HeroViewWings::Cost() const {
    return WingsText::Cost(wd.get());
}

bool HeroViewWings::CanPay() const {
    return WingsText::CanPay(wd.get());
}

void HeroViewWings::SetNeedRes() {
    // A row without a cost leaves the cost widgets as they are.
    if (const Game::GameResData* cost = Cost())
        WingsText::ShowCost(*cost, needResIcon.get(), _grbv, needResCount.get(), needTotalResCount.get(),
                            defaultColor);
}

void HeroViewWings::ItemsChanged() {
    // Item events can arrive before a hero or a row is set. Only the cost is redrawn, as the rows
    // do not depend on owned items.
    if (_heroInfo && wd)
        SetNeedRes();
}

bool HeroViewWings::OpensActivation() {
    // With heroWingMode 1, a hero at wing level 0 is sent to the activation instead of an upgrade.
    // Returning true tells the caller that the press is used up and no attempt should follow.
    if (Game::GameData::GetGameData().heroWingMode != 1 || !_heroInfo || _heroInfo->WingLv() != 0)
        return false;
    HeroScreenLinks::OpenWingsActivate(_heroInfo, 3, {});
    return true;
}

void HeroViewWings::UpgradeWings() {
    if (!_heroInfo)
        return;
    const bool sendable = WingsText::TryUpgrade(wd.get(), _heroInfo->TemplateId(), [this] {
        Show(autoEffect.get(), false);
        // Shown again, the single-step effect replays on every attempt.
        if (!rootGo)
            rootGo = HostView();
        if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && rootGo && autoEffect)
            ui->AddEffect(autoEffect.get(), SINGLE_EFFECT, rootGo.get(), false);
        Show(autoEffect.get(), true);
    });
    // This method also runs inside the automatic loop, so IsAuto(false) here can stop the very
    // coroutine that called it.
    if (!sendable)
        IsAuto(false);  // the top row may carry no cost: there is nothing further to send
}

void HeroViewWings::PressHanlder() {
    // Either case leaves isPress untouched, so a press that opens the activation does not start
    // the hold timer, and a press during automatic mode sends no extra attempt.
    if (OpensActivation() || _isAuto)
        return;
    // The hold is timed from the first press: another press event without a release between them
    // sends an attempt but keeps the original start time.
    if (!isPress) {
        currTime = Engine::Time::timeSinceLevelLoad();
        isPress = true;
    }
    UpgradeWings();
}

void HeroViewWings::ReleaseHandler() {
    // Clearing isPress keeps the next FixedUpdate from turning the mode straight back on. The
    // release ends automatic mode whatever started it.
    isPress = false;
    IsAuto(false);
}

void HeroViewWings::FixedUpdate() {
    // The _isAuto test matters during a long hold: without it every fixed step past HoldSeconds
    // would restart the automatic coroutine.
    if (!_isAuto && isPress && Engine::Time::timeSinceLevelLoad() - currTime >= HoldSeconds)
        IsAuto(true);
}

void HeroViewWings::AutoUpgradeWings() {
    if (OpensActivation())
        return;
    // Payment is checked before the mode starts, so a player who is short gets the message and no
    // loop is started.
    if (CanPay()) {
        IsAuto(true);
    } else {
        IsAuto(false);
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAutoShort));
    }
}

void HeroViewWings::ClickAutoMaskHandler() {
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordAutoMask));
}

void HeroViewWings::ClickNeedRes() {
    if (const Game::GameResData* cost = Cost())
        UI::UIUtil::ShowResTips(*cost, Game::ResTipsType::Normal);
}

void HeroViewWings::ClickPreview() {
    if (!_heroInfo)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<HeroWingsView>(HeroWingsView::PrefabPath))
            view->CurrentHeroInfo(_heroInfo);
}

void HeroViewWings::IsAuto(bool on) {
    // Set before the coroutine starts, because the loop is given a callback that reads this flag.
    _isAuto = on;
    if (on) {
        if (!rootGo)
            rootGo = HostView();
        if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && rootGo && upgradeEffect)
            ui->AddEffect(upgradeEffect.get(), EFFECT, rootGo.get(), false);
        Show(upgradeEffect.get(), true);
        Show(autoGroup.get(), true);
        RestartCoroutine(WaitByDurationTime(), AutoName);
        // A hold still has isPress set, so the mask and the cancel button stay hidden and lifting
        // the finger ends the mode. Started from the automatic button with nothing held, both are
        // shown.
        Show(autoMask.get(), !isPress);
        Show(cancelAutoBtn.get(), !isPress);
    } else {
        // Also reached when the mode is already off, for example when a short press is released,
        // so each step here has to tolerate that.
        Show(upgradeEffect.get(), false);
        StopCoroutine(AutoName);
        Show(autoGroup.get(), false);
    }
}

Engine::Task HeroViewWings::WaitByDurationTime() {
    // The callbacks read the members when they are called, not when the loop starts. If a new
    // HeroInfo replaces `wd` in the middle of a run, the next payment check uses the new row.
    return WingsText::AutoUpgrade(
        {[this] { return CanPay(); }, [this] { UpgradeWings(); }, [this] { return _isAuto; },
         [this] { IsAuto(false); }, [this] { ClickNeedRes(); }, nullptr},
        autoUpgradeDurationTime, AttemptPause);
}

std::string HeroViewWings::GetBigSkillNameByHeroinfo(const Model::HeroInfo& hero) {
    return WingsText::GetBigSkillNameByHeroinfo(hero);
}

Engine::Task HeroViewWings::SliderEffect(uint32_t oldRate) {
    return WingsText::SliderEffect(_heroInfo, wd, slider, sliderLabel, sliderSpeed, oldRate);
}

float HeroViewWings::SliderValue() const {
    return slider ? slider->value() : 0.0f;
}

void HeroViewWings::SetWingsRateHandler(uint64_t guid, uint32_t oldRate, uint32_t newRate) {
    // Only the shown hero's rate moves this bar.
    if (!_heroInfo || _heroInfo->guid != guid)
        return;
    // Restarting under the same name replaces an animation still in progress, and the new one is
    // given the old rate of this event.
    RestartCoroutine(SliderEffect(oldRate), SliderName);
    // Widened to signed before subtracting, since the rate can also fall: 30 to 10 gives -20,
    // where unsigned 32-bit arithmetic would give 4294967276.
    const int64_t gain = static_cast<int64_t>(newRate) - static_cast<int64_t>(oldRate);
    HeroGrowthFly::Gain(Language::GetLanguageById(WordRateGain, gain), {126, -27, 0});
}

}  // namespace Zel::Hero::View
