/*
 * Runs a meal game in which the player taps food away against the clock. SetData fills in the meal
 * windows, ClickStart checks that a meal is due, CountDown leads in, and CountDown2 times the
 * tapping and sends the claim. ClickPush raises m_touchCount, from which ShakenFood, EatSoundAt
 * and ShakeCallBack derive shakes, sounds and eaten food, so their thresholds must agree.
 * m_tapping marks the phase in which taps count; m_is_waiting_msg blocks a new start from the
 * claim until the next SetData.
 */
#include "economy/minigames/ActivityEatView.h"

#include <cstdio>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenPunch.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
using Model::ActivityProxy;
using Model::At;
using UI::ViewParts::Show;

// These names are the handles by which a running timer or coroutine is found again to be cancelled
// or queried, so they have to differ from one another.
constexpr const char* ClockTimer = "UpdateRealTime";
constexpr const char* CountDownTimer = "CountDown";
constexpr const char* TapTimer = "CountDown2";
constexpr const char* HandTask = "PlayClickAni";

// Gives null when either the object or the component on it is missing; the callers check the bound
// parts before using them.
template <class T>
T* Find(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game proxy the time is 0, which lies before any nonzero begin time, so
    // ClickStart then refuses the meal.
    return game ? game->ServerTimeTicksSEC() : 0;
}

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

void Fly(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
}  // namespace

void ActivityEatView::Awake() {
    BindBase();
    Engine::SceneObject* root = gameObject();
    m_btnStart = root->Find("m_btnStart");
    m_labelBtnStart = Find<Engine::UILabel>(root, "m_btnStart/m_labelBtnStart");
    m_objEat = root->Find("m_objEat");
    m_btnPush = root->Find("m_objEat/m_btnPush");
    m_labelBtnPush = Find<Engine::UILabel>(root, "m_objEat/m_btnPush/m_labelBtnPush");
    m_labelLeftTip = Find<Engine::UILabel>(root, "m_objEat/m_labelLeftTip");
    m_labelComboTip = Find<Engine::UILabel>(root, "m_objEat/m_labelComboTip");
    m_labelBackward = Find<Engine::UILabel>(root, "m_objEat/m_labelBackward");
    m_labelComboValue = Find<Engine::UILabel>(root, "m_objEat/m_labelComboValue");
    clickCount = Find<Engine::UILabel>(root, "m_objEat/clickCount");
    timeRest = Find<Engine::UILabel>(root, "m_objEat/timeRest");
    clickAni = Find<Engine::UISprite>(root, "m_objEat/clickAni");
    // A missing sprite still takes its place in the list, so the index stays equal to the food's
    // number and the size reaches the FoodCount that ShakeCallBack asks for.
    for (uint32_t i = 0; i < FoodCount; ++i)
        m_listSprite.emplace_back(Find<Engine::UISprite>(root, "food/food" + std::to_string(i)));
    m_label321 = Find<Engine::UILabel>(root, "m_label321");
    m_labelFood = Find<Engine::UILabel>(root, "m_labelFood");
    m_labelEatAll = Find<Engine::UILabel>(root, "m_labelEatAll");
    m_labelTime = Find<Engine::UILabel>(root, "m_labelTime");
    real_time = Find<Engine::UILabel>(root, "real_time");
    m_spStartTime = Find<Engine::UISprite>(root, "m_spStartTime");
    texture_character = Find<Engine::UITexture>(root, "texture_character");
    texture_bg = Find<Engine::UITexture>(root, "texture_bg");
    // -1 means that no meal was started since the view woke; Empty tells this apart from a meal
    // with 0 taps.
    m_touchCount = -1;
    RegisterMessage("ClickStart", [this](const Engine::MessageArg&) { ClickStart(); });
    RegisterMessage("ClickPush", [this](const Engine::MessageArg&) { ClickPush(); });
}

void ActivityEatView::Start() {
    m_is_waiting_msg = false;
    UI::UIUtil::SetLanguageTexture(texture_bg.get(), std::string("texture/") + TEXTURE_BG);
    ActivityPages::ShowHeroFigure(texture_character.get(), HostHeroId);
    if (m_labelFood)
        m_labelFood->text(Language::GetLanguageById(WordFood));
    if (m_labelEatAll)
        m_labelEatAll->text(Language::GetLanguageById(WordEatAll));
    if (clickCount)
        clickCount->text(Language::GetLanguageById(WordTaps));
    if (timeRest)
        timeRest->text(Language::GetLanguageById(WordSecondsLeft));
    if (clickAni) {
        Show(clickAni, false);
        clickAni->spriteName("huodong_shouzhi_up");
    }
    // Called once by hand because the repeating timer first fires after a second, and the clock
    // would be blank until then.
    UpdateRealTime();
    InvokeRepeating(ClockTimer, 1, 1, [this] { UpdateRealTime(); });
}

void ActivityEatView::OnDestroy() {
    // The timers and the hand animation work on this view, so they must not outlive it.
    CancelInvoke();
    StopCoroutine(HandTask);
}

// The times are packed as hours times 100 plus minutes: 1130 gives 1130 / 100 = 11 and 1130 % 100
// = 30, so 1130 and 1405 become "11:30-14:05".
std::string ActivityEatView::WindowText(uint32_t begin, uint32_t end) {
    const auto one = [](uint32_t t) {
        return std::to_string(t / 100) + ":" + TwoDigits(static_cast<int>(t % 100));
    };
    return one(begin) + "-" + one(end);
}

void ActivityEatView::UpdateRealTime() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!real_time || !game)
        return;
    const std::tm t = game->ServerTime();
    real_time->text(std::to_string(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec));
}

void ActivityEatView::SetData(Model::ConstClientActivityPtr data, bool /*isResetPosition*/) {
    ActivityBaseView::SetData(data, false);
    // New data ends the wait for the claim's answer. This comes before the null check, so empty
    // data lifts the block as well.
    m_is_waiting_msg = false;
    if (!data)
        return;
    const auto& windows = data->todaytimes();
    if (m_labelTime) {
        std::string text;
        // The label takes three windows at most, one to a line.
        for (int i = 0; i < windows.size() && i < 3; ++i) {
            if (i > 0)
                text += "\n";
            text += WindowText(windows.Get(i).begintime(), windows.Get(i).endtime());
        }
        m_labelTime->text(text);
    }
    Show(m_spStartTime, windows.size() > 2);
    Show(m_label321, false);
    Show(m_objEat.get(), false);
    m_id = data->id();
    m_clientActivity = data;
    Show(m_btnStart.get(), true);
    if (m_labelBtnStart)
        m_labelBtnStart->text(Language::GetLanguageById(WordStart));
    const ActivityProxy* proxy = ActivityProxy::Instance();
    // Without the proxy the table is shown as empty.
    if (proxy && proxy->CanEat(*data))
        NotEmpty();
    else
        Empty();
}

// Lays the full table again. Foods 4 to 7 get their whole picture back because ShakeCallBack swaps
// it; foods 0 to 3 are merely hidden by it, so showing them is enough.
void ActivityEatView::NotEmpty() {
    Show(m_labelEatAll, false);
    for (size_t i = 0; i < m_listSprite.size(); ++i) {
        Engine::UISprite* food = m_listSprite[i].get();
        if (!food)
            continue;
        food->gameObject()->SetActive(true);
        if (i >= 4 && i <= 6)
            food->spriteName("huodong_chijitui_tui");
        else if (i == 7)
            food->spriteName("huodong_chijitui_zhu");
    }
}

void ActivityEatView::Empty() {
    // With no meal started in this view the table is simply cleared. After one, the full table is
    // laid and ShakeCallBack takes off what m_touchCount has eaten, so the player's own leftovers
    // stay visible.
    if (m_touchCount < 0) {
        for (const auto& food : m_listSprite) Show(food, false);
    } else {
        NotEmpty();
        ShakeCallBack();
    }
    Show(m_labelEatAll, true);
}

void ActivityEatView::ClickStart() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Full stamina refuses the meal before anything else is looked at.
    if (game && game->GetBaseRes(Game::EBaseResType::TiLi) >= StaminaFull) {
        Fly(WordStaminaFull);
        return;
    }
    // Three states forbid a second start: a claim without its answer, the tapping phase, and the
    // lead-in, which has no flag of its own and is recognised by its running timer.
    if (m_is_waiting_msg || m_tapping || IsInvoking(CountDownTimer)) {
        Fly(WordWaitOrEaten);
        return;
    }
    if (!m_clientActivity)
        return;
    const Protocol::ClientActivity& data = *m_clientActivity;
    const int64_t now = Now();
    if (now < int64_t{data.begintime()} || now > int64_t{data.endtime()} || data.todaytimes_size() == 0) {
        Fly(WordNoMeal);
        return;
    }
    const ActivityProxy* proxy = ActivityProxy::Instance();
    const uint32_t clock = proxy ? proxy->MealClock() : 0;
    bool eaten = false;
    // Starts on the first window that holds the present clock and has a mark of 0. A mark of 1 is
    // remembered as eaten and any other nonzero mark is just passed over, which decides the
    // message if no window is left.
    for (int i = 0; i < data.todaytimes_size(); ++i) {
        if (!ActivityProxy::MealWindowHolds(data.todaytimes(i).begintime(), data.todaytimes(i).endtime(),
                                            clock))
            continue;
        if (At(data.rewardgot(), i) != 0) {
            eaten = eaten || At(data.rewardgot(), i) == 1;
            continue;
        }
        m_touchCount = 0;
        // Matches the "3" written to the label below; CountDown lowers it from here.
        m_backward = 3;
        if (m_label321)
            m_label321->text("3");
        Show(m_labelBtnStart, false);
        Show(m_btnStart.get(), false);
        Show(m_label321, true);
        Show(m_labelEatAll, false);
        NotEmpty();
        InvokeRepeating(CountDownTimer, 1, 1, [this] { CountDown(); });
        return;
    }
    Fly(eaten ? WordWaitOrEaten : WordNoMeal);
}

// Called each second. From 3, the first two calls show 2 and 1, the third shows the go word, and
// the fourth finds 0 and opens the tapping phase, four seconds after the start button.
void ActivityEatView::CountDown() {
    const int32_t old = m_backward--;
    if (old > 1) {
        if (m_label321)
            m_label321->text(std::to_string(m_backward));
        return;
    }
    if (old == 1) {
        if (m_label321)
            m_label321->text(Language::GetLanguageById(WordGo));
        return;
    }
    Show(m_objEat.get(), true);
    Show(m_label321, false);
    CancelInvoke(CountDownTimer);
    m_backwardTen = 10;
    m_touchCount = 0;
    if (m_labelComboValue)
        m_labelComboValue->text("0");
    m_tapping = true;
    // Called directly so that the 10 appears at once; the timer then brings the later numbers.
    CountDown2();
    InvokeRepeating(TapTimer, 1, 1, [this] { CountDown2(); });
    Show(clickAni, true);
    RestartCoroutine(PlayClickAni(), HandTask);
}

void ActivityEatView::CountDown2() {
    if (!m_tapping)
        return;
    // The direct call shows 10 and the next nine ticks show 9 down to 1. The tenth tick finds 0
    // and takes the other branch, so the phase lasts ten seconds.
    if (m_backwardTen >= 1) {
        if (m_labelBackward)
            m_labelBackward->text(std::to_string(m_backwardTen));
    } else {
        // The phase ends here, once: the taps leave in one claim and no tap counts after it.
        m_tapping = false;
        // Set before the request goes out, so the start button shown again below cannot begin
        // another meal until SetData clears it.
        m_is_waiting_msg = true;
        Show(m_objEat.get(), false);
        Show(m_labelBtnStart, true);
        Show(m_btnStart.get(), true);
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, static_cast<uint32_t>(m_touchCount), "", 1);
        CancelInvoke(TapTimer);
        StopCoroutine(HandTask);
        Show(clickAni, false);
        if (m_labelBackward)
            m_labelBackward->text("");
    }
    --m_backwardTen;
}

// Index of the food a tap shakes, or -1 for none. Foods 0 to 3 take 15 taps each, foods 4 to 6
// take 20: tap 16 gives 15 / 15 = 1, tap 61 gives 4, tap 120 gives 4 + 59 / 20 = 6. Taps 121 to
// 169 shake nothing, and tap 170 gives 7.
int32_t ActivityEatView::ShakenFood(int32_t taps) {
    if (taps >= 1 && taps <= 60)
        return (taps - 1) / 15;
    if (taps >= 61 && taps <= 120)
        return 4 + (taps - 61) / 20;
    return taps == 170 ? 7 : -1;
}

// True at the tap that finishes a food; these are the same counts at which ShakeCallBack changes
// the picture, so a new threshold belongs in both.
bool ActivityEatView::EatSoundAt(int32_t taps) {
    switch (taps) {
        case 15:
        case 30:
        case 45:
        case 60:
        case 80:
        case 100:
        case 120:
        case 170:
            return true;
        default:
            return false;
    }
}

void ActivityEatView::ClickPush() {
    if (!m_tapping)
        return;  // taps outside the ten seconds are not the meal's
    ++m_touchCount;
    if (m_labelComboValue) {
        m_labelComboValue->text(std::to_string(m_touchCount));
        Engine::SceneObject* o = m_labelComboValue->gameObject();
        // Removes the tween of the previous tap and resets the scale, so fast tapping makes each
        // pulse grow from 1 to 1.3 and not from wherever the last one stood.
        if (auto* old = o->GetComponent<Engine::TweenScale>())
            Engine::SceneObject::DestroyImmediate(old);
        o->localScale({1, 1, 1});
        Engine::TweenScale::Begin(o, 0.2f, {1.3f, 1.3f, 1.3f});
    }
    Cheer();
    const int32_t food = ShakenFood(m_touchCount);
    // The index is -1 for taps that shake nothing, so it is tested before the cast to an unsigned
    // type.
    if (food >= 0 && static_cast<size_t>(food) < m_listSprite.size())
        ShakeObject(m_listSprite[static_cast<size_t>(food)].get());
    if (EatSoundAt(m_touchCount))
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIeaten, 1, false);
}

void ActivityEatView::Cheer() {
    // One draw serves all the tests, which run from the rarest word to the commonest. With a draw
    // of 0.1, tap 60 gives WordCheerMore, while tap 30 gives WordCheer; above 0.4 nothing is
    // shown.
    const float r = Engine::Random::value();
    uint32_t word = 0;
    if (m_touchCount > 50 && r <= 0.05f)
        word = WordCheerMost;
    else if (m_touchCount > 50 && r <= 0.2f)
        word = WordCheerMore;
    else if (r <= 0.4f)
        word = WordCheer;
    if (word != 0)
        UI::Alert::FlyWordsProperty(Language::GetLanguageById(word), Engine::Vector3{175, 75, 0}, 24,
                                    Engine::Color(192 / 255.f, 237 / 255.f, 11 / 255.f, 1),
                                    Engine::Color(0, 0, 0, 1));
}

void ActivityEatView::ShakeObject(Engine::UISprite* food) {
    if (!food)
        return;
    Engine::SceneObject* o = food->gameObject();
    // The punch component is made at the first shake and used again for later ones.
    auto* punch = o->GetComponent<Engine::TweenPunch>();
    if (!punch)
        punch = o->AddComponent<Engine::TweenPunch>();
    punch->property = Engine::TweenPunch::Property::Rotation;
    punch->amount = {0, 0, 160};
    punch->duration = static_cast<float>(ShakeSeconds);
    punch->SetStartToCurrentValue();
    punch->ResetToBeginning();
    punch->PlayForward();
    // The picture changes only after the shake has had its time, so the food is seen moving before
    // it is eaten.
    Invoke("ShakeCallBack", static_cast<float>(ShakeSeconds), [this] { ShakeCallBack(); });
}

// Works out the table from the total, not from the last tap, because it runs late and Empty also
// uses it to redraw. At 85 taps foods 0 to 3 are hidden (15, 30, 45, 60) and food 4 is bitten
// (80), while food 5 waits for 100.
void ActivityEatView::ShakeCallBack() {
    const auto hide = [this](size_t i) { Show(m_listSprite[i], false); };
    const auto bitten = [this](size_t i) {
        if (m_listSprite[i])
            m_listSprite[i]->spriteName("huodong_chijitui_tui2");
    };
    if (m_listSprite.size() < FoodCount)
        return;
    for (size_t i = 0; i < 4; ++i)
        if (m_touchCount >= static_cast<int32_t>(15 * (i + 1)))
            hide(i);
    for (size_t i = 4; i < 7; ++i)
        if (m_touchCount >= static_cast<int32_t>(80 + 20 * (i - 4)))
            bitten(i);
    if (m_touchCount >= 170) {
        bitten(7);
        // At 170 taps the meal is done: -1 makes the next tick of CountDown2 end the phase and
        // send the claim early. A redraw outside the phase leaves the counter alone.
        if (m_tapping)
            m_backwardTen = -1;
    }
}

// Swaps the two hand pictures without end; CountDown2 or OnDestroy stops it by its task name. The
// sprite is tested after each wait because it may have gone in the meantime.
Engine::Task ActivityEatView::PlayClickAni() {
    for (;;) {
        co_await Engine::WaitSeconds(HandSeconds);
        if (clickAni) {
            clickAni->spriteName("huodong_shouzhi_down");
            clickAni->MakePixelPerfect();
        }
        co_await Engine::WaitSeconds(HandSeconds);
        if (clickAni) {
            clickAni->spriteName("huodong_shouzhi_up");
            clickAni->MakePixelPerfect();
        }
    }
}

}  // namespace Zel::Activity::View
