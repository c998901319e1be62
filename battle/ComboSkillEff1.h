#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::UI {
class FxEventDispatcher;
}
namespace Zel::Battle::Controller {
class ComboSkillInfo;
}

namespace Zel::Battle::View {

class ComboSkillEff1_1;
class ComboSkillEff1_2;

// The combination cut-in: one band for one combination, two bands for two; ends with its band's animation.
class ComboSkillEff1 final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillEff1)

public:
    static constexpr const char* PATH = "ui/battle/comboskilleff1";
    static constexpr const char* DECORATIVE_EFFECT = "ui_comboskilleff";
    using ComboList = std::vector<std::shared_ptr<Controller::ComboSkillInfo>>;

    Engine::Event<> onEndAction;
    Engine::Ref<ComboSkillEff1_1> comboSkillEff1_1;
    Engine::Ref<ComboSkillEff1_2> comboSkillEff1_2;
    std::vector<Engine::Ref<Engine::SceneObject>> effectRoots;
    ComboList _cacheComboSkillInfoList;

    // Any count but 1 or 2 ends the cut-in at once.
    void PlayComboSkill(const ComboList& list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void End();
    void OnFxEndAction(UI::FxEventDispatcher* dispatcher);
    void Listen(Engine::SceneObject* band);
    void Effect(size_t root);
    Engine::Ref<UI::FxEventDispatcher> _dispatcher;
};

}  // namespace Zel::Battle::View
