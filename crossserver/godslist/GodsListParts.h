#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

// What the god lists' screens (the server's and the cross-server guild's) do to their parts.
namespace Zel::GodList::View::Parts {

// The label of `part` (its own or its label component) shows the text; nothing when absent.
void Text(Engine::SceneObject* part, const std::string& text);
void Text(const Engine::Ref<Engine::SceneObject>& part, const std::string& text);
void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown);
std::string TextOf(const Engine::Ref<Engine::SceneObject>& part);
// A copy of the template under the parent keeping its local transform, at the parent's origin, active.
Engine::SceneObject* Clone(const Engine::Ref<Engine::SceneObject>& original,
                           const Engine::Ref<Engine::SceneObject>& parent);
void ClearNow(const Engine::Ref<Engine::SceneObject>& parent);
std::vector<Engine::SceneObject*> Children(const Engine::Ref<Engine::SceneObject>& parent);
void Relayout(const Engine::Ref<Engine::SceneObject>& grid);
void ResetScroll(const Engine::Ref<Engine::SceneObject>& scroll);
// A reward icon per entry at the given scale, with count, tip and collider.
void FillRewards(const Engine::Ref<Engine::SceneObject>& grid, const std::vector<Game::GameResData>& rewards,
                 const Engine::Vector3& scale);
// The widget of the part takes the colour.
void Tint(const Engine::Ref<Engine::SceneObject>& part, const Engine::Color& colour);
// The button of the part reacts (or not).
void Enable(const Engine::Ref<Engine::SceneObject>& part, bool enabled);
// A picture read through the language loader (this language's copy first) with its own pixel size; the name
// is set whether or not the content ships the file.
void LanguageTexture(const Engine::Ref<Engine::SceneObject>& part, const std::string& name);
void Sprite(const Engine::Ref<Engine::SceneObject>& part, const std::string& name);
// The countdown text of a span of seconds ("mm:ss" or "hh:mm:ss"; negative spans as they come).
std::string Span(int64_t seconds);

}  // namespace Zel::GodList::View::Parts
