#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"
#include "ui/alert/ILoadingView.h"

namespace Engine {
class UIProgressBar;
}

namespace Zel::UI {

// The loading view of the cross-server wars ("ui/server_war/server_war_loading_view"): the progress of the
// battle's preload ("core/progress") under both sides' name, server, fighting capacity and portrait.
class ServerWarLoadingView final : public BaseView, public Component::ILoadingView {
    ZEL_COMPONENT(ServerWarLoadingView)

public:
    static constexpr const char* PATH = "ui/server_war/server_war_loading_view";

    struct Side {
        std::string name;
        std::string server;
        uint64_t fightingCapacity = 0;
        uint32_t photoId = 0;
    };

    void SetSides(const Side& mine, const Side& enemy);
    const Side& Mine() const { return m_sides[0]; }
    const Side& Enemy() const { return m_sides[1]; }

    int32_t TotalNum() const override { return m_total; }
    int32_t CurrNum() const { return m_current; }
    float Progress() const { return m_progress; }
    void SetCurrNum(int32_t count) override;
    void SetTotalNum(int32_t count) override;
    void Clear() override;

protected:
    void InitFixedObjects() override;

private:
    void Show();
    void ShowSides();

    std::array<Side, 2> m_sides;
    int32_t m_total = 0;
    int32_t m_current = 0;
    float m_progress = 0;
    Engine::Ref<Engine::UIProgressBar> m_bar;
};

}  // namespace Zel::UI
