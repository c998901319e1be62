#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

// One entry of the combine pop-up's path: a small icon with an arrow before it and a mark when selected.
class HintResTemplate final : public Engine::Component {
    ZEL_COMPONENT(HintResTemplate)

public:
    void SetInfo(const Game::GameResData& res, std::function<void(UI::GameResBigView*)> tap);
    void ShowArrow(bool on);
    void ShowSelectIcon(bool on);

    Engine::Ref<Engine::SceneObject> arrow, selectIcon, resRoot;
    Game::GameResData resData;
    Engine::Ref<UI::GameResBigView> resView;

protected:
    void OnDestroy() override;

private:
    void Bind();
    bool m_bound = false;
};

// The combine pop-up ("ui/hero/awake_compound_item_view"): an item's recipe (at most four materials shown)
// with the combining cost, and the path of items opened so far. A material that has a recipe of its own is
// walked into; a path entry walks back to it. The combine asks the server for one of the item shown.
class HeroAwakeCompoundView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeCompoundView)

public:
    static constexpr const char* PrefabPath = "ui/hero/awake_compound_item_view";
    static constexpr size_t MaterialIcons = 4;

    void Init(const Game::GameResData& item);
    void ClickCompundHandler();
    void ClickGetWay();
    void ClickMarkShopItem();
    void ClickNeedRes(UI::GameResBigView* icon);
    // A path entry's tap: back to that item.
    void Refresh(UI::GameResBigView* icon);
    void CloseHandler();
    void RealClose();

    const Game::GameResData& TargetResData() const { return _targetResData; }
    std::vector<uint32_t> PathIds() const;
    const std::vector<Engine::Ref<UI::GameResBigView>>& Materials() const { return compundResBigViewList; }
    const std::vector<Engine::Ref<HintResTemplate>>& PathRows() const { return m_pathRows; }

    Engine::Ref<Engine::SceneObject> core, targetRes, markSprite, resCountLine3, resCountLine4,
        hintResTemplate;
    Engine::Ref<Engine::UILabel> title, getWay, costDesc, btnLabel, itemName, markDesc, costCount,
        itemMarkName;
    Engine::Ref<Engine::UISprite> resCostIcon;
    Engine::Ref<Engine::UIGrid> needResGrid, hintResGrid, lineGrid;
    std::vector<Game::GameResData> compoundResList, cost;
    std::vector<Engine::Ref<UI::GameResBigView>> compundResBigViewList;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawPath();
    // Shows an item and its recipe.
    void Refresh(const Game::GameResData& item);
    void ShowMark();
    void BagChanged() { Refresh(_targetResData); }
    void SetMarkInfo(const std::vector<uint32_t>&) { ShowMark(); }

    Game::GameResData _targetResData;
    std::vector<Engine::Ref<HintResTemplate>> m_pathRows;
    Engine::Event<const std::vector<uint32_t>&>* m_marks = nullptr;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
