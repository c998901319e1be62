/*
 * Declares the screen that shows one owned hero and follows changes to it. The selected hero is
 * held as a shared pointer and the selected tab as an index; a default hero and a default tab can
 * be stored beforehand without touching the current ones. Clicks enter through the public methods,
 * while data events enter through the private handlers, which carry a guid or an id to tell which
 * hero they concern. RegisterDelegates and UnregisterDelegates form a pair and must cover the same
 * handlers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "ui/BaseView.h"

namespace Engine {
// Forward declarations are enough here because these types are named only through pointers and
// references held in templates. A source file that calls into one of them has to include its full
// header.
class SceneObject;
class UILabel;
class UIPanel;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::Hero::Model {
class EquipInfo;
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

class AbstractHeroView;
class HeroBarView;
class HeroViewFashion;
class HeroViewNewEquip;

// The classic hero screen: the hero bar to pick an owned hero, its turning figure, name, type, camp, talent
// and power (counting to each new value), up to as many fate names as the layout has labels, five red dots,
// gated tabs whose panels get the hero, and the flying texts and pop-ups of every growth step of the hero.
class HeroView final : public UI::BaseView {
    ZEL_COMPONENT(HeroView)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_view";
    // Each of these three names is the last part of its path below: "texture_herobg" goes with
    // "texture/texture_herobg". Change a name and its path together.
    static constexpr const char* TEXTURE_BG = "texture_herobg";
    static constexpr const char* TEXTURE_DETAIL_BG = "wujiang_xinxibg";
    static constexpr const char* TEXTURE_DI_ZUO = "texture_dizuo";
    // The textures' paths, loaded through the language folders.
    static constexpr const char* TEXTURE_BG_PATH = "texture/texture_herobg";
    static constexpr const char* TEXTURE_DETAIL_BG_PATH = "texture/wujiang_xinxibg";
    static constexpr const char* TEXTURE_DI_ZUO_PATH = "texture/texture_dizuo";
    static constexpr const char* CHANGE_TOGGLE = "NEW_HAND_HERO_VIEW_CHANGE_TOGGLE";
    static constexpr int TabCount = 5;
    static constexpr size_t MaxActiveFates = 7;
    static constexpr size_t ViewedBeforeRelease = 15;
    static constexpr float PowerWait = 0.3f;
    static constexpr float PowerSeconds = 1.0f;
    static constexpr float FirstModelDelay = 0.4f;
    static constexpr float StrengthenDelay = 1.8f;
    static constexpr float QualityDelay = 7.5f;
    static constexpr uint32_t WordTalent = 10100202;
    static constexpr uint32_t WordActiveFate = 10100563;

    // The bar made from its own layout; null when the layout is missing.
    static HeroBarView* GetHeroBarView(Engine::SceneObject* parent);

    // Returns a copy of the shared pointer, so the hero stays alive for the caller even after
    // another one is selected. It is still the same object the screen holds, so edits made through
    // it are seen here too.
    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    // Stores the index and nothing more: _currentSelectedIndex and the open tab do not move with
    // this call.
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    // Stores the hero without making it the current one. The parameter is taken by value and moved
    // in, so a caller that passes its own pointer keeps it.
    void DefaulteSelectHero(std::shared_ptr<Model::HeroInfo> hero) { _defaulteSelectHero = std::move(hero); }
    int32_t CurrentSelectedIndex() const { return _currentSelectedIndex; }
    AbstractHeroView* Content(int32_t index) const;
    HeroBarView* Bar() const;
    uint32_t CurrentUIPower() const { return m_currentUIPower; }
    // Counts distinct heroes, since the guids sit in a set: viewing guids 5, 9 and 5 again gives
    // 2.
    size_t ViewedHeroCount() const { return _viewedHeroGuid.size(); }

    void ClickToggleHandler(Engine::UIToggle* toggle);
    void SelectedHeroAvatarHandler(std::shared_ptr<Model::HeroInfo> hero, bool selected);
    void OnPowerUpdate(float value);
    void CreateModel();
    void StrengthenHero();
    // The deification's success: redraw, then its pop-up from the old to the new level.
    void HuaShenHero(uint32_t oldLevel, uint32_t newLevel);
    void QualityEffect();
    void UpgradeStar();
    void ClickFateDetail();
    void OpenFashion();
    // The wings: the activation pop-up for a hero without wings once the function is open.
    void ClickWings();
    void ClickRecycleHeroRebirth();
    // Adds nothing of its own; ClickClose is inherited, so both names take the same way out.
    void CloseHandler() { ClickClose(); }

    Engine::Ref<Engine::SceneObject> closeBtn, modelContainer, camp, masking, strengthenEffect, fashion, main,
        btnArrange;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<Engine::UITexture> textureBg, textureDetailBg, heroDiZuo;
    Engine::Ref<Engine::UILabel> fightForceLabel, nameLabel, heroAttribute, talentShowLable, strengthenLabel,
        fashionLabel, wingsLabel, fashionBtnLabel;
    Engine::Ref<Engine::SceneObject> heroStrengthenRedPoint, heroLevelUpgradeRedPoint,
        heroTalentStrengthenRedPoint, heroHuaShenRedPoint, heroWingRedPoint;
    Engine::Ref<HeroBarView> heroBarView;
    Engine::Ref<HeroViewNewEquip> equip;
    Engine::Ref<HeroViewFashion> fashionView;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentList;
    std::vector<Engine::Ref<Engine::UILabel>> fateNameList;
    // Points to a const hero: code can compare against it but cannot change it through this
    // pointer, and the shared ownership keeps it alive meanwhile.
    std::shared_ptr<const Model::HeroInfo> oldHeroInfo;
    Engine::Color tempColor{1, 1, 1, 1};

protected:
    // A handler bound to this view and not removed again would be called on a destroyed object, so
    // a delegate added in one override needs its removal in the other.
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Bind();
    bool Matches(uint64_t guid) const;
    void Refresh();
    void AddItemHandler();
    void RemoveItem();
    void SetFateLabelList();
    void ShowTalent();
    void CheckRedPoint();
    // Takes the old power by value, so the task keeps its own copy when it continues after the
    // caller has moved on.
    Engine::Task ResetPower(uint32_t oldPower);
    // The growth handlers for level, strengthening, stars, deification and wings share one shape:
    // guid, two numbers, then a const hero. Both numbers are uint32_t, so swapping them compiles
    // without a warning.
    void SetLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                         std::shared_ptr<const Model::HeroInfo> old);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                   std::shared_ptr<const Model::HeroInfo> old);
    void SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t);
    void SetExpHandler(uint64_t guid, uint32_t, uint32_t);
    void SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo> old);
    void SetHuaShenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                std::shared_ptr<const Model::HeroInfo> old);
    void SetWingsLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    // Identified by a 32-bit hero id, while the growth handlers get a 64-bit guid. The two compare
    // without a compile error, so take care which one a handler receives.
    void ActivateHandler(uint32_t heroId, bool active);
    void FitOutEquipHandler(uint64_t guid, std::shared_ptr<Model::EquipNewInfo>);
    void UnEquipHandler(uint64_t guid, std::shared_ptr<Model::EquipNewInfo>);
    void EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t);
    void RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t);
    void SetEquipStarHandler(uint64_t, uint32_t, uint32_t);
    void SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                   std::shared_ptr<const Model::EquipInfo> previous);

    std::shared_ptr<Model::HeroInfo> _currentHeroInfo, _defaulteSelectHero;
    int32_t _defaultSelectedIndex = 0;
    int32_t _currentSelectedIndex = 0;
    bool _isFirstLoadModel = true;
    uint32_t m_currentUIPower = 0;
    std::set<uint64_t> _viewedHeroGuid;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
