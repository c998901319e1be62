#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "ui/BaseView.h"
#include "ui/util/RechargeEntry.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIGrid;
class UIPanel;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::Hero::Model {
class EquipInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

class AbstractHeroView;

// The hero detail screen: one owned hero with nine gated tabs and the fates-and-combos tab after them,
// arrows through the sortie heroes, the player's four top-bar resources, and a flying text, sound or pop-up
// for every growth step of the shown hero.
class HeroDetailView final : public UI::BaseView {
    ZEL_COMPONENT(HeroDetailView)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_detail_view";
    static constexpr const char* TEXTURE_BG = "texture_herobg";
    static constexpr const char* TEXTURE_DI_ZUO = "texture_dizuo";
    static constexpr const char* TEXTURE_DETAIL_BG = "wujiang_xinxibg";
    // The textures' paths, loaded through the language folders.
    static constexpr const char* TEXTURE_BG_PATH = "texture/texture_herobg";
    static constexpr const char* TEXTURE_DI_ZUO_PATH = "texture/texture_dizuo";
    static constexpr const char* TEXTURE_DETAIL_BG_PATH = "texture/wujiang_xinxibg";
    static constexpr float QualityDelay = 7.5f;
    static constexpr const char* RechargeShopPath = UI::RechargeEntry::RECHARGE_SHOP_VIEW;
    static constexpr const char* CHANGE_TOGGLE = "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE";
    static constexpr int TabCount = 9;
    // A tenth tab after the nine of the table: the fates and combos, shown with the hero function.
    static constexpr int LeagueTab = TabCount;
    static constexpr uint32_t WordLeagueTab = 10100902;
    static constexpr uint32_t WordMainLevel = 10100426;   // level, cap
    static constexpr uint32_t WordOtherLevel = 10100427;  // level, cap, aptitude

    static HeroDetailView* Open();

    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    int32_t CurrentSelectedIndex() const { return _currentSelectedIndex; }

    void SetToggle();
    void CheckRedPoint();
    void CreateModel();
    void ClickToggleHandler(Engine::UIToggle* toggle);
    void OpenContent(int32_t index);
    static int32_t GetTabIndexByFunction(Game::FunctionType type);
    // The hero's config gives awakening at all: its wake items, wake resources and level limits.
    static bool HasAwakening(const Model::HeroInfo* hero);
    // The awaken tab's gate: the function open, the hero with awakening and at the first limit's level.
    static bool AwakenTabShown(const Model::HeroInfo* hero);
    Engine::SceneObject* GetTabObjectByFunction(Game::FunctionType type, int32_t index) const;
    void ClickLeftArrow() { Switch(-1); }
    void ClickRightArrow() { Switch(1); }
    void ClickTiLi();
    void ClickGold();
    void ClickDiamond();
    void ClickJingLi();
    // The close button: the full-screen close animation on the core, then RealClose.
    void CloseHandler();
    void Init() { SetBaseResCount(); }
    void StrengthenHero();
    // The deification's success: redraw, then its pop-up from the old to the new level.
    void HuaShenHero(uint32_t oldLevel, uint32_t newLevel);
    // The layout's quality reveal: the show for the hero shown, then the strengthen result once it has run.
    void QualityEffect();
    void UpgradeStar();
    bool ArrowsShown() const;
    AbstractHeroView* Content(int32_t index) const;
    // The equipment tab's first row, for the equipment guide (null without one).
    Engine::SceneObject* GetFirstUpgradeEnhancementBtn() const;

    Engine::Ref<Engine::SceneObject> modelContainer, closeBtn, rightScene, strengthenEffect, camp, leftArrow,
        rightArrow;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<Engine::UITexture> textureBg, heroDiZuo, textureDetailBg;
    int32_t tempLevel = -1;
    Engine::Ref<Engine::UILabel> tiLiLabel, jingLiLabel, diamondLabel, goldLabel;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;
    Engine::Ref<Engine::UILabel> power, nameLabel, heroAttribute, heroAptitude;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::SceneObject> heroStrengthenRedPoint, heroLevelUpgradeRedPoint,
        heroTalentStrengthenRedPoint, heroHuaShenRedPoint, heroWingRedPoint, heroFashionRedPoint,
        heroAwakeRedPoint;
    std::shared_ptr<const Model::HeroInfo> oldHeroInfo;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Bind();
    void Refresh();
    void SetBaseResCount();
    void Switch(int step);
    Engine::Task SwitchRoutine(int step);
    bool Matches(uint64_t guid) const;

    void SetExpHandler(uint64_t guid, uint32_t, uint32_t);
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Model::HeroInfo> old);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                   std::shared_ptr<const Model::HeroInfo> old);
    void SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo> old);
    void SetHuaShenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                std::shared_ptr<const Model::HeroInfo> old);
    void SetWingsLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                              std::shared_ptr<const Model::HeroInfo> old);
    void SetAwakeLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                              std::shared_ptr<const Model::HeroInfo> old);
    void AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t> items);
    void ActivateHandler(uint32_t heroId, bool isActive);
    void SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                   std::shared_ptr<const Model::EquipInfo> previous);
    void AddItemHandler();
    void RemoveItem();
    void ThingsApplied();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    bool OpenOrCloseUIHandler(Observers::INotification* n);

    std::shared_ptr<Model::HeroInfo> _currentHeroInfo;
    int32_t _defaultSelectedIndex = 0;
    int32_t _currentSelectedIndex = 0;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
