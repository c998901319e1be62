/*
 * Writes one attribute name and its value into two labels, which are looked up on the first
 * SetInfo.
 */
#include "heroscreens/godweapon/GodWeaponPropTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::GodWeapon::View {

void GodWeaponPropTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    lbPropWord = parts.TryGet<Engine::UILabel>("lbPropWord");
    lbPropValue = parts.TryGet<Engine::UILabel>("lbPropValue");
}

// The name is shown as given, while the value is put into the WordValue text. A label that was not
// found is skipped.
void GodWeaponPropTemplate::SetInfo(const std::string& name, const std::string& value) {
    Bind();
    if (lbPropWord)
        lbPropWord->text(name);
    if (lbPropValue)
        lbPropValue->text(GameBase::Language::Language::GetLanguageById(WordValue, value));
}

}  // namespace Zel::GodWeapon::View
