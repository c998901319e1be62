#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crossserver/centercity/CenterCityProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Zel::CenterCity::View {

// The guild that dominates a page: the first guild (by first city seen) holding more than three of its
// cities.
struct DominatingGuild {
    Model::GuildKey key;
    uint32_t num = 0;
    std::string name;
    std::string icon = "1";
    static DominatingGuild Of(const std::vector<Model::CityPtr>& cities);
};

// The picker's five boxes of tab numbers; with fewer than five tabs the boxes start at 1.
struct TabBoxes {
    uint32_t curFirstIndex = 0;
    // Shows the boxes holding `index` (clamped into 1..maxTab); returns the first box.
    uint32_t SetInfo(int64_t index, uint32_t maxTab);
};

// One city slot of a page: the city's picture, stars, level range and holder, the mark of the dominating
// guild.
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
    Model::CityPtr curCity;
    uint32_t addValue = 0;
};

// The city war's map "ui/center_city/center_city_view": one page of six cities at a time, the page buttons,
// my city's remaining hold (its end empties my city without a server message) and the feature's buttons.
class CenterCityView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityView)

public:
    static constexpr const char* m_strPrefabPath = "ui/center_city/center_city_view";

    void RefreshChapters(uint32_t tabID, bool onInit);
    void ClickPageLeft();
    void ClickPageRight();
    void ClickMyCityBtn();
    uint32_t CurrentTab() const { return _currentTabID; }
    const std::string& StateText() const;
    CenterCityTemplate* Slot(uint32_t position) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMyCityStateInfo();
    void FillPage();
    uint32_t _currentTabID = 1;
    bool m_counting = false;
    std::string m_state;
};

}  // namespace Zel::CenterCity::View
