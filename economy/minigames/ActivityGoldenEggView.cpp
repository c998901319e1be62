/*
 * Runs a row of smashable eggs with three score chests and a paid reset, redrawn from the activity
 * record whenever SetData gets one. Clicks enter through ClickChest, whose index tells eggs,
 * chests and reset apart; eggs and reset may pass a price dialog first, and an egg then plays
 * crashGoldenEgg and ani2 before its request leaves. Send queues the requested index in m_waiting,
 * and OnRewardReply takes entries off in the same order. Awake has to run before SetData, since
 * the chest lists are indexed without a size check.
 */
#include "economy/minigames/ActivityGoldenEggView.h"

#include <algorithm>
#include <cmath>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ClientData.h"
#include "economy/minigames/GoldEggTemplate.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenRotation.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::At;

constexpr float RewardPixels = 70;

template <class T>
T* Find(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

// Counts non-zero entries among the first EggCount slots only, because rewardgot also carries the
// marks of the opened chests further on.
int32_t SmashedCount(const Protocol::ClientActivity& data) {
    if (data.rewardgot_size() == 0)
        return 0;
    int32_t n = 0;
    for (int i = 0; i < static_cast<int>(ActivityGoldenEggView::EggCount); ++i)
        if (At(data.rewardgot(), i) != 0)
            ++n;
    return n;
}

// Entry n of a price list, its last entry past the end; none for a missing or empty list.
std::optional<Game::GameResData> PriceAt(const Protocol::ClientActivity& data, int list, int64_t n) {
    if (data.values2_size() <= list || data.values2(list).source_size() == 0)
        return std::nullopt;
    const auto& prices = data.values2(list).source();
    // With prices 10, 20, 30, n = 0 takes 10, n = 2 takes 30, and n = 7 is cut to 2 and takes 30
    // again. The list is not empty here, so size() - 1 is a valid index.
    const int k = static_cast<int>(std::min<int64_t>(n, prices.size() - 1));
    return UI::GameResUtil::ConvertGameResDataFromClientSource(prices.Get(k));
}

// Without a price the number is blanked and the icon hidden, so nothing stays on screen from the
// record before.
void ShowPrice(const std::optional<Game::GameResData>& price, Engine::UILabel* count,
               Engine::UISprite* icon) {
    if (count)
        count->text(price ? std::to_string(price->count) : std::string());
    if (!icon)
        return;
    icon->gameObject()->SetActive(price.has_value());
    if (price) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*price)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(*price));
    }
}

// Replaces the two characters backslash and n, as they stand in the text, with a real line break.
// The search goes on one character later, just past the break put in.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
}  // namespace

void ActivityGoldenEggView::Awake() {
    BindBase();
    Engine::SceneObject* root = gameObject();
    texture_character = Find<Engine::UITexture>(root, "texture_character");
    texture_bg = Find<Engine::UITexture>(root, "texture_bg");
    m_lbDesc = Find<Engine::UILabel>(root, "m_lbDesc");
    jifenProgress = Find<Engine::UILabel>(root, "score/jifenProgress");
    jifenSlider = Find<Engine::UIProgressBar>(root, "score/jifenSlider");
    // Each pass appends to all three lists even when a child is missing, so slot i keeps belonging
    // to chest i and a missing part is a null entry.
    for (int i = 0; i < 3; ++i) {
        const std::string chest = "score/chest" + std::to_string(i) + "/";
        m_chestLabelList.emplace_back(Find<Engine::UILabel>(root, chest + "lb"));
        m_chestPicList.emplace_back(Find<Engine::UISprite>(root, chest + "box/pic"));
        m_canOpenEffectList.emplace_back(root->Find(chest + "effect"));
    }
    m_lb_Cost = Find<Engine::UILabel>(root, "cost/m_lb_Cost");
    m_lb_CostNum = Find<Engine::UILabel>(root, "cost/m_lb_CostNum");
    m_CostSprite = Find<Engine::UISprite>(root, "cost/m_CostSprite");
    m_resetLabel = Find<Engine::UILabel>(root, "btnReset/m_resetLabel");
    m_resetCostLabel = Find<Engine::UILabel>(root, "btnReset/m_resetCostLabel");
    m_resetSprite = Find<Engine::UISprite>(root, "btnReset/m_resetSprite");
    // The position in this list is the egg's index in rewardgot, so an egg that is not found still
    // takes up its place.
    for (uint32_t i = 0; i < EggCount; ++i)
        GoldenEggList.emplace_back(Find<GoldEggTemplate>(root, "eggs/egg" + std::to_string(i)));
    rewardsScrollView = Find<Engine::UIScrollView>(root, "rewards");
    rewardsGrid = Find<Engine::UIGrid>(root, "rewards/rewardsGrid");
    ani_GoldenEgg = Find<Engine::UITexture>(root, "m_BGSprite/ani_GoldenEgg");
    ani_GoldenEggCrash = Find<Engine::UITexture>(root, "m_BGSprite/ani_GoldenEggCrash");
    ani_CrashLight = Find<Engine::UITexture>(root, "m_BGSprite/ani_CrashLight");
    m_BGSprite = root->Find("m_BGSprite");
    Show(m_BGSprite.get(), false);
    RegisterMessage("ClickChest", [this](const Engine::MessageArg& arg) {
        const int* index = std::get_if<int>(&arg);
        // A missing or negative argument becomes an index past the reset, which ClickChest
        // ignores; a cast of -1 or a default of 0 would not say that clearly, and 0 would hit the
        // first egg.
        ClickChest(index && *index >= 0 ? static_cast<uint32_t>(*index) : ResetIndex + 1);
    });
    RegisterMessage("ClickRewardsBtn", [this](const Engine::MessageArg& arg) {
        const int* index = std::get_if<int>(&arg);
        if (index && *index >= 0)
            ClickRewardsBtn(static_cast<uint32_t>(*index));
    });
    if (auto* controller = Controller::ActivityController::Instance())
        controller->activityRewardReplyDelegate.Add(this, &ActivityGoldenEggView::OnRewardReply);
}

void ActivityGoldenEggView::OnDestroy() {
    // The controller can live longer than this view, so its delegate must not keep a handler into
    // it.
    if (auto* controller = Controller::ActivityController::Instance())
        controller->activityRewardReplyDelegate.RemoveAll(this);
}

void ActivityGoldenEggView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    currData = data;
    // Rebuilt before setGoldenEggList and setRewardsList, which both read it. Key k is the
    // position of the pool in the record, and pool 0 is the one the eggs draw from.
    m_rewardsDict.clear();
    for (int k = 0; k < data->rewards_size(); ++k)
        m_rewardsDict[static_cast<uint32_t>(k)] =
            UI::GameResUtil::ConvertGameResDataFromClientSource(&data->rewards(k).source());
    if (m_lbDesc)
        m_lbDesc->text(WithLineBreaks(Model::ActivityText(data->desc_l())));
    setJifenProgress();
    setCrashGoldenEggCost();
    setGoldenEggList();
    setResetCost();
    // Each refresh goes back to the first reward list, whichever one the player had open.
    setRewardsList(0);
    Show(m_BGSprite.get(), false);
    // A record that arrives while a reset is still queued may be the result of that reset, coming
    // ahead of its reply. The flag lets OnRewardReply announce the reset at once instead of
    // waiting for another record.
    if (std::find(m_waiting.begin(), m_waiting.end(), ResetIndex) != m_waiting.end())
        m_refreshedWhileResetWaits = true;
    // The other order: the reply came first and left isReset for this record, so the message
    // appears together with the fresh eggs.
    if (isReset) {
        isReset = false;
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordResetDone));
    }
}

// The share is rounded to whole percent before it is scaled: 1 of 3 becomes 0.33 of BarLength, and
// 5 of 8, exactly 62.5 percent, becomes 0.62. A last threshold of 0 puts the marker at the start
// and avoids the division.
float ActivityGoldenEggView::ChestMarkerX(uint32_t threshold, uint32_t last) {
    if (last == 0)
        return 0;
    // Two decimals, a half going to the even neighbour (the default rounding mode).
    const double share = std::nearbyint(static_cast<double>(threshold) / last * 100) / 100;
    return static_cast<float>(BarLength * share);
}

// Needs currData, which SetData stores beforehand. The bar is measured against the largest
// threshold and the chest markers against the last one, so the two scales agree as long as the
// largest comes last.
void ActivityGoldenEggView::setJifenProgress() {
    const Protocol::ClientActivity& data = *currData;
    const auto& thresholds = data.gettimes();
    const uint32_t most = thresholds.empty() ? 0 : *std::max_element(thresholds.begin(), thresholds.end());
    const uint32_t last = thresholds.empty() ? 0 : thresholds.Get(thresholds.size() - 1);
    // Without a threshold above 0 the bar is shown full, which also avoids dividing by 0. A score
    // past the largest threshold is held at 1.
    if (jifenSlider)
        jifenSlider->value(most == 0 ? 1.0f : std::min(1.0f, static_cast<float>(data.value()) / most));
    if (jifenProgress)
        jifenProgress->text(Language::GetLanguageById(WordScore, data.value(), most));
    if (thresholds.size() < 3)
        MDebug::LogWarning("golden eggs " + std::to_string(data.id()) + ": " +
                           std::to_string(thresholds.size()) +
                           " chest thresholds, not 3; the missing chests stay closed");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const bool exists = i < thresholds.size();
        const uint32_t threshold = At(thresholds, i);
        const bool reached = exists && data.value() >= threshold;
        const bool opened = reached && checkAlreadyGot(i + static_cast<int>(ChestFirst));
        // A chest is in one of three states: not reached, ready or opened. Only ready lights the
        // effect and enables the collider, so the other two take no clicks. With a threshold of
        // 50, a score of 50 is already enough.
        const bool ready = reached && !opened;
        if (Engine::UILabel* label = m_chestLabelList[i].get()) {
            label->text(exists ? std::to_string(threshold) : std::string());
            if (Engine::SceneObject* marker = label->gameObject()->parent())
                marker->localPosition({ChestMarkerX(threshold, last), 2, 0});
        }
        if (Engine::UISprite* pic = m_chestPicList[i].get()) {
            // The picture names count from 1: chest 0 uses icon_baoxiang_guan1 while closed and
            // icon_baoxiang_kai1 once opened.
            pic->spriteName((opened ? "icon_baoxiang_kai" : "icon_baoxiang_guan") + n);
            if (Engine::SceneObject* box = pic->gameObject()->parent())
                if (auto* collider = box->GetComponent<Engine::UIBoxCollider>())
                    collider->enabled(ready);
        }
        if (Engine::SceneObject* effect = m_canOpenEffectList[i].get()) {
            effect->SetActive(ready);
            if (ready)
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    ui->AddEffect(effect, ChestEffect, gameObject(), false);
        }
    }
}

int32_t ActivityGoldenEggView::crashGoldenEggTimes() const {
    return currData ? SmashedCount(*currData) : 0;
}

// One lookup for eggs and chests alike: any non-zero rewardgot entry means taken. An empty list
// means nothing is taken yet.
bool ActivityGoldenEggView::checkAlreadyGot(int32_t index) const {
    return currData && currData->rewardgot_size() != 0 && At(currData->rewardgot(), index) != 0;
}

// The number of eggs already smashed picks the entry, so this is the price of the next smash:
// after 2 smashes it is the third entry.
std::optional<Game::GameResData> ActivityGoldenEggView::SmashPrice(const Protocol::ClientActivity& data) {
    return PriceAt(data, 0, SmashedCount(data));
}

// Works like SmashPrice on the second price list, picked by the first everydonevalues entry.
std::optional<Game::GameResData> ActivityGoldenEggView::ResetPrice(const Protocol::ClientActivity& data) {
    return PriceAt(data, 1, At(data.everydonevalues(), 0));
}

void ActivityGoldenEggView::setCrashGoldenEggCost() {
    ShowPrice(SmashPrice(*currData), m_lb_CostNum.get(), m_CostSprite.get());
    if (m_lb_Cost)
        m_lb_Cost->text(Language::GetLanguageById(WordCost));
}

void ActivityGoldenEggView::setResetCost() {
    if (m_resetLabel)
        m_resetLabel->text(Language::GetLanguageById(WordReset));
    ShowPrice(ResetPrice(*currData), m_resetCostLabel.get(), m_resetSprite.get());
}

void ActivityGoldenEggView::setGoldenEggList() {
    const Protocol::ClientActivity& data = *currData;
    const std::vector<Game::GameResData>* pool = nullptr;
    if (auto it = m_rewardsDict.find(0); it != m_rewardsDict.end())
        pool = &it->second;
    for (size_t i = 0; i < GoldenEggList.size(); ++i) {
        GoldEggTemplate* egg = GoldenEggList[i].get();
        if (!egg)
            continue;
        if (!checkAlreadyGot(static_cast<int32_t>(i))) {
            // A null prize shows the egg as whole.
            egg->setGoldenEggData(nullptr);
            continue;
        }
        // Entries count prizes from 1, with 0 kept for a whole egg: 3 means pool entry 2. The
        // check above has ruled out 0, so the unsigned subtraction cannot wrap.
        const uint32_t k = At(data.rewardgot(), static_cast<int64_t>(i)) - 1;
        if (pool && k < pool->size()) {
            egg->setGoldenEggData(&(*pool)[k]);
        } else {
            MDebug::LogWarning("golden eggs " + std::to_string(data.id()) + ": egg " + std::to_string(i) +
                               " holds prize " + std::to_string(k + 1) + " of a pool of " +
                               std::to_string(pool ? pool->size() : 0) + "; shown without it");
            // The egg is still drawn as smashed, since the record says it is; drawing it whole
            // would invite a click that ClickChest then drops.
            egg->setSmashedWithoutPrize();
        }
    }
}

// Rebuilds the icons from nothing. An index without a pool leaves the grid empty, and rewardsIndex
// is stored even then, so ClickRewardsBtn compares with what was last asked for.
void ActivityGoldenEggView::setRewardsList(uint32_t index) {
    rewardsIndex = index;
    if (!rewardsGrid)
        return;
    UI::TransformUtil::ClearChildren(rewardsGrid->gameObject(), true);
    if (auto it = m_rewardsDict.find(index); it != m_rewardsDict.end())
        for (const Game::GameResData& res : it->second) {
            UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(rewardsGrid->gameObject());
            if (!icon)
                continue;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->Scale(RewardPixels);
            icon->GameResData(res);
        }
    // Laid out only once the icons are all in, and the scroll position is reset last so that it
    // starts from the new layout.
    rewardsGrid->Reposition();
    if (rewardsScrollView)
        rewardsScrollView->ResetPosition();
}

// A click on the list already shown is dropped, which spares the rebuild and keeps the scroll
// position.
void ActivityGoldenEggView::ClickRewardsBtn(uint32_t index) {
    if (index != rewardsIndex)
        setRewardsList(index);
}

// The ranges are tested in rising order: below EggCount an egg, from there to below ResetIndex a
// chest, ResetIndex itself the reset, and anything higher nothing. While an egg is breaking all of
// them are ignored.
void ActivityGoldenEggView::ClickChest(uint32_t index) {
    if (isAni || !currData)
        return;
    if (index < EggCount) {
        if (checkAlreadyGot(static_cast<int32_t>(index)))
            return;  // a smashed egg takes no clicks
        // True once the player has ticked the dialog away for today. Smash and reset share
        // TodayKey, so ticking it on one silences the other as well.
        if (!UI::GameUtil::GetTodayAlert(TodayKey)) {
            setConfirmBG(index, true);
            return;
        }
        crashGoldenEgg();
        // Set after the call, yet in time: ani2 reads valueIndex only after its two waits.
        valueIndex = index;
        return;
    }
    if (index < ResetIndex) {
        // Chests cost nothing here, so they need neither dialog nor animation.
        Send(index);
        return;
    }
    if (index != ResetIndex)
        return;
    // With no egg smashed a reset would change nothing, so it is turned down before any price is
    // shown.
    if (crashGoldenEggTimes() == 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNothingSmashed));
        return;
    }
    if (!UI::GameUtil::GetTodayAlert(TodayKey))
        setConfirmBG(index, false);
    else
        AskReset();
}

// Shows the price and goes on only from the dialog's callback. If the dialog cannot open, nothing
// is sent, so the player is not charged without having been asked.
void ActivityGoldenEggView::setConfirmBG(uint32_t index, bool isEgg) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* alert = ui ? ui->Open<Treasure::View::TreasureAlertResView>(ConfirmPath) : nullptr;
    if (!alert) {
        MDebug::LogWarning("golden eggs: the price dialog did not open; nothing done");
        return;
    }
    const auto price = isEgg ? SmashPrice(*currData) : ResetPrice(*currData);
    if (price)
        alert->currData(*price);
    alert->Content(Language::GetLanguageById(isEgg ? WordAskSmash : WordAskReset));
    alert->CallBack([self = Engine::Ref<ActivityGoldenEggView>(this), index, isEgg](bool neverToday) {
        // Stored before the view is tested, so the player's choice counts even when the view has
        // gone or is busy.
        if (neverToday)
            UI::GameUtil::SetTodayNeverAlert(TodayKey);
        ActivityGoldenEggView* view = self.get();
        // The dialog can outlast the view, and an animation may have started since it opened, so
        // both are tested again here.
        if (!view || view->isAni)
            return;
        if (isEgg) {
            view->crashGoldenEgg();
            view->valueIndex = index;
        } else {
            view->AskReset();
        }
    });
}

void ActivityGoldenEggView::AskReset() {
    // Cleared before sending, so that only a record arriving after this request can count as its
    // result.
    m_refreshedWhileResetWaits = false;
    Send(ResetIndex);
}

void ActivityGoldenEggView::Send(uint32_t value) {
    auto* controller = Controller::ActivityController::Instance();
    if (!controller || !currData)
        return;
    // Queued before the request goes out, so the entry is there even if the reply comes during the
    // call.
    m_waiting.push_back(value);
    controller->RequestActivityReward(currData->id(), value, "", 1);
}

// The reply brings only a result code, so the oldest entry in m_waiting is taken to be its
// request. Egg and chest replies need nothing more here; their new state comes with SetData.
void ActivityGoldenEggView::OnRewardReply(uint32_t ret) {
    if (m_waiting.empty())
        return;
    const uint32_t value = m_waiting.front();
    m_waiting.pop_front();
    if (value != ResetIndex)
        return;
    // Only a reset the server did is told; a refused one leaves the row as it was.
    if (ret == 0) {
        // If the new record is already on screen the message is shown now; otherwise isReset hands
        // it to the next SetData.
        if (m_refreshedWhileResetWaits)
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordResetDone));
        else
            isReset = true;
    }
    m_refreshedWhileResetWaits = false;
}

// Starts the show for one egg and sets isAni, which ani2 clears at the end. The request is not
// sent here but by ani2, so the caller must set valueIndex before the waits are over.
void ActivityGoldenEggView::crashGoldenEgg() {
    isAni = true;
    Show(m_BGSprite.get(), true);
    if (ani_GoldenEgg) {
        Engine::SceneObject* egg = ani_GoldenEgg->gameObject();
        egg->SetActive(true);
        // A tween left from an earlier egg is removed first, so the wobble starts on a fresh
        // component.
        if (auto* old = egg->GetComponent<Engine::TweenRotation>())
            Engine::SceneObject::DestroyImmediate(old);
        Engine::TweenRotation* wobble =
            Engine::TweenRotation::Begin(egg, 0.1f, Engine::Quaternion::Euler(0, 0, -6));
        // Begin takes the current rotation as its start, so both ends are set by hand for an even
        // swing between 6 and -6 degrees. PingPong does not end by itself; ani2 removes the tween.
        wobble->from = {0, 0, 6};
        wobble->to = {0, 0, -6};
        wobble->style = Engine::UITweener::Style::PingPong;
    }
    RestartCoroutine(ani2(), "ani2");
}

// Three steps: the egg wobbles for WobbleSeconds, then gives way to the cracked picture and a
// growing light for BurstSeconds, and then both are hidden and the smash is requested.
Engine::Task ActivityGoldenEggView::ani2() {
    co_await Engine::WaitSeconds(WobbleSeconds);
    if (ani_GoldenEgg) {
        Engine::SceneObject* egg = ani_GoldenEgg->gameObject();
        if (auto* wobble = egg->GetComponent<Engine::TweenRotation>()) {
            wobble->PlayReverse();
            Engine::SceneObject::DestroyImmediate(wobble);
        }
        egg->SetActive(false);
    }
    Show(ani_GoldenEggCrash ? ani_GoldenEggCrash->gameObject() : nullptr, true);
    if (ani_CrashLight) {
        Engine::SceneObject* light = ani_CrashLight->gameObject();
        light->SetActive(true);
        if (auto* old = light->GetComponent<Engine::TweenScale>())
            Engine::SceneObject::DestroyImmediate(old);
        // The tween lasts as long as the wait below, so the light reaches its full 1.5 scale just
        // as it is hidden.
        Engine::TweenScale* burst =
            Engine::TweenScale::Begin(light, static_cast<float>(BurstSeconds), {1.5f, 1.5f, 1.5f});
        burst->from = {0.5f, 0.5f, 0.5f};
    }
    co_await Engine::WaitSeconds(BurstSeconds);
    if (ani_CrashLight)
        if (auto* burst = ani_CrashLight->gameObject()->GetComponent<Engine::TweenScale>())
            Engine::SceneObject::DestroyImmediate(burst);
    Show(ani_GoldenEggCrash ? ani_GoldenEggCrash->gameObject() : nullptr, false);
    Show(ani_CrashLight ? ani_CrashLight->gameObject() : nullptr, false);
    // Clicks are let in again before the request goes out, so the player does not have to wait for
    // the server's answer.
    isAni = false;
    Send(valueIndex);
}

}  // namespace Zel::Activity::View
