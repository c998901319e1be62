/*
 * Hands out hero models, NPC figures and town buildings by id, reusing a live one where it can. A
 * request looks in its map, drops an entry whose object is gone, refreshes a live object, and
 * otherwise builds a new one and places it under an inactive root until the caller moves it. The
 * memory flag set in Start decides whether new objects are recorded for reuse. RecallAllHeros and
 * DestroyNpcs bring recorded objects back under that root, so a screen has to call them before it
 * destroys its own objects if the models are to survive.
 */
#include "home/HomeModelCache/CacheProxy.h"

#include <string>

#include "battle/soldier/SoldierInstance.h"
#include "battle/view/SoldierHeadView.h"
#include "engine/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/physics/LayerMask.h"
#include "framework/log/MDebug.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroInfo.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/model/NpcData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Helper {

using Battle::Soldier::SoldierInstance;
using GameBase::MDebug;

thread_local CacheProxy* CacheProxy::instance = nullptr;

namespace {
constexpr const char* kHeroControlSet = "idle";
constexpr const char* kNpcControlSet = "idle";
constexpr int32_t kNpcEffectOrder = 110;

// A negative lookup result becomes 5, while 0 is a valid layer and passes through, so callers get
// a non-negative layer.
int UILayer() {
    const int layer = Engine::LayerMask::NameToLayer("UI");
    return layer >= 0 ? layer : 5;
}
}  // namespace

void CacheProxy::Awake() { Engine::ClaimSingleton(instance, this, "CacheProxy must be singleton"); }

// The comparison is strict: a device with exactly MemoryEnoughMB counts as short of memory. Calls
// made before Start see the flag's initial value.
void CacheProxy::Start() { _memoryEnough = Engine::Device::Get().systemMemorySize() > MemoryEnoughMB; }

void CacheProxy::OnDestroy() { Engine::ReleaseSingleton(instance, this); }

// The root is made on first use and switched off before any model is put under it.
Engine::SceneObject* CacheProxy::Root() {
    if (!cacheRoot) {
        // Parked models wait out of sight under an inactive root.
        Engine::SceneObject* park = Engine::SceneObject::Create("cacheRoot", gameObject());
        park->SetActive(false);
        cacheRoot = park;
    }
    return cacheRoot.get();
}

// Null means either no entry or a dead one. Looking up with find rather than [] keeps a miss from
// adding an empty entry.
SoldierInstance* CacheProxy::Alive(Dic& dic, uint32_t heroId) {
    auto it = dic.find(heroId);
    if (it == dic.end()) return nullptr;
    if (SoldierInstance* si = it->second.get()) return si;
    dic.erase(it);  // destroyed with the screen that held it
    return nullptr;
}

// Only _heroDic is searched, so a hero kept there is returned for every formationType, while a
// model in _tempHeroDic is not reused: asking twice with a type other than CACHE_TYPE builds two
// models, and the map then holds the second.
SoldierInstance* CacheProxy::GetHero(uint32_t heroId, uint32_t formationType) {
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(heroId) : nullptr;
    if (!hero) {
        MDebug::LogWarning("CacheProxy: no model for hero " + std::to_string(heroId) + " the player doesn't own");
        return nullptr;
    }
    if (SoldierInstance* kept = Alive(_heroDic, heroId)) {
        // A changed costume, wing or name shows on the kept model.
        kept->RefreshModel(hero, kHeroControlSet);
        kept->RefreshHeroInfo(hero);
        // Set after the refresh, so that whatever the refresh leaves under the model is covered as
        // well.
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
    si->gameObject()->SetParent(Root(), false);
    // Both conditions are needed for reuse. A CACHE_TYPE request on a device short of memory still
    // lands in the temporary map, where RemoveHeroModel can find it.
    const bool lasting = formationType == CACHE_TYPE && _memoryEnough;
    (lasting ? _heroDic : _tempHeroDic)[heroId] = si;
    return si;
}

// The lasting map is tried first and the temporary one only when it has no live model, so one call
// destroys at most one model.
void CacheProxy::RemoveHeroModel(uint32_t heroId) {
    SoldierInstance* si = Alive(_heroDic, heroId);
    Dic* from = &_heroDic;
    if (!si) {
        si = Alive(_tempHeroDic, heroId);
        from = &_tempHeroDic;
    }
    if (!si) return;
    // The entry goes before the object, so the map does not keep a reference to a destroyed model.
    from->erase(heroId);
    Engine::SceneObject::DestroyImmediate(si->gameObject());
}

// Temporary models are forgotten, not parked: they stay where their screen put them. Lasting ones
// go back under the root when memory suffices. The result is true on every path.
bool CacheProxy::RecallAllHeros() {
    _tempHeroDic.clear();
    if (!_memoryEnough) {
        _heroDic.clear();
        return true;
    }
    for (auto it = _heroDic.begin(); it != _heroDic.end();) {
        if (SoldierInstance* si = it->second.get()) {
            si->gameObject()->SetParent(Root(), false);
            ++it;
        } else {
            // erase returns the following entry, so only the live branch advances the iterator
            // itself.
            it = _heroDic.erase(it);
        }
    }
    return true;
}

// A live figure is returned without consulting the config row; the row matters only when a figure
// has to be built.
SoldierInstance* CacheProxy::GetNpc(uint32_t npcId) {
    auto kept = _npcDic.find(npcId);
    if (kept != _npcDic.end()) {
        if (SoldierInstance* si = kept->second.get()) {
            if (si->npcData) {
                // The text is looked up again on each reuse, so the head label and object name
                // follow what the language table now returns.
                if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
                    head->SoldierName(YellowNpcName(si->npcData->npcNameWordsId));
                si->gameObject()->name(GameBase::Language::Language::GetLanguageById(si->npcData->npcNameWordsId));
            }
            return si;
        }
        _npcDic.erase(kept);  // destroyed with a town that did not leave it here
    }
    auto row = Home::Model::NpcData::GetNpcData(npcId);
    if (!row) {
        MDebug::LogWarning("CacheProxy: no figure for NPC " + std::to_string(npcId) + " without a config/npc row");
        return nullptr;
    }
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(row, kNpcControlSet);
    si->ShowFootShadow(true);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        UI::TransformUtil::SetLayerRecursion(head->gameObject(), Engine::LayerMask::NameToLayer("Default"));
    si->gameObject()->SetParent(Root(), false);
    Hero::Model::HeroUtil::LoadHeroEffect(si->gameObject(), row->model, kNpcEffectOrder);
    // When memory is short the figure is returned without being recorded, so the next request for
    // the same id builds another.
    if (_memoryEnough) _npcDic[npcId] = si;
    return si;
}

// The colour components are 237/255, 237/255 and 21/255.
std::string CacheProxy::YellowNpcName(uint32_t npcNameWordsId) {
    return UI::UIUtil::FormatBBCodeString(Engine::Color{0.92941177f, 0.92941177f, 0.08235294f, 1},
                                          GameBase::Language::Language::GetLanguageById(npcNameWordsId));
}

// Unlike GetNpc, the row is needed even for a kept building, because the refresh reads its name,
// size and sub-function state from it.
HomeNew::Model::HomeNewNpcInstance* CacheProxy::GetHomeNewNpc(uint32_t npcId) {
    auto row = Home::Model::NpcData::GetNpcData(npcId);
    if (!row) {
        MDebug::LogWarning("CacheProxy: no building for NPC " + std::to_string(npcId) + " without a config/npc row");
        return nullptr;
    }
    auto it = _homeNewNpcDic.find(npcId);
    if (it != _homeNewNpcDic.end()) {
        if (HomeNew::Model::HomeNewNpcInstance* kept = it->second.get()) {
            const std::string name = GameBase::Language::Language::GetLanguageById(row->npcNameWordsId);
            if (HomeNew::View::HomeNewNpcView* view = kept->HomeNewNpcView()) {
                // A nonzero result blanks the name plate; the object's own name below is set
                // either way.
                view->NpcName(HomeNew::Model::HomeNewProxy::IsCanShowSubFuncView(*row) != 0 ? std::string()
                                                                                           : YellowNpcName(row->npcNameWordsId));
                view->coreSize(row->CoreSize);
                const HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance();
                // Without a HomeNewProxy the reminder is switched off rather than left as it was.
                view->SetReminder(home && home->GetReminderShowByNpcID(npcId));
            }
            kept->gameObject()->name(name);
            return kept;
        }
        _homeNewNpcDic.erase(it);  // destroyed with a scene that did not park it
    }
    HomeNew::Model::HomeNewNpcInstance* building = HomeNew::Model::HomeNewNpcInstance::CreateNpcInstance(row);
    if (!building) return nullptr;
    if (HomeNew::View::HomeNewNpcView* view = building->HomeNewNpcView())
        UI::TransformUtil::SetLayerRecursion(view->gameObject(), Engine::LayerMask::NameToLayer("Default"));
    building->gameObject()->SetParent(Root(), false);
    if (_memoryEnough) _homeNewNpcDic[npcId] = building;
    return building;
}

// Nothing is destroyed here despite the name. Only the buildings' map is handled; the figures in
// _npcDic are left alone.
bool CacheProxy::DestroyNpcs() {
    if (!_memoryEnough) {
        _homeNewNpcDic.clear();
        return true;
    }
    for (auto it = _homeNewNpcDic.begin(); it != _homeNewNpcDic.end();) {
        if (HomeNew::Model::HomeNewNpcInstance* building = it->second.get()) {
            building->gameObject()->SetParent(Root(), false);
            ++it;
        } else {
            it = _homeNewNpcDic.erase(it);
        }
    }
    return true;
}

}  // namespace Zel::Helper
