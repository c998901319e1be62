/*
 * Counts the effect and view objects a battle will need, builds them over many frames as inactive
 * children of this component, and lends them out during the fight. PreLoadRes starts the work, a
 * coroutine makes the objects and the fighter bodies, and preLoadResComplete tells listeners when
 * it is done. A pooled object is free while it is inactive and parented here; GetResource
 * activates it and DestroyRescource parks it again. The effect player reaches the same pools
 * through an adapter registered when loading ends. Clear stops a running load and empties the
 * cache.
 */
#include "battle/BattleResMgr.h"

#include <algorithm>

#include "battle/BattleEntry.h"
#include "battle/buff/BuffData.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/team/TeamBattleView.h"
#include "engine/anim/Primitive.h"
#include "framework/lang/LanguageObjects.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "ui/UIMgr.h"
#include "ui/alert/ILoadingView.h"
#include "ui/alert/LoadingView.h"
#include "ui/alert/ServerWarLoadingView.h"
#include "ui/effect/EffMgr.h"

using GameBase::MDebug;

namespace Zel::Battle {

thread_local BattleResMgr* BattleResMgr::instance = nullptr;

namespace {

// The cache as the effect player sees it; it holds the cache weakly, and an object handed back after the
// cache is gone is destroyed.
class EffectCache final : public UI::IEffectCache {
public:
    explicit EffectCache(BattleResMgr* mgr) : _mgr(mgr) {}
    bool MUsing() const override { return _mgr && _mgr->MUsing(); }
    Engine::SceneObject* GetResource(const std::string& path) override {
        return _mgr ? _mgr->GetResource(path) : nullptr;
    }
    void DestroyRescource(Engine::SceneObject* object) override {
        if (BattleResMgr* mgr = _mgr.get())
            mgr->DestroyRescource(object);
        else if (object)
            Engine::SceneObject::Destroy(object);
    }

private:
    Engine::Ref<BattleResMgr> _mgr;
};

}  // namespace

void BattleResMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "BattleResMgr must be singleton");
    if (!Game::GameController::BattleEntry())
        Game::GameController::SetBattleEntry(std::make_shared<BattleEntry>());
}

void BattleResMgr::Start() {
    _parentTransform = gameObject();
}

// The effect player is detached first, while the adapter pointer can still identify the cache. The
// singleton slot is released last, after the pools are emptied.
void BattleResMgr::OnDestroy() {
    UI::EffMgr::RemoveBattleCache(_effectCache.get());
    _effectCache.reset();
    _assetDic.clear();
    _goListDic.clear();
    _soldierInstanceList.clear();
    if (auto* gc = Game::GameController::Instance())
        gc->ReleaseMemory(true);
    Engine::ReleaseSingleton(instance, this);
}

std::string BattleResMgr::BtRootName() const {
    return _battleStartInfo && _battleStartInfo->eMapSubType == Game::EMapSubType::Team
               ? "team_battle_soldier"
               : "common_soldier";
}

// firstCount applies only when the path is new; each later call adds 1. Two skills sharing a hit
// effect therefore want 8 + 1 = 9 objects, while a path first counted with 1 and then as a hit
// effect ends at 2.
void BattleResMgr::Count(const std::string& path, int firstCount) {
    auto it = _counts.find(path);
    if (it != _counts.end())
        it.value() += 1;
    else
        _counts.insert({path, firstCount});
}

// Adds one skill's release, chant, hit and buff effects to the wanted counts. An id without a row
// and empty effect names add nothing.
void BattleResMgr::CountSkill(uint32_t skillId) {
    const Rows::SkillData* s = Rows::SkillData::GetSkillData(skillId);
    if (!s)
        return;
    if (!s->releaseEffectRes.empty())
        Count("eff/" + s->releaseEffectRes, 1);
    if (!s->chantEffectRes.empty())
        Count("eff/" + s->chantEffectRes, 1);
    if (!s->hitEffectRes.empty())
        Count("eff/" + s->hitEffectRes, 8);
    for (const auto& conf : s->skillBuffConfArr)
        if (auto buff = Buff::BuffData::GetBuffData(conf.buffId); buff && !buff->effectRes.empty())
            Count("eff/" + buff->effectRes, 1);
}

// Starts the preload for one battle. A call for the cached opponent, judged by fighting capacity,
// name and photo, keeps the pools and fires the completion event before returning, so a listener
// has to be attached before the call. A different opponent clears the cache first.
void BattleResMgr::PreLoadRes(std::shared_ptr<Model::BattleStartInfo> info) {
    if (!info) {
        MDebug::LogWarning("BattleResMgr.PreLoadRes without a set-up");
        return;
    }
    if (_battleStartInfo) {
        if (_battleStartInfo->enemyFightingCapacity() == info->enemyFightingCapacity() &&
            _battleStartInfo->enemyPlayerName == info->enemyPlayerName &&
            _battleStartInfo->enemyPhotoId == info->enemyPhotoId) {
            preLoadResComplete.Invoke();
            return;
        }
        Clear();
    }
    _battleStartInfo = info;
    OpenLoadingView(*info);
    _assetDic.clear();
    _goListDic.clear();
    _soldierInstanceList.clear();
    _counts.clear();

    const Game::GameData& gd = Game::GameData::GetGameData();
    // Writes a fixed number over any earlier one, unlike Count. A path with 0 still gets its asset
    // check and an empty pool, but no object.
    auto set = [&](const std::string& path, int count) { _counts.insert_or_assign(path, count); };
    set("eff/" + gd.soldierDeadEff, 4);
    set("eff/" + gd.soldierFootShadowNormal, 12);
    set("ui/battle/battle_view", 0);
    set("ui/battle/battle_result_view", 0);
    set(TeamBattle::View::Battle::TeamBattleView::BoxDownPath, 4);
    set(TeamBattle::View::Battle::TeamBattleView::BoxOpenPath, 2);

    std::vector<std::shared_ptr<Model::BattleSoldierInfo>> soldiers(info->mySoldierInfoList);
    std::vector<std::shared_ptr<Model::BattleSoldierInfo>> supports(info->mySupportSoldierInfoList);
    for (const auto& s : info->mySoldierInfoList) {
        if (!s)
            continue;
        Count("eff/" + gd.heroBornEff, 1);
        for (uint32_t id : s->SkillIdList()) CountSkill(id);
        CountSkill(s->normalSkillId);
        CountSkill(s->daZhaoId);
    }
    // A PvE battle takes its enemies from the map's monster table, wave by wave; other battles, or
    // one without map data, use the enemy list of the set-up.
    if (Rows::IsPveBattle(info->eMapSubType) && info->mapData && info->battleMapData) {
        int32_t waves = static_cast<int32_t>(info->battleMapData->battleStageDataList.size());
        for (int32_t w = 0; w < waves; ++w) {
            const auto* wave = Rows::MapData::GetMonsterDatasByMapIdAndWave(info->mapData->mapID, w);
            std::vector<Rows::BattleMonsterData> slots =
                wave ? *wave : std::vector<Rows::BattleMonsterData>();
            // Empty slots are skipped but keep their index: monsters in slots 0 and 2 pass 0 and 2
            // to their fighter infos, not 0 and 1.
            for (size_t i = 0; i < slots.size(); ++i) {
                if (slots[i].monsterId == 0)
                    continue;
                std::shared_ptr<Rows::MonsterData> row = Rows::MonsterData::GetMonsterData(slots[i]);
                if (!row)
                    continue;
                soldiers.push_back(std::make_shared<Model::BattleSoldierInfo>(
                    row, Game::PropertyData(), Game::PropertyData(), static_cast<int32_t>(i), true));
                for (uint32_t id : row->skillIdArr)
                    if (id != 0)
                        CountSkill(id);
            }
        }
    } else {
        for (const auto& s : info->enemySoldierInfoList) {
            soldiers.push_back(s);
            if (s)
                for (uint32_t id : s->SkillIdList()) CountSkill(id);
        }
    }
    RestartCoroutine(LoadTask(std::move(soldiers), std::move(supports)), "LoadTask");
}

UI::Component::ILoadingView* BattleResMgr::LoadingView() const {
    Engine::SceneObject* o = _loadingView.get();
    return o ? o->GetComponent<UI::Component::ILoadingView>() : nullptr;
}

void BattleResMgr::Progress(int32_t count) const {
    if (UI::Component::ILoadingView* view = LoadingView())
        view->SetCurrNum(count);
}

// Picks the view for the progress. An ordinary loading view that is already open is reused even
// for a server war. If no view can be opened the load still runs, since Progress checks for null.
void BattleResMgr::OpenLoadingView(const Model::BattleStartInfo& info) {
    _loadingView = nullptr;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        MDebug::LogWarning("BattleResMgr: no view manager; the preload shows no loading view");
        return;
    }
    if (Engine::SceneObject* open = ui->Get(UI::LoadingView::PATH)) {
        _loadingView = open;
    } else if (info.eMapSubType == Game::EMapSubType::ServerJiFenWar ||
               info.eMapSubType == Game::EMapSubType::ServerZhengbaWar) {
        if (auto* view = ui->Open<UI::ServerWarLoadingView>(UI::ServerWarLoadingView::PREFAB_PATH,
                                                            UI::EUILayer::Loading)) {
            view->SetData(info.myPlayerName, info.myServerName, info.myFightingCapacity(), info.myPhotoId,
                          info.enemyPlayerName, info.enemyServerName, info.enemyFightingCapacity(),
                          info.enemyPhotoId);
            _loadingView = view->gameObject();
        }
    } else if (auto* view = ui->Open<UI::LoadingView>(UI::LoadingView::PATH, UI::EUILayer::Loading)) {
        _loadingView = view->gameObject();
    }
    if (UI::Component::ILoadingView* view = LoadingView())
        view->Clear();
}

// Falls back to a cube when the path gives no object, which lets LoadTask and GetResource use the
// result without a null check.
Engine::SceneObject* BattleResMgr::MakeObject(const std::string& path, Engine::SceneObject* parent) {
    Engine::SceneObject* o = GameBase::Language::InstantiateLanguageObject(path, parent);
    if (!o)
        o = Engine::Primitive::CreateCube(parent);
    return o;
}

// Builds the pools and bodies in small portions, yielding in between so that frames keep running.
// The lists are taken by value because the coroutine outlives the call that started it.
Engine::Task BattleResMgr::LoadTask(std::vector<std::shared_ptr<Model::BattleSoldierInfo>> soldiers,
                                    std::vector<std::shared_ptr<Model::BattleSoldierInfo>> supports) {
    co_await Engine::NextFrame();
    for (auto it = _counts.begin(); it != _counts.end(); ++it)
        if (it->second > MAX_PRELOAD_PER_PATH)
            it.value() = MAX_PRELOAD_PER_PATH;
    // Copy: the loop yields, and a new preload may replace the map meanwhile (it restarts this task).
    std::vector<std::pair<std::string, int>> entries(_counts.begin(), _counts.end());
    // One step for each path's asset check, one for each object and one for each fighter entry. A
    // path with 4 objects adds 5 steps, matched below by Progress(1) and Progress(4).
    int32_t total = static_cast<int32_t>(entries.size() + soldiers.size() + supports.size());
    for (const auto& entry : entries) total += entry.second;
    // Only the shortfall is passed: with 10 steps already in the view and 25 needed, it gets 15.
    if (UI::Component::ILoadingView* view = LoadingView(); view && view->TotalNum() < total)
        view->SetTotalNum(total - view->TotalNum());
    for (const auto& [path, count] : entries) {
        _assetDic.insert_or_assign(path, !GameBase::Language::LocateLanguageObject(path).empty());
        Progress(1);
        co_await Engine::NextFrame();
        auto& list = _goListDic[path];
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* o = MakeObject(path, nullptr);
            o->SetActive(false);
            o->SetParent(gameObject(), false);
            o->name(path);
            list.emplace_back(o);
        }
        co_await Engine::NextFrame();
        Progress(count);
    }
    if (putAwayHomeTown)
        putAwayHomeTown();
    if (auto* gc = Game::GameController::Instance())
        gc->ReleaseMemory(true);
    std::string tree = BtRootName();
    for (auto* batch : {&soldiers, &supports}) {
        for (const auto& info : *batch) {
            // A null entry builds no body but still reports a step, because the total included it.
            if (info) {
                SoldierInstance* s = SoldierInstance::CreateSoldierInstance(info, tree, nullptr);
                s->gameObject()->SetActive(false);
                s->gameObject()->SetParent(gameObject(), true);
                _soldierInstanceList.emplace_back(s);
            }
            Progress(1);
            co_await Engine::NextFrame();
        }
    }
    // Set before the event fires, so that a listener can take objects at once. The adapter is made
    // once but registered after each load, because Clear removes it from the effect player.
    _mUsing = true;
    if (!_effectCache)
        _effectCache = std::make_shared<EffectCache>(this);
    UI::EffMgr::SetBattleCache(_effectCache);
    preLoadResComplete.Invoke();
}

// Hands out a preloaded body by activating it; an active one counts as taken. Infos from the
// set-up match by pointer. Monsters need the comparison of row id and indexes, because PreLoadRes
// builds its own info objects for them. If nothing fits, a new body is built that does not enter
// the list.
Battle::Soldier::SoldierInstance* BattleResMgr::GetSoldierInstance(
    const std::shared_ptr<Model::BattleSoldierInfo>& info) {
    for (const auto& ref : _soldierInstanceList) {
        SoldierInstance* s = ref.get();
        if (!s || s->gameObject()->activeSelf())
            continue;
        const auto& held = s->BattleSoldierInfo();
        bool same = held == info;
        if (!same && held && info && held->monsterData && info->monsterData) {
            same = held->monsterData->id == info->monsterData->id &&
                   held->formulaIndex == info->formulaIndex && held->stageIndex == info->stageIndex;
        }
        if (same) {
            s->gameObject()->SetActive(true);
            return s;
        }
    }
    return SoldierInstance::CreateSoldierInstance(info, BtRootName(), nullptr);
}

// Gives the first free object of the path. If there is none, a new one is made and added to the
// list, so a pool can grow past the preload cap.
Engine::SceneObject* BattleResMgr::GetResource(const std::string& path) {
    auto& list = _goListDic[path];
    for (const auto& ref : list) {
        Engine::SceneObject* o = ref.get();
        if (o && o->parent() == gameObject() && !o->activeSelf()) {
            o->SetActive(true);
            return o;
        }
    }
    Engine::SceneObject* o = MakeObject(path, nullptr);
    o->name(path);
    _goListDic[path].emplace_back(o);
    return o;
}

// Parks the object for reuse instead of destroying it. The local transform is reset after the
// reparent, so the next user starts from a neutral one. GetResource finds the object again only if
// one of its lists holds it.
void BattleResMgr::DestroyRescource(Engine::SceneObject* object) {
    if (!object) {
        MDebug::LogWarning("BattleResMgrErr");
        return;
    }
    object->SetParent(gameObject(), true);
    object->localScale(Engine::Vector3::one());
    object->localPosition(Engine::Vector3::zero());
    object->localRotation(Engine::Quaternion::identity());
    object->SetActive(false);
}

void BattleResMgr::DestroyChildren(Engine::SceneObject* node) {
    if (!node)
        return;
    // Copied first because DestroyRescource moves each child to another parent, which changes the
    // list being walked.
    std::vector<Engine::SceneObject*> children;
    for (const auto& c : node->children()) children.push_back(c.get());
    for (auto* c : children) DestroyRescource(c);
}

// The running load is stopped first, or it would go on filling the pools emptied here. Lent
// objects that sit under another parent are dropped from the lists but not destroyed.
void BattleResMgr::Clear() {
    StopCoroutine("LoadTask");
    UI::EffMgr::RemoveBattleCache(_effectCache.get());
    _battleStartInfo.reset();
    _assetDic.clear();
    _goListDic.clear();
    _soldierInstanceList.clear();
    std::vector<Engine::SceneObject*> children;
    for (const auto& c : gameObject()->children()) children.push_back(c.get());
    for (auto* c : children) Engine::SceneObject::Destroy(c);
    if (auto* gc = Game::GameController::Instance())
        gc->ReleaseMemory(true);
    _mUsing = false;
}

// Counts free and lent objects alike and skips destroyed ones. Using find keeps a query for an
// unknown path from creating a pool.
size_t BattleResMgr::PooledCount(const std::string& path) const {
    auto it = _goListDic.find(path);
    if (it == _goListDic.end())
        return 0;
    size_t n = 0;
    for (const auto& r : it->second)
        if (r.get())
            ++n;
    return n;
}

}  // namespace Zel::Battle
