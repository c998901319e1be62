#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/RecycleResData.h"
#include "heroscreens/equipview/EEquipSoltType.h"

namespace Zel::Hero::Model {
class EquipNewData;
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::EquipNew::View {
class EquipNewTemplateView;
}

namespace Zel::Hero::View {

// The equipment slots beside a hero: one slot widget per part (the children "slot0", "slot1", ... carrying
// their part in the layout). With an own hero a tap fits, replaces or opens the piece, and the slots follow
// the equipment and hero models; with another player's hero (OtherHeroInfo) they only show its pieces.
class HeroViewNewEquip final : public Engine::Component {
    ZEL_COMPONENT(HeroViewNewEquip)

public:
    using Piece = std::shared_ptr<Model::EquipNewInfo>;
    using Slot = EquipNew::View::EquipNewTemplateView;
    using SlotState = EquipNew::View::EEquipSoltType;

    static constexpr uint32_t WordTreasureLevel = 10100598;  // the treasure function's level
    static constexpr uint32_t WordTreasureExp = 10410077;    // exp
    static constexpr uint32_t WordHeroTooWeak = 26;
    // The treasure parts 5, 6, 11 and 12 as bits of the part number.
    static constexpr uint32_t TreasureParts = 0x1860;

    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    void OtherHeroInfo(const std::shared_ptr<Model::HeroInfo>& hero);
    void ClickEquipSoltHandler(int32_t type, int32_t soltState, Piece info);
    // The selection list's answer: each chosen piece goes on in order; one the hero already wears is skipped.
    void SelectEquip(const std::vector<Game::RecycleResData>& chosen);
    // The tap of slot `index` of heroEquipList (the layout binds each slot's button to it).
    void ClickSlot(int32_t index);

    std::vector<Engine::Ref<Slot>> heroEquipList;
    std::vector<Piece> currEquip;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Redraw();
    bool MatchesOrNone(uint64_t heroGuid) const;
    bool Matches(uint64_t heroGuid) const;
    void FitOutHandler(uint64_t heroGuid, Piece);
    void UnEquipHandler(uint64_t heroGuid, Piece);
    void StrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) { Redraw(); }
    void RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t);
    void EvolvedHandler(uint64_t, std::shared_ptr<const Model::EquipNewData>,
                        std::shared_ptr<const Model::EquipNewData>) {
        Redraw();
    }
    void AddEquipListHandler(std::vector<Piece> pieces);
    void LevelHandler(uint64_t heroGuid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void BaseResHandler(Game::EBaseResType type, uint32_t, uint32_t);
    void TreasureExpHandler(uint64_t, uint32_t, uint32_t, uint32_t exp);
    void OneKeyHandler(uint32_t heroId, std::vector<uint64_t>);
    // The treasure function is not open yet and its row says so; the error shows its level.
    bool TreasureGateHolds(uint32_t part) const;
    void FlyTreasureGate() const;

    std::shared_ptr<Model::HeroInfo> _currentHeroInfo;
    bool m_bound = false;
    bool m_hooked = false;
    // Fed through OtherHeroInfo: display only, deaf to the player's own equipment and hero models.
    bool m_otherHero = false;
};

}  // namespace Zel::Hero::View
