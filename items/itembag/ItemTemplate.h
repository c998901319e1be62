#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EGameResType.h"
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
    bool IsFinish() const { return _bIsFinish; }
    // Pops in: the scale tween plays and the result sound with it.
    void PopIn();

protected:
    void Awake() override;

private:
    sReward _reward;
    bool _bIsFinish = false;
    bool _hooked = false;
    std::shared_ptr<const Model::ItemData> _itemData;
    std::shared_ptr<Hero::Model::HeroInfo> _heroInfo;
    std::shared_ptr<const Hero::Model::EquipNewData> _equipData;
};

}  // namespace Zel::Item::View
