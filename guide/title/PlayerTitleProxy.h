#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/PropertyData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
}
namespace Zel::Task::Model {
struct TaskInfo;
}

namespace Zel::PlayerTitle::Model {

// The player's titles: the obtained and not yet obtained ones, the worn one, and the summed bonus of the
// obtained ones that every hero gets. A singleton component of the start scene.
class PlayerTitleProxy final : public Engine::Component {
    ZEL_COMPONENT(PlayerTitleProxy)

public:
    static constexpr uint32_t WordItemRequirement = 139200201;

    static thread_local PlayerTitleProxy* instance;
    static PlayerTitleProxy* Instance() { return instance; }

    uint32_t WearingTitleId() const { return mWearingTitleId; }
    int32_t ObtainedCount() const {
        return mObtainedTitleIds ? static_cast<int32_t>(mObtainedTitleIds->size()) : 0;
    }
    std::string PropEffectsDesc() const;
    // Merges the ids (a full list or only new ones) into the obtained titles and recomputes the heroes.
    void UpdateObtainedPlayerTitle(const std::vector<uint32_t>& ids);
    // The title whose source is this task, now obtained; 0 when no title names it.
    uint32_t UpdateObtainedPlayerTitleByTask(uint32_t taskId);
    void UpdateWearingPlayerTitle(uint32_t titleId);
    // The summed bonus; a battle side's list (passValidate false) gives the sums of that list, and the
    // player's own titles stay as they are.
    void ValidateBattleProp(const std::vector<uint32_t>* ids, Game::PropertyData& value,
                            Game::PropertyData& percent, bool passValidate) const;
    // Kind 0: every title; 2: the not obtained; 3: none; other: the obtained.
    bool ShowReminder(int32_t kind) const;
    static void DrawPlayerTitleUI(Engine::UISprite* sprite, Engine::UILabel* label, uint32_t titleId);
    std::vector<uint32_t> GetTitleIdsByType(int32_t kind) const;
    const std::optional<std::vector<uint32_t>>& ObtainedIds() const { return mObtainedTitleIds; }
    const std::optional<std::vector<uint32_t>>& NotObtainedIds() const { return mNotObtainedTitleIds; }
    std::string GetRequirementWord(uint32_t titleId) const;
    bool AlreadyGotTitle(uint32_t titleId) const;
    bool HasMeetRequirement(uint32_t titleId) const;
    bool CanGoGet(uint32_t titleId) const;
    std::shared_ptr<Task::Model::TaskInfo> GetRelatedTaskInfo(uint32_t titleId) const;
    const Game::PropertyData& BaseValue() const { return pdBaseValue; }
    const Game::PropertyData& BasePercent() const { return pdBasePercent; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    // Adds a title's sets to the sums once; false when it is already obtained.
    bool Obtain(uint32_t id);
    void BuildNotObtained();
    static void RecomputeHeroes();
    static void ReminderChanged();

    std::optional<std::vector<uint32_t>> mObtainedTitleIds;
    std::optional<std::vector<uint32_t>> mNotObtainedTitleIds;
    uint32_t mWearingTitleId = 0;
    Game::PropertyData pdBaseValue;
    Game::PropertyData pdBasePercent;
    bool m_hooked = false;
};

}  // namespace Zel::PlayerTitle::Model
