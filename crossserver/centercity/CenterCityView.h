#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crossserver/centercity/CenterCityProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class UIBoxCollider;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::CenterCity::View {

class TabChangeView;

// The guild that dominates a page: the first guild (by first city seen) holding more than three of its
// cities.
struct DominatingGuild {
    Model::GuildKey key;
    uint32_t num = 0;
    std::string name;
    std::string icon = "1";
    static DominatingGuild Of(const std::vector<Model::CityPtr>& cities);
};

// A city's stars: up to five copies of the star template in the grid, or from six on the big star with the
// number.
void ShowCityStars(Engine::UIGrid* gd, Engine::SceneObject* starTemplate, Engine::SceneObject* bigStar,
                   Engine::UILabel* starLV, uint32_t stars);

// The picker's five boxes of tab numbers; with fewer than five tabs the boxes start at 1.
struct TabBoxes {
    // Moves the first box (0 before the first fill) so that the boxes hold `index` (clamped into
    // 1..maxTab); returns it.
    static uint32_t SetInfo(uint32_t& curFirstIndex, int64_t index, uint32_t maxTab);
};

// One city slot of a page: the city's picture, stars (copies of "starTemplate" in "gd", or "bigStar" with
// "starLV"), level range and holder, the mark of the dominating guild.
class CenterCityTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityTemplate)

public:
    void SetInfo(Model::CityPtr info, Model::GuildKey guild, uint32_t num);
    void ClickCityBtn();
    const Model::CityPtr& City() const { return curCity; }
    uint32_t AddValue() const { return addValue; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UITexture> spCityTex;
    Engine::Ref<Engine::UILabel> lbNull, lbName, lbServerName, lbFightValue, lbGuild, lbLV, starLV,
        levelLimit;
    Engine::Ref<Engine::SceneObject> masterObj, arrowObj, starTemplate, bigStar;
    Engine::Ref<Engine::UISprite> spUserIcon;
    Engine::Ref<Engine::UIGrid> gd;
    Model::CityPtr curCity;
    uint32_t addValue = 0;
};

// One page of the map: a tab's six positions and the summary of the guild that dominates it. Set up cheaply
// (SetInfo); its slots are filled the first time it is the current page (RefreshInfo).
class CenterCityBGTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityBGTemplate)

public:
    void SetInfo(std::vector<Model::CityPtr> infoList, float w, float h);
    void RefreshInfo();
    void MarkAsShouldRefresh() { _shouldRefreshWhenVisible = true; }
    // A city changed: a page holding it shows the change; other pages stay as they are.
    void RefreshCityInfo(const Model::CityPtr& cityInfo);

    bool ShouldRefreshWhenVisible() const { return _shouldRefreshWhenVisible; }
    Model::GuildKey GuildGuid() const { return _guildGuid; }
    uint32_t GuildNum() const { return _guildNum; }
    const std::string& GuildIcon() const { return _guildIcon; }
    uint32_t TabID() const { return _tabID; }
    CenterCityTemplate* Slot(uint32_t position) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    // Finds the page's dominating guild (the tab is the page's own).
    void CurTabGuildName(uint32_t tabID);
    void SetGuildAdditionInfo();

    bool m_bound = false;
    Engine::Ref<Engine::UITexture> texBg;
    Engine::Ref<Engine::UIBoxCollider> maskCollider;
    Engine::Ref<Engine::SceneObject> effectCloudNode, TipsObj;
    // The slots of positions 1 to 6.
    Engine::Ref<CenterCityTemplate> CityTemplates1, CityTemplates2, CityTemplates3, CityTemplates4,
        CityTemplates5, CityTemplates6;
    Engine::Ref<Engine::UISprite> spGuildIcon;
    Engine::Ref<Engine::UILabel> lbNullGuildAddition;

    uint32_t _tabID = 0;
    std::vector<Model::CityPtr> _cityList;
    bool _shouldRefreshWhenVisible = false;
    // The dominating guild; none: key 0, no cities, no name, icon "1".
    Model::GuildKey _guildGuid{};
    uint32_t _guildNum = 0;
    std::string _guildName;
    std::string _guildIcon = "1";
    // The summary's six labels "TipsObj/label0" to "label5".
    std::vector<Engine::Ref<Engine::UILabel>> guildTipsLabelList;
};

// The city war's map "ui/center_city/center_city_view": a horizontal row of pages, one a tab, of which at
// most six exist (the current one and its neighbours active); the page buttons, my city's remaining hold
// (its end empties my city without a server message), the empty-city search by star level and the feature's
// buttons.
class CenterCityView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityView)

public:
    static constexpr const char* m_strPrefabPath = "ui/center_city/center_city_view";

    void RefreshChapters(uint32_t tabID, bool onInit);
    void SwitchChapter(bool playScrollEffect);
    void ClickPageLeft();
    void ClickPageRight();
    void ClickMyCityBtn();
    void ClickSearchCityBox(uint32_t boxStar);
    void ClickShopBtn();
    void ClickCityInfoBtn();
    void ClickSupportBtn();
    void ClickGuildCityBtn();
    void ClickSearchBtn();
    void HideSearchCityBox();
    void ClcikEnemyBtn();
    // The close animation, then RealClose: the guide checks of the main screen run again.
    void ClickClose();
    void RealClose();
    // The tab of the current page (0 when no page exists).
    uint32_t CurrentTab() const;
    // The tabs of the pages that exist, in order, and the current one's index.
    std::vector<uint32_t> PageTabs() const;
    int32_t CurrentIndex() const { return _currentIndex; }
    const std::string& StateText() const;
    // The slot of a position on the current page.
    CenterCityTemplate* Slot(uint32_t position) const;
    CenterCityBGTemplate* Page(size_t index) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterDelegates();
    void UnregisterDelegates();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetMyCityStateInfo(const Model::CityPtr& city);
    void ShowResources();
    void RefreshSize();
    void DoneRefreshSize();
    void RefreshPageButton();
    static bool PageButtonEnabled(const Engine::Ref<Engine::UISprite>& button);
    CenterCityBGTemplate* AddPage(uint32_t tab, size_t at);
    void OnCenter();
    void Bind();

    bool m_bound = false;
    // `templateObj` is the layout's "template", the page that is copied.
    Engine::Ref<Engine::SceneObject> core, templateObj, searchCityBoxView;
    Engine::Ref<Engine::UIScrollView> sv;
    Engine::Ref<Engine::UIGrid> gd;
    Engine::Ref<Engine::UICenterOnChild> center;
    Engine::Ref<Engine::UISprite> spLeftBtn, spRightBtn;
    Engine::Ref<Engine::UILabel> foodLabel, goldLabel, diamondLabel, lbTitle, lbShop, lbEnemy, lbCityInfo,
        lbSupport, lbGuildCity, lbSearch, lbState;
    Engine::Ref<Engine::UITexture> spState;
    Engine::Ref<TabChangeView> tabChangeView;
    // The decorative city pictures "spCityTexList/tex<i>".
    std::vector<Engine::Ref<Engine::UITexture>> spCityTexList;
    std::vector<Engine::Ref<CenterCityBGTemplate>> templates;
    uint32_t _currentTabID = 1;
    int32_t _currentIndex = 0;
    bool _hasUpdatedSize = false;
    bool m_counting = false;
    std::string m_state;
};

}  // namespace Zel::CenterCity::View
