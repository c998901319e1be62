#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Levelup::View {

// The player level-up view ("ui/levelup/levelup_view"): old and new level, stamina and energy before and
// after the level rewards, the function opened at the new level and the next one. The game core opens it and
// fills it through the hook InstallTriggerHook installs. Closing publishes "LEVEL_UP" (type text: the new
// level) and runs the close action. The level rewards are only shown: the server's base-info update credits
// them.
class LevelupView final : public Engine::Component {
    ZEL_COMPONENT(LevelupView)

public:
    static constexpr const char* PrefabPath = "ui/levelup/levelup_view";
    static constexpr const char* LEVEL_UP = "LEVEL_UP";
    static constexpr const char* BG_TEXTURE = "texture/7d_guang_m";
    static constexpr const char* TIPS_VIEW = "ui/tips/tips_view";
    static constexpr uint32_t WordTitle = 100100142;
    static constexpr uint32_t WordTapToClose = 10310003;
    static constexpr uint32_t WordOpened = 10310030;
    static constexpr uint32_t WordNext = 10310031;
    static constexpr float ALLOW_CLOSE_DELAY = 0.5f;

    uint32_t _currentLevel = 0;
    bool _allowClose = false;
    std::function<void()> closeAction;
    Engine::Ref<Engine::UILabel> lvName, tiLiName, jingLiName, lvOld, tiLiOld, jingLiOld, lvNew, tiLiNew,
        jingLiNew;
    Engine::Ref<Engine::UISprite> openIcon1, openIcon2;
    Engine::Ref<Engine::UILabel> openName1, openDesc1, openName2, openDesc2;
    Engine::Ref<Engine::UITexture> textureBg;
    Engine::Ref<Engine::UILabel> clickScreenLabel;
    Engine::Ref<Engine::SceneObject> titleLabelT;

    // Makes GameProxy.TriggerLevel fill the view it opens and hand it its close action.
    static void InstallTriggerHook();

    void SetLevelInfo(uint32_t oldLevel, uint32_t newLevel);
    void AniComplate();
    void AllowClose();
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind();
    bool m_bound = false;
    bool m_closed = false;
};

}  // namespace Zel::Levelup::View
