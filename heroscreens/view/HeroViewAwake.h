#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::EquipNew::View {
class EquipNewRefineEffect;
}

namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Hero::View {

class StarView;

// The state of one awakening-item slot.
enum class EHeroAwakeSlotType : uint32_t {
    Null = 0,
    HaveItem = 1,
    CanCompound = 2,
    CanOutFit = 3,
    NoneItem = 4
};

// One awakening-item slot of the awaken tab: in the hero's slot, owned (can be put in), makeable from owned
// materials, or none of these.
class AwakeResTemplate final : public Engine::Component {
    ZEL_COMPONENT(AwakeResTemplate)

public:
    // The slot's state from the bag: in the hero's slot, owned, makeable, or none of these.
    void SetInfo(const Game::GameResData& res, EHeroAwakeSlotType type);
    // How many of the item the bag could make, down the recipe tree.
    static uint64_t CheckCompoundNum(uint32_t itemId);
    // The row's tap: the tab's ClickItemHandler with the row's resource and state.
    void ClickItemHandler();

    Engine::Ref<Engine::SceneObject> notObject, noneRoot, resRoot;
    Engine::Ref<Engine::UISprite> add;
    Engine::Ref<Engine::UILabel> canCompound, notItem, canOutFit;
    EHeroAwakeSlotType slotType = EHeroAwakeSlotType::NoneItem;
    Game::GameResData resData;
    uint32_t heroId = 0;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

// One fixed cost of the awaken tab (an item consumed by the awakening).
class FixAwakeResTemplate final : public Engine::Component {
    ZEL_COMPONENT(FixAwakeResTemplate)

public:
    void SetInfo(const Game::GameResData& res);
    // Owned at least the needed count; when not, the lack prompt shows.
    bool CheckNeedRes() const;

    Engine::Ref<Engine::SceneObject> resRoot;
    Engine::Ref<Engine::UILabel> itemName, itemCount;
    Game::GameResData res;
    Engine::Ref<UI::GameResBigView> resView;

private:
    void Bind();
    bool m_bound = false;
};

// The awaken tab: the awakening level as stars and steps, the items the hero's slots need for the next
// level, its fixed costs and base cost, and the attributes of the next range of levels. Its button first
// puts every missing item in, then awakens; the server decides both.
class HeroViewAwake final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewAwake)

public:
    static constexpr uint32_t WordStar = 10100802;  // stars, step
    static constexpr uint32_t WordMax = 10100828;
    static constexpr uint32_t WordAwaken = 10100801;
    static constexpr uint32_t WordPutIn = 10100833;
    static constexpr uint32_t WordLackCount = 10410070;
    static constexpr uint32_t WordHeroLevel = 10100832;  // next hero level
    static constexpr const char* ItemViewPath = "ui/hero/awake_item_view";
    static constexpr const char* EFFECT = "wings";
    static constexpr const char* DETAIL_PATH = "ui/hero/hero_detail_view";

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override { _heroInfo = std::move(hero); }

    void SetInfo();
    void SetNeedRes();
    static std::string GetAwakeStarDesc(uint32_t level);
    uint32_t GetAwakeLimitLevel(uint32_t heroLevel, uint32_t& next) const;
    std::string GetAwakeAddPropertyDesc(uint32_t level) const;
    void ClickAwakeHandler();
    void ClickAwakeShopHandler();
    void ClickItemPreviewHandler();
    void ClickItemHandler(const Game::GameResData& res, EHeroAwakeSlotType type);
    void PlayEffect();
    const std::vector<Engine::Ref<AwakeResTemplate>>& Slots() const { return m_slots; }
    const std::vector<Engine::Ref<FixAwakeResTemplate>>& FixedCosts() const {
        return fixAwakeResTemplateList;
    }

    Engine::Ref<Engine::UILabel> starLevel, addPropertyDesc, needResTitle, fixNeedResTitle, previewLabel,
        awakeShopLabel, awakeBtnLable, needResCount;
    Engine::Ref<StarView> starView;
    Engine::Ref<Engine::UISprite> needBaseResIcon;
    Engine::Ref<Engine::UIGrid> resGrid, fixResGrid;
    Engine::Ref<AwakeResTemplate> resTemplate;
    Engine::Ref<FixAwakeResTemplate> fixResTemplate;
    Engine::Ref<Engine::SceneObject> maxObject, fixObject, itemObject, effect;
    // The hero detail screen holding the tab: the burst effect sorts with it.
    Engine::Ref<Engine::SceneObject> rootGo;
    std::vector<Engine::Ref<FixAwakeResTemplate>> fixAwakeResTemplateList;
    // The fly of the slot rows to the awakening's target; its finish calls PlayEffect (bound in the layout).
    Engine::Ref<EquipNew::View::EquipNewRefineEffect> refineEquipEffect;
    // The slot rows of the last draw, in order, as the fly takes them.
    std::vector<Engine::SceneObject*> resTransformList;
    std::vector<const Engine::SceneObject*> resGoList;
    Engine::Color resLabelColor;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    bool HasNext() const;
    void SetAwakeLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t> added);
    void AddItemHandler();
    void RemoveItem();
    void ItemsChanged();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    std::vector<Engine::Ref<AwakeResTemplate>> m_slots;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
