#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/centercity/CenterCityView.h"
#include "engine/Component.h"

namespace Engine {
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::CenterCity::View {

// The tab number a box of the tab picker passes on when tapped.
class BoxIndexUtil final : public Engine::Component {
    ZEL_COMPONENT(BoxIndexUtil)

public:
    uint32_t boxIndex = 0;
};

// The map's tab picker: five boxes of consecutive tab numbers, the first and last tab, arrows that shift the
// boxes by five and a typed tab number. A jump rebuilds the open map on that tab. The boxes are "box0" to
// "box4", each a BoxIndexUtil with a label "label" and a highlight "effect".
class TabChangeView final : public Engine::Component {
    ZEL_COMPONENT(TabChangeView)

public:
    static constexpr uint32_t WordNoSuchTab = 19380033;

    void SetInfo(int32_t index);
    void ShowCurBoxIndex(uint32_t tabID);
    void ClickMinTabBtn();
    void ClickMaxTabBtn();
    void ClickTabIDBoxBtn(uint32_t index);
    void ClickChangTabBtn();
    void LeftBtn() { SetInfo(static_cast<int32_t>(curFirstIndex) - 5); }
    void RightBtn() { SetInfo(static_cast<int32_t>(curFirstIndex) + 5); }

    // The tab the map shows, highlighted when a box holds it.
    uint32_t curTabID = 0;
    // The tab number in the first box; 0 before the first fill.
    uint32_t curFirstIndex = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    bool Jump(int64_t tab);
    Engine::Ref<Engine::UILabel> lbMinTab, lbMaxTab, lbChangeTab;
    Engine::Ref<Engine::UIInput> inputTabID;
    // Box i's label, tab holder and highlight ("box<i>/label", "box<i>", "box<i>/effect"); missing parts stay
    // empty.
    std::vector<Engine::Ref<Engine::UILabel>> tabIndexLbList;
    std::vector<Engine::Ref<BoxIndexUtil>> boxIndexList;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
};

// One row of the guild cities list: a tab where the guild holds cities, the count and a jump to it.
class CenterCityGuildTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityGuildTemplate)

public:
    void SetData(uint32_t tabID, uint32_t num);
    void ClickGotoBtn();
    uint32_t TabID() const { return _tabID; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> lbNum, lbTab, lbGoto;
    uint32_t _tabID = 0;
};

// "ui/center_city/guild_center_city_view": every tab where the player's guild holds cities, with the count.
// It reads the model once, when it starts.
class CenterCityGuildView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityGuildView)

public:
    static constexpr const char* m_strPrefabPath = "ui/center_city/guild_center_city_view";

    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    // `templateObj` is the layout's "template", the row that is copied.
    Engine::Ref<Engine::SceneObject> core, m_Grid, templateObj;
    Engine::Ref<Engine::UIScrollView> m_ScrollView;
    Engine::Ref<Engine::UILabel> lbTitle;
};

}  // namespace Zel::CenterCity::View
