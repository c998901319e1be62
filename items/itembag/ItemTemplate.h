#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EGameResType.h"
#include "game/GameResData.h"
#include "items/itembag/sReward.h"

namespace Engine {
class TweenScale;
}
namespace Zel::Hero::Model {
class HeroInfo;
class EquipNewData;
}  // namespace Zel::Hero::Model
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Item::Model {
class ItemData;
}
namespace Zel::Tips::View {
class TipsView;
}
namespace Zel::Plant::Model {
class SeedData;
}

namespace Zel::Item::View {

// One cell of the item bag's reward reveal: pops in when its turn comes, then hands the sequence on (or,
// for a hero, opens the bag's hero show first).
class ItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(ItemTemplate)

public:
    Engine::Ref<Engine::SceneObject> iconResRoot;
    int32_t iIndex = 0;
    uint32_t id = 0;
    Engine::Ref<Engine::TweenScale> tweenScale;
    Engine::Ref<UI::GameResBigView> bigView;

    void SetData(Game::EGameResType kind, uint32_t rewardId, uint32_t count, bool bNewHero);
    void MyStart();
    void OnFinished();
    void SetTweenEvent();
    sReward GetReward() const { return _reward; }
    std::shared_ptr<const Model::ItemData> GetItemData() const { return _itemData; }
    std::shared_ptr<Hero::Model::HeroInfo> GetHeroInfo() const { return _heroInfo; }
    std::shared_ptr<const Hero::Model::EquipNewData> GetEquipData() const { return _equipData; }
    // The farm's seed row of the reward, when the seed table has it.
    std::shared_ptr<const Plant::Model::SeedData> GetSeedData() const { return _seedData; }
    bool IsFinish() const { return _bIsFinish; }
    // Sets the tips of the reward by its kind, placed at `anchor`: a new hero, the item (or a hero's soul
    // stone), the equipment or the seed; nothing for other kinds.
    void SetTips(Tips::View::TipsView& tips, Engine::SceneObject* anchor) const;
    // Pops in: the scale tween plays and the result sound with it.
    void PopIn();

    // The farm's seed row of an id, or null (the farm sits above the items).
    ZEL_HOOK static thread_local std::function<std::shared_ptr<const Plant::Model::SeedData>(uint32_t id)>
        seedDataOf;

protected:
    void Awake() override;

private:
    sReward _reward;
    bool _bIsFinish = false;
    bool _hooked = false;
    std::shared_ptr<const Model::ItemData> _itemData;
    std::shared_ptr<Hero::Model::HeroInfo> _heroInfo;
    std::shared_ptr<const Hero::Model::EquipNewData> _equipData;
    std::shared_ptr<const Plant::Model::SeedData> _seedData;
};

}  // namespace Zel::Item::View
