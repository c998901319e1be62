/*
 * Fills the astrology window and keeps it current from LotteryProxy's star info and elite hero
 * list, with limits and cost icons from GameData. InitFixedObjects finds the widgets, binds the
 * layout's click messages, does the first fill through InitLabel and starts a one-second tick.
 * From then on the proxy's events re-run the setters, which read the proxy afresh, so the window
 * keeps no copy of the draw state. What it does own is the portrait index and the delay counter
 * that the tick advances. Draw clicks leave through LotteryController.
 */
#include "economy/lottery/LotteryAstrologyView.h"

#include <algorithm>

#include "economy/lottery/LotteryAstrologyDragView.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View::Astrology {

using GameBase::Language::Language;
using Model::eLotteryType;
using Model::LotteryProxy;
using U = LotteryViewUtil;

namespace {
// The price getters and C2SOpenBox take the family as a plain int32_t, so the enum is cast once
// here.
constexpr int32_t AstrologyType = static_cast<int32_t>(eLotteryType::Astrology);
// Must stay below the one-second tick: the fade-out starts one tick before the portrait is swapped
// and has to be finished by then.
constexpr float FadeSeconds = 0.5f;

// Gives null when there is no proxy or the list is shorter than i + 1, so callers test the row and
// show blanks instead.
LotteryProxy::HeroRow Elite(size_t i) {
    const LotteryProxy* p = LotteryProxy::Instance();
    return p && i < p->eliteHeroDataList.size() ? p->eliteHeroDataList[i] : nullptr;
}
}  // namespace

void LotteryAstrologyView::RegisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->astrologySuccessHandler.Add(this, &LotteryAstrologyView::AstrologySuccessHandler);
        p->updateLotteryHandler.Add(this, &LotteryAstrologyView::UpdateLotteryHandler);
        p->changeDailyAstrologyTimesHandler.Add(this,
                                                &LotteryAstrologyView::ChangeDailyAstrologyTimesHandler);
        // A finished cooldown can change the single draw's price text, so this event runs the same
        // refresh as the daily count.
        p->changeRecoverTimeHandler.Add(this, &LotteryAstrologyView::ChangeDailyAstrologyTimesHandler);
    }
}

// Mirrors RegisterDelegates pair by pair; a handler added there needs the same object and method
// removed here, or its subscription outlasts this call.
void LotteryAstrologyView::UnregisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->astrologySuccessHandler.Remove(this, &LotteryAstrologyView::AstrologySuccessHandler);
        p->updateLotteryHandler.Remove(this, &LotteryAstrologyView::UpdateLotteryHandler);
        p->changeDailyAstrologyTimesHandler.Remove(this,
                                                   &LotteryAstrologyView::ChangeDailyAstrologyTimesHandler);
        p->changeRecoverTimeHandler.Remove(this, &LotteryAstrologyView::ChangeDailyAstrologyTimesHandler);
    }
}

// The widget lookups must come before InitLabel: the setters skip a widget that is still null, so
// an earlier fill would leave the window blank without any error.
void LotteryAstrologyView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    labelTitle = parts.TryGet<Engine::UILabel>("core/title");
    labelTimerTitle = parts.TryGet<Engine::UILabel>("core/timerTitle");
    labelTimer = parts.TryGet<Engine::UILabel>("core/timer");
    sliderLuck = parts.TryGet<Engine::UIProgressBar>("core/luck");
    labelLuck = parts.TryGet<Engine::UILabel>("core/luck/label");
    textureNpc = parts.TryGet<Engine::UITexture>("core/npc");
    labelHeroName = parts.TryGet<Engine::UILabel>("core/npc/name");
    labelOnce = parts.TryGet<Engine::UILabel>("core/btnOnce/label");
    labelOncePrice = parts.TryGet<Engine::UILabel>("core/btnOnce/price");
    spriteOncePrice = parts.TryGet<Engine::UISprite>("core/btnOnce/sprite");
    labelTen = parts.TryGet<Engine::UILabel>("core/btnTen/label");
    labelTenPrice = parts.TryGet<Engine::UILabel>("core/btnTen/price");
    spriteTenPrice = parts.TryGet<Engine::UISprite>("core/btnTen/sprite");
    labelBox = parts.TryGet<Engine::UILabel>("core/btnBox/label");
    reminder = o->Find("core/btnBox/reminder");
    labelDaily = parts.TryGet<Engine::UILabel>("core/daily");
    labelDesc = parts.TryGet<Engine::UILabel>("core/desc");
    camp = o->Find("core/camp");
    textureBg = parts.TryGet<Engine::UITexture>("bg");
    textureBottom = parts.TryGet<Engine::UITexture>("core/bottom");
    dragView = parts.TryGet<LotteryAstrologyDragView>("core/wheel");
    historyScroll = parts.TryGet<Engine::UIScrollView>("core/history/scroll");
    historyTable = parts.TryGet<Engine::UITable>("core/history/scroll/table");
    labelItem = o->Find("core/history/labelItem");
    // The button enum travels as an int; C2SOpenBox takes 1 as the single draw and 2 as the ten
    // draw.
    RegisterMessage("ClickOnce", [this](const Engine::MessageArg&) {
        ClickLotteryHandler(static_cast<int32_t>(onceType));
    });
    RegisterMessage("ClickTen", [this](const Engine::MessageArg&) {
        ClickLotteryHandler(static_cast<int32_t>(tenType));
    });
    RegisterMessage("ClickCampHandler", [this](const Engine::MessageArg&) { ClickCampHandler(); });
    RegisterMessage("ClickBoxHandler", [this](const Engine::MessageArg&) { ClickBoxHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    UI::UIUtil::SetLanguageTexture(textureBg.get(), std::string("texture/") + TEXTURE_BG);
    UI::UIUtil::SetLanguageTexture(textureBottom.get(), std::string("texture/") + TEXTURE_BOTTOM);
    InitLabel();
    // CanCheckHeroModel counts these ticks, so a different interval also changes how long each
    // portrait stays.
    InvokeRepeating("OnSecond", 1, 1, [this] { OnSecond(); });
}

void LotteryAstrologyView::OnStartProc() {}

void LotteryAstrologyView::InitLabel() {
    auto set = [](const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
        if (label)
            label->text(Language::GetLanguageById(word));
    };
    set(labelTitle, WordTitle);
    set(labelTimerTitle, WordTimerTitle);
    set(labelOnce, WordOnce);
    set(labelTen, WordTen);
    set(labelBox, WordBox);
    const LotteryProxy* p = LotteryProxy::Instance();
    // The countdown is written here as well as in OnSecond, because the first tick comes a second
    // later and the label would stay unset until then.
    if (labelTimer)
        labelTimer->text(p && p->StarInfo()
                             ? UI::TimeUtil::FormatTimeToHMS(p->StarInfo()->AstrologyCountryNextSeconds())
                             : std::string());
    ChangeDailyAstrologyTimesHandler();
    // The ten-draw price is written in this first fill, while the single price is rewritten by
    // ChangeDailyAstrologyTimesHandler on each of its events.
    if (labelTenPrice && p)
        labelTenPrice->text(p->GetTenPriceStrByType(AstrologyType));
    SetCountry();
    SetModelByIndex(curModelIndex);
    SetExp();
    CreateItemList();
    const Game::GameData& d = Game::GameData::GetGameData();
    U::SetIcon(spriteOncePrice.get(), d.astrologyOneCostRes);
    U::SetIcon(spriteTenPrice.get(), d.astrologyTenCostRes);
}

void LotteryAstrologyView::ChangeDailyAstrologyTimesHandler() {
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    if (labelOncePrice)
        labelOncePrice->text(p->GetOnePriceStrByType(AstrologyType));
    if (labelDaily)
        labelDaily->text(Language::GetLanguageById(WordDaily, p->DailyAstrologyTimes()));
}

// The camp name is taken from the first elite hero alone, so both heroes are expected to share a
// camp. With an empty list the names and the camp become empty text.
void LotteryAstrologyView::SetCountry() {
    auto first = Elite(0), second = Elite(1);
    if (labelDesc)
        labelDesc->text(Language::GetLanguageById(WordDesc, first ? first->NameWithColor() : std::string(),
                                                  second ? second->NameWithColor() : std::string()));
    if (camp)
        UI::UIUtil::SetText(
            camp.get(), first ? UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(first->eCountry)) : "");
}

// Shows elite hero i and fades him in. The fade runs on every call, so a refresh from
// UpdateLotteryHandler fades the portrait in again even when the hero is the same.
void LotteryAstrologyView::SetModelByIndex(int32_t i) {
    StartTweenAlpha(0, 1);
    // A negative index is raised to 0 first, since the cast to size_t would turn -1 into a huge
    // number and miss the list.
    auto hero = Elite(static_cast<size_t>(std::max(i, 0)));
    if (textureNpc) {
        // The load serves as a test that the body material exists; without it the texture gets an
        // empty material path rather than a broken one.
        const bool found = hero && Hero::Model::HeroUtil::LoadHeroBodyMat(hero.get()).has_value();
        textureNpc->material(found ? "texture_hero/" + hero->halfBody + "/b0_m" : std::string());
    }
    if (labelHeroName)
        labelHeroName->text(hero ? hero->NameWithColor() : std::string());
}

// Luck 50 of 200 gives x = 0.25, a quarter bar and no reminder. Luck 250 of 200 gives 1.25: the
// bar is capped at 1, the reminder shows, and the label still prints 250 and 200. A maximum of 0
// would divide by zero, so any luck then counts as full and none as empty.
void LotteryAstrologyView::SetExp() {
    const LotteryProxy* p = LotteryProxy::Instance();
    const uint32_t lucky = p && p->StarInfo() ? p->StarInfo()->astrologyLucky : 0;
    const uint32_t max = Game::GameData::GetGameData().astrologyLuckyMax;
    const float x =
        max == 0 ? (lucky > 0 ? 1.0f : 0.0f) : static_cast<float>(lucky) / static_cast<float>(max);
    if (sliderLuck)
        sliderLuck->value(std::min(x, 1.0f));
    U::Show(reminder.get(), x >= 1);
    if (labelLuck)
        labelLuck->text(Language::GetLanguageById(WordLuck, lucky, max));
}

// Rebuilds the history from nothing on each call. The row template sits beside the scroll view,
// not under the table, so clearing the table leaves it alive for the next rebuild.
void LotteryAstrologyView::CreateItemList() {
    if (!historyTable || !labelItem)
        return;
    UI::TransformUtil::ClearChildren(historyTable->gameObject(), true);
    labelItem->SetActive(false);
    const LotteryProxy* p = LotteryProxy::Instance();
    size_t rows = 0;
    if (p && p->StarInfo())
        for (const auto& row : p->StarInfo()->astrologyRewardList) {
            Engine::SceneObject* line = Engine::SceneObject::Instantiate(labelItem.get());
            line->SetParent(historyTable->gameObject(), false);
            // The template was just hidden, so its clone has to be switched on explicitly.
            line->SetActive(true);
            if (auto* label = line->GetComponent<Engine::UILabel>())
                label->text(Language::GetLanguageById(
                    WordHistory, UI::GameResUtil::GetGameResName(row.resData), row.resData.count, row.lucky));
            ++rows;
        }
    // Rows are laid out before the scroll view is reset, because the scroll position depends on
    // where the rows lie.
    historyTable->Reposition();
    if (historyScroll) {
        historyScroll->ResetPosition();
        // With 8 rows the list stays at its start; with 9 it jumps to the end, where the last
        // entries of the list are.
        if (rows > HistoryRowsShown)
            historyScroll->SetDragAmount(1, 1, false);
    }
}

// The full refresh, needed when the camp may have changed: heroes, camp name, wheel, luck and
// history are all redrawn.
void LotteryAstrologyView::UpdateLotteryHandler() {
    SetCountry();
    SetModelByIndex(curModelIndex);
    SetExp();
    if (dragView)
        dragView->UpdateView();
    CreateItemList();
}

// The controller raises this after an elite hero is claimed. The claim leaves the camp as it was,
// so only luck and history are redrawn and the portrait cycle is not disturbed.
void LotteryAstrologyView::AstrologySuccessHandler() {
    SetExp();
    CreateItemList();
}

void LotteryAstrologyView::OnSecond() {
    const LotteryProxy* p = LotteryProxy::Instance();
    if (labelTimer && p && p->StarInfo())
        labelTimer->text(UI::TimeUtil::FormatTimeToHMS(p->StarInfo()->AstrologyCountryNextSeconds()));
    CanCheckHeroModel();
}

// One step per tick. The counter goes 0 to 4 over four ticks, the fifth starts the fade-out and
// sets it to 5, and the sixth resets it to 0 and swaps the portrait, so a full turn takes six
// ticks.
void LotteryAstrologyView::CanCheckHeroModel() {
    if (checkHeroDelay >= checkHeroDelayMax) {
        checkHeroDelay = 0;
        // Flips between 0 and 1 without looking at the list size; a missing second hero shows as a
        // blank portrait.
        curModelIndex = curModelIndex == 0 ? 1 : 0;
        SetModelByIndex(curModelIndex);
    } else {
        if (checkHeroDelay == checkHeroDelayMax - 1)
            StartTweenAlpha(1, 0);
        ++checkHeroDelay;
    }
}

// Keeps one TweenAlpha on the portrait and aims it anew, so a new fade replaces the one before
// instead of competing with a second tween. The rewind is needed because the same tween has
// usually already run to its end.
void LotteryAstrologyView::StartTweenAlpha(float from, float to) {
    if (!textureNpc)
        return;
    Engine::SceneObject* o = textureNpc->gameObject();
    auto* tween = o->GetComponent<Engine::TweenAlpha>();
    if (!tween)
        tween = o->AddComponent<Engine::TweenAlpha>();
    tween->from = from;
    tween->to = to;
    tween->duration = FadeSeconds;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// No cost is checked here, and the local check in C2SOpenBox covers copper draws alone, so a
// shortage for an astrology draw comes back as the server's refusal.
void LotteryAstrologyView::ClickLotteryHandler(int32_t state) {
    if (auto* c = Controller::LotteryController::Instance())
        c->C2SOpenBox(AstrologyType, state);
}

void LotteryAstrologyView::ClickCampHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(CAMP_VIEW);
}

void LotteryAstrologyView::ClickBoxHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(REWARD_VIEW);
}

void LotteryAstrologyView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View::Astrology
