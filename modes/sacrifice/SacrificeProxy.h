#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "modes/sacrifice/SacrificeData.h"

namespace Zel::Protocol {
class SacrificeTab;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
template <class T>
class RepeatedField;
}  // namespace google::protobuf

namespace Zel::Sacrifice {

enum class SacrificeBoxType : uint8_t { IsOpen = 1, CanOpen = 2, CannotOpen = 3 };

// Today's sacrifices: each altar's count and next price, the claimed chests and the day's total, and the
// reward multiplier of a running sacrifice activity. A singleton component of the start scene.
class SacrificeProxy final : public Engine::Component {
    ZEL_COMPONENT(SacrificeProxy)

public:
    static thread_local SacrificeProxy* instance;
    static SacrificeProxy* Instance() { return instance; }

    tsl::ordered_map<uint32_t, SacrificeInfo> SacrificeInfoDic;
    std::vector<uint32_t> gotBoxIndexs;
    uint32_t TodaySacrificeTimes = 0;
    int64_t activityTime = 0;
    uint32_t activityMul = 1;
    Engine::Event<> UpdateSacrificeInfoHandler;
    Engine::Event<> UpdateBoxState;

    // The day's state of the notice: the altars it names, then every other altar of the table at 0.
    void SetSacrificeInfo(const google::protobuf::RepeatedPtrField<Protocol::SacrificeTab>& tabs,
                          const google::protobuf::RepeatedField<uint32_t>& gotBoxs);
    // One more sacrifice at each named altar (an altar may be named more than once).
    void UpdateSacrificeInfo(const std::vector<uint32_t>& tabIDs);
    void SetSacrificeBoxList(uint32_t boxIndex);
    // The one-key price, one entry per resource, in the order the altars first name it: the open altars the
    // player's level reaches, discounted to 9/10 when more than one of them costs something. Empty when no
    // altar qualifies.
    std::vector<Game::GameResData> GetAllSacrCosts() const;
    // The first of those (the shown price); none when no altar qualifies.
    std::optional<Game::GameResData> GetAllSacrCost() const;
    bool boxIsOpen(uint32_t boxID) const;
    std::shared_ptr<const SacrificeBoxData> GetNextOpenBox() const;
    SacrificeBoxType GetBoxType(uint32_t boxIndex) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Sacrifice
