/*
 * Binds widget handles, the selected hero and a set of model callbacks into one screen component.
 * Input arrives through the public click and select methods, while changes in the models arrive
 * through private handlers that carry a hero guid or a 32-bit hero id. The hero on show is held in
 * _currentHeroInfo, a shared pointer that starts null. The list index and last icon are static, so
 * they outlive a single screen, whereas the other mutable state starts afresh with each instance.
 * Widgets are held through engine handles and model objects through shared pointers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "game/PropertyData.h"
#include "heroscreens/view/EArrangeHeroType.h"
#include "ui/BaseView.h"

namespace Engine {
// The widgets are used here only behind pointers and Ref handles, so a declaration is enough.
// Source that calls their members needs the full headers.
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::Hero::Model {
// A shared_ptr may be held and copied while its type is incomplete, which is why these model
// headers are not pulled in. Reading a member through one does need the full type.
class EquipInfo;
class EquipNewInfo;
class FateData;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

class AbstractHeroView;
class HeroArrangeAvatarView;
class HeroPlayAniAndRotate;
class HeroSoulTipView;
class HeroViewNewEquip;

// The hero screen: the list of the player's heroes by formation group on the left; the selected hero's
// figure, name, power, attributes, fates and worn equipment; five gated tabs whose panels get the hero. It
// sends only the formation change and the one-key equip; the tabs send the rest and the screen redraws from
// the models.
class HeroArrangeView final : public UI::BaseView {
    ZEL_COMPONENT(HeroArrangeView)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_arrange_view";
    static constexpr const char* TEXTURE_BG = "hero_bg";
    static constexpr const char* TEXTURE_DI_ZUO = "texture_dizuo";
    static constexpr const char* TEXTURE_BG_2 = "xunlongmap_5";
    static constexpr const char* TEXTURE_DETAIL_BG = "wujiang_xinxibg";
    // The textures' paths, loaded through the language folders.
    static constexpr const char* TEXTURE_BG_PATH = "texture/hero_bg";
    // The path repeats the texture's name behind "texture/", as in "texture_dizuo" and
    // "texture/texture_dizuo". Neither constant is derived from the other, so renaming a texture
    // means editing both.
    static constexpr const char* TEXTURE_DI_ZUO_PATH = "texture/texture_dizuo";
    static constexpr const char* TEXTURE_DETAIL_BG_PATH = "texture/wujiang_xinxibg";
    static constexpr const char* CHANGE_HERO = "NEW_HAND_HERO_ARRANGE_VIEW_CHANGE_HERO";
    static constexpr const char* CHANGE_TOGGLE = "NEW_HAND_HERO_DETAIL_VIEW_CHANGE_TOGGLE";
    static constexpr const char* REFRESHED_LIST = "NEW_HAND_REFRESHED_HERO_ARRANGE_LIST";
    static constexpr const char* TODAY_KEY = "huanjiangTips";
    // Tab indices counted from zero run from 0 to 4.
    static constexpr int TabCount = 5;
    static constexpr int MaxActiveFates = 7;

    static constexpr uint32_t WordSwitchNormal = 10410110;
    static constexpr uint32_t WordSwitchStar = 10410111;
    static constexpr uint32_t WordAptitude = 10100202;
    static constexpr uint32_t WordPower = 10100407;
    static constexpr uint32_t WordLevel = 10100408;
    static constexpr uint32_t WordProperty = 10100522;
    static constexpr uint32_t WordPercent = 10100590;
    static constexpr uint32_t WordActiveFate = 10100563;
    static constexpr uint32_t WordNoCandidate = 10100421;
    static constexpr uint32_t WordChangeTips = 10100441;
    static constexpr uint32_t WordAccessTitle = 136000001;
    static constexpr uint32_t WordStory = 10100901;
    // Captions of the layout's awaken, formation-fates and formation buttons.
    static constexpr uint32_t WordWaken = 10100801;
    static constexpr uint32_t WordAwakenLevel = 136000018;  // {0} the hero level awakening starts at
    static constexpr uint32_t WordAllFate = 10100406;
    static constexpr uint32_t WordArrange = 10170011;

    // Opens the screen on a tab with a hero selected (0: the main hero).
    static HeroArrangeView* Open(int32_t tab, uint64_t heroGuid);

    // Returned by value, so the caller shares ownership and its hero stays alive even if the
    // screen moves to another one. Null as long as no hero has been set.
    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return _currentHeroInfo; }
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    // Stores the index as given, with no range check: -1 or an index past the end of the list is
    // kept until something reads it.
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }
    int32_t CurrentSelectedIndex() const { return _currentSelectedIndex; }

    void ClickToggleHandler(Engine::UIToggle* toggle);
    void OpenContent(int32_t index);
    void SetFormation(bool relocateFirst);
    void SelectSlot(HeroArrangeAvatarView* icon, bool byTap);
    void ClickAddSlot(HeroArrangeAvatarView* icon);
    void ClickChangeHero();
    void OpenHeroListView(HeroArrangeAvatarView* icon);
    void ClickHeroCallBack(const std::vector<uint32_t>& sortie, const std::vector<uint32_t>& support,
                           std::shared_ptr<Model::HeroInfo> putIn);
    HeroArrangeAvatarView* GetHeroViewAtIndex(int32_t index) const;
    void ScrollToPos();

    void ClickHeroDetail();
    void ClickHeroWaken();
    void ClickAllFateDetail();
    void ClickFateDetail();
    void ClickStory();
    void ClickJobView();
    void ClickArrangeView();
    void ClickEquipStrengSystemHandler();
    void ClickSwitchEquipHandler(Engine::SceneObject* clicked);
    void ClickOneKeyFitOut();
    void ClosePropertyObj();
    // The close button: the full-screen close animation on the core, then RealClose.
    void CloseHandler();

    // Guide queries.
    Engine::SceneObject* GetSpecificPosition(int32_t index) const;
    // Slot 0 is the main hero's place, so the order of the list matters here: putting another icon
    // first would make this query return the wrong object.
    Engine::SceneObject* GetMainHeroPosition() const { return GetSpecificPosition(0); }
    Engine::SceneObject* GetFirstAvailablePosition() const;
    Engine::SceneObject* GetEquipSlotAt(int32_t index) const;

    // The icons of the list in order.
    std::vector<HeroArrangeAvatarView*> Icons() const;
    AbstractHeroView* Content(int32_t index) const;

    // The list index of the selected icon and the icon selected last, kept from one opening of the screen
    // to the next; the icon is a weak handle, null once its screen is gone.
    static thread_local int32_t selectIndex;
    // Being thread_local, the index and the handle exist once per thread: a value set on one
    // thread is not seen on another. The index can outlast the icon, so test the handle for null
    // before using it even when the index looks valid.
    static thread_local Engine::Ref<HeroArrangeAvatarView> mPrevSelectedSlot;

    Engine::Color tempColor{1, 1, 1, 1};
    std::vector<Engine::Ref<Engine::UILabel>> fateNameList;
    Engine::Ref<HeroViewNewEquip> equip;
    Engine::Ref<HeroSoulTipView> soulTip;  // the current hero's soul item
    Engine::Ref<Engine::SceneObject> normalEquip, starEquip, modelGameobject, otherGameobject;
    // Belongs to the instance, so it is true again on each new screen, unlike the static
    // selection.
    bool _isFirstLoadModel = true;
    Engine::Ref<Engine::UILabel> job, heroDevelop, oneKeyEquip, lbFateDetail, equipNewStreng, change,
        lbPropertyTitle, switchLab, lbStory, lbWaken, lbAllFate, lbArrange;
    Engine::Ref<Engine::SceneObject> strengthenEffect;
    Engine::Ref<Engine::UITexture> textureBg, heroDiZuo, textureDetailBg;
    Engine::Ref<Engine::UIGrid> gridBtn;
    Engine::Ref<Engine::UIButton> jobBtn, trainBtn, changeBtn, fateDetailBtn, wakenBtn;
    Engine::Ref<Engine::SceneObject> closeBtn, objProperty;
    Engine::Ref<Engine::UILabel> nameLabel, heroPower, heroAptitude, heroAttribute;
    Engine::Ref<Engine::SceneObject> camp;
    // Separate from the private _defaultSelectedIndex behind the accessors, despite the
    // near-identical name. Writing one leaves the other unchanged.
    int32_t _defaultSelectIndex = 0;
    std::shared_ptr<Model::HeroInfo> newChangeHero;
    // A PropertyData object of the screen's own, while newChangeHero shares its hero with other
    // holders and shows whatever they change in it.
    Game::PropertyData oldChangeHeroPD;
    bool showTips = false;
    // 64 bits wide like the guids, not 32 like mainHeroID.
    uint64_t changeToHeroID = 0;
    Engine::Ref<Engine::SceneObject> effectNode;
    Engine::Ref<Engine::UIGrid> grid;
    // Nothing in the types keeps the toggle, content and label vectors equally long. An index
    // valid in one is valid in another only if both were filled to the same size.
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;
    Engine::Ref<Engine::SceneObject> heroStrengthenRedPoint, heroLevelUpgradeRedPoint, heroWingRedPoint,
        heroFashionRedPoint;
    Engine::Ref<Engine::SceneObject> modelContainer;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<HeroPlayAniAndRotate> hpaar;
    // Reading a missing key with operator[] inserts a default entry, so use find when only looking
    // something up. The same holds for mHeroFateListDic.
    std::map<uint32_t, Game::PropertyData> mHeroFateAddPropertyDic;
    std::map<uint32_t, std::vector<std::shared_ptr<const Model::FateData>>> mHeroFateListDic;
    int32_t mActivatedFateCount = 0;
    uint64_t mSupportPower = 0;
    // The const stops changes through this pointer only; a holder of a non-const pointer to the
    // same hero can still alter what is seen here.
    std::shared_ptr<const Model::HeroInfo> oldHeroInfo;
    std::vector<Engine::Ref<Engine::UILabel>> heroPropertyList;
    Engine::Ref<Engine::UILabel> baseInfoTitle, power, level, heroProperty;
    Engine::Ref<Engine::SceneObject> goHeroTopBar;
    Engine::Ref<Engine::UILabel> lbNoHeroDetailHint, lbNoFateDetailHint;
    Engine::Ref<Engine::SceneObject> goHeroModelNode, goHeroPropsNode, goHeroFatesNode;
    Engine::Ref<Engine::UIScrollView> svHeroes;
    Engine::Ref<Engine::UIGrid> gdHeroes;
    Engine::Ref<Engine::SceneObject> heroTemplate;
    Engine::Ref<HeroArrangeAvatarView> changeToHeroView;
    int32_t _index = 0;
    // Too narrow for a guid: assigning one keeps just the low 32 bits, so 4294967297 would become
    // 1.
    uint32_t mainHeroID = 0;
    float _pos = 0;

protected:
    // Keep this and UnregisterDelegates in step: a handler added here but not removed there could
    // still be called after the screen is gone.
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Bind();
    void Init();
    void SetToggle();
    bool TrainTabShown() const;
    void FollowTrainGate();
    void RefreshFormationInfos();
    void Refresh();
    void CheckRedPoint();
    void CreateModel();
    void SetFateLabelList();
    void SetHeroProperty();
    void StartIdleTimer();
    void StopIdleTimer();
    // The index is unsigned here but signed in GetHeroViewAtIndex, so a "none" value of -1 passed
    // in would arrive as 4294967295.
    HeroArrangeAvatarView* AddIcon(uint32_t index, EArrangeHeroType type);
    bool Matches(uint64_t guid) const;

    // Both levels are uint32_t, so swapped arguments still compile. Their difference is unsigned
    // too: going from level 5 to 3, newLevel - oldLevel gives 4294967294, so compare before
    // subtracting.
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Model::HeroInfo> old);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                   std::shared_ptr<const Model::HeroInfo> old);
    void RefreshFor(uint64_t guid);
    // The unnamed parameters keep the same four-argument shape as SetLevelHandler, which the other
    // hero level handlers also share.
    void SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void SetHuaShenLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void SetAwakeLevelHandler(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Model::HeroInfo>);
    void SetWingsLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                              std::shared_ptr<const Model::HeroInfo> old);
    // Takes a 32-bit hero id, not a guid. Passing it to Matches would compile, since it widens
    // silently, but would hand over the wrong kind of key.
    void ActivateHandler(uint32_t heroId, bool isActive);
    void AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t> items);
    // A 64-bit key in spite of the name heroId, unlike the 32-bit one in ActivateHandler. Both
    // pieces are const, so the handler can only read them.
    void SetEquipStrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo> item,
                                   std::shared_ptr<const Model::EquipInfo> previous);
    // The piece is not const here, so a change made through it reaches every other holder of the
    // same object.
    void UnEquipHandler(uint64_t heroGuid, std::shared_ptr<Model::EquipNewInfo> piece);
    void FitOutEquipHandler(uint64_t heroGuid, std::shared_ptr<Model::EquipNewInfo> piece);
    void EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t);
    void RefineLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel, uint32_t);
    void SetEquipStarHandler(uint64_t, uint32_t, uint32_t);
    void SetOneKeyChangeEquipNewHandler(uint32_t heroId, std::vector<uint64_t> guids);
    bool OpenOrCloseUIHandler(Observers::INotification* n);
    void StrengthenHero();

    // Stays null until a hero is first set; code that may run earlier has to test it before use.
    std::shared_ptr<Model::HeroInfo> _currentHeroInfo;
    int32_t _defaultSelectedIndex = 0;
    int32_t _currentSelectedIndex = 0;
    bool m_hooked = false;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
