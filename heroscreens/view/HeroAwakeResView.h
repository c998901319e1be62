#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "heroscreens/view/HeroViewAwake.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

// The awakening item pop-up ("ui/hero/awake_item_view"): one item with its description and attributes, and by
// its slot's state the actions put in, combine, ways of getting it; a mark for the awakening shop. It closes
// after a put-in.
class HeroAwakeResView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeResView)

public:
    static constexpr const char* PrefabPath = "ui/hero/awake_item_view";
    static constexpr uint32_t WordOwned = 10100815;  // count

    void Init(const Game::GameResData& item, EHeroAwakeSlotType slotType, uint32_t heroId);
    void ClickFitHandler();
    void ClickGetWayHandler();
    void ClickCompoundHandler();
    void ClickMarkShopItem();
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> title, itemName, itemMarkName, itemDesc, ownCount, propertyTitle, property,
        markDesc, getWayBtnLabel, compoundBtnLabel, confimBtnLabel, outFitBtnLabel;
    Engine::Ref<Engine::SceneObject> resRoot, getWayBtn, compoundBtn, confimBtn, outFitBtn, markSprite;
    Engine::Ref<Engine::UIGrid> btnsGrid;
    uint32_t equipHeroID = 0;
    Game::GameResData currResData;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMark();
    void ItemsChanged();
    void AwakeListChanged(uint32_t heroId, std::vector<uint32_t> added);
    void MarksChanged(const std::vector<uint32_t>& marks);

    Engine::Event<const std::vector<uint32_t>&>* m_marks = nullptr;
    bool m_hooked = false;
};

// One row of the marked awakening items: the item's icon, name and owned count, and its delete button.
class HeroAwakeSelectItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeSelectItemTemplate)

public:
    static constexpr uint32_t WordDelete = 10100820;
    static constexpr uint32_t WordOwned = 10100822;  // count
    static constexpr float IconSize = 100;

    void SetInfo(const Game::GameResData& entry);

    Engine::Ref<Engine::SceneObject> resRoot;
    Engine::Ref<Engine::UILabel> itemName, itemCount, deleteLabel;
    Game::GameResData res;
    Engine::Ref<UI::GameResBigView> resView;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The marked awakening items ("ui/hero/awake_select_item_view"): one row per item marked for the awakening
// shop, each with its owned count and a delete button; rebuilt whenever the marks change.
class HeroAwakeSelectItemView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeSelectItemView)

public:
    static constexpr const char* PrefabPath = "ui/hero/awake_select_item_view";

    void Init();
    void DeleteSelectItem(const Game::GameResData& res);
    void CloseHandler();
    void RealClose();
    size_t RowCount() const { return m_rows.size(); }

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> title, countLabel, btnLabel;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> rowTemplate;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void MarksChanged(const std::vector<uint32_t>&) { Init(); }

    std::vector<Engine::Ref<Engine::SceneObject>> m_rows;
    Engine::Event<const std::vector<uint32_t>&>* m_marks = nullptr;
};

// A hero's name and life story, for the hero gallery.
class HeroLifeView final : public Engine::Component {
    ZEL_COMPONENT(HeroLifeView)

public:
    void showLifeByHeroID(uint32_t heroId);

    Engine::Ref<Engine::UILabel> labelTitle, labelDes;

protected:
    void Awake() override;
};

}  // namespace Zel::Hero::View
