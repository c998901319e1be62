#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::CenterCity::Model {
struct CityEnemyInfo;
}

namespace Zel::CenterCity::View {

// The city war's long lists: at most `limit` rows are made under the container, `step` apart, and from five
// entries on a recycling layout refills them while the list scrolls. `fill` gets a row and its entry index.
class CityListFiller {
public:
    using Fill = std::function<void(Engine::SceneObject* row, size_t index)>;
    // With a scroll view it is put back to its rest place once the old rows are gone and again once the new
    // ones are placed.
    static void Refill(Engine::SceneObject* container, Engine::SceneObject* rowTemplate, size_t count,
                       size_t limit, float step, const void* owner, Fill fill,
                       Engine::UIScrollView* scroll = nullptr);

private:
    static void AddRecycling(Engine::SceneObject* container, size_t count, float step, const void* owner,
                             const Fill& fill);
};

// One master change of the log.
class CenterCityBattleInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityBattleInfoTemplate)
public:
    void SetData(size_t index);
    std::string Text() const;
};

// The master-change log "ui/center_city/center_city_battle_info_view", in the order the records arrived.
class CenterCityBattleInfoView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityBattleInfoView)
public:
    static constexpr const char* PrefabPath = "ui/center_city/center_city_battle_info_view";
    static constexpr size_t limitDisplayItemCount = 8;
    void RefreshItemList();
    // Fills a row with the record at |realIndex| when there is such a record and the row is a log row.
    void OnUpdateItem(Engine::SceneObject* item, int wrapIndex, int realIndex);
    size_t RowCount() const;
    // The close animation, then RealClose.
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task ResetScrollNextFrame();
};

// One enemy row: portrait, name with server, level, power, guild and attack count, and, when the enemy holds
// a city, that city's picture and stars with a jump to its page on the open map. Parts "spUserIcon",
// "lbName", "lbLV", "lbFightValue", "lbGuild", "lbTimes", "spCityTex", the stars "gd" (copies of
// "starTemplate") or "bigStar" with "starLV", and the button "GotoObj" with "lbGoto".
class CenterCityEnemyTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityEnemyTemplate)
public:
    void SetData(const Model::CityEnemyInfo& enemy);
    void ClickGotoBtn();
    uint32_t CityID() const { return cityID; }

protected:
    void Awake() override;

private:
    uint32_t cityID = 0;
};

// The players who attacked me "ui/center_city/center_city_enemy_view", most frequent first, with a search.
class CenterCityEnemyListView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityEnemyListView)
public:
    static constexpr const char* PrefabPath = "ui/center_city/center_city_enemy_view";
    static constexpr size_t limitDisplayItemCount = 6;
    // Shared by every enemy list: false while an enemy request of the controller waits for its reply.
    static thread_local bool canSearch;
    void RefreshItemAllList();
    void RefreshItemSearchList();
    // Fill a row of the list with its entry `index` (the recycling layouts' item callbacks too).
    void OnUpdateItemAll(Engine::SceneObject* item, size_t index);
    void OnUpdateItemSearch(Engine::SceneObject* item, size_t index);
    void ClickSearchBtn();
    void ClickClose();
    void RealClose();
    bool IsAll() const { return isAll; }
    int Closes() const { return m_closes; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetScroll(const char* list);
    bool isAll = true;
    std::vector<std::string> m_resets;  // the lists whose scroll goes back to the top next frame
    bool m_closing = false;
    int m_closes = 0;
};

}  // namespace Zel::CenterCity::View
