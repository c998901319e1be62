/*
 * Binds the named nodes of the stage and switches between its two effect nodes; the parent nodes
 * are public for other code to place models and effects under.
 */
#include "battle/ComboSkillEff2.h"

namespace Zel::Battle::View {

void ComboSkillEff2::Awake() {
    Engine::SceneObject* root = gameObject();
    // Searches by bare name, so these names must be unique below the root. A slot set beforehand
    // is kept.
    auto bind = [root](Engine::Ref<Engine::SceneObject>& slot, const char* name) {
        if (!slot)
            slot = root->FindDeep(name);
    };
    bind(heroModelParent1_1, "heroModelParent1_1");
    bind(heroModelParent2_1, "heroModelParent2_1");
    bind(heroModelParent2_2, "heroModelParent2_2");
    bind(configEffParent1_1, "configEffParent1_1");
    bind(configEffParent2_1, "configEffParent2_1");
    bind(configEffParent2_2, "configEffParent2_2");
    bind(comboOneEff, "comboOneEff");
    bind(comboTwoEff, "comboTwoEff");
}

// A value other than 1 or 2 hides both nodes.
void ComboSkillEff2::ComboNum(int32_t value) {
    if (Engine::SceneObject* one = comboOneEff.get())
        one->SetActive(value == 1);
    if (Engine::SceneObject* two = comboTwoEff.get())
        two->SetActive(value == 2);
}

}  // namespace Zel::Battle::View
