/*
 * Builds on RecycleResBase, which supplies the shared slot handling, and overrides the setup,
 * wording and result steps for the kind fixed in the constructor.
 */
#pragma once

#include "items/recycle/RecycleResBase.h"

namespace Engine {
// A forward declaration is enough here, so files that include this header do not pull in the
// label's own header.
class UILabel;
}

namespace Zel::Recycle::View {

// The part that decomposes equipment pieces, five groups at a time.
class RecycleResViewEquipNew final : public RecycleResBase {
    ZEL_COMPONENT(RecycleResViewEquipNew)

public:
    RecycleResViewEquipNew() : RecycleResBase(Game::ERecycleType::EquipNew) {}
    Engine::Ref<Engine::UILabel> resolveLabel, autoAddLabel, helpDesc, equipNewPreview;
    Engine::Ref<Engine::SceneObject> effect2;

    void Init() override;
    void InitUIWords() override;
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) override;
    void ClickEquipNewPreviewHandler();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Recycle::View
