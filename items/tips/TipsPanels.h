#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class ClientArenaOpponent;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemInfo;
}
namespace Zel::Hero::Model {
class HeroInfo;
class EquipData;
class EquipNewData;
struct SkillInfo;
}  // namespace Zel::Hero::Model

// The panels the tips view clones, one per kind of tip. Each is filled once by its SetTempletValue.
namespace Zel::Plant::Model {
class SeedsInfo;
}

namespace Zel::Tips::View {

// What the icon panels share: the icon under the child "m_spIconRoot", made on the first fill.
class TipsPanelBase : public Engine::Component {
public:
    static constexpr float IconScale = 80;
    Engine::Ref<Engine::SceneObject> m_spIconRoot;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::UILabel> m_lbName, m_lbCount, m_lbPrice, m_lbDescribe, m_lbJoke;

protected:
    void BindCommon(const char* iconRoot = "m_spIconRoot");
    void BindIcon(const Game::GameResData& res);
    bool m_bound = false;
};

class ItemTipsView : public TipsPanelBase {
    ZEL_COMPONENT(ItemTipsView)

public:
    static constexpr uint32_t WordCount = 10180003;  // owned
    std::shared_ptr<Item::Model::ItemInfo> m_ItemInfo;
    void SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item);
};

class SoulTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(SoulTipsView)

public:
    static constexpr uint32_t WordCount = 10180004;  // owned, needed
    static constexpr Engine::Color EnoughColor{44.0f / 255, 45.0f / 255, 46.0f / 255, 1};
    static constexpr Engine::Color ShortColor{180.0f / 255, 11.0f / 255, 35.0f / 255, 1};
    std::shared_ptr<Item::Model::ItemInfo> m_ItemInfo;
    void SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item);
};

class ResTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(ResTipsView)

public:
    std::optional<Game::GameResData> m_ItemInfo;
    void SetTempletValue(const Game::GameResData& res);
};

class HeroTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(HeroTipsView)

public:
    static constexpr uint32_t WordPower = 10100020;
    std::shared_ptr<const Hero::Model::HeroInfo> m_HeroInfo;
    Engine::Ref<Engine::UILabel> m_lvLevel, m_lbPower, m_heroAttribute;
    Engine::Ref<Engine::SceneObject> m_camp;
    Engine::Ref<Engine::UISprite> m_backGround;  // the layout's backdrop, left as it is set
    void SetTempletValue(std::shared_ptr<const Hero::Model::HeroInfo> hero);
};

class SkillTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(SkillTipsView)

public:
    Engine::Ref<Engine::UISprite> m_spBackground;
    std::shared_ptr<const Hero::Model::SkillInfo> m_SkillInfo;
    void SetTempletValue(std::shared_ptr<const Hero::Model::SkillInfo> skill, bool bInHeroInfoUI);
    // base + ratio x level, cut toward zero.
    static uint32_t EffectValue(const Hero::Model::SkillInfo& skill);
};

class EquipNewTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(EquipNewTipsView)

public:
    static constexpr uint32_t WordRefineTitle = 10410017;
    static constexpr uint32_t WordProperty = 10410042;
    static constexpr float HeightNoSuit = 238, HeightSuit = 394;
    std::shared_ptr<const Hero::Model::EquipNewData> m_EquipData;
    Engine::Ref<Engine::UILabel> equipName, equipDesc, refineTitle, strengPropertyTitle, refineProperty_1,
        refineProperty_2, suitName, suitTitle_2, suitTitle_4, suitTitle_6;
    std::vector<Engine::Ref<Engine::UILabel>> refineLabelList;
    Engine::Ref<Engine::SceneObject> base_suit;
    Engine::Ref<Engine::UISprite> spriteBg;
    void SetTempletValue(std::shared_ptr<const Hero::Model::EquipNewData> row);

protected:
    // Binds the labels and empties both refine lines, first to last, into `refineLabelList`.
    void Awake() override;
};

// Old equipment: its picture from the row's own atlas, its name and the hero level it needs, coloured by
// the given hero's level.
class EquipTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(EquipTipsView)

public:
    static constexpr uint32_t WordNeedLevel = 10180001;
    static constexpr Engine::Color ReachedColor{0.7f, 0.8f, 0, 1};
    static constexpr Engine::Color BelowColor{1, 0, 0, 1};
    std::shared_ptr<const Hero::Model::EquipData> m_EquipData;
    std::shared_ptr<const Hero::Model::HeroInfo> m_HeroInfo;
    Engine::Ref<Engine::UISprite> m_spIcon;
    Engine::Ref<Engine::UILabel> m_lbLevel;
    Engine::Ref<Engine::UILabel> m_lbAttribute;  // the layout's text, left as it is set
    void SetTempletValue(std::shared_ptr<const Hero::Model::EquipData> row,
                         std::shared_ptr<const Hero::Model::HeroInfo> hero);
};

// An arena opponent: portrait, VIP mark, level, name, rank, wins, power and one icon per hero.
class ArenaTipsView final : public Engine::Component {
    ZEL_COMPONENT(ArenaTipsView)

public:
    static constexpr uint32_t WordRank = 13370001, WordWins = 13370002, WordPower = 13370003;
    static constexpr float HeroScale = 70;
    Engine::Ref<Engine::UISprite> spriteIcon;
    Engine::Ref<Engine::SceneObject> spriteVip;
    Engine::Ref<Engine::UILabel> labelLV, labelName, labelRank, labelWinSum, labelFight;
    Engine::Ref<Engine::UIGrid> grid;
    std::shared_ptr<const Protocol::ClientArenaOpponent> m_ArenaOpponent;
    void SetTemplateValue(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent);

private:
    bool m_bound = false;
};

// A seed of the farm: its row (name, colour, description) and the count the player holds, both as the farm
// tells the reward helpers.
class SeedTipsView final : public TipsPanelBase {
    ZEL_COMPONENT(SeedTipsView)

public:
    static constexpr uint32_t WordCount = 10180003;  // held
    // What a farm stock holds: its seed id and count (the farm sits above the items).
    struct SeedStock {
        uint32_t seedID = 0;
        uint32_t m_seedCount = 0;
    };
    ZEL_HOOK static thread_local std::function<SeedStock(const Plant::Model::SeedsInfo&)> seedStockOf;

    std::shared_ptr<const Plant::Model::SeedsInfo> m_SeedInfo;
    // A seed without a row leaves the panel as it is.
    void SetTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed);
};

}  // namespace Zel::Tips::View
