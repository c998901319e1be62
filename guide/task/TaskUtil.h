#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class UISprite;
}

namespace Zel::Task {

namespace Model {
class TaskData;
struct TaskInfo;
}  // namespace Model

// The one task order, the description text and the icon of a task, shared by every task list.
class TaskUtil {
public:
    static constexpr const char* NotFoundFormat = "not found task,taskid={0},target={1}";
    static constexpr uint32_t WordChatChannelBase = 10160000;
    static constexpr uint32_t WordDifficultyNormal = 14840001, WordDifficultyHard = 14840002,
                              WordDifficultyEpic = 14840003, WordDifficultyLegend = 14840004;

    // Negative when a sorts before b, positive after, 0 equal. Kind first; then, within a kind, the complete
    // unclaimed tasks, the unfinished ones and the claimed ones last; then "order"; then the higher id first.
    // A strict order, so every sort of it is well defined.
    static int32_t CompareTask(const Model::TaskInfo* a, const Model::TaskInfo* b);
    static std::string GetTaskDescription(const Model::TaskData& row);
    static void GetTaskIcon(const Model::TaskData& row, Engine::UISprite* sprite);
};

}  // namespace Zel::Task
