#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/ui/UILayoutTarget.h"

namespace Zel::Item::View {

// The reveal's start effect: after fTime seconds it starts the cells' pop-in on the open item bag and
// removes itself.
class EffectItem final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EffectItem)

public:
    float fTime = 1.0f;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Start() override;

private:
    Engine::Task Wait();
};

}  // namespace Zel::Item::View
