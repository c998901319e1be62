#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <tsl/ordered_map.h>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EBaseResType.h"
#include "home/model/HomePlayerInfo.h"

namespace Observers {
class INotification;
}

namespace Zel::Home {
class HomeSoldierInstance;
}

namespace Zel::Home::Model {

// The 3D home town: the main player, the NPC figures and the other players' figures, walking on the
// navigation mesh. It keeps the main player's place in the device's preference store per character, stops his
// walk when a view opens or closes, hides the town behind full-screen views, and lets the other players
// wander from NPC to NPC.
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

    HomeSoldierInstance* GetNpcById(uint32_t npcId) const;
    const tsl::ordered_map<uint64_t, Engine::Ref<HomeSoldierInstance>>& PlayerDic() const { return _playerDic; }
    HomeSoldierInstance* MainPlayer() const { return _mainPlayer.get(); }
    HomeSoldierInstance* GetPlayer(uint64_t charId) const;
    bool RemovePlayer(uint64_t charId);
    void RemovePlayerAll();

    Engine::Vector3 GetMainPlayerPos() const;
    Engine::Quaternion GetMainPlayerRot() const;
    bool SaveMainPlayerPosAndRot();
    const std::string& PosXKey() const { return HOME_MAIN_PLAYER_POS_X; }

    // Places the players of the list who have no figure yet (the nearby-players reply may come later).
    void PlaceOtherPlayers();
    // Sends an idle other player towards a random NPC (or a free point); false when he cannot walk.
    bool WanderOnce(HomeSoldierInstance& figure);

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static HomeSoldierInstance* MakeFigure(const std::string& name, Engine::SceneObject* parent);
    void PlaceMainPlayer();
    void PlaceNpcs();
    void SetPlayerRawPosAI(HomeSoldierInstance& figure);
    bool OnViewOpenClose(Observers::INotification* n);
    void OnPlayerName(const std::string& oldName, const std::string& newName);
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void ApplyHide() const;

    static thread_local bool _hideHomeAll;
    static thread_local bool _hideHomeDecoration;
    static thread_local bool _isFirstOpen;

    tsl::ordered_map<uint32_t, Engine::Ref<HomeSoldierInstance>> _npcDic;
    tsl::ordered_map<uint64_t, Engine::Ref<HomeSoldierInstance>> _playerDic;
    std::unordered_map<uint64_t, double> m_nextWander;
    Engine::Ref<HomeSoldierInstance> _mainPlayer;
    std::string HOME_MAIN_PLAYER_POS_X, HOME_MAIN_PLAYER_POS_Z, HOME_MAIN_PLAYER_ROT_Y;
    bool m_started = false;
    bool m_observing = false;
    bool m_subscribed = false;
};

}  // namespace Zel::Home::Model
