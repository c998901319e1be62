#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostZhentuData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UITexture;
}  // namespace Engine

namespace Zel::Ghost::View {

// One chapter row of the diagram chart: name, number, picture and either its progress (opened chapters) or
// its lock reason. A tap on an opened chapter opens its diagrams.
class GhostChartChapterTemplate final : public Engine::Component {
    ZEL_COMPONENT(GhostChartChapterTemplate)

public:
    static constexpr uint32_t WordIndex = 13921000, WordActiveCaption = 13921001, WordProgress = 13921002,
                              WordLocked = 13921025;

    uint32_t CharpterID() const { return m_chapterId; }
    bool isLock = true;
    std::vector<Model::GhostZhentuData::Ptr> zhenTuDataList;
    // The star line's tints, by chapter id − 1 modulo 4.
    std::vector<Engine::Color> charpterBGColorList{
        {1, 0.85f, 0.6f, 1}, {0.6f, 0.85f, 1, 1}, {0.8f, 1, 0.7f, 1}, {1, 0.7f, 0.9f, 1}};

    void Init(uint32_t chapterId, const std::vector<Model::GhostZhentuData::Ptr>& rows);
    void SetInfo(uint32_t chapterId);
    void ClickChapterHandler();
    float Progress() const;

protected:
    void Awake() override;

private:
    uint32_t m_chapterId = 0;
    Engine::Ref<Engine::SceneObject> lockObject;
    Engine::Ref<Engine::UILabel> chapterName, chapterIndex, chapterActiveCount, activeCount, restrictionDesc;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::UITexture> bgTexture, bgStarLineTexture;
};

}  // namespace Zel::Ghost::View
