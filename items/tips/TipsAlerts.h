#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UIGrid;
}  // namespace Engine

namespace Zel::Tips::View {

// A titled list of rewards with a description and one confirm button that runs the caller's action
// ("ui/alert/reward_alert_view").
class RewardAlertView final : public Engine::Component {
    ZEL_COMPONENT(RewardAlertView)

public:
    static constexpr const char* m_prefabPath = "ui/alert/reward_alert_view";
    static constexpr float ClipWidth = 430, RowHeight = 110;

    Engine::Ref<Engine::UILabel> labelTitle, labelDesc, labelConfirm;
    Engine::Ref<Engine::SceneObject> btnConfirm, scrollView;
    Engine::Ref<Engine::UIGrid> headGrid;
    std::function<void()> ClickConfirmCallBack;

    void SetData(uint32_t title, uint32_t desc, uint32_t confirm,
                 const std::vector<Game::GameResData>& rewards, std::function<void()> callback);
    void SetConfirmEnable(bool enable);
    void ClickConfirmHandler();
    void ClickCloseHandler();
    // The scroll panel's clip height of the last SetData.
    float clipHeight() const { return m_clipHeight; }

protected:
    void Awake() override;

private:
    float m_clipHeight = 0;
};

// "Bought" ("ui/alert/buy_success_tips_view"), closing itself one second of real time after it started.
class BuySuccessTipsView final : public Engine::Component {
    ZEL_COMPONENT(BuySuccessTipsView)

public:
    static constexpr const char* PrefabPath = "ui/alert/buy_success_tips_view";
    Engine::Ref<Engine::UILabel> contentLabel;
    float duration = 1;
    double time = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

// A confirm dialog showing one cost above a message ("ui/alert/gameres_alert_res_view").
class GameresAlertResView final : public Engine::Component {
    ZEL_COMPONENT(GameresAlertResView)

public:
    static constexpr const char* PrefabPath = "ui/alert/gameres_alert_res_view";
    std::function<void()> confirmAction;
    Engine::Ref<Engine::SceneObject> core, m_root;
    Engine::Ref<Engine::UILabel> m_contentLabel, m_confirmLabel, m_cancelLabel;

    void SetResData(const Game::GameResData& cost);
    void Content(const std::string& text);
    void CallBack(std::function<void()> action) { confirmAction = std::move(action); }
    void ClickConfirmBtn();
    void ClickCancelBtn() { Close(); }
    void ClickCloseBtn() { Close(); }
    void RealClose();
    // Drops a scale tween the layout left on `core`, back at its start; bound by the layout.
    void ResetAnim();

protected:
    void Awake() override;
    void Start() override;

private:
    void Close();
};

}  // namespace Zel::Tips::View
