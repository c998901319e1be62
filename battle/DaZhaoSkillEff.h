#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::UI {
class FxEventDispatcher;
}
namespace Zel::Hero::Model {
class SkillData;
}

namespace Zel::Battle::View {

class DaZhaoSkillEff1_1;

// The ultimate cut-in: opened by the director, ends when its band's animation raises its end event.
class DaZhaoSkillEff final : public Engine::Component {
    ZEL_COMPONENT(DaZhaoSkillEff)

public:
    static constexpr const char* PATH = "ui/battle/dazhaoskilleff";
    static constexpr const char* DECORATIVE_EFFECT = "ui_comboskilleff";

    Engine::Event<> onEndAction;
    Engine::Ref<DaZhaoSkillEff1_1> daZhaoSkillEff1_1;
    std::vector<Engine::Ref<Engine::SceneObject>> effectRoots;

    // Without skill data the cut-in ends at once (and closes: nothing else would close it).
    void PlayDaZhaoSkill(const Hero::Model::SkillData* daZhaoSkillData, uint32_t heroID);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void End();
    void OnFxEndAction(UI::FxEventDispatcher* dispatcher);
    Engine::Ref<UI::FxEventDispatcher> _dispatcher;
};

}  // namespace Zel::Battle::View
