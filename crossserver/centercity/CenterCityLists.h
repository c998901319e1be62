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
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::CenterCity::Model {
struct CityBattleInfo;
struct CityEnemyInfo;
}  // namespace Zel::CenterCity::Model

namespace Zel::CenterCity::View {

// The city war's long lists: at most `limit` rows are made under the container, `step` apart, and from five
// entries on a recycling layout refills them while the list scrolls. `fill` is the view's item callback
// (row, wrap index, real index); the rows made here get their entry index as both. The scroll view is put
// back to its rest place once the old rows are gone and again once the new ones are placed.
class CityListFiller {
public:
    using Fill = std::function<void(Engine::SceneObject* row, int wrapIndex, int realIndex)>;
    static void Refill(Engine::SceneObject* container, Engine::SceneObject* rowTemplate, size_t count,
                       size_t limit, float step, const void* owner, Fill fill, Engine::UIScrollView* scroll);

private:
    static void AddRecycling(Engine::SceneObject* container, size_t count, float step, const void* owner,
                             const Fill& fill);
};

// One master change of the log.
class CenterCityBattleInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityBattleInfoTemplate)
public:
    void SetData(const Model::CityBattleInfo& record);
    std::string Text() const;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> lbTime, lbText, lbTab;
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
    void Bind();
    Engine::Task ResetScrollNextFrame();
    bool m_bound = false;
    // `templateObj` is the layout's "template", the row that is copied.
    Engine::Ref<Engine::SceneObject> core, wrapItems, templateObj;
    Engine::Ref<Engine::UILabel> lbTitle;
    Engine::Ref<Engine::UIScrollView> svItems;
};

// One enemy row: portrait, name with server, level, power, guild and attack count, and, when the enemy holds
// a city, that city's picture and stars (copies of "starTemplate" in "gd", or "bigStar" with "starLV") with a
// jump to its page on the open map.
class CenterCityEnemyTemplate final : public Engine::Component {
    ZEL_COMPONENT(CenterCityEnemyTemplate)
public:
    void SetData(const Model::CityEnemyInfo& enemy);
    void ClickGotoBtn();
    uint32_t CityID() const { return cityID; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UISprite> spUserIcon;
    Engine::Ref<Engine::UILabel> lbName, lbLV, lbFightValue, lbGuild, lbTimes, starLV, lbGoto;
    Engine::Ref<Engine::UITexture> spCityTex;
    Engine::Ref<Engine::SceneObject> bigStar, starTemplate, GotoObj;
    Engine::Ref<Engine::UIGrid> gd;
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
    // The item callbacks of the two lists: a row gets the entry at |realIndex| when there is one and the row
    // is an enemy row.
    void OnUpdateItemAll(Engine::SceneObject* item, int wrapIndex, int realIndex);
    void OnUpdateItemSearch(Engine::SceneObject* item, int wrapIndex, int realIndex);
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
    void Bind();
    void ResetScroll(Engine::UIScrollView* list);
    bool m_bound = false;
    Engine::Ref<Engine::SceneObject> core, templateObj, wrapItemsAll, wrapItemsSearch;
    Engine::Ref<Engine::UILabel> lbTitle, lbSearch;
    // The four column heads of "lbList".
    std::vector<Engine::Ref<Engine::UILabel>> lbList;
    Engine::Ref<Engine::UIInput> inputSearch;
    Engine::Ref<Engine::UIScrollView> svItemsAll, svItemsSearch;
    bool isAll = true;
    std::vector<Engine::Ref<Engine::UIScrollView>> m_resets;  // the lists whose scroll goes back next frame
    bool m_closing = false;
    int m_closes = 0;
};

}  // namespace Zel::CenterCity::View
