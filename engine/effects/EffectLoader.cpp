/*
 * Builds an object tree from a JSON effect descriptor. Build makes the root with its Effect and
 * sorted events, then a child for each particle entry, then the listed renderers, and activates
 * the tree last. Particle entries and listed renderers share AddRenderer, which differs only in
 * the kind it falls back to. Instantiate goes through Resources and puts a cube in place of an
 * effect it does not get.
 */
#include "engine/effects/EffectLoader.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/DescriptorJson.h"
#include "engine/anim/Primitive.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"

namespace Engine {

namespace J = DescriptorJson;

namespace {
// "fx/Spark" gives "Spark"; a path without a slash is kept whole.
std::string Leaf(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The kind argument applies when the descriptor names none or an unknown one. For a particle
// system, r is the particle entry itself, so its material fields sit beside its motion settings.
Renderer* AddRenderer(SceneObject* o, const nlohmann::json& r, Renderer::Kind kind, std::string_view origin) {
    Renderer* renderer = o->AddComponent<Renderer>();
    std::string kindName = J::Text(r, "kind", origin);
    if (kindName == "skinned")
        renderer->kind = Renderer::Kind::SkinnedMesh;
    else if (kindName == "particle")
        renderer->kind = Renderer::Kind::Particle;
    else if (kindName == "trail")
        renderer->kind = Renderer::Kind::Trail;
    else if (kindName == "mesh")
        renderer->kind = Renderer::Kind::Mesh;
    else
        renderer->kind = kind;
    // Clamped as a float before the cast, since casting a float outside the int range is
    // undefined; 40000 becomes 32767.
    renderer->sortingOrder =
        static_cast<int>(std::clamp(J::Number(r, "sortingOrder", 0, origin), -32768.0f, 32767.0f));
    std::string material = J::Text(r, "material", origin);
    // A material is made only when the descriptor mentions one of its parts.
    if (!material.empty() || r.contains("shader") || r.contains("texture") || r.contains("color")) {
        auto m = std::make_shared<Material>(material, J::Text(r, "shader", origin));
        m->mainTexture = J::Text(r, "texture", origin);
        if (auto c = r.find("color"); c != r.end()) {
            // Size and types are checked first, because get would throw on an element that is not
            // a number.
            if (c->is_array() && c->size() == 4 &&
                std::all_of(c->begin(), c->end(), [](auto& v) { return v.is_number(); }))
                m->color = Color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                                 (*c)[3].get<float>());
            else
                Log::Warning(std::string(origin) + ": \"color\" must be four numbers; ignored");
        }
        renderer->sharedMaterial(std::move(m));
    }
    return renderer;
}
}  // namespace

// An entry without a name puts its renderer on the root. Build calls this after the particle
// children exist, so an entry can name one of them; a name not found becomes a new child of the
// root.
void EffectLoader::AddRenderers(SceneObject* root, const nlohmann::json& doc, std::string_view origin) {
    auto it = doc.find("renderers");
    if (it == doc.end())
        return;
    if (!it->is_array()) {
        Log::Warning(std::string(origin) + ": \"renderers\" must be an array; ignored");
        return;
    }
    for (const nlohmann::json& r : *it) {
        if (!r.is_object())
            continue;
        std::string name = J::Text(r, "name", origin);
        SceneObject* target = root;
        if (!name.empty()) {
            target = root->FindDeep(name);
            if (!target)
                target = SceneObject::Create(name, root);
        }
        AddRenderer(target, r, Renderer::Kind::Mesh, origin);
    }
}

// Null means that the descriptor is no JSON object, and nothing has been created then.
SceneObject* EffectLoader::Build(std::string_view path, const nlohmann::json& doc, SceneObject* parent) {
    std::string where(path);
    if (!doc.is_object()) {
        Log::Error(where + ": an effect descriptor must be an object");
        return nullptr;
    }
    SceneObject* root = SceneObject::Create(Leaf(path), parent);
    // Built inactive, so that every component wakes with its settings in place.
    root->SetActive(false);
    Effect* effect = root->AddComponent<Effect>();
    effect->path = where;
    effect->duration = J::Seconds(doc, "duration", 1, where);
    effect->loop = J::Flag(doc, "loop", false, where);
    effect->ignoreTimeScale = J::Flag(doc, "ignoreTimeScale", false, where);
    if (auto ev = doc.find("events"); ev != doc.end() && ev->is_array()) {
        for (const nlohmann::json& e : *ev) {
            Effect::TimedEvent t;
            t.functionName = J::Text(e, "function", where);
            if (t.functionName.empty())
                continue;
            // A one-way effect does not run past its duration, so a later event is pulled back to
            // the end: with duration 2, time 3 becomes 2 and still fires.
            t.time = std::min(J::Seconds(e, "time", 0, where), effect->duration);
            t.arg = J::EventArg(e, where);
            effect->events.push_back(std::move(t));
        }
        // Advance sends events in list order. The stable sort keeps those with equal times in the
        // order of the descriptor.
        std::stable_sort(
            effect->events.begin(), effect->events.end(),
            [](const Effect::TimedEvent& a, const Effect::TimedEvent& b) { return a.time < b.time; });
    }
    if (auto ps = doc.find("particles"); ps != doc.end() && ps->is_array()) {
        int index = 0;
        for (const nlohmann::json& p : *ps) {
            // Counted before the skip, so default names follow the position in the array: the
            // second entry is "Particle2" even if the first was no object.
            ++index;
            if (!p.is_object())
                continue;
            std::string name = J::Text(p, "name", where);
            if (name.empty())
                name = "Particle" + std::to_string(index);
            SceneObject* o = SceneObject::Create(name, root);
            o->localPosition(J::Vec3(p, "position", {}, where));
            ParticleSystem* system = o->AddComponent<ParticleSystem>();
            // Duration and loop fall back to the effect's own values, so a plain entry lasts as
            // long as its effect.
            system->duration = J::Seconds(p, "duration", effect->duration, where);
            system->loop = J::Flag(p, "loop", effect->loop, where);
            system->useUnscaledTime = effect->ignoreTimeScale;
            system->startSize = J::Number(p, "startSize", 1, where);
            system->startSpeed = J::Number(p, "startSpeed", 5, where);
            system->gravityModifier = J::Number(p, "gravityModifier", 0, where);
            // Clamped before the cast, which also turns a negative count into 0.
            system->maxParticles =
                static_cast<int>(std::clamp(J::Number(p, "maxParticles", 1000, where), 0.0f, 1.0e7f));
            AddRenderer(o, p, Renderer::Kind::Particle, where);
        }
    }
    AddRenderers(root, doc, where);
    root->SetActive(true);
    return root;
}

SceneObject* EffectLoader::Instantiate(std::string_view path, SceneObject* parent) {
    if (SceneObject* fx = Resources::Get().Instantiate(path, parent))
        return fx;
    Log::Warning("effect \"" + std::string(path) + "\" is missing; a cube stands in");
    return Primitive::CreateCube(parent);
}

}  // namespace Engine
