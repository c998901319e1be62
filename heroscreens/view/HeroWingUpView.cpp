/*
 * Runs the wings level-up panel for one hero. The hero setter picks the current row into wd and
 * draws rows, cost, stars and figure from it; a button tap or the auto routine then sends attempts
 * through UpgradeWings. Results come back through HeroProxy's rate event, which animates the luck
 * bar, while item changes redraw just the cost. Auto mode is the _isAuto flag plus a named
 * coroutine, and IsAuto(bool) keeps the two in step. The subscriptions made in Awake are undone in
 * OnDestroy.
 */
#include "heroscreens/view/HeroWingUpView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/WingsData.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/StarView.h"
#include "heroscreens/view/WingsText.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
// The two coroutines have separate names, so stopping auto mode leaves a running luck-bar
// animation alone.
constexpr const char* AutoName = "HeroWingUpView.Auto";
constexpr const char* SliderName = "HeroWingUpView.Slider";

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

void HeroWingUpView::Awake() {
    Bind();
    auto caption = [](Engine::UILabel* l, uint32_t word) { SetText(l, Language::GetLanguageById(word)); };
    caption(topDesc.get(), 10100706);
    caption(bottomDesc.get(), 10100707);
    caption(btnLabel.get(), 10100701);
    caption(autoBtnLable.get(), 10100702);
    caption(haveTitle.get(), 10110718);
    caption(useTitle.get(), 10110719);
    caption(autoDesc.get(), 10110714);
    // Wraps a parameterless method as a message handler, dropping the message argument.
    auto message = [this](const char* name, void (HeroWingUpView::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("UpgradeWings", &HeroWingUpView::UpgradeWings);
    message("AutoUpgradeWings", &HeroWingUpView::AutoUpgradeWings);
    message("ClickAutoMaskHandler", &HeroWingUpView::ClickAutoMaskHandler);
    message("ClickNeedRes", &HeroWingUpView::ClickNeedRes);
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setWingsRateHandler.Add(this, &HeroWingUpView::SetWingsRateHandler);
    HeroScreenLinks::FollowItems(this, [this] { ItemsChanged(); });
    // Tells OnDestroy that the subscriptions were made. m_bound can't serve for this, since the
    // hero setter may bind the widgets before Awake has run.
    m_hooked = true;
    IsAuto(false);
    Show(effect.get(), false);
}

void HeroWingUpView::OnEnable() {
    Show(effect.get(), false);
}

// Both subscriptions are registered under this object, so they have to go before it does;
// otherwise a later rate or item event would call into a destroyed panel.
void HeroWingUpView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setWingsRateHandler.Remove(this, &HeroWingUpView::SetWingsRateHandler);
    HeroScreenLinks::StopFollowingItems(this);
}

void HeroWingUpView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    BindFigure();
    starView = b.TryGet<StarView>("starView");
    topDesc = b.TryGet<Engine::UILabel>("topDesc");
    currWingName = b.TryGet<Engine::UILabel>("curr/currWingName");
    currProperty = b.TryGet<Engine::UILabel>("curr/currProperty");
    nextWingName = b.TryGet<Engine::UILabel>("next/nextWingName");
    nextProperty = b.TryGet<Engine::UILabel>("next/nextProperty");
    bottomDesc = b.TryGet<Engine::UILabel>("bottom/bottomDesc");
    slider = b.TryGet<Engine::UIProgressBar>("bottom/slider");
    sliderLabel = b.TryGet<Engine::UILabel>("bottom/sliderLabel");
    haveTitle = b.TryGet<Engine::UILabel>("bottom/haveTitle");
    useTitle = b.TryGet<Engine::UILabel>("bottom/useTitle");
    needResIcon = root->Find("bottom/needResIcon");
    needResCount = b.TryGet<Engine::UILabel>("bottom/needResCount");
    needTotalResCount = b.TryGet<Engine::UILabel>("bottom/needTotalResCount");
    btnLabel = b.TryGet<Engine::UILabel>("bottom/btnUpgrade/btnLabel");
    autoBtnLable = b.TryGet<Engine::UILabel>("bottom/autoBtn/autoBtnLable");
    autoGroup = root->Find("auto");
    autoSlider = b.TryGet<Engine::UIProgressBar>("auto/autoSlider");
    autoDesc = b.TryGet<Engine::UILabel>("auto/autoDesc");
    effect = root->Find("effect");
    // Arrows are numbered from 0 without gaps, and the first missing number ends the search: with
    // arrow0, arrow1 and arrow3 in the layout, two are collected.
    for (int i = 0;; ++i) {
        Engine::SceneObject* arrow = root->Find("arrows/arrow" + std::to_string(i));
        if (!arrow)
            break;
        arrowList.emplace_back(arrow);
    }
}

void HeroWingUpView::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    // The colour is taken once, after Bind has found the label and before SetInfo first hands that
    // label to ShowCost, so it is the one set in the layout.
    if (!isInit) {
        if (needTotalResCount)
            defaultColor = needTotalResCount->color();
        isInit = true;
    }
    // Auto mode must not go on spending for a different hero. The comparison is by guid, so a new
    // HeroInfo object for the same hero lets it continue. This has to run before _heroInfo is
    // replaced, as it needs the old guid.
    if (_isAuto && (!hero || !_heroInfo || hero->guid != _heroInfo->guid))
        IsAuto(false);
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    SetInfo();
    WingsText::ShowArrows(arrowList, wd.get());
}

void HeroWingUpView::SetInfo() {
    const Model::HeroInfo& hero = *_heroInfo;
    const std::vector<uint32_t>& ids = hero.data ? hero.data->wingsID : std::vector<uint32_t>{};
    const uint32_t row = Model::HeroPanelRules::WingUpRow(hero.WingLv());
    // A hero without data has an empty list, so every row fails this test and wd becomes null
    // instead of keeping the previous hero's row.
    wd = row < ids.size() ? Model::WingsData::GetWingsData(ids[row]) : nullptr;
    const WingsText::RowLabels labels{currWingName.get(), nextWingName.get(), currProperty.get(),
                                      nextProperty.get(), sliderLabel.get(),  slider.get()};
    // Cleared before the test for a missing row, so that the early return doesn't leave the
    // previous hero's texts on the panel.
    WingsText::ClearRows(labels);
    if (StarView* stars = starView.get())
        stars->StarNum(hero.WingLv());
    if (!wd) {
        GameBase::MDebug::LogWarning("wings level-up: hero " + std::to_string(hero.TemplateId()) +
                                     " has no wings row " + std::to_string(row));
        return;
    }
    std::shared_ptr<const Model::WingsData> nextRow;
    // Without a next row nextRow stays null, and ShowRows is passed that null in place of a row.
    if (auto next = Model::HeroPanelRules::WingUpNextRow(hero.WingLv(), static_cast<uint32_t>(ids.size())))
        nextRow = Model::WingsData::GetWingsData(ids[*next]);
    WingsText::ShowRows(labels, hero, *wd, nextRow.get(),
                        [](const Model::WingsData& r) { return WingsText::Describe(r, {}); });
    SetNeedRes();
    CreateModel();
}

const Game::GameResData* HeroWingUpView::Cost() const {
    return WingsText::Cost(wd.get());
}

bool HeroWingUpView::CanPay() const {
    return WingsText::CanPay(wd.get());
}

void HeroWingUpView::SetNeedRes() {
    if (const Game::GameResData* cost = Cost())
        WingsText::ShowCost(*cost, needResIcon.get(), _grbv, needResCount.get(), needTotalResCount.get(),
                            defaultColor);
}

// Item events can arrive before a hero is set or when the hero has no wings row; there is no cost
// to redraw then.
void HeroWingUpView::ItemsChanged() {
    if (_heroInfo && wd)
        SetNeedRes();
}

// Shared by the upgrade button and the auto routine. A refused attempt also ends auto mode, which
// would otherwise keep repeating it.
void HeroWingUpView::UpgradeWings() {
    if (_heroInfo && !WingsText::TryUpgrade(wd.get(), _heroInfo->TemplateId()))
        IsAuto(false);  // the top row has nothing further to buy
}

void HeroWingUpView::AutoUpgradeWings() {
    if (CanPay()) {
        IsAuto(true);
    } else {
        IsAuto(false);
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAutoShort));
    }
}

void HeroWingUpView::ClickNeedRes() {
    if (const Game::GameResData* cost = Cost())
        UI::UIUtil::ShowResTips(*cost, Game::ResTipsType::Normal);
}

// The flag is set before the coroutine starts because the routine reads it through a callback. The
// routine can also end itself by calling IsAuto(false), so StopCoroutine may be reached from
// inside the very coroutine it names.
void HeroWingUpView::IsAuto(bool on) {
    _isAuto = on;
    if (on) {
        Show(autoGroup.get(), true);
        RestartCoroutine(AutoRoutine(), AutoName);
    } else {
        StopCoroutine(AutoName);
        Show(autoGroup.get(), false);
    }
}

float HeroWingUpView::SliderValue() const {
    return slider ? slider->value() : 0.0f;
}

float HeroWingUpView::AutoSliderValue() const {
    return autoSlider ? autoSlider->value() : 0.0f;
}

// The callbacks are matched by position: can pay, make an attempt, still on, stop, show the
// resource tips, fill the interval bar. They capture this, so the routine must not outlive the
// panel.
Engine::Task HeroWingUpView::AutoRoutine() {
    return WingsText::AutoUpgrade(
        {[this] { return CanPay(); }, [this] { UpgradeWings(); }, [this] { return _isAuto; },
         [this] { IsAuto(false); }, [this] { ClickNeedRes(); },
         [this](float value) {
             if (autoSlider)
                 autoSlider->value(value);
         }},
        autoUpgradeDurationTime, AttemptPause);
}

// Results for other heroes are dropped by guid. The new rate goes unused, as SliderEffect gets the
// hero itself along with the old rate to start from. A result arriving while the bar still moves
// restarts the animation under the same name.
void HeroWingUpView::SetWingsRateHandler(uint64_t guid, uint32_t oldRate, uint32_t) {
    if (!_heroInfo || _heroInfo->guid != guid)
        return;
    RestartCoroutine(WingsText::SliderEffect(_heroInfo, wd, slider, sliderLabel, sliderSpeed, oldRate),
                     SliderName);
}

}  // namespace Zel::Hero::View
