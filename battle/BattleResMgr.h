#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStartInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::UI {
class IEffectCache;
}
namespace Zel::UI::Component {
class ILoadingView;
}

namespace Zel::Battle {

// The battle resource cache: before a battle opens it loads what the battle will show and keeps it as pools
// of ready, inactive objects (effects by "eff/<name>", fighter bodies), so nothing is built while fighting.
// A singleton component on a persistent object.
class BattleResMgr final : public Engine::Component {
    ZEL_COMPONENT(BattleResMgr)
public:
    using SoldierInstance = Soldier::SoldierInstance;
    static thread_local BattleResMgr* instance;
    static constexpr int MAX_PRELOAD_PER_PATH = 12;

    Engine::Event<> preLoadResComplete;
    // Puts the home town away once the effects are made, while it still exists: its cached figures and its
    // model's object (the home town installs it).
    ZEL_HOOK static inline thread_local std::function<void()> putAwayHomeTown;

    void PreLoadRes(std::shared_ptr<Model::BattleStartInfo> info);
    SoldierInstance* GetSoldierInstance(const std::shared_ptr<Model::BattleSoldierInfo>& info);
    Engine::SceneObject* GetResource(const std::string& path);
    void DestroyRescource(Engine::SceneObject* object);
    void DestroyChildren(Engine::SceneObject* node);
    void Clear();

    bool MUsing() const { return _mUsing; }
    Engine::SceneObject* ParentTransform() const { return _parentTransform.get(); }
    const std::shared_ptr<Model::BattleStartInfo>& CachedBattleStartInfo() const { return _battleStartInfo; }
    // The wanted object count per path of the last preload, in counting order (after the cap).
    const tsl::ordered_map<std::string, int>& PreloadCounts() const { return _counts; }
    size_t PooledCount(const std::string& path) const;
    size_t SoldierInstanceCount() const { return _soldierInstanceList.size(); }
    // The tree name of bodies built for the cached battle.
    std::string BtRootName() const;
    // The view that shows the preload's progress; null when none is open.
    UI::Component::ILoadingView* LoadingView() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task LoadTask(std::vector<std::shared_ptr<Model::BattleSoldierInfo>> soldiers,
                          std::vector<std::shared_ptr<Model::BattleSoldierInfo>> supports);
    void CountSkill(uint32_t skillId);
    void OpenLoadingView(const Model::BattleStartInfo& info);
    void Progress(int32_t count) const;
    void Count(const std::string& path, int firstCount);
    Engine::SceneObject* MakeObject(const std::string& path, Engine::SceneObject* parent);

    Engine::Ref<Engine::SceneObject> _parentTransform;
    bool _mUsing = false;
    tsl::ordered_map<std::string, bool> _assetDic;  // path -> asset found
    tsl::ordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _goListDic;
    std::vector<Engine::Ref<SoldierInstance>> _soldierInstanceList;
    std::shared_ptr<Model::BattleStartInfo> _battleStartInfo;
    tsl::ordered_map<std::string, int> _counts;
    Engine::Ref<Engine::SceneObject> _loadingView;
    // What the effect player takes effects from while this cache is in use.
    std::shared_ptr<UI::IEffectCache> _effectCache;
};

}  // namespace Zel::Battle
