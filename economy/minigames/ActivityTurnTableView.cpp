/*
 * Takes a spin from click to stop. A click goes through Confirm, which shows the price, and Spin,
 * which locks the screen and sends the request. The answer arrives through the proxy's handler in
 * UpdateTurnTablePrizeInfos, which starts the TurnTableSwitch coroutine; that walks the highlight
 * over resList and passes won prizes to UpdateReward. Finish then stores the stop slot in the
 * proxy and unlocks the screen. SetData has to come first: without currData no spin is sent or
 * shown, and without a price in cs Confirm opens nothing.
 */
#include "economy/minigames/ActivityTurnTableView.h"

#include <algorithm>
#include <cmath>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/minigames/ActivityTurnTablePrizeTemplate.h"
#include "economy/minigames/ActivityTurnTableResView.h"
#include "economy/minigames/TrunTableMoveTemplate.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ActivityProxy;

namespace {
// Labels are bound with TryGet and can be null, so a layout that lacks one simply shows no text
// there.
void Set(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}

std::string WheelSound() {
    return Game::GameData::GetGameData().soundUITurnTable;
}

// A float field read back as the decimal it was written as, so a step lasts exactly its time on the frame
// clock (0.2f is a hair above 0.2 and would cost a frame more).
double Seconds(float f) {
    return std::round(static_cast<double>(f) * 1e6) / 1e6;
}

// PlayEff and StopEff both get this owner together with WheelSound(), so that stopping addresses
// the same loop that was started.
Engine::SceneObject* SoundOwner() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->gameObject() : nullptr;
}
}  // namespace

void ActivityTurnTableView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    oneTime = b.TryGet<Engine::UILabel>("btnOne/oneTime");
    tenTime = b.TryGet<Engine::UILabel>("btnTen/tenTime");
    hundredTime = b.TryGet<Engine::UILabel>("btnHundred/hundredTime");
    labelRecharge = b.TryGet<Engine::UILabel>("btnRecharge/labelRecharge");
    ownTicketCount = b.TryGet<Engine::UILabel>("ownTicketCount");
    scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    table = b.TryGet<Engine::UITable>("scrollView/table");
    todayCount = b.TryGet<Engine::UILabel>("scrollView/table/todayCount");
    totalCount = b.TryGet<Engine::UILabel>("scrollView/table/totalCount");
    awards = b.TryGet<ActivityTurnTablePrizeTemplate>("scrollView/table/awards");
    moveEffectTemplate = b.TryGet<TrunTableMoveTemplate>("moveEffectTemplate");
    texture_character = b.TryGet<Engine::UITexture>("texture_character");
    texture_bg = b.TryGet<Engine::UITexture>("texture_bg");
    effectParent = gameObject()->Find("effectParent");
    targetTransForm = gameObject()->Find("targetTransForm");
    effectNode = gameObject()->Find("effectNode");
    // The slots in the order of their numbers, so that list position k is slot k.
    if (Engine::SceneObject* slots = gameObject()->Find("board/resList")) {
        for (ActivityTurnTableResView* slot : slots->GetComponentsInChildren<ActivityTurnTableResView>(true))
            resList.emplace_back(slot);
        // SetData puts prize k on resList[k] and the highlight moves in list order, so both depend
        // on this sort. Slots whose names give equal numbers keep the order in which they were
        // found.
        std::stable_sort(resList.begin(), resList.end(), [](const auto& a, const auto& c) {
            return ActivityTurnTableResView::IndexOfName(a->gameObject()->name()) <
                   ActivityTurnTableResView::IndexOfName(c->gameObject()->name());
        });
    }
    // The template is kept hidden and serves as the source for the flying icons; CloneMoveEffect
    // switches its copies on.
    if (moveEffectTemplate)
        moveEffectTemplate->gameObject()->SetActive(false);
    // The proxy calls back into this object by pointer, so OnDestroy has to remove the same
    // handler again.
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->RefreshTurnTableInfoHandler.Add(this, &ActivityTurnTableView::UpdateTurnTablePrizeInfos);
    RegisterMessage("ClickTrunOneTimeHandler",
                    [this](const Engine::MessageArg&) { ClickTrunOneTimeHandler(); });
    RegisterMessage("ClickTrunTenTimeHandler",
                    [this](const Engine::MessageArg&) { ClickTrunTenTimeHandler(); });
    RegisterMessage("ClickTrunHundredTimeHandler",
                    [this](const Engine::MessageArg&) { ClickTrunHundredTimeHandler(); });
    RegisterMessage("ClickRecharge", [this](const Engine::MessageArg&) { ClickRecharge(); });
}

void ActivityTurnTableView::Start() {
    UI::UIUtil::SetLanguageTexture(texture_bg.get(), std::string("texture/") + TEXTURE_BG);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && effectNode)
        ui->AddEffect(effectNode.get(), DecorationEffect,
                      ui->Get(Controller::ActivityController::ACTIVITY_VIEW), true);
}

void ActivityTurnTableView::OnDestroy() {
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->RefreshTurnTableInfoHandler.Remove(this, &ActivityTurnTableView::UpdateTurnTablePrizeInfos);
    // A wheel closed in the middle of a spin must not leave the screen locked or its sound looping.
    if (m_spinning) {
        UI::Alert::HideMaskView();
        UI::SoundMgr::StopEff(SoundOwner(), WheelSound());
        m_spinning = false;
    }
    // The coroutine works on this view's slots and awards, so it must not run on after the view is
    // gone.
    StopSpin();
}

void ActivityTurnTableView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // Stored before the null check on purpose: null data clears currData, and from then on
    // Confirm, Spin, UpdateReward and incoming results return early.
    currData = data;
    if (!data)
        return;
    // Zero means no figure is set here, and the texture keeps what it showed before.
    if (data->expand() != 0)
        ActivityPages::ShowHeroFigure(texture_character.get(), static_cast<uint32_t>(data->expand()));
    Set(labelRecharge, Language::GetLanguageById(WordRecharge));
    Set(oneTime, Language::GetLanguageById(WordOne));
    Set(tenTime, Language::GetLanguageById(WordTen));
    Set(hundredTime, Language::GetLanguageById(WordHundred));
    // The price of one spin is the first source of the first values2 entry. It is reset first, so
    // an activity without a price does not keep the price of the previous one.
    cs.reset();
    if (data->values2_size() > 0 && data->values2(0).source_size() > 0)
        cs = data->values2(0).source(0);
    UpdateTicketCount();
    Set(todayCount, Language::GetLanguageById(
                        WordToday, data->everydonevalues_size() > 0 ? data->everydonevalues(0) : 0u));
    Set(totalCount, Language::GetLanguageById(WordTotal, data->value()));
    const ActivityProxy* proxy = ActivityProxy::Instance();
    const int32_t stop = proxy ? proxy->turnTablePlayIndex : 0;
    // Prize k of the first reward goes to slot k. With 12 slots and 10 prizes the last two slots
    // are left untouched; surplus prizes are ignored in the same way. The stored stop slot is
    // raised to 0 if negative, because a negative value cast to unsigned would become huge.
    if (data->rewards_size() > 0) {
        const auto& prizes = data->rewards(0).source();
        for (size_t k = 0; k < resList.size() && k < static_cast<size_t>(prizes.size()); ++k)
            if (resList[k])
                resList[k]->SetInfo(
                    UI::GameResUtil::ConvertGameResDataFromClientSource(prizes[static_cast<int>(k)]),
                    durationUp, durationDown, static_cast<uint32_t>(std::max(stop, 0)));
    }
    if (awards && !awards->isInit)
        awards->Init(data->id());
    // The table is laid out after the texts and awards are set and before the scroll position is
    // reset, so the reset works on the new layout.
    Reposition();
    if (isResetPosition && scrollView)
        scrollView->ResetPosition();
}

void ActivityTurnTableView::Reposition() {
    if (table)
        table->Reposition();
}

// Looks up the owned amount of the resource the spins are paid with. Without a price the label is
// still written, with an empty name and a count of 0.
void ActivityTurnTableView::UpdateTicketCount() {
    std::string name;
    uint64_t owned = 0;
    if (cs) {
        const Game::GameResData price = UI::GameResUtil::ConvertGameResDataFromClientSource(*cs);
        name = UI::GameResUtil::GetGameResName(price);
        owned = UI::GameResUtil::GetGameResCount(price);
    }
    Set(ownTicketCount, Language::GetLanguageById(WordTickets, name, owned));
}

// factor is the number of spins and scales just the price shown; value is the choice sent to the
// server, 0, 1 or 2 for 1, 10 or 100 spins. The two must be kept in step in the click handlers.
void ActivityTurnTableView::Confirm(uint32_t factor, uint32_t word, uint32_t value) {
    if (!currData || !cs)
        return;  // no price: nothing to pay with, nothing is sent
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Treasure::View::TreasureAlertResView;
    auto* alert = ui ? ui->Open<TreasureAlertResView>(TreasureAlertResView::PATH) : nullptr;
    if (!alert)
        return;
    if (Engine::SceneObject* today = alert->TodayObj())
        today->SetActive(false);
    Game::GameResData price = UI::GameResUtil::ConvertGameResDataFromClientSource(*cs);
    // cs holds the price of one spin and stays unchanged, as price is a separate object: a count
    // of 5 with factor 10 shows 50.
    price.count *= factor;
    alert->currData(price);
    alert->Content(Language::GetLanguageById(word) + Model::ActivityText(currData->name_l()));
    // The view can be destroyed while the alert is open, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<ActivityTurnTableView> self(this);
    alert->CallBack([self, value](bool) {
        if (ActivityTurnTableView* view = self.get())
            view->Spin(value);
    });
}

void ActivityTurnTableView::Spin(uint32_t value) {
    if (!currData)
        return;
    // The mask goes up before the request, so no second spin can be clicked while the answer is
    // under way. It stays up through the animation until Finish takes it down.
    UI::Alert::ShowMaskView();
    if (Controller::ActivityController* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(currData->id(), value, "", 1);
}

void ActivityTurnTableView::ClickRecharge() {
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::WithTips);
}

void ActivityTurnTableView::UpdateTurnTablePrizeInfos(uint32_t actid, uint32_t trunNum,
                                                      const std::vector<Protocol::ClientSource>& awardList,
                                                      uint32_t todayNum, uint32_t totalNum) {
    // The handler passes on the activity id with the result, and results for another activity must
    // not move this wheel.
    if (!currData || actid != currData->id())
        return;
    // A spin still running is cancelled first, so two coroutines do not drive the same slots.
    StopSpin();
    // Set before the coroutine starts, because Finish unlocks the screen and ends the sound just
    // when this flag is true.
    m_spinning = true;
    m_switch = StartCoroutine(TurnTableSwitch(trunNum, GetAwardIDList(awardList)), AnimationTask);
    UI::SoundMgr::PlayEff(SoundOwner(), WheelSound(), SoundCopies, true);
    UpdateTicketCount();
    Set(todayCount, Language::GetLanguageById(WordToday, todayNum));
    Set(totalCount, Language::GetLanguageById(WordTotal, totalNum));
    Reposition();
}

// Matches a prize to a slot by resource id and count together. If prize A sits on slots 2 and 7
// and B on slot 4, the draw A, B, A gives 2, 4, 2. The draw order is kept because TurnTableSwitch
// cuts this list into laps; a prize without a matching slot adds no entry.
std::optional<std::vector<uint32_t>> ActivityTurnTableView::GetAwardIDList(
    const std::vector<Protocol::ClientSource>& awardList) const {
    if (awardList.empty())
        return std::nullopt;
    std::vector<uint32_t> ids;
    for (const Protocol::ClientSource& prize : awardList)
        for (const auto& slot : resList) {
            // One slot per drawn prize: a prize on two slots is still one prize.
            if (slot && slot->resIndex >= 0 && prize.sourceid() == slot->res.subId &&
                prize.sourcenum() == slot->res.count) {
                ids.push_back(static_cast<uint32_t>(slot->resIndex));
                break;
            }
        }
    return ids;
}

// Counts how often each slot number occurs in one lap's share of the draw. With onceCount 4,
// startIndex 8 and the entries 3, 5, 3, 1 at positions 8 to 11, the result is 1 once, 3 twice and
// 5 once. A range past the end of the list is cut short, and the 64-bit sum keeps startIndex +
// onceCount from wrapping.
void ActivityTurnTableView::GetResDic(uint32_t onceCount, uint32_t startIndex,
                                      const std::vector<uint32_t>& awardIDList,
                                      std::map<uint32_t, uint32_t>& selectResIndexDic) {
    selectResIndexDic.clear();
    for (uint64_t k = startIndex; k < uint64_t{startIndex} + onceCount && k < awardIDList.size(); ++k)
        ++selectResIndexDic[awardIDList[static_cast<size_t>(k)]];
}

// Steps through the slots lap by lap, waiting after each one. Lap 0 shows no prizes, so there is
// one lap more than the prizes need: 100 spins take 25 prize laps of 4, 26 in total; 10 spins take
// 10 laps of 1, 11 in total; a single spin takes 2.
Engine::Task ActivityTurnTableView::TurnTableSwitch(uint32_t turnCount,
                                                    std::optional<std::vector<uint32_t>> awardIDList) {
    float fast = oneSwitchTime;
    uint32_t prizeLaps = turnCount;
    if (turnCount == 100) {
        prizeLaps = 25;
        fast = hundredSwitchTime;
    } else if (turnCount == 10) {
        prizeLaps = 10;
        fast = tenSwitchTime;
    }
    const uint32_t perLap = prizeLaps == 25 ? 4 : 1;
    const uint32_t laps = prizeLaps + 1;
    const std::vector<uint32_t> ids = awardIDList.value_or(std::vector<uint32_t>{});
    MDebug::LogWarning("wheel spin: " + std::to_string(ids.size()) + " slots drawn");
    const size_t n = resList.size();
    ActivityProxy* proxy = ActivityProxy::Instance();
    int32_t start = proxy ? proxy->turnTablePlayIndex : 0;
    // The stored index may not fit this wheel's slot count, so anything out of range falls back to
    // slot 0.
    if (start < 0 || static_cast<size_t>(start) >= n)
        start = 0;
    // Without slots there is nothing to walk over, and the modulo below would divide by zero; the
    // screen still has to be unlocked.
    if (n == 0) {
        Finish(start);
        co_return;
    }
    for (uint32_t lap = 0; lap < laps; ++lap) {
        // The last two laps run at the slow single-spin step. For 100 spins, laps 0 to 23 take
        // 0.01 s a slot and laps 24 and 25 take 0.2 s. The test laps > 2 comes first because laps
        // - 2 is unsigned and would wrap for a single lap.
        const double step = Seconds(laps > 2 && lap < laps - 2 ? fast : oneSwitchTime);
        std::map<uint32_t, uint32_t> hits;
        // Lap 1 takes the first share of the draw, hence lap - 1: for 100 spins lap 3 starts at
        // entry 8 and covers entries 8 to 11.
        if (lap >= 1)
            GetResDic(perLap, (lap - 1) * perLap, ids, hits);
        const bool stopping = lap == laps - 1;
        for (size_t k = 0; k < n; ++k) {
            // Each lap begins at the slot where the previous spin stopped: with 12 slots and start
            // 5 the order is 5 to 11, then 0 to 4.
            const size_t pos = (static_cast<size_t>(start) + k) % n;
            ActivityTurnTableResView* slot = resList[pos].get();
            if (!slot) {
                // A missing slot still costs one step, so the rhythm of the lap does not change.
                co_await Engine::WaitSeconds(step);
                continue;
            }
            auto hit = slot->resIndex >= 0 ? hits.find(static_cast<uint32_t>(slot->resIndex)) : hits.end();
            if (lap == 0 || hit == hits.end()) {
                slot->Play(static_cast<uint32_t>(pos), false);
            } else {
                const uint32_t times = hit->second;
                hits.erase(hit);
                // The wheel stops at the final hit met on the last lap. With 12 slots, start 5 and
                // hits on 2 and 6, slot 6 is passed first and slot 2 ends the spin. This works
                // because the hit was erased just above.
                const bool last = stopping && hits.empty();
                // The remaining count is what is left after this whole lap: 100 drawn prizes on
                // lap 3 give 100 - 12 = 88. It is computed signed, as a draw shorter than the laps
                // expect would make it negative.
                UpdateReward(static_cast<int32_t>(pos), times,
                             static_cast<int32_t>(ids.size()) - static_cast<int32_t>(perLap * lap), last);
                slot->Play(static_cast<uint32_t>(pos), last);
                if (last) {
                    Finish(static_cast<int32_t>(pos), true);
                    co_return;
                }
            }
            co_await Engine::WaitSeconds(step);
        }
    }
    // No prize of the last lap found its slot: the wheel stays where it started, and the screen is freed.
    Finish(start);
}

// The stop slot is stored even if no spin is marked as running, since the next TurnTableSwitch
// starts from it. The mask and sound are touched just while m_spinning is set.
void ActivityTurnTableView::Finish(int32_t stopSlot, bool landed) {
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->turnTablePlayIndex = stopSlot;
    if (m_spinning) {
        UI::Alert::HideMaskView();
        // Landing quiets every effect the spin set off; a wheel that found no stop only ends its own loop.
        if (landed)
            UI::SoundMgr::ClearAllEff();
        else
            UI::SoundMgr::StopEff(SoundOwner(), WheelSound());
    }
    m_spinning = false;
}

// Cancels the coroutine and nothing else: the mask, the sound and m_spinning are left to the
// caller.
void ActivityTurnTableView::StopSpin() {
    if (m_switch)
        StopCoroutine(m_switch);
    m_switch = {};
}

// Sends one flying icon and one tally update per win, so a slot hit twice in a lap launches two
// icons.
void ActivityTurnTableView::UpdateReward(int32_t index, uint32_t times, int32_t rewardShowLeft, bool isLast) {
    if (index < 0 || static_cast<size_t>(index) >= resList.size() || !resList[static_cast<size_t>(index)] ||
        !currData)
        return;
    ActivityTurnTableResView* slot = resList[static_cast<size_t>(index)].get();
    ActivityProxy* proxy = ActivityProxy::Instance();
    for (uint32_t t = 0; t < times; ++t) {
        // A local position is relative to the parent, so the parent's own offset is added to the
        // start point.
        Engine::Vector3 from = slot->gameObject()->localPosition();
        if (Engine::SceneObject* parent = slot->gameObject()->parent())
            from = from + parent->localPosition();
        const Engine::Vector3 to = targetTransForm ? targetTransForm->localPosition() : Engine::Vector3{};
        CloneMoveEffect(slot->res, from, to);
        // The end flag goes with the final repeat alone: for times = 3 on the last slot, the calls
        // pass false, false, true.
        if (proxy)
            proxy->UpdateAwardList(currData->id(), slot->res, rewardShowLeft, isLast && t + 1 == times);
        if (awards)
            awards->UpdateInfo(currData->id());
        Reposition();
    }
    // The tally is for the log. AwardTimes is asked by prize, so a prize that occurs more than
    // once in the list is added a single time.
    if (isLast && proxy) {
        uint32_t total = 0;
        std::vector<Game::GameResData> seen;
        if (const auto* all = proxy->AwardList(currData->id()))
            for (const Protocol::ClientSource& s : *all) {
                const Game::GameResData prize = UI::GameResUtil::ConvertGameResDataFromClientSource(s);
                if (std::find(seen.begin(), seen.end(), prize) != seen.end())
                    continue;
                seen.push_back(prize);
                total += proxy->AwardTimes(currData->id(), prize);
            }
        MDebug::LogWarning("wheel tally: " + std::to_string(total) + " prizes won");
    }
}

// Each call makes its own copy, so several icons can fly at once. The copies are not tracked here;
// they destroy themselves when their position tween ends.
void ActivityTurnTableView::CloneMoveEffect(const Game::GameResData& res, Engine::Vector3 start,
                                            Engine::Vector3 end) {
    if (!moveEffectTemplate)
        return;
    Engine::SceneObject* parent = effectParent ? effectParent.get() : gameObject();
    Engine::SceneObject* o = Engine::SceneObject::Instantiate(moveEffectTemplate->gameObject(), parent);
    o->localScale(Engine::Vector3::one());
    o->localRotation(Engine::Quaternion::identity());
    o->SetActive(true);
    if (auto* move = o->GetComponent<TrunTableMoveTemplate>())
        move->Play(start, end, effectMoveDuration, res);
}

}  // namespace Zel::Activity::View
