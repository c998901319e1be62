#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// One row of the awakening preview: a level as stars and step, and its items (owned ones in colour); an item
// opens the item pop-up. It redraws on every bag change.
class HeroAwakeResPreviewTemplate final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeResPreviewTemplate)

public:
    void SetInfo(uint32_t star, uint32_t step, const std::vector<Game::GameResData>& items);
    size_t IconCount() const;

    Engine::Ref<Engine::UILabel> awakeStar;
    Engine::Ref<Engine::UIGrid> grid;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Redraw() { SetInfo(_star, _level, _resList); }

    uint32_t _star = 0, _level = 0;
    std::vector<Game::GameResData> _resList;
    bool m_bound = false;
    bool m_hooked = false;
};

// The awakening preview ("ui/hero/awake_res_preview_view"): the items of the hero's next five awakening
// levels.
class HeroAwakeResPreviewView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeResPreviewView)

public:
    static constexpr const char* PrefabPath = "ui/hero/awake_res_preview_view";
    static constexpr uint32_t WordTitle = 10100816;

    void Init(const std::shared_ptr<Model::HeroInfo>& hero);
    void CloseHandler();
    void RealClose();
    const std::vector<Engine::Ref<HeroAwakeResPreviewTemplate>>& Rows() const { return m_rows; }

    Engine::Ref<Engine::SceneObject> core, rowTemplate;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UIGrid> grid;

protected:
    void Awake() override;

private:
    std::shared_ptr<Model::HeroInfo> hero;
    std::vector<Engine::Ref<HeroAwakeResPreviewTemplate>> m_rows;
};

}  // namespace Zel::Hero::View
