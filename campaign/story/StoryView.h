#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/story/StoryData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

namespace Engine {
class UILabel;
}

namespace Zel::Story {

// The story dialogue: the lines of one story one by one with a typewriter effect, the speaker on the left or
// the right side and the silent one greyed, each line's voice; after the last line it closes itself and runs
// the completion action once. A tap speeds the text up, a tap on a finished line moves on.
class StoryView final : public Engine::Component {
    ZEL_COMPONENT(StoryView)

public:
    static constexpr const char* PrefabPath = "ui/story/story_view";
    static constexpr float TYPE_STEP = 0.025f;
    static constexpr float VOICE_DELAY = 0.2f;
    static constexpr float SLIDE_SECONDS = 0.4f;
    static constexpr float SLIDE_START_ALPHA = 178.0f / 255.0f;

    uint32_t UiStoryId() const { return _uiStoryId; }
    void UiStoryId(uint32_t id) { _uiStoryId = id; }

    void CheckStoryDailog();
    void CloseHandler();
    void ClickScreenHandler();
    void RealClose();

    // What the player sees and what the view holds, for the screens that watch it.
    const std::string& CurrentContent() const { return _currentContent; }
    bool ShowDialogFinish() const { return _bShowDialogFinish; }
    float CurrentSpeed() const { return _fShowDialogCurSpeed; }
    uint32_t ModelIdLeft() const { return mModelIdLeft; }
    uint32_t ModelIdRight() const { return mModelIdRight; }
    // How many times a side's speaker was built (an unchanged speaker is not rebuilt).
    int LeftBuilds() const { return m_leftBuilds; }
    int RightBuilds() const { return m_rightBuilds; }

    std::function<void()> finishStroyDailog;

    Engine::Ref<Engine::SceneObject> core, goLeft, goRight, goTag;
    Engine::Ref<Engine::UILabel> leftName, labelContent;

    uint16_t fShowDialogMaxSpeed = 0;
    uint16_t fShowDialogDefaultSpeed = 0;
    float fStoryIntervalTime = 0;
    float fCloseDialogTime = 0;
    bool bClose = false;
    bool mUseTexutreHero = true;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void ShowNextLine();
    void RefreshModel(Engine::SceneObject* container, uint32_t heroId, int position);
    // The speaker as a 3D figure ("StoryHeroType" not 0), turned towards the middle from its side.
    void CreateSpeakerModel(Engine::SceneObject* container, uint32_t heroId, int position, int viewOrder);
    void SetGrey(Engine::SceneObject* container);
    void PlayCartton(Engine::SceneObject* container, float x);
    bool LinesRemain() const { return _storyDialogList.has_value() && !_storyDialogList->empty(); }
    Engine::Task ShowDialog();

    uint32_t _uiStoryId = 0;
    std::shared_ptr<const StoryData> _curStoryData;
    // The lines still to show; nullopt once the last line is taken.
    std::optional<std::vector<StoryDialog>> _storyDialogList;
    std::string _currentContent;
    float _fShowDialogCurSpeed = 0;
    bool _bShowDialogFinish = false;
    uint32_t mModelIdLeft = 0, mModelIdRight = 0;
    std::string _voice;  // the sound of the current line's voice; empty when none plays
    Engine::Ref<Engine::SceneObject> _audioSourceVoice;  // where that voice plays; none when it did not start
    Engine::TaskHandle _typewriter;
    int m_leftBuilds = 0, m_rightBuilds = 0;
};

}  // namespace Zel::Story
