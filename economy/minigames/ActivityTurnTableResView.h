#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class HeroInfo;
class SkillData;
}  // namespace Zel::Hero::Model

namespace Zel::Activity::View {

// One slot of the prize wheel: its prize icon, its frame and its highlight. The slot number is the integer
// after the first "_" of the object's name ("res_7" is slot 7). Parts: "mask" (frame), "select"
// (highlight), "iconRoot" (parent of the icon).
class ActivityTurnTableResView final : public Engine::Component {
    ZEL_COMPONENT(ActivityTurnTableResView)

public:
    static constexpr float SelectAlpha = 0.8f;
    static constexpr float IconSize = 75;

    Engine::Ref<Engine::UISprite> mask;
    Engine::Ref<Engine::UISprite> select;
    Game::GameResData res;
    int32_t resIndex = -1;
    float durationUp = 0.5f;
    float durationDown = 0.5f;
    // Time left in the current fade phase, shared by every highlight running on the slot.
    float mfactor = 0;
    bool isShowTip = true;
    // Slots for a hero prize's tips; the wheel shows none, so they stay empty.
    std::shared_ptr<Hero::Model::HeroInfo> _cachedTipsHeroInfo;
    std::shared_ptr<const Hero::Model::SkillData> _cachedSkillInfo;
    std::function<void()> onClickAction;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> view;
    // How often the highlight was started (the look of a spin, kept for the console and the tests).
    uint32_t playCount = 0;

    void SetInfo(const Game::GameResData& resData, float upTime, float downTime, uint32_t index);
    void Play(uint32_t selectIndex, bool isStop);
    Engine::Task PlaySelectEffect(Engine::Ref<Engine::UISprite> sprite, uint32_t selectIndex, bool isStop);
    static float Sample(float factor);
    void ClickHandler();
    void ClickRelease();
    // The slot number in an object name: the integer after the first "_"; -1 without one.
    static int32_t IndexOfName(std::string_view name);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
