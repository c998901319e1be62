#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Zel::Aide::View {

// The advice's entry on a screen button (the main screen's `btnAide`): the button is shown while the advice
// holds a suggestion and its hiding minute is over; pressed ("ClickAide", which the component handles from
// the screen's object) it opens the advice pop-up by its path. It follows every move of the suggestion; when
// the button hides, the server time is kept for the next minute's wait.
class AideEntry final : public Engine::Component {
    ZEL_COMPONENT(AideEntry)

public:
    static constexpr const char* ClickMessage = "ClickAide";
    // How often a hidden entry looks again while its minute runs.
    static constexpr float RecheckSeconds = 1.0f;

    void ClickAide();
    // Shows or hides the entry by the advice's current state.
    void Refresh();
    bool Shown() const { return m_shown; }

    Engine::Ref<Engine::SceneObject> button;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_shown = false;
    bool m_following = false;
    bool m_logged = false;
};

}  // namespace Zel::Aide::View
