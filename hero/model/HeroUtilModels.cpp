// The model loaders of HeroUtil: figure models with their controller variant and half-body pictures. The UI
// effects of a figure are hung by the figure unit (battle/soldier/HeroUtilEffects.cpp) and the wings of a
// home-town player are the home town's (home/model/HomePlayerInfo.cpp).
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Primitive.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UITexture.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"

using GameBase::MDebug;

namespace Zel::Hero::Model {

namespace {

// An asset counts as present when it is either a known template or an existing resource. The empty
// path is ruled out first.
bool HasAsset(const std::string& path) {
    Engine::Resources& res = Engine::Resources::Get();
    return !path.empty() && (res.HasTemplate(path) || res.Exists(path));
}

// A picture object of a half body: a texture widget showing `texture`, on the UI layer.
Engine::SceneObject* PictureObject(const std::string& name, const std::string& texture) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->AddComponent<Engine::UITexture>()->mainTexture(texture);
    return o;
}

}  // namespace

// Always tries to hand back something visible: a missing model becomes a cube, and a missing
// controller variant leaves the model with the controller it came with. Only the missing model is
// logged.
Engine::SceneObject* HeroUtil::LoadHeroOrMonsterModel(const std::string& modelPath,
                                                      const std::string& ctrlName) {
    Engine::SceneObject* model = nullptr;
    if (HasAsset(modelPath))
        model = Engine::Resources::Get().Instantiate(modelPath);
    // Reached both when the path is unknown and when instantiating it failed.
    if (!model) {
        MDebug::LogWarning("LoadHeroOrMonsterModel: no model \"" + modelPath + "\"; a cube stands in");
        return Engine::Primitive::CreateCube(nullptr);
    }
    // The path must have at least two characters, or the subtraction below would wrap.
    if (modelPath.size() < 2 || ctrlName.empty())
        return model;
    // The last two characters of the model path are cut and the controller name becomes a child of
    // the rest: "figures/guard_p" with "ride" gives "figures/guard/ride".
    const std::string variant = modelPath.substr(0, modelPath.size() - 2) + "/" + ctrlName;
    if (!HasAsset(variant))
        return model;
    if (auto* animator = model->GetComponentInChildren<Engine::Animator>(true)) {
        // The controller is replaced only after the variant has loaded, so a failed load does not
        // strip the animator.
        if (auto controller = Engine::AnimatorController::Load(variant))
            animator->runtimeAnimatorController(std::move(controller));
    }
    return model;
}

Engine::SceneObject* HeroUtil::LoadHeroBodyB1(std::string_view bodyName) {
    if (bodyName.empty()) {
        MDebug::LogWarning("LoadHeroBodyB1: no half-body name");
        return nullptr;
    }
    const std::string path = "texture_hero/" + std::string(bodyName) + "/b1";
    // A ready-made object at the path is preferred; otherwise a plain picture showing the texture
    // of the same path is built.
    Engine::SceneObject* body = HasAsset(path) ? Engine::Resources::Get().Instantiate(path) : nullptr;
    if (!body)
        body = PictureObject("b1", path);
    // Set on the whole tree, since an instantiated body may have children, and PictureObject
    // leaves the layer to its caller.
    body->SetLayerRecursively(Engine::LayerMask::NameToLayer("UI"));
    return body;
}

Engine::SceneObject* HeroUtil::LoadHeroBodyB1(const HeroData* row) {
    if (!row) {
        MDebug::LogWarning("LoadHeroBodyB1: no hero row");
        return nullptr;
    }
    // An empty halfBody is caught and logged by the overload that takes the name.
    return LoadHeroBodyB1(std::string_view(row->halfBody));
}

Engine::SceneObject* HeroUtil::LoadHeroBodyB1(const MonsterData* row) {
    if (!row) {
        MDebug::LogWarning("LoadHeroBodyB1: no monster row");
        return nullptr;
    }
    return LoadHeroBodyB1(std::string_view(row->halfBody));
}

Engine::SceneObject* HeroUtil::LoadHeroBodyB2(const HeroData* row) {
    if (!row || row->halfBody.empty()) {
        MDebug::LogWarning("LoadHeroBodyB2: no hero row or half-body name");
        return nullptr;
    }
    // Unlike b1, this picture is always built from the texture, with no look for a ready-made
    // object and no check that the texture exists.
    Engine::SceneObject* picture = PictureObject("b2", "texture_hero/" + row->halfBody + "/b2");
    picture->SetLayerRecursively(Engine::LayerMask::NameToLayer("UI"));
    return picture;
}

}  // namespace Zel::Hero::Model
