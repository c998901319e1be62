#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "modes/plant/PlantInfo.h"

namespace Zel::Protocol {
class GroundInfo;
class FarmWell;
}  // namespace Zel::Protocol

namespace Zel::Plant::Model {

// The farm's state: the player's own farm and the one being visited side by side, with the switch that says
// which is on show; the seed stock, the notices and the signatures. A singleton of the persistent root; it
// keeps the last known state for the whole run.
class PlantProxy final : public Engine::Component {
    ZEL_COMPONENT(PlantProxy)

public:
    static constexpr uint32_t FirstGround = 1001;
    static constexpr uint32_t LastGround = 1009;

    using Grounds = tsl::ordered_map<uint32_t, std::shared_ptr<FarmInfo>>;
    using SeedPtr = std::shared_ptr<SeedsInfo>;
    using NoticePtr = std::shared_ptr<NoticeInfo>;

    static thread_local PlantProxy* instance;
    static PlantProxy* Instance() { return instance; }

    // The current side's well; a side without one gets a level-1 well full to the global "watermax".
    WellInfo& MyWeelInfo();
    // The current side's grounds; an empty side is filled with the nine default grounds first.
    Grounds& FarmInfos();
    void FarmInfos(Grounds grounds);
    // The ground of that id on show; null when there is none.
    std::shared_ptr<FarmInfo> GetFarmInfo(uint32_t groundId);

    void RefreshPlant(const std::vector<Protocol::GroundInfo>& grounds);
    // Updates one of the player's own grounds (whatever side is shown); unknown ids are ignored.
    void RefreshFarmInfo(const Protocol::GroundInfo& ground);
    void RefreshFarmsInfo(const std::vector<Protocol::GroundInfo>& grounds);
    void RefreshWell(const Protocol::FarmWell& well);

    // Seeds (throw std::runtime_error before the component is created in the scene).
    SeedPtr GetSeedInfo(uint32_t itemCfgId) const;
    void InitAllSeeds(const std::vector<SeedsInfo>& seeds);
    void AddSeed(const std::vector<SeedsInfo>& seeds);
    void RemoveSeed(const std::vector<SeedsInfo>& seeds);
    std::vector<SeedPtr> GetSeedInfoList() const;

    // Notices, keyed by the low 32 bits of their id.
    void InitAllNotices(const std::vector<NoticeInfo>& notices);
    void RefreshNotice(const NoticeInfo& notice);
    void AddNotice(const NoticeInfo& notice);
    std::vector<NoticePtr> GetNoticeInfoList() const;
    NoticePtr GetNoticeInfo(uint64_t noticeID) const;

    std::string myBoardString;
    std::string friendsBoardString;
    std::vector<uint32_t> canAddWaterList;
    bool isAutoPlant = false;
    bool isMyPlant = true;
    bool isPlant = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Grounds Build(const std::vector<Protocol::GroundInfo>& grounds);
    Grounds& Side() { return isMyPlant ? _farmInfos : _friendFarmInfos; }
    std::optional<WellInfo>& WellSide() { return isMyPlant ? _myWeelInfo : _friendWeelInfo; }

    std::optional<WellInfo> _myWeelInfo;
    std::optional<WellInfo> _friendWeelInfo;
    std::optional<tsl::ordered_map<uint32_t, SeedPtr>> m_dictSeedInfo;
    std::optional<tsl::ordered_map<uint32_t, NoticePtr>> m_dictNoticeInfo;
    Grounds _farmInfos;
    Grounds _friendFarmInfos;
};

}  // namespace Zel::Plant::Model
