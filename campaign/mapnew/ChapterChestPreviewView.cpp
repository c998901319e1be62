/*
 * Shows the contents of a reward chest for several kinds of caller, and claims it where that is
 * possible. Each of the setters writes its own title and prompt and hands its rewards to
 * ShowRewards, which adds one icon per reward to the grid. SetInfo and SetTaskScoreReward also
 * store what ClickReceive needs for its request; the other setters only preview. Closing goes from
 * ClickClose through the closing animation to RealClose.
 */
#include "campaign/mapnew/ChapterChestPreviewView.h"

#include "campaign/mapnew/MapController.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using GameBase::Language::Language;
constexpr uint32_t WordChestTitle = 10170061;  // + 0 copper, 1 silver, 2 gold
}  // namespace

void ChapterChestPreviewView::Awake() {
    core = gameObject()->Find("core");
    titleLabel = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("core/titleLabel");
    promptLabel = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("core/promptLabel");
    rewardResGrid = Engine::UIBinder(gameObject()).TryGet<Engine::UIGrid>("core/rewardResGrid");
    // Handlers are reached by message name; RealClose is the name ClickClose gives to the closing
    // animation, so the two must stay the same.
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("ClickReceive", [this](const Engine::MessageArg&) { ClickReceive(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ChapterChestPreviewView::SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, int32_t chestIndex,
                                      Game::EMapSubType type, uint8_t chestType) {
    // These four values are kept for ClickReceive, which sends them back as the claim.
    _chapterInfo = std::move(chapter);
    _chestIndex = chestIndex;
    _mapSubType = type;
    _chestType = chestType;
    if (!_chapterInfo || !_chapterInfo->data)
        return;
    const Model::ChapterData& row = *_chapterInfo->data;
    // Type 0 is a star chest, with a title by metal and a prompt giving the stars required; other
    // types are map chests with one shared title and no prompt.
    if (chestType == 0) {
        // The index counts from 0 and must stay within 0 to 2 to hit a chest title: index 2 gives
        // 10170063, the gold one.
        if (titleLabel)
            titleLabel->text(Language::GetLanguageById(WordChestTitle + static_cast<uint32_t>(chestIndex)));
        if (promptLabel)
            promptLabel->text(
                Language::GetLanguageById(10170071, row.GetChapterChestRequireStar(type, chestIndex)));
        ShowRewards(row.GetChapterChestRewards(type, chestIndex));
    } else {
        if (titleLabel)
            titleLabel->text(Language::GetLanguageById(14843001));
        if (promptLabel)
            promptLabel->text("");
        ShowRewards(row.GetChapterMapChestRewards(type, chestIndex));
    }
}

// Here boxNumber counts from 1, unlike the chest index: 1 gives 10170061, copper, and 3 gives
// 10170063, gold. Box 4 has a title of its own, and any other number leaves the title as it was.
void ChapterChestPreviewView::SetSacrificeBox(const Game::GameResData& reward, int32_t boxNumber) {
    if (titleLabel) {
        if (boxNumber >= 1 && boxNumber <= 3)
            titleLabel->text(
                Language::GetLanguageById(WordChestTitle + static_cast<uint32_t>(boxNumber - 1)));
        else if (boxNumber == 4)
            titleLabel->text(Language::GetLanguageById(10610009));
    }
    if (promptLabel)
        promptLabel->text("");
    ShowRewards({reward});
}

// Stores neither a chapter nor a task-score chest, so on a fresh view ClickReceive has nothing to
// send.
void ChapterChestPreviewView::SetOnlinePrize() {
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(10020053));
    if (promptLabel)
        promptLabel->text("");
    ShowRewards(Game::GameData::GetGameData().onlinePrizeRes);
}

void ChapterChestPreviewView::SetRecruitReward(const std::vector<Protocol::ClientSource>& sources) {
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(137000808));
    if (promptLabel)
        promptLabel->text("");
    std::vector<Game::GameResData> rewards;
    // The grid works with GameResData, so each protocol record is converted first, in the order
    // received.
    for (const Protocol::ClientSource& source : sources)
        rewards.push_back(UI::GameResUtil::ConvertGameResDataFromClientSource(source));
    ShowRewards(rewards);
}

namespace {
// Looks the row up by the player's level at the moment of the call, so opening the preview and
// claiming may find different rows if the level rises in between. A missing GameProxy counts as
// level 0; an unset taskScoreRow hook gives no row, which is logged.
std::optional<ChapterChestPreviewView::TaskScoreRow> TaskScoreRowOf(uint32_t chest) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    auto row = ChapterChestPreviewView::taskScoreRow ? ChapterChestPreviewView::taskScoreRow(level, chest)
                                                     : std::nullopt;
    if (!row)
        GameBase::MDebug::LogWarning("task-score chest " + std::to_string(chest) + ": no row for level " +
                                     std::to_string(level));
    return row;
}
}  // namespace

void ChapterChestPreviewView::SetTaskScoreReward(uint32_t chest, bool) {
    // Stored before the lookup, so a click can look the row up again even if none was found here.
    // The id must not be 0, since ClickReceive takes 0 to mean no task-score chest.
    _taskScoreId = chest;
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(WordTaskScoreTitle));
    const auto row = TaskScoreRowOf(chest);
    if (!row)
        return;
    if (promptLabel)
        promptLabel->text(Language::GetLanguageById(WordTaskScorePrompt, row->score));
    ShowRewards(row->rewardList);
}

void ChapterChestPreviewView::CloneRewardResItem(const Game::GameResData& reward) {
    if (!rewardResGrid)
        return;
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(rewardResGrid->gameObject());
    if (!icon)
        return;
    // The display options are set before the reward is assigned, so they are in place when the
    // icon receives its data.
    icon->isShowName = true;
    icon->isShowCount = true;
    icon->isShowTip = true;
    icon->isEnabledCollider = true;
    icon->GameResData(reward);
}

void ChapterChestPreviewView::ShowRewards(const std::vector<Game::GameResData>& rewards) {
    if (!rewardResGrid)
        return;
    // Icons are added to whatever the grid already holds, so a view should be filled once. The
    // layout runs a single time, after the last icon.
    for (const Game::GameResData& reward : rewards) CloneRewardResItem(reward);
    rewardResGrid->Reposition();
}

void ChapterChestPreviewView::ClickReceive() {
    // A task-score chest takes priority over a chapter. Its claim is identified by the row's
    // score, not by the chest id.
    if (_taskScoreId != 0) {
        // A score reached while the preview is open is taken from it; the preview stays.
        if (const auto row = TaskScoreRowOf(_taskScoreId))
            if (Game::GameController* game = Game::GameController::Instance())
                game->RequestGetPrize(static_cast<int32_t>(Game::EPrizeType::TaskScore), row->score);
    } else if (_chapterInfo) {
        if (Controller::MapController* controller = Controller::MapController::Instance())
            controller->SendRetrieveChapterRewardReq(_chapterInfo->ChapterId(), _chestIndex, _mapSubType,
                                                     _chestType);
        // The chapter preview closes as soon as the request is handed over, without waiting for an
        // answer.
        ClickClose();
    }
}

// Only starts the animation, on core or on the whole view when core is missing; the view is taken
// down when the RealClose message arrives.
void ChapterChestPreviewView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void ChapterChestPreviewView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::MapNew::View
