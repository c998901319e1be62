/*
 * Draws one raid chapter with its stages, progress and chest button, and runs two countdowns: to
 * the end of the day and to the next recovered attempt. SetInfo draws the chapter, and a map
 * notice draws the same record again. The countdowns do not depend on SetInfo:
 * StartRecoveryCountdown reads both times from the server clock, at setup and whenever the
 * recovery time changes, and UpdateCountdown then counts them down locally once a second.
 */
#include "social/guild/GuildRaidDetailView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidStageTemplate.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using GameBase::Language::Language;
using Model::GuildRaidProxy;
// The name that ties the repeating call to its cancel; both must use the same one.
constexpr const char* kCountdown = "RaidCountdown";

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // Replaces the first match; a text without the placeholder comes back unchanged.
    if (size_t at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void GuildRaidDetailView::Awake() {
    RegisterMessage("ClickStage", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg))
            ClickStage(*index);
    });
    RegisterMessage("ClickStageClearReward", [this](const Engine::MessageArg&) { ClickStageClearReward(); });
    BaseView::Awake();
}

void GuildRaidDetailView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->refreshMapInfoHandler.Add(this, &GuildRaidDetailView::OnRefreshMapInfo);
        c->refreshRaidClearReminderHandler.Add(this, &GuildRaidDetailView::OnRaidClearReminder);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setRefreshCountHandler.Add(this, &GuildRaidDetailView::OnRefreshCount);
}

void GuildRaidDetailView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->refreshMapInfoHandler.RemoveAll(this);
        c->refreshRaidClearReminderHandler.RemoveAll(this);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setRefreshCountHandler.RemoveAll(this);
}

void GuildRaidDetailView::InitFixedObjects() {
    U::Show(gameObject()->Find("core/stageTemplate"), false);
    const Game::GameData& settings = Game::GameData::GetGameData();
    // The last argument is the placeholder itself, so the finished text still contains "{0}".
    // UpdateCountdown puts the remaining time there on each tick, while the opening and closing
    // times are formatted just once.
    hintStringTemplate = Language::GetLanguageById(
        14410036, U::HourMinute(settings.guildRaidOpenTime), U::HourMinute(settings.guildRaidCloseTime),
        settings.guildRaidRecoveryMinutes / 60, std::string("{0}"));
    StartRecoveryCountdown();
}

void GuildRaidDetailView::SetInfo(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    // The record is stored before the check, so clicks and reminders use the new value even when
    // there is nothing to draw.
    mInfo = info;
    if (!info || !info->Data())
        return;
    Engine::SceneObject* self = gameObject();
    U::Text(U::Get<Engine::UILabel>(self, "core/lbTitle"), info->FullName());
    U::Word(U::Get<Engine::UILabel>(self, "core/btnChest/lbChestName"), info->Data()->chestNameUIWordsID);
    UI::UIUtil::SetLanguageTexture(U::Get<Engine::UITexture>(self, "core/texBg"),
                                   "texture/" + info->Data()->chapterBgBigLittle);
    Engine::SceneObject* stageTemplate = self->Find("core/stageTemplate");
    for (size_t i = 0; i < STAGE_ANCHORS; ++i) {
        Engine::SceneObject* anchor = self->Find("core/stage" + std::to_string(i + 1));
        if (!anchor || !stageTemplate)
            continue;
        // Empties the anchor first, because this method also runs on refresh and would otherwise
        // stack stage copies on top of each other.
        U::ClearChildren(anchor);
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(stageTemplate, anchor);
        copy->name("stage");
        copy->localPosition({0, 0, 0});
        if (auto* stage = copy->GetComponent<GuildRaidStageTemplate>())
            stage->SetInfo(static_cast<int32_t>(i), info);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickStage", static_cast<int>(i));
        }
        copy->SetActive(true);
    }
    const float progress = info->CurrentChapterProgress();
    if (auto* bar = U::Get<Engine::UIProgressBar>(self, "core/pbProgress"))
        bar->value(progress);
    // The cast cuts the fraction off: a progress of 0.456 is shown as 45.
    U::Word(U::Get<Engine::UILabel>(self, "core/pbProgress/lbProgress"), 14450033,
            static_cast<int32_t>(progress * 100));
    // Blanked until the next countdown tick writes it again, if the countdown is running.
    U::Text(U::Get<Engine::UILabel>(self, "core/lbEndOfDay"), "");
    RefreshChestReminder();
}

void GuildRaidDetailView::OnRefreshMapInfo() {
    // SetInfo clears the anchors too, but not when it returns early. Clearing them here first
    // means no outdated stages remain when the record or its table row is absent.
    for (size_t i = 0; i < STAGE_ANCHORS; ++i)
        U::ClearChildren(gameObject()->Find("core/stage" + std::to_string(i + 1)));
    SetInfo(mInfo);
}

void GuildRaidDetailView::OnRaidClearReminder(int32_t chapterId) {
    if (mInfo && mInfo->ChapterId() == static_cast<uint32_t>(chapterId))
        RefreshChestReminder();
}

void GuildRaidDetailView::RefreshChestReminder() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    // The dot is hidden when the proxy or the chapter record is absent, and otherwise follows the
    // proxy's answer for this chapter.
    U::Show(gameObject()->Find("core/btnChest/redPoint"),
            raid && mInfo && raid->ShowRaidTreasureRemind(mInfo->ChapterId()));
}

void GuildRaidDetailView::OnRefreshCount(Game::ERefershType type, uint32_t) {
    if (type == Game::ERefershType::GuildAttackTimesRecovery)
        StartRecoveryCountdown();
}

void GuildRaidDetailView::StartRecoveryCountdown() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    if (!game || !raid)
        return;
    mRemainSecondsToEndOfDay = UI::TimeUtil::GetRemainSecondsToEndOfDay(game->ServerTime());
    const int64_t now = game->ServerTimeTicksSEC();
    const int64_t next = game->GetRefreshCount(Game::ERefershType::GuildAttackTimesRecovery);
    // A recovery time already reached gives 0 instead of wrapping round as unsigned: with now at
    // 1000, 1300 gives 300 seconds and 900 gives 0.
    mNextRecoverTimer = next > now ? static_cast<uint32_t>(next - now) : 0;
    // The running countdown is cancelled before a new one starts, or two would tick together and
    // the seconds would pass at double speed.
    CancelInvoke(kCountdown);
    uint32_t remaining = 0, total = 0;
    raid->GetRemainTimes(remaining, total);
    // The countdown runs just while attempts are missing. The first update is made directly, since
    // the repeating call begins a second later.
    if (remaining < total) {
        UpdateCountdown();
        InvokeRepeating(kCountdown, 1, 1, [this] { UpdateCountdown(); });
    } else {
        U::Text(U::Get<Engine::UILabel>(gameObject(), "core/lbRecovery"), "");
    }
}

// Picks the chapter named in the end-of-day text. With 8 chapters and 3 passed it is chapter 4, or
// chapter 3 if the raid is set to reset back. With all 8 passed it stays at 8, as there is no next
// one. Before any chapter is passed it is the one on view.
std::shared_ptr<Model::GuildRaidInfo> GuildRaidDetailView::CountdownChapter() const {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    if (!raid)
        return nullptr;
    const uint32_t passed = raid->PassedRaidId();
    if (passed == 0)
        return mInfo;
    if (raid->IsRaidResetBack() || passed >= Model::GuildRaidData::GetGuildRaidCount())
        return raid->TryGetRaidInfo(passed);
    return raid->TryGetRaidInfo(passed + 1);
}

void GuildRaidDetailView::UpdateCountdown() {
    prevInfo = CountdownChapter();
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbEndOfDay"), 14410037,
            UI::TimeUtil::FormatTimeToHHMMSS(mRemainSecondsToEndOfDay), prevInfo ? prevInfo->FullName() : "");
    // The value is shown first and lowered afterwards, so 2 seconds left appear as 2, 1 and then
    // 0. The check holds the counter at 0.
    if (mRemainSecondsToEndOfDay > 0)
        --mRemainSecondsToEndOfDay;
    auto* recovery = U::Get<Engine::UILabel>(gameObject(), "core/lbRecovery");
    // At 0 the recovery text disappears, but the repeating call goes on for the end-of-day text. A
    // recovery notice starts the count again with a new time.
    if (mNextRecoverTimer == 0) {
        U::Text(recovery, "");
        return;
    }
    U::Text(recovery, Replace(hintStringTemplate, "{0}", UI::TimeUtil::FormatTimeToHMS(mNextRecoverTimer)));
    --mNextRecoverTimer;
}

// The index was attached to the button in SetInfo, while the chapter is the one held at the moment
// of the click. Whether the stage may be entered is left to the controller.
void GuildRaidDetailView::ClickStage(int32_t stageIndex) {
    if (GuildController* guild = GuildController::Instance())
        guild->TryEnterRaidStage(stageIndex, mInfo);
}

void GuildRaidDetailView::ClickStageClearReward() {
    if (GuildController* guild = GuildController::Instance())
        guild->TryOpenRaidStageClearView(mInfo);
}

}  // namespace Zel::Guild::View
