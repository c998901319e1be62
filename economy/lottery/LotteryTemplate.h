#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EGameResType.h"
#include "game/GameResDataForSorting.h"

namespace Engine {
class TweenScale;
}
namespace Zel::Hero::Model {
class EquipData;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::Item::Model {
class ItemData;
}
namespace Zel::Plant::Model {
class SeedData;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Lottery::View {

class LotteryRewardView;

// One card of the draw results: the reward, its rarity glow, and its pop-in that hands over to the next card
// (or to a rare hero's display first).
class LotteryTemplate final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(LotteryTemplate)

public:
    static constexpr uint32_t SoulsForHero = 80;

    Engine::Ref<Engine::SceneObject> iconResRoot, effect;
    Engine::Ref<Engine::TweenScale> tweenScale;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<LotteryRewardView> owner;
    int32_t iIndex = 0;
    uint32_t id = 0;
    // The star qualities that light the glow.
    std::vector<uint8_t> param;

    void SetData(Game::EGameResType eReward, uint32_t rewardId, uint32_t count, bool bNewHero);
    void MyStart();
    void OnFinished();
    void SetTweenEvent();
    void ShowRareItemEffect(uint32_t star);
    const Game::GameResDataForSorting& GetReward() const { return _reward; }
    bool DisplayNewHero() const { return _displayNewHeroEffect; }
    const std::shared_ptr<Hero::Model::HeroInfo>& GetHeroInfo() const { return _heroInfo; }
    // A card keeps no item, seed or equipment row: these give nothing.
    std::shared_ptr<const Item::Model::ItemData> GetItemData() const { return nullptr; }
    std::shared_ptr<const Plant::Model::SeedData> GetSeedData() const { return nullptr; }
    std::shared_ptr<const Hero::Model::EquipData> GetEquipData() const { return nullptr; }
    bool IsFinish() const { return _bIsFinish; }
    // The quality the glow was lit for; 0 when it is off.
    uint32_t GlowQuality() const { return m_glow; }
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;

private:
    void Bind();

    Game::GameResDataForSorting _reward;
    bool _displayNewHeroEffect = false;
    bool _bIsFinish = false;
    bool m_subscribed = false;
    bool m_bound = false;
    uint32_t m_glow = 0;
    std::shared_ptr<Hero::Model::HeroInfo> _heroInfo;
};

}  // namespace Zel::Lottery::View
