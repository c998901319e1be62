#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "ui/alert/ILoadingView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UITexture;
}  // namespace Engine

namespace Zel::UI {

// The loading view of the country war's battles ("ui/server_war/server_war_loading_view"): both sides'
// server, name, power and half-body portrait over the preload's progress bar and its percentage. The
// progress never goes back: a lower value (after a Clear or a raised total) leaves bar and label as they
// are; a step counted while the total is 0 moves nothing.
class ServerWarLoadingView final : public Engine::Component, public UI::Component::ILoadingView {
    ZEL_COMPONENT(ServerWarLoadingView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/server_war_loading_view";
    static constexpr const char* SideBackground = "texture/diandiandian";
    // The root of the view's parts.
    Engine::Ref<Engine::SceneObject> core;

    struct Side {
        std::string name;
        std::string server;
        uint64_t fightingCapacity = 0;
        uint32_t photoId = 0;
    };

    // The half-body portrait of a hero on a texture widget; the hero model installs it (the view is below
    // it). Without it the portraits stay empty.
    ZEL_HOOK static thread_local std::function<bool(Engine::SceneObject* texture, uint32_t heroId)>
        showPortrait;

    void SetData(const std::string& myPlayerName, const std::string& myServerName, uint64_t myPower,
                 uint32_t myPhotoId, const std::string& enemyPlayerName, const std::string& enemyServerName,
                 uint64_t enemyPower, uint32_t enemyPhotoId);
    const Side& Mine() const { return m_sides[0]; }
    const Side& Enemy() const { return m_sides[1]; }

    int32_t TotalNum() const override { return _totalNum; }
    void TotalNum(int32_t value) { _totalNum = value; }
    int32_t CurrentNum() const { return _currentNum; }
    // Stores the count and sets the progress to count / total.
    void CurrentNum(int32_t value);
    float Progress() const { return _progress; }
    void Progress(float value);
    std::string ProgressText() const;
    void SetCurrNum(int32_t currNum) override;
    void SetTotalNum(int32_t totalNum) override;
    void Clear() override;

protected:
    // Sets itself up at once, not at its first frame: the loader counts its steps right after opening it.
    void Awake() override;

private:
    void ShowSides();
    void ShowProgress();

    std::array<Side, 2> m_sides;
    int32_t _totalNum = 0;
    int32_t _currentNum = 0;
    float _progress = 0;
    Engine::Ref<Engine::UILabel> progressLabel, leftServer, leftName, leftPower, rightServer, rightName,
        rightPower;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::SceneObject> leftAvatarFg, leftAvatarBg, rightAvatarFg, rightAvatarBg;
    Engine::Ref<Engine::UITexture> leftBg, rightBg;
};

}  // namespace Zel::UI
