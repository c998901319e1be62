#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Hero::Model {
class HeroInfo;
class EquipNewData;
}  // namespace Zel::Hero::Model

namespace Zel::Rank::Model {

// The last ranking of every kind fetched, and the events that carry a ranked entry's details to the row that
// asked for them. The cache is never cleared: a kind fetched once is served from memory until a later reply
// of the same kind replaces it. A singleton component of the start scene.
class RankProxy final : public Engine::Component {
    ZEL_COMPONENT(RankProxy)

public:
    static thread_local RankProxy* instance;
    static RankProxy* Instance() { return instance; }

    static constexpr const char* RankHeroViewPath = "ui/rank/rank_hero_view";

    using RankLists = std::vector<Protocol::ClientRankList>;

    using ShowFiveHeroDelegate = Engine::Event<std::shared_ptr<const Protocol::ClientArenaOpponent>>;
    using ShowHeroDelegate = Engine::Event<std::shared_ptr<const Hero::Model::HeroInfo>>;
    using ShowWeaponDelegate = Engine::Event<std::shared_ptr<const Hero::Model::EquipNewData>>;
    using ShowHeroRankHandler =
        Engine::Event<uint32_t, uint32_t, const std::vector<Protocol::ClientHeroRank>&>;

    ShowFiveHeroDelegate showFileHeroDelegate;
    ShowHeroDelegate showHeroDelegate;
    ShowWeaponDelegate showWeaponDelegate;
    ShowHeroRankHandler showHeroRankHandler;

    // The stored lists of the kind, or null.
    const RankLists* GetClientRankList(int32_t type) const;
    // True when the kind holds a list whose first ranking has entries.
    bool HasRanking(int32_t type) const;
    void AddClientRankList(RankLists list, int32_t type);

    void ShowFiveHeroTip(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent);
    void ShowHeroTip(std::shared_ptr<const Hero::Model::HeroInfo> hero);
    void ShowWeaponTip(std::shared_ptr<const Hero::Model::EquipNewData> weapon);
    // Opens the per-hero ranking with the list unless it is open already, then fires showHeroRankHandler.
    void UpdateHeroRankInfoList(uint32_t heroID, uint32_t myRank,
                                const std::vector<Protocol::ClientHeroRank>& rankList);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<int32_t, RankLists> m_rankListDict;
};

// The "empty" test of the routing: no ranking, or a first ranking without entries.
bool IsEmptyRanking(const RankProxy::RankLists& list);

}  // namespace Zel::Rank::Model
