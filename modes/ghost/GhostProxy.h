#pragma once

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/DelegatesDefine.h"
#include "game/EGhostNeedType.h"
#include "game/GameResData.h"
#include "modes/ghost/GhostRankInfo.h"

namespace Zel::Protocol {
class ClientSource;
class Diagram;
class DiagramChapterMap;
class Ghost;
class LOBBY2CLIENT_GetGlobalServerRank_Ret;
}  // namespace Zel::Protocol
namespace Zel::Game {
class VipData;
}
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Ghost::Model {

// The ghost mode's state as the server reports it: the opened diagram chapters, the activated diagrams with
// their levels, the highest activated achievement, the current opponent, the diagrams each ghost item is
// already used in and the cross-server ranking. It also rates how much a ghost item is still needed, and
// provides the diagram and achievement bonus to the hero stat pipeline. Added to the main controller's object
// by GameController.InitGame.
class GhostProxy final : public Engine::Component {
    ZEL_COMPONENT(GhostProxy)

public:
    static thread_local GhostProxy* instance;
    static GhostProxy* Instance() { return instance; }

    using IdList = std::vector<uint32_t>;
    using ItemStack = std::shared_ptr<Item::Model::ItemInfo>;
    using SelectDic = tsl::ordered_map<uint32_t, ItemStack>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;

    static constexpr const char* LOTTERY_REWARD_VIEW = "ui/ghost/ghost_lottery_reward_view";
    static constexpr uint32_t WordSelectTitle = 13920608;

    Game::DelegatesDefine::VOID_VOID_delegate updateOpponentHandler;
    Game::DelegatesDefine::VOID_VOID_delegate updateDiagramChapterHandler;
    Engine::Event<const std::vector<GhostRankInfo>&> createRankList;
    Game::DelegatesDefine::VOID_UINT_delegate updataAchievementHandler;
    Engine::Event<uint32_t, uint32_t> updataDiagramActivateHandler;  // diagram id, chapter

    uint32_t CurrentOpponentId() const { return _currentOpponentId; }
    void CurrentOpponentId(uint32_t id);
    const tsl::ordered_map<uint32_t, IdList>& DiagramChapterDic() const { return _diagramChapterDic; }
    const tsl::ordered_map<uint32_t, uint32_t>& DiagramActivationDic() const { return _diagramActivationDic; }
    IdList ActiveChapterList() const;
    uint32_t MaxAchievementID() const { return _maxAchievementID; }

    void SetMaxAchievement(uint32_t maxID);
    void SetDiagramChapterNum(
        const google::protobuf::RepeatedPtrField<Protocol::DiagramChapterMap>& chapters);
    void SetChapterInfo(uint32_t chaperID);
    void SetDiaramActivationInfo(const Protocol::Diagram& diagram);
    void RefreshDiagramInfo(const Protocol::Diagram& diagram);
    // The player's diagrams in opened chapters.
    uint32_t GetAllChapterNum() const;
    // Fights left today, never below 0.
    uint32_t GetChallengeTimes() const;
    // Free opponent refreshes left today, never below 0.
    uint32_t GetRefreshTimes() const;
    // The first VIP row granting more fights than the player's VIP level; null when none.
    std::shared_ptr<const Game::VipData> GetNextVipData() const;
    void SetActiveGhostMap(const google::protobuf::RepeatedPtrField<Protocol::Ghost>& ghosts);
    const IdList* GetActiveGhostMap(uint32_t ghostId) const;
    const std::vector<GhostRankInfo>* RankList() const { return rankList ? &*rankList : nullptr; }
    uint32_t GlobalServerRank() const { return globalServerRank; }
    void SetRankData(const Protocol::LOBBY2CLIENT_GetGlobalServerRank_Ret& msg);
    // Opens the selection screen for batch resolving with the owned records of the listed items.
    void SetCanResolveList(const google::protobuf::RepeatedField<uint32_t>& ids);
    // Item id -> record for every item; a repeated id keeps the later record.
    static void SetSelectDic(const std::vector<ItemStack>& items, SelectDic& out);
    void SelectItemCallBack(const SelectDic& selection);
    // A ghost draw's reply: opens the lottery reward screen with its rewards.
    void CallOpenRewardView(uint32_t type, const Sources& sources,
                            const std::vector<uint32_t>& ghostCoinList);
    Game::EGhostNeedType GetGhostDegreeOfNeed(uint32_t ghostID) const;
    // The camp's preview items; null when the camp has no opponent.
    const std::vector<Game::GameResData>* GetItemListByCountry(uint32_t country);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void RecomputeFormation();

    tsl::ordered_map<uint32_t, IdList> _diagramChapterDic;
    tsl::ordered_map<uint32_t, uint32_t> _diagramActivationDic;
    uint32_t _maxAchievementID = 0;
    tsl::ordered_map<uint32_t, IdList> ghostActiveMapCountDic;
    uint32_t _currentOpponentId = 1;
    std::optional<std::vector<GhostRankInfo>> rankList;
    uint32_t globalServerRank = 0;
    std::optional<tsl::ordered_map<uint32_t, std::vector<Game::GameResData>>> ghostListDic;
};

}  // namespace Zel::Ghost::Model
