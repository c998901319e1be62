#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/Hook.h"
#include "items/recycle/RecycleResBase.h"

namespace Engine {
class UILabel;
}

namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Recycle::View {

// The part that decomposes heroes, soul stones and recruit tokens, five at a time.
class RecycleResViewHeroAndRecruitToken final : public RecycleResBase {
    ZEL_COMPONENT(RecycleResViewHeroAndRecruitToken)

public:
    RecycleResViewHeroAndRecruitToken() : RecycleResBase(Game::ERecycleType::HeroAndRecruitToken) {}
    Engine::Ref<Engine::UILabel> resolveLabel, autoAddLabel, helpDesc, heroPreview;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    // Opens the recruit preview on these heroes; the recruitment screens install it.
    ZEL_HOOK static thread_local std::function<void(
        const std::vector<std::shared_ptr<const Hero::Model::HeroData>>&)>
        openRecruitPreview;

    void Init() override;
    void InitUIWords() override;
    void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) override;
    void ClickHeroPreviewHandler();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Zel::Recycle::View
