/*
 * Previews a chapter's chest contents in four stage tabs, with a countdown to the end of the day.
 * SetInfo creates the item views for all stages at once in a shared grid, all hidden, and
 * ShowStage then switches between them without building anything. Each item shows how many chests
 * remain, worked out by Unopened from the configured number and the stage's opened ones. A
 * repeating Tick drives the countdown, and leaving the guild closes the view.
 */
#include "social/guild/GuildRaidRewardPreviewView.h"

#include <algorithm>

#include "battle/MapData.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using GameBase::Language::Language;
// The name under which the repeating call is started and cancelled; both must use the same one.
constexpr const char* kTick = "PreviewCountdown";
// SetInfo indexes the configured reward arrays up to this count, and the tabs are named "tab1" to
// "tab4" after it.
constexpr size_t STAGES = 4;
}  // namespace

void GuildRaidRewardPreviewView::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    BaseView::Awake();
    for (size_t i = 0; i < STAGES; ++i)
        if (auto* toggle = U::Get<Engine::UIToggle>(gameObject(), "core/tabs/tab" + std::to_string(i + 1)))
            toggle->onChange.Add(this, &GuildRaidRewardPreviewView::ClickToggle);
}

void GuildRaidRewardPreviewView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.Add(this, &GuildRaidRewardPreviewView::OnLeave);
}

// Removes what RegisterDelegates added, so the controller does not call a view that is gone.
void GuildRaidRewardPreviewView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.RemoveAll(this);
}

void GuildRaidRewardPreviewView::InitFixedObjects() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbTitle"), 14419914);
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/btnConfirm/lbConfirm"), 14419915);
    // Tick fills this text in, so it has to be loaded before SetInfo; otherwise the countdown
    // label stays empty.
    countDownTemplate = Language::GetLanguageById(14410045);
}

void GuildRaidRewardPreviewView::OnLeave() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

uint32_t GuildRaidRewardPreviewView::Unopened(uint32_t total,
                                              const std::shared_ptr<Model::GuildRaidInfo>& info,
                                              size_t stageIndex, const std::string& key) {
    // Without an info, a stage or an entry for the key, nothing counts as opened and the full
    // number is returned.
    const Model::GuildRaidStageInfo* stage = info ? info->GetStageInfoAtIndex(stageIndex) : nullptr;
    if (!stage)
        return total;
    auto it = stage->mPreviewRewards.find(key);
    if (it == stage->mPreviewRewards.end())
        return total;
    // Signed arithmetic lets the difference go below zero before it is limited: 10 configured and
    // 3 opened leave 7, while 12 opened leave 0.
    const int64_t left = static_cast<int64_t>(total) - it->second;
    return static_cast<uint32_t>(std::clamp<int64_t>(left, 0, total));
}

void GuildRaidRewardPreviewView::SetInfo(const std::shared_ptr<Model::GuildRaidInfo>& info) {
    mInfo = info;
    // There are always four lists, even if some stay empty, so the stage index can be used
    // directly below.
    rewards.assign(STAGES, {});
    mCurrentDisplayingRewards.clear();
    Engine::SceneObject* self = gameObject();
    auto* grid = U::Get<Engine::UIGrid>(self, "core/sv/grid");
    if (grid) {
        U::ClearChildren(grid->gameObject());
        grid->Reposition();
    }
    if (auto* sv = U::Get<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
    // Without configuration the grid stays empty and no stage is shown.
    if (!info || !info->Data())
        return;
    const Model::GuildRaidData& data = *info->Data();
    for (size_t i = 0; i < STAGES; ++i) {
        auto map = MapNew::Model::MapData::GetMapData(data.MapIdAt(i));
        U::Text(U::Get<Engine::UILabel>(self, "core/tabs/tab" + std::to_string(i + 1) + "/lbName"),
                map ? Language::GetLanguageById(map->nameWordsID) : "");
        const auto& contents = data.chapterStagePreviewRewards[i];
        const auto& numbers = data.chapterStagePreviewRewardCount[i];
        for (size_t j = 0; j < contents.size() && grid; ++j) {
            UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(grid->gameObject());
            if (!view)
                continue;
            view->Scale(80);
            view->isShowTip = true;
            view->isEnabledCollider = true;
            view->isShowCount = true;
            view->isShowName = true;
            view->GameResData(contents[j]);
            // A content without a matching number counts as 0 chests.
            const uint32_t total = j < numbers.size() ? numbers[j] : 0;
            const uint32_t unopened = Unopened(total, info, i, Model::GuildRaidInfo::RewardKey(contents[j]));
            if (auto* name = U::Get<Engine::UILabel>(view->gameObject(), "name")) {
                // The item's name label is reused for the unopened and the total number, hence its
                // own colour and no effect.
                name->text(Language::GetLanguageById(14410046, unopened, total));
                name->color({0, 0, 0, 1});
                name->effectStyle = Engine::UILabel::Effect::None;
            }
            // Views of all stages share the grid, so they stay hidden until ShowStage picks their
            // stage.
            view->gameObject()->SetActive(false);
            rewards[i].emplace_back(view);
        }
    }
    if (auto* first = U::Get<Engine::UIToggle>(self, "core/tabs/tab1"))
        first->value(true);
    // Called directly because the first tab may already be on, in which case setting it changes
    // nothing. A second call does no harm, as ShowStage first hides what it showed.
    ShowStage(0);
    // Stays 0 if there is no game proxy to give the server time.
    mRemainSecondsToEndOfDay = 0;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        mRemainSecondsToEndOfDay = UI::TimeUtil::GetRemainSecondsToEndOfDay(game->ServerTime());
    // SetInfo can run again on the same view; a second repeating call would make the countdown
    // lose two seconds per second.
    CancelInvoke(kTick);
    // Fills the label at once, as the repeating call first fires after a second.
    Tick();
    InvokeRepeating(kTick, 1, 1, [this] { Tick(); });
}

void GuildRaidRewardPreviewView::Tick() {
    // Works on a copy, so the placeholder is still there for the next tick.
    std::string text = countDownTemplate;
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, UI::TimeUtil::FormatTimeToHHMMSS(mRemainSecondsToEndOfDay));
    U::Text(U::Get<Engine::UILabel>(gameObject(), "core/lbCountdown"), text);
    // The present value is shown before it is lowered: from 2 the label goes 2, 1, 0 and then
    // stays at 0.
    if (mRemainSecondsToEndOfDay > 0)
        --mRemainSecondsToEndOfDay;
}

// The tab is found by comparing toggle pointers. The tab being switched off is ignored, so the
// stage of the new one is what shows.
void GuildRaidRewardPreviewView::ClickToggle(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < STAGES; ++i)
        if (U::Get<Engine::UIToggle>(gameObject(), "core/tabs/tab" + std::to_string(i + 1)) == toggle)
            ShowStage(i);
}

// Keeps the list of displayed views equal to the ones made active, so the next call knows what to
// hide. An index out of range leaves nothing shown.
void GuildRaidRewardPreviewView::ShowStage(size_t stageIndex) {
    for (auto& shown : mCurrentDisplayingRewards)
        if (shown)
            shown->gameObject()->SetActive(false);
    mCurrentDisplayingRewards.clear();
    if (stageIndex < rewards.size())
        for (auto& view : rewards[stageIndex])
            if (view) {
                view->gameObject()->SetActive(true);
                mCurrentDisplayingRewards.push_back(view);
            }
    Engine::SceneObject* self = gameObject();
    // The grid is laid out after the views are switched, so the positions match the stage now
    // visible.
    if (auto* grid = U::Get<Engine::UIGrid>(self, "core/sv/grid"))
        grid->Reposition();
    if (auto* sv = U::Get<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
}

void GuildRaidRewardPreviewView::ClickConfirm() {
    // Confirming just dismisses the preview; no reward is claimed.
    ClickClose();
}

}  // namespace Zel::Guild::View
