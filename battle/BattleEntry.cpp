#include "battle/BattleEntry.h"

#include <memory>

#include "battle/BattleResMgr.h"
#include "battle/BattleScene.h"
#include "battle/BattleStartInfo.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::Battle {

void BattleEntry::PreLoadRes(const std::shared_ptr<Model::BattleStartInfo>& info,
                             std::function<void()> done) {
    // The map's scene is the battle scene under the map's name; a scene registered by that name already
    // stays.
    if (info)
        RegisterBattleScene(BattleSceneName(*info));
    BattleResMgr* res = BattleResMgr::instance;
    if (!res) {
        // Nothing to preload into: the battle builds its bodies as it goes.
        MDebug::LogWarning("BattleEntry: no resource cache; entering without a preload");
        if (done)
            done();
        return;
    }
    // One completion per request: the handler removes itself before it calls on.
    auto key = std::make_shared<int>(0);
    const void* id = key.get();
    res->preLoadResComplete.Add(id, [res, id, key, done = std::move(done)]() mutable {
        auto keep = key;  // the handler's state outlives its own removal
        auto call = std::move(done);
        res->preLoadResComplete.Remove(id);
        if (call)
            call();
    });
    res->PreLoadRes(info);
}

std::string BattleEntry::BattleSceneName(const Model::BattleStartInfo& info) const {
    return info.mapData ? info.mapData->mapRes : std::string();
}

Game::EMapSubType BattleEntry::MapSubType(const Model::BattleStartInfo& info) const {
    return info.eMapSubType;
}

void BattleEntry::ClearBattle() {
    if (BattleResMgr* res = BattleResMgr::instance)
        res->Clear();
}

}  // namespace Zel::Battle
