#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "hero/equip/EquipNewData.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class HeroEquipNew;
}

namespace Zel::Hero::Model {

class EquipNewInfo;
class HeroInfo;

// The owned equipment and treasure pieces, which hero wears which, and the change delegates the screens
// follow. Every change names a piece by guid; a guid the player does not own is logged and changes nothing.
class EquipNewProxy final : public Engine::Component {
    ZEL_COMPONENT(EquipNewProxy)

public:
    using Piece = std::shared_ptr<EquipNewInfo>;
    using SetEquipFitOut = Engine::Event<uint64_t, Piece>;
    using SetUnEquip = Engine::Event<uint64_t, Piece>;
    using SetEquipStrengLevelHandler = Engine::Event<uint64_t, uint32_t, uint32_t, uint32_t, uint32_t>;
    using SetRefineLevelHandler = Engine::Event<uint64_t, uint32_t, uint32_t, uint32_t>;
    using SetTreasureStrengExpHandler = Engine::Event<uint64_t, uint32_t, uint32_t, uint32_t>;
    using SetEquipEvolvedHandler =
        Engine::Event<uint64_t, std::shared_ptr<const EquipNewData>, std::shared_ptr<const EquipNewData>>;
    using SetEquipStarHandler = Engine::Event<uint64_t, uint32_t, uint32_t>;
    using SetOneKeyChangeEquipNewHandler = Engine::Event<uint32_t, std::vector<uint64_t>>;
    using AddEquipListHandle = Engine::Event<std::vector<Piece>>;
    using RemoveEquipHandler = Engine::Event<uint64_t, Piece>;
    using DeleteEquipUpdateHandler = Engine::Event<>;

    static thread_local EquipNewProxy* instance;

    // --- state
    // The login bundle's pieces replace the whole bag; pieces worn by heroes join when the heroes are read.
    void InitEquipList(const google::protobuf::RepeatedPtrField<Protocol::HeroEquipNew>& bag);
    // Takes the hero's worn pieces into the model (a piece already owned is updated in place and stays the
    // same object), marks them worn by the hero, frees the pieces the hero no longer lists, and points the
    // hero's list at the model's pieces.
    void SyncHeroEquip(HeroInfo& hero);
    // Frees every piece a hero wore (the hero was removed).
    void ReleaseHeroEquip(uint64_t heroGuid);
    void Clear();

    Piece GetEquipInfo(uint64_t guid) const;
    // All owned pieces in CompareEquipInfo order.
    std::vector<Piece> EquipList() const;
    const tsl::ordered_map<uint64_t, std::vector<Piece>>& HeroNewEquipDic() const { return heroNewEquipDic; }
    // The hero's worn list; none when it has none.
    const std::vector<Piece>* GetEquipNewByHeroID(uint64_t heroGuid) const;
    std::vector<Piece> treasureList() const;
    // Unworn pieces of a config id in EquipList order, at most count (worn ones too when includeWorn).
    std::vector<Piece> GetEquipNewInfoListByXmlId(uint32_t configId, uint32_t count,
                                                  bool unwornOnly = true) const;
    uint32_t GetBaseEqiupCountByXMLId(uint32_t configId) const;
    uint32_t GetEquipCountByType(uint32_t configId) const;
    std::vector<uint32_t> EquipsNewIdList() const;
    size_t Count() const { return m_equips.size(); }

    // --- changes (after the server confirmed them)
    void AddEquipList(const std::vector<Piece>& pieces);
    void RemoveEquip(uint64_t guid);
    // Removes each owned piece (raising removeEquipHandler for each), then deleteEquipUpdateHandler once when
    // any was removed.
    void RemoveEquipList(const std::vector<uint64_t>& guids);
    // Puts a piece on a hero; a piece it wore in the same part comes off first. False (logged) for an unknown
    // hero or piece.
    bool AddHeroEquipDic(uint64_t heroGuid, uint64_t guid);
    bool RemoveHeroEquipDic(uint64_t heroGuid, uint64_t guid);
    void SetEquipStrengLevel(uint64_t guid, uint32_t level, uint32_t times, uint32_t crits);
    void SetEquipRefineLevel(uint64_t guid, uint32_t level, uint32_t experience);
    void SetTreasureStrengLevle(uint64_t guid, const std::vector<uint64_t>& materials, uint32_t level,
                                uint32_t experience);
    void SetEvolve(uint64_t guid, uint32_t newConfigId);
    void SetAwake(uint64_t guid, uint32_t starLevel);

    SetEquipFitOut setEquipFitOutHandler;
    SetUnEquip setUnEquipHandler;
    SetEquipStrengLevelHandler setEquipStrengLevelHandler;
    SetRefineLevelHandler setRefineLevelHandler;
    SetTreasureStrengExpHandler setTreasureStrengExpHandler;
    SetEquipEvolvedHandler setEquipEvolvedHandler;
    SetEquipStarHandler setEquipStarHandler;
    SetOneKeyChangeEquipNewHandler setOneKeyChangeEquipNewHandler;
    AddEquipListHandle addEquipListHandle;
    RemoveEquipHandler removeEquipHandler;
    DeleteEquipUpdateHandler deleteEquipUpdateHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Piece Owned(uint64_t guid, const char* what) const;
    bool Remove(uint64_t guid);
    // The wearer's master rows and attributes follow its pieces.
    void RefreshWearer(const EquipNewInfo& piece);
    void RefreshHero(uint64_t heroGuid);
    void Detach(const Piece& piece);

    tsl::ordered_map<uint64_t, Piece> m_equips;
    tsl::ordered_map<uint64_t, std::vector<Piece>> heroNewEquipDic;
};

}  // namespace Zel::Hero::Model
