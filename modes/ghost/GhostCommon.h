#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/LanguagePicture.h"

// Small helpers shared by the ghost screens.
namespace Zel::Ghost::View::Common {

inline void Text(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
inline void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    Text(label.get(), text);
}
// The ghost screens' icon: a name `width` wide that wraps into a box 40 high centred under the icon, and the
// red point at the icon's top right corner, keeping its depth.
inline void GhostIconName(UI::GameResBigView* icon, int width) {
    icon->SetNameLength(width);
    if (Engine::UILabel* name = icon->nameLabel.get()) {
        name->overflowMethod(Engine::UILabel::Overflow::ResizeHeight);
        name->height(40);
        name->pivot(Engine::UIPivot::Center);
    }
    if (Engine::SceneObject* dot = icon->redPoint.get())
        dot->localPosition({40, 40, dot->localPosition().z});
}
inline void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
inline void Show(const Engine::Ref<Engine::SceneObject>& o, bool on) {
    Show(o.get(), on);
}
template <class W>
void ShowWidget(W* w, bool on) {
    if (w)
        Show(w->gameObject(), on);
}
// The pictures go through the language-aware loader; the name stays set where this edition lacks the file.
inline void Texture(Engine::UITexture* texture, const std::string& path) {
    UI::SetLanguagePicture(texture, path);
}
inline void Material(Engine::UITexture* texture, const std::string& path) {
    UI::SetLanguageMaterial(texture, path);
}
inline void Close(std::string_view path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(std::string(path));
}

}  // namespace Zel::Ghost::View::Common
