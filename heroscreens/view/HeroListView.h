#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "heroscreens/view/EArrangeHeroType.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// One candidate of the hero list: the hero with its level, type and marks, the fates and the combo it would
// bring to the formation, and the two formations as they would be with it in the place.
class HeroListTemplateView final : public Engine::Component {
    ZEL_COMPONENT(HeroListTemplateView)

public:
    using Hero = std::shared_ptr<Model::HeroInfo>;
    static constexpr size_t SortieSeats = 6, SupportSeats = 12;

    void SetInfo(Hero hero, EArrangeHeroType type, int32_t heroIndex, Hero replaced);
    void RefreshTempArrange();
    int32_t GetFateIncrement();
    Hero GetComboSkillIncrement() const;
    bool InSortie() const;
    bool InSupport() const;

    Hero heroInfo, replaceHeroInfo;
    EArrangeHeroType _arrangeHeroType = EArrangeHeroType::Null;
    // The formations when the row was filled, and as they would be with this hero in the place.
    std::vector<uint32_t> formationHeroIDList, supportHeroIDList;
    std::vector<uint32_t> formationTempHeroIDList, supportTempHeroIDList;
    uint32_t combineCount = 0, fateCount = 0;
    Engine::Ref<Engine::UILabel> arrangeTag, heroName, heroLevel, fightType, fate, combine, btnArrange;
    Engine::Ref<Engine::SceneObject> itemRootNode;
    Engine::Ref<UI::GameResBigView> bigResView;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

// The list of heroes that may fill one formation place ("ui/hero/hero_list_view"); choosing one hands the
// two new formations and the hero to the opener, then closes.
class HeroListView final : public Engine::Component {
    ZEL_COMPONENT(HeroListView)

public:
    using Hero = std::shared_ptr<Model::HeroInfo>;
    using Chosen = std::function<void(const std::vector<uint32_t>& sortie,
                                      const std::vector<uint32_t>& support, Hero hero)>;
    static constexpr const char* PrefabPath = "ui/hero/hero_list_view";
    static constexpr uint32_t WordTitle = 10100418;

    static HeroListView* Open();
    void Init(const std::vector<Hero>& heroes, EArrangeHeroType type, int32_t index, Hero currHi,
              Chosen first, std::function<void()> second);
    void ClickHero(const std::vector<uint32_t>& sortie, const std::vector<uint32_t>& support, Hero hero);
    Engine::SceneObject* GetSpecificPosition(int32_t index) const;
    // The rows in their shown order.
    std::vector<HeroListTemplateView*> ShownRows() const;
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core, rowTemplate;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    std::vector<Engine::Ref<HeroListTemplateView>> templateList;
    Chosen clickActionHandler1;
    std::function<void()> clickActionHandler2;
    Hero currHeroInfo;

protected:
    void Awake() override;

private:
    static int sortHeroes(Engine::SceneObject* a, Engine::SceneObject* b);
};

}  // namespace Zel::Hero::View
