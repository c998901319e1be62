/*
 * Extends RecycleResBase with a price check ahead of resolving and an info panel for the selected
 * piece.
 */
#pragma once

#include "items/recycle/RecycleResBase.h"

namespace Engine {
class UILabel;
}

namespace Zel::Recycle::View {

// The part that puts one strengthened or refined piece through rebirth, for diamond items.
class RecycleResViewRebirthEquipNew final : public RecycleResBase {
    ZEL_COMPONENT(RecycleResViewRebirthEquipNew)

public:
    RecycleResViewRebirthEquipNew() : RecycleResBase(Game::ERecycleType::EquipNewRebirth) {}
    Engine::Ref<Engine::UILabel> resolveLabel, needResCount, equipNewBaseInfo, helpDesc;
    // effect1 follows the enabled state of the part, effect2 plays when a result arrives, and
    // infoBg is visible only while a record is selected.
    Engine::Ref<Engine::SceneObject> effect1, effect2, infoBg;

    void Init() override;
    void InitUIWords() override;
    void UpdateSelectRes(Game::ERecycleType type, const SlotMap& map) override;
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) override;
    // Calls the base handler only if the price can be paid.
    void ClickResolveHandler() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zel::Recycle::View
