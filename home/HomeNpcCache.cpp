/*
 * Implements the NPC half of the model cache as static functions that work on the maps, root and
 * memory flag of the CacheProxy passed in, holding no state of their own. Both getters follow one
 * path: return the live entry with its labels refreshed, or build from the config row, set layers,
 * place the object under the cache's root and record it if memory allows. The CacheProxy members
 * at the end only forward here, so callers keep using the proxy.
 */
#include "home/HomeNpcCache.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/CacheProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroUtil.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Helper {

using Battle::Soldier::SoldierInstance;
using GameBase::MDebug;
using HomeNew::Model::HomeNewNpcInstance;

namespace {
constexpr const char* kNpcControlSet = "idle";
constexpr int32_t kNpcEffectOrder = 110;

// The live entry of `id` in a group; a dead one is dropped.
template <class T>
T* Alive(tsl::ordered_map<uint32_t, Engine::Ref<T>>& group, uint32_t id) {
    // For both kinds of object, an id never seen and an id whose object is gone look the same to
    // the caller: null, with no entry left behind, so it can go on to build a new one.
    auto it = group.find(id);
    if (it == group.end())
        return nullptr;
    if (T* kept = it->second.get())
        return kept;
    group.erase(it);  // destroyed with a scene that did not leave it here
    return nullptr;
}
}  // namespace

SoldierInstance* HomeNpcCache::GetNpc(CacheProxy& cache, uint32_t npcId) {
    // This has to be a reference: the dead entry dropped by Alive and the new one stored below
    // must change the cache's own map.
    auto& _npcDic = cache._npcDic;
    if (SoldierInstance* si = Alive<SoldierInstance>(_npcDic, npcId)) {
        // A figure without npcData is still returned, with its present names untouched.
        if (si->npcData) {
            if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
                head->SoldierName(YellowNpcName(si->npcData->npcNameWordsId));
            si->gameObject()->name(
                GameBase::Language::Language::GetLanguageById(si->npcData->npcNameWordsId));
        }
        return si;
    }
    auto row = Home::Model::NpcData::GetNpcData(npcId);
    if (!row) {
        MDebug::LogWarning("CacheProxy: no figure for NPC " + std::to_string(npcId) +
                           " without a config/npc row");
        return nullptr;
    }
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(row, kNpcControlSet);
    // A failed creation leaves the map unchanged, so a later request tries again.
    if (!si)
        return nullptr;
    si->ShowFootShadow(true);
    // The layer change covers the head view's object and what lies under it, not the whole figure.
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        UI::TransformUtil::SetLayerRecursion(head->gameObject(), Engine::LayerMask::NameToLayer("Default"));
    si->gameObject()->SetParent(cache.Root(), false);
    Hero::Model::HeroUtil::LoadHeroEffect(si->gameObject(), row->model, kNpcEffectOrder);
    // Recording comes last, once the figure is fully set up. A figure that is not recorded still
    // starts under the cache's root.
    if (cache.MemoryEnough())
        _npcDic[npcId] = si;
    return si;
}

std::string HomeNpcCache::YellowNpcName(uint32_t npcNameWordsId) {
    return UI::UIUtil::FormatBBCodeString(Engine::Color{0.92941177f, 0.92941177f, 0.08235294f, 1},
                                          GameBase::Language::Language::GetLanguageById(npcNameWordsId));
}

// The row is checked before the map, so an id without a row gives null even if a building for it
// is still kept.
HomeNewNpcInstance* HomeNpcCache::GetHomeNewNpc(CacheProxy& cache, uint32_t npcId) {
    auto row = Home::Model::NpcData::GetNpcData(npcId);
    if (!row) {
        MDebug::LogWarning("CacheProxy: no building for NPC " + std::to_string(npcId) +
                           " without a config/npc row");
        return nullptr;
    }
    auto& _homeNewNpcDic = cache._homeNewNpcDic;
    if (HomeNewNpcInstance* kept = Alive<HomeNewNpcInstance>(_homeNewNpcDic, npcId)) {
        const std::string name = GameBase::Language::Language::GetLanguageById(row->npcNameWordsId);
        if (HomeNew::View::HomeNewNpcView* view = kept->HomeNewNpcView()) {
            // The plate stays empty when the sub-function check gives a nonzero value; for 0 it
            // shows the yellow name.
            view->NpcName(HomeNew::Model::HomeNewProxy::IsCanShowSubFuncView(*row) != 0
                              ? std::string()
                              : YellowNpcName(row->npcNameWordsId));
            view->coreSize(row->CoreSize);
            const HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance();
            // The reminder is worked out anew on each reuse, since it may have changed while the
            // building was parked.
            view->SetReminder(home && home->GetReminderShowByNpcID(npcId));
        }
        kept->gameObject()->name(name);
        return kept;
    }
    HomeNewNpcInstance* building = HomeNewNpcInstance::CreateNpcInstance(row);
    if (!building)
        return nullptr;
    // A new building gets only its layer here; the plate values above are set when a kept one is
    // handed out again.
    if (HomeNew::View::HomeNewNpcView* view = building->HomeNewNpcView())
        UI::TransformUtil::SetLayerRecursion(view->gameObject(), Engine::LayerMask::NameToLayer("Default"));
    building->gameObject()->SetParent(cache.Root(), false);
    if (cache.MemoryEnough())
        _homeNewNpcDic[npcId] = building;
    return building;
}

// Must run while the buildings are still alive: one already destroyed with its scene can only be
// dropped from the map. The result is true on both paths.
bool HomeNpcCache::DestroyNpcs(CacheProxy& cache) {
    auto& _homeNewNpcDic = cache._homeNewNpcDic;
    if (!cache.MemoryEnough()) {
        _homeNewNpcDic.clear();
        return true;
    }
    for (auto it = _homeNewNpcDic.begin(); it != _homeNewNpcDic.end();) {
        if (HomeNewNpcInstance* building = it->second.get()) {
            building->gameObject()->SetParent(cache.Root(), false);
            ++it;
        } else {
            // Continues from the entry erase returns, as the erased iterator is no longer valid.
            it = _homeNewNpcDic.erase(it);
        }
    }
    return true;
}

// Passing *this gives the helper the proxy's own maps, so entries outlast the call.
SoldierInstance* CacheProxy::GetNpc(uint32_t npcId) {
    return HomeNpcCache::GetNpc(*this, npcId);
}

HomeNewNpcInstance* CacheProxy::GetHomeNewNpc(uint32_t npcId) {
    return HomeNpcCache::GetHomeNewNpc(*this, npcId);
}

bool CacheProxy::DestroyNpcs() {
    return HomeNpcCache::DestroyNpcs(*this);
}

}  // namespace Zel::Helper
