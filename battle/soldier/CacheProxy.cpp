/*
 * Supplies hero models for screens and keeps them by hero id in two maps, one for models that are
 * reused and one for temporary ones. GetHero refreshes a kept model or builds a new one, and
 * RecallAllHeros brings the kept ones back under an inactive root. The maps tolerate models
 * destroyed elsewhere: dead entries are dropped when met. Start decides from the device's memory
 * whether anything is kept for reuse, so it should run before the first GetHero.
 */
#include "battle/soldier/CacheProxy.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/physics/LayerMask.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Helper {

using Battle::Soldier::SoldierInstance;
using GameBase::MDebug;

thread_local CacheProxy* CacheProxy::instance = nullptr;

namespace {
constexpr const char* kHeroControlSet = "idle";

int UILayer() {
    // A negative index means the name is unknown, and the fixed layer is used instead.
    const int layer = Engine::LayerMask::NameToLayer("UI");
    return layer >= 0 ? layer : 5;
}
}  // namespace

void CacheProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "CacheProxy must be singleton");
}

void CacheProxy::Start() {
    _memoryEnough = Engine::Device::Get().systemMemorySize() > MemoryEnoughMB;
}

void CacheProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

Engine::SceneObject* CacheProxy::Root() {
    // Created on first use, and again if the earlier root has been destroyed.
    if (!cacheRoot) {
        // Parked models wait out of sight under an inactive root.
        Engine::SceneObject* park = Engine::SceneObject::Create("cacheRoot", gameObject());
        park->SetActive(false);
        cacheRoot = park;
    }
    return cacheRoot.get();
}

SoldierInstance* CacheProxy::Alive(Dic& dic, uint32_t heroId) {
    auto it = dic.find(heroId);
    if (it == dic.end())
        return nullptr;
    if (SoldierInstance* si = it->second.get())
        return si;
    dic.erase(it);  // destroyed with the screen that held it
    return nullptr;
}

SoldierInstance* CacheProxy::GetHero(uint32_t heroId, uint32_t formationType) {
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(heroId) : nullptr;
    if (!hero) {
        MDebug::LogWarning("CacheProxy: no model for hero " + std::to_string(heroId) +
                           " the player doesn't own");
        return nullptr;
    }
    // Only the lasting map is searched, whatever the formationType; a temporary hero is built anew
    // on each call. A kept model stays under its current parent.
    if (SoldierInstance* kept = Alive(_heroDic, heroId)) {
        // A changed costume, wing or name shows on the kept model.
        kept->RefreshModel(hero, kHeroControlSet);
        kept->RefreshHeroInfo(hero);
        UI::TransformUtil::SetLayerRecursion(kept->gameObject(), UILayer());
        return kept;
    }
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(hero, kHeroControlSet);
    UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 0.3f, true);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
        head->ShowLevelLabel(false);
        head->SoldierName(hero->FullName());
        head->ShowNameLabel(true);
        head->ShowStarView(false);
    }
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), UILayer());
    // A new model is handed out under the inactive root, so it stays hidden until the caller gives
    // it another parent.
    si->gameObject()->SetParent(Root(), false);
    // Both conditions are needed: with too little memory even CACHE_TYPE models go into the
    // temporary map.
    const bool lasting = formationType == CACHE_TYPE && _memoryEnough;
    (lasting ? _heroDic : _tempHeroDic)[heroId] = si;
    return si;
}

void CacheProxy::RemoveHeroModel(uint32_t heroId) {
    SoldierInstance* si = Alive(_heroDic, heroId);
    Dic* from = &_heroDic;
    if (!si) {
        si = Alive(_tempHeroDic, heroId);
        from = &_tempHeroDic;
    }
    if (!si)
        return;
    // The entry goes first, while si still points at the living model to destroy.
    from->erase(heroId);
    Engine::SceneObject::DestroyImmediate(si->gameObject());
}

bool CacheProxy::RecallAllHeros() {
    // Temporary models are only forgotten here, not destroyed.
    _tempHeroDic.clear();
    if (!_memoryEnough) {
        _heroDic.clear();
        return true;
    }
    for (auto it = _heroDic.begin(); it != _heroDic.end();) {
        if (SoldierInstance* si = it->second.get()) {
            // Moved out of the screen that showed it, so the model isn't destroyed along with that
            // screen.
            si->gameObject()->SetParent(Root(), false);
            ++it;
        } else {
            it = _heroDic.erase(it);
        }
    }
    return true;
}

}  // namespace Zel::Helper
