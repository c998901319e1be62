/*
 * Turns a task row into the text and icon shown for it, and orders two tasks for display. The
 * description is chosen by the row's target kind, which decides what targetVal1 and targetVal2
 * mean and in which order they fill the task's word; stage kinds go through a helper that looks up
 * chapter and stage names. The icon comes from the row or, for stage kinds without an atlas of
 * their own, from the map table. Nothing is kept between calls: names, maps and atlases are looked
 * up each time, and a failed lookup leads to a shorter or substitute result.
 */
#include "guide/task/TaskUtil.h"

#include <tuple>

#include "battle/MapData.h"
#include "campaign/mapnew/ChapterData.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/EMapSubType.h"
#include "guide/task/TaskInfo.h"
#include "hero/equip/EquipData.h"
#include "items/model/ItemData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Task {

using GameBase::Language::Language;
using Model::TaskData;
using Model::TaskInfo;

namespace {

// Claimed tasks go last in every case; among the unclaimed, complete ones go first.
int32_t StateRank(const TaskInfo& t) {
    // Tested before isComplete, because a claimed task can still have that flag set and must rank
    // 2, not 0.
    if (t.isGet)
        return 2;
    return t.isComplete ? 0 : 1;
}

// An unknown stage gives an empty name, so the sentence around it can still be built.
std::string StageName(uint32_t stage) {
    auto row = MapNew::Model::MapData::GetMapData(stage);
    return row ? Language::GetLanguageById(row->nameWordsID) : std::string();
}

std::string DifficultyName(Game::EMapSubType type) {
    switch (type) {
        case Game::EMapSubType::Normal:
            return Language::GetLanguageById(TaskUtil::WordDifficultyNormal);
        case Game::EMapSubType::Hard:
        // Elite_Boss shares the word of Hard; a subtype not listed here gets an empty name.
        case Game::EMapSubType::Elite_Boss:
            return Language::GetLanguageById(TaskUtil::WordDifficultyHard);
        case Game::EMapSubType::Epic:
            return Language::GetLanguageById(TaskUtil::WordDifficultyEpic);
        case Game::EMapSubType::Legend:
            return Language::GetLanguageById(TaskUtil::WordDifficultyLegend);
        default:
            return {};
    }
}

// The stage forms (kinds 1, 31, 120): the names of the stage's chapter, stage and difficulty.
std::string StageForm(const TaskData& row) {
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto map = maps ? maps->GetMapInfo(row.targetVal1, false) : nullptr;
    // Without the map there are no names to insert. FinishTargeAdvanceCopy then shows the
    // NotFoundFormat text with the task id and the target, while the other kinds keep their own
    // word and receive the task id where a name would go.
    if (!map || !map->data) {
        if (row.taskTarget == ETaskTarget::ETaskTarget_FinishTargeAdvanceCopy)
            return Zel::Format(TaskUtil::NotFoundFormat, row.id, row.targetVal1);
        return Language::GetLanguageById(row.taskDesWordsID, std::to_string(row.id), row.targetVal2);
    }
    auto chapter = maps->GetChapterById(map->data->chapterID);
    // A stage whose chapter can't be found gives an empty description, not one with only some of
    // its names.
    if (!chapter || !chapter->data)
        return {};
    const std::string chapterName = Language::GetLanguageById(chapter->data->nameUIWordsID);
    const std::string stageName = Language::GetLanguageById(map->data->nameWordsID);
    switch (row.taskTarget) {
        case ETaskTarget::ETaskTarget_FinishTargeAdvanceCopy:
            return Language::GetLanguageById(row.taskDesWordsID, chapterName);
        // The arguments must follow the placeholders of the task's word: this kind passes
        // difficulty, chapter and stage, the default only chapter and stage.
        case ETaskTarget::ETaskTarget_FinishStage:
            return Language::GetLanguageById(row.taskDesWordsID, DifficultyName(map->data->mapSubType),
                                             chapterName, stageName);
        default:
            return Language::GetLanguageById(row.taskDesWordsID, chapterName, stageName);
    }
}

}  // namespace

int32_t TaskUtil::CompareTask(const TaskInfo* a, const TaskInfo* b) {
    // A null task sorts before a real one, and two nulls are equal.
    if (!a || !b)
        return !a && !b ? 0 : (!b ? 1 : -1);
    // Tuples compare from left to right, so a later field counts only when the earlier ones are
    // equal. Within one kind, a complete unclaimed task of order 50 has the key (kind, 0, 50) and
    // an unfinished one of order 10 has (kind, 1, 10), so the complete one comes first despite its
    // larger order. A task without data counts as order 0.
    auto key = [](const TaskInfo& t) {
        const uint32_t kind = static_cast<uint32_t>(t.Kind());
        const int32_t order = t.data ? static_cast<int32_t>(t.data->order) : 0;
        return std::make_tuple(kind, StateRank(t), order);
    };
    const auto ka = key(*a), kb = key(*b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (a->uiId == b->uiId)
        return 0;
    return a->uiId > b->uiId ? -1 : 1;
}

std::string TaskUtil::GetTaskDescription(const TaskData& row) {
    const uint32_t word = row.taskDesWordsID;
    const uint32_t v1 = row.targetVal1;
    const uint64_t v2 = row.targetVal2;
    switch (row.taskTarget) {
        case ETaskTarget::ETaskTarget_FinishNormalStage:
        case ETaskTarget::ETaskTarget_FinishTargeAdvanceCopy:
        case ETaskTarget::ETaskTarget_FinishStage:
            return StageForm(row);
        case ETaskTarget::ETaskTarget_FinishHardStage: {
            auto map = MapNew::Model::MapData::GetMapData(v1);
            // The task id stands in for the stage name, which keeps v2 in the second placeholder.
            if (!map)
                return Language::GetLanguageById(word, std::to_string(row.id), v2);
            return Language::GetLanguageById(word, Language::GetLanguageById(map->nameWordsID), v2);
        }
        case ETaskTarget::ETaskTarget_FinishAdvanceCopy:
        case ETaskTarget::ETaskTarget_FinishNormalCopy:
            return Language::GetLanguageById(word, StageName(v1));
        case ETaskTarget::ETaskTarget_FinishAdvancedHeros:
            // The count goes in before v1, the reverse of the default case: targetVal1 = 5 and
            // targetVal2 = 3 are passed as 3, then 5.
            return Language::GetLanguageById(word, v2, v1);
        case ETaskTarget::ETargetType_TreasureTimesY:
        case ETaskTarget::ETargetType_AccChatPasswordX:
        case ETaskTarget::ETargetType_PlantX:
        case ETaskTarget::ETargetType_HarvestTimesX:
        case ETaskTarget::ETargetType_ZhuanpanX:
            return Language::GetLanguageById(word, v2);
        case ETaskTarget::ETargetType_RobCombineXTreasureY:
        case ETaskTarget::ETargetType_CombineLevelXTimesY:
            return Language::GetLanguageById(word, UI::GameUtil::GetColorNameByQuality(v1), v2);
        case ETaskTarget::ETargetType_UseItemTimesX: {
            auto equip = Hero::Model::EquipData::GetEquipData(v1);
            // A missing equip row passes an empty name and not one argument fewer, so v2 stays
            // second.
            return Language::GetLanguageById(
                word, equip ? Language::GetLanguageById(equip->equipNameWordsId) : "", v2);
        }
        case ETaskTarget::ETargetType_ShopBuyTimesX:
            return Language::GetLanguageById(word, UI::UIUtil::GetShopName(v1), v2);
        case ETaskTarget::ETargetType_YChatX:
        case ETaskTarget::ETargetType_AccYChatX:
            // Channel words are numbered from the base, so v1 = 2 reads word 10160002.
            return Language::GetLanguageById(word, Language::GetLanguageById(WordChatChannelBase + v1), v2);
        case ETaskTarget::ETargetType_ReduceYCoinX:
            return Language::GetLanguageById(
                word, UI::GameResUtil::GetBaseResName(static_cast<Game::EBaseResType>(v1)), v2);
        case ETaskTarget::ETargetType_ReduceYItemX: {
            auto item = Item::Model::ItemData::GetItemData(v1);
            return Language::GetLanguageById(word, item ? Language::GetLanguageById(item->nameUiWordsId) : "",
                                             v2);
        }
        default:
            return Language::GetLanguageById(word, v1, v2);
    }
}

void TaskUtil::GetTaskIcon(const TaskData& row, Engine::UISprite* sprite) {
    if (!sprite)
        return;
    std::string atlasName = row.iconAtlas, spriteName = row.iconName;
    const auto kind = static_cast<uint32_t>(row.taskTarget);
    // The map's icon is used only when the row names no atlas. Atlas and sprite name are replaced
    // together, since a sprite name only has meaning within its atlas; if the map row is missing,
    // the row's own pair stays.
    if ((kind == 1 || kind == 2 || kind == 31 || kind == 120) && row.iconAtlas.empty() &&
        row.targetVal1 != 0) {
        if (auto map = MapNew::Model::MapData::GetMapData(row.targetVal1)) {
            atlasName = map->mapMarkAtlas;
            spriteName = map->mapIcon;
        }
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto atlas = ui ? ui->GetAtlas(atlasName) : nullptr;
    // When the atlas can't be found, the sprite keeps the atlas it already has and only its name
    // changes, to the Gold icon.
    if (!atlas) {
        sprite->spriteName(UI::GameResUtil::GetBaseResIcon(Game::EBaseResType::Gold, false));
        return;
    }
    sprite->atlas(atlas);
    sprite->spriteName(spriteName);
}

}  // namespace Zel::Task
