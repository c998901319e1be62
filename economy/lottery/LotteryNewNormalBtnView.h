#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "economy/lottery/LotteryTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Lottery::View {

// The one-draw or ten-draw button of the recruitment window: shows the price or the free text and the
// countdown, asks to confirm the cost (unless switched off for today) and starts the draw.
class LotteryNewNormalBtnView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(LotteryNewNormalBtnView)

public:
    static constexpr const char* TREASURE_ALERT_RES_VIEW = "ui/treasure/treasure_alert_res_view";
    static constexpr const char* TODAY_KEY = "LotteryOpenBox";
    static constexpr uint32_t WordDescription = 139001014;
    static constexpr uint32_t WordConfirm = 10180104;

    Engine::Ref<Engine::UISprite> spritePrice;
    Engine::Ref<Engine::UILabel> labelPrice, labelTime, labelDiscount;
    Engine::Ref<Engine::SceneObject> labelDescT;
    Model::eLotteryType type = Model::eLotteryType::Normal;
    Model::eLotteryNormalType timesType = Model::eLotteryNormalType::One;

    void RefreshTime();
    void ClickBtn();
    void OpenBox();
    // The cost the confirmation shows; none while the draw is free.
    const std::optional<Game::GameResData>& ResData() const { return _resData; }
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::optional<Game::GameResData> _resData;
};

}  // namespace Zel::Lottery::View
