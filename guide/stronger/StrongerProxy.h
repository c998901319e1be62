#pragma once

#include "engine/Component.h"

namespace Zel::Stronger::Model {

// The becoming-stronger guide's small model: the "beyond" percentage of a progress value, stable for the same
// value. It also makes the function opener open the guide's window. A singleton component of the start scene.
class StrongerProxy final : public Engine::Component {
    ZEL_COMPONENT(StrongerProxy)

public:
    static constexpr float JITTER = 0.02f;

    static thread_local StrongerProxy* instance;
    static StrongerProxy* Instance() { return instance; }

    // Progress 0 to 1 → a percentage with one decimal, 0.0 to 100.0, jittered by up to 2 points; the same
    // progress as last time gives the same figure.
    float GetBeyondPrecent(float progress);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float _progress = 0;
    float _precent = 0;
    bool m_window = false;
};

}  // namespace Zel::Stronger::Model
