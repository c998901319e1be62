#pragma once

#include "items/recycle/RecycleResBase.h"

namespace Engine {
class UILabel;
}

namespace Zel::Recycle::View {

// The part that decomposes heroes, soul stones and recruit tokens, five at a time.
class RecycleResViewHeroAndRecruitToken final : public RecycleResBase {
    ZEL_COMPONENT(RecycleResViewHeroAndRecruitToken)

public:
    RecycleResViewHeroAndRecruitToken() : RecycleResBase(Game::ERecycleType::HeroAndRecruitToken) {}
    Engine::Ref<Engine::UILabel> resolveLabel, autoAddLabel, helpDesc, heroPreview;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;

    void Init() override;
    void InitUIWords() override;
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) override;
    void ClickHeroPreviewHandler();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Recycle::View
