#pragma once

#include <cstdint>
#include <string>

#include "items/tips/AccessWayRow.h"

namespace Zel::AccessWay::View {

// One place of the access-way panel embedded in other views: the function's icon, name, a line and an
// open/closed mark; a stage row shows the fights left today. A click jumps there.
class AccessWayItemInShow final : public AccessWayRow {
    ZEL_COMPONENT(AccessWayItemInShow)

public:
    static constexpr uint32_t WordGoto = 136000003;

    Engine::Ref<Engine::UISprite> m_iconSprite, stateSprite;

    void atlasName(const std::string& atlas);
    void iconName(const std::string& name);

protected:
    uint32_t GotoWord() const override { return WordGoto; }
    void BindParts(Engine::UIBinder& parts) override;
    void SubscribeCampaign(MapNew::Controller::MapController&, bool) override {}
    void ShowFunction(const Game::FunctionData& function) override;
    void ShowOpen(bool open) override;
};

}  // namespace Zel::AccessWay::View
