/*
 * Declares the unlock screen, which ties a list of rows to one detail area. Selecting a row sets
 * the record in had and, if its restrictions pass, the hero in _heroData; the two can therefore
 * name different heroes. The read-only accessors expose that state, while model events reach the
 * private refresh methods through handlers added in Awake.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "heroscreens/heroawake/HeroAwakeNeedResView.h"
#include "heroscreens/heroawake/HeroAwakeTemplate.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroData;
}
namespace Zel::HeroAwake::Model {
class HeroAwakeData;
}

namespace Zel::HeroAwake::View {

// The hero unlock screen: every unlocking row, locked first; the selected row's hero with its skills and
// strengthen requirements; the unlock button.
class HeroAwakeView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeView)

public:
    static constexpr const char* PrefabPath = "ui/heroawake/hero_awake_view";
    static constexpr uint32_t WordTitleTop = 17850001;
    static constexpr uint32_t WordLimitTitle = 17850003;
    static constexpr uint32_t WordUnlock = 17850004;
    static constexpr uint32_t WordUnlocked = 17850006;
    static constexpr uint32_t WordTitle = 17850008;
    static constexpr uint32_t WordSkillLine = 10100545;

    // Shows this hero in the details. Set had first, because the requirement cells and the button
    // label are taken from it.
    void HeroData(std::shared_ptr<const Hero::Model::HeroData> data);
    void ClickHeroHandler(uint32_t id);
    void ClickAwake();
    void CloseHandler();
    void RealClose();

    // The record the unlock button acts on; null when nothing is selected or the id has no record.
    const std::shared_ptr<const Model::HeroAwakeData>& Selected() const { return had; }
    const std::shared_ptr<const Hero::Model::HeroData>& ShownHero() const { return _heroData; }
    HeroAwakeTemplate* Entry(uint32_t id) const;
    const std::vector<Engine::Ref<HeroAwakeNeedResView>>& NeedCells() const { return needLimitResList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetInfo();
    void OnAwakeHero(uint32_t id);
    void OnStrengthen();
    void WriteTitle();
    void WriteAwakeLabel();

    // Rows by id, in creation order; a plain hash map would lose that order.
    tsl::ordered_map<uint32_t, Engine::Ref<HeroAwakeTemplate>> templateDic;
    // The row currently marked as selected, kept so that the next click can unmark it.
    Engine::Ref<HeroAwakeTemplate> defaultTemplate;
    std::shared_ptr<const Model::HeroAwakeData> had;
    std::shared_ptr<const Hero::Model::HeroData> _heroData;
    Engine::Ref<Engine::SceneObject> core, grid, templateObject, table;
    Engine::Ref<Engine::UILabel> titleTop, title, heroDesc, awake, awakeLimitTitle, camp;
    Engine::Ref<Engine::UITexture> heroTexture;
    Engine::Ref<Engine::UIScrollView> scrollView;
    // A fixed set of cells found in the layout; SetInfo shows as many as there are requirements
    // and hides the rest.
    std::vector<Engine::Ref<HeroAwakeNeedResView>> needLimitResList;
    // Each flag is set only when its handler was added, and OnDestroy checks it before removing.
    bool m_awakeHooked = false;
    bool m_heroesHooked = false;
};

}  // namespace Zel::HeroAwake::View
