#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroProxy.h"
#include "home/HomePlayerInfo.h"
#include "home/HomeSoldierInstance.h"

namespace Observers {
class INotification;
}

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Home::Model {

// The 3D home town: the main player, the NPC figures and the other players' figures, walking on the
// navigation mesh. It keeps the main player's place in the device's preference store per character, stops his
// walk when a view opens or closes and hides the town behind full-screen views; the other players wander from
// NPC to NPC under their behaviour tree.
class HomeProxy final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HomeProxy)

public:
    static constexpr const char* HOME_MAIN_PLAYER_VER = "HOME_MAIN_PLAYER_VER";
    static constexpr int32_t CURRENT_HOME_VER = 2;
    static constexpr float BORN_POSITION_X = 0.0f;
    static constexpr float BORN_POSITION_Z = -8.0f;
    static constexpr const char* STATIC_ROOT = "/home/1";

    static thread_local HomeProxy* instance;
    static HomeProxy* Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> npcRoot, playerRoot, effRoot;

    static void HideHomeAll(bool hide);
    static void HideHomeDecoration(bool hide);
    static bool HomeAllHidden() { return _hideHomeAll; }
    static float NpcMoveSpan(uint32_t npcId) { return npcId == 2 ? 5.0f : 3.5f; }

    Battle::Soldier::SoldierInstance* GetNpcById(uint32_t npcId) const;
    const tsl::ordered_map<uint64_t, Engine::Ref<HomeSoldierInstance>>& PlayerDic() const {
        return _playerDic;
    }
    HomeSoldierInstance* MainPlayer() const { return _mainPlayer.get(); }
    HomeSoldierInstance* GetPlayer(uint64_t charId) const;
    bool RemovePlayer(uint64_t charId);
    void RemovePlayerAll();

    Engine::Vector3 GetMainPlayerPos() const;
    Engine::Quaternion GetMainPlayerRot() const;
    bool SaveMainPlayerPosAndRot();
    const std::string& PosXKey() const { return HOME_MAIN_PLAYER_POS_X; }

    // Every 10 s one or two of the other players say something over their heads for 3 s and cheer; it runs
    // until stopped.
    Engine::Task PlayerRandomTalk();

    // Fills the game core's list before the home scene loads: the own player's figure, then one per nearby
    // player, each inactive and kept over the scene change. Figures an earlier fill left are destroyed first.
    static void CacheHomeSoldierInstanceList(std::vector<Engine::Ref<Engine::SceneObject>>& list);

    // Places the nearby players of a later reply who have no figure yet.
    void PlaceOtherPlayers();

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A walking figure of a player: the own one or another's, with its head view on the world layer.
    static HomeSoldierInstance* MakePlayer(const HomePlayerInfo& info, bool own);
    void PlaceMainPlayer(HomeSoldierInstance* figure);
    void PlaceNpcs();
    void PlaceOtherPlayer(HomeSoldierInstance& figure);
    void SetPlayerRawPosAI(HomeSoldierInstance& figure);
    bool OnViewOpenClose(Observers::INotification* n);
    void OnPlayerName(const std::string& oldName, const std::string& newName);
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void OnFashion(uint32_t heroId, bool active);
    void OnWingsLevel(uint64_t guid, uint32_t oldValue, uint32_t newValue,
                      Hero::Model::HeroProxy::OldCopy old);
    void OnStarLevel(uint64_t guid, uint32_t oldValue, uint32_t newValue,
                     Hero::Model::HeroProxy::OldCopy old);
    // The main player's body (null without one) and what it shows of his record.
    Battle::Soldier::SoldierInstance* MainBody() const;
    void ShowRecordLook(const HomePlayerInfo& record);
    void ShowRecordName(const HomePlayerInfo& record);
    void ApplyHide() const;

    static thread_local bool _hideHomeAll;
    static thread_local bool _hideHomeDecoration;
    bool _isFirstOpen = true;

    tsl::ordered_map<uint32_t, Engine::Ref<Battle::Soldier::SoldierInstance>> _npcDic;
    tsl::ordered_map<uint64_t, Engine::Ref<HomeSoldierInstance>> _playerDic;
    Engine::Ref<HomeSoldierInstance> _mainPlayer;
    std::string HOME_MAIN_PLAYER_POS_X, HOME_MAIN_PLAYER_POS_Z, HOME_MAIN_PLAYER_ROT_Y;
    bool m_started = false;
    bool m_observing = false;
    bool m_subscribed = false;
    bool m_heroSubscribed = false;
};

}  // namespace Zel::Home::Model
