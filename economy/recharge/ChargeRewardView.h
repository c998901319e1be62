#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "framework/lang/Format.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class SceneObject;
}  // namespace Engine

namespace Zel::Recharge::View {

// The granted-rewards pop-up: a title and one big reward icon per reward. The caller opens it by its path,
// then fills it.
class ChargeRewardView final : public UI::BaseView {
    ZEL_COMPONENT(ChargeRewardView)

public:
    static constexpr const char* PATH = "ui/charge_activity/charge_reward_view";

    void SetInfo(const std::vector<Game::GameResData>& rewards, uint32_t titleId);
    void SetPlantRewardInfo(const std::vector<Game::GameResData>& rewards, uint32_t titleId,
                            const std::vector<Zel::FormatArg>& arguments);

protected:
    void InitFixedObjects() override;

private:
    void FillGrid(const std::vector<Game::GameResData>& rewards);

    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::SceneObject> m_grid;
};

}  // namespace Zel::Recharge::View
