#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

class HeroAvatarView;

// The hero bar: a scrolling row of avatars, one a hero of the list it was given, in the hero order. Each
// avatar is a toggle (one group in single-select mode); the bar reports every change of an avatar's toggle as
// (hero, selected). It makes ten avatars at once and the rest a moment later, and follows heroes gained and
// lost. Parts: "scrollView", "scrollView/grid" (the avatars' parent), "avatarModel" (the avatar template,
// whose toggle reports to ClickHeroAvatarHandler).
class HeroBarView final : public Engine::Component {
    ZEL_COMPONENT(HeroBarView)

public:
    using Hero = std::shared_ptr<Model::HeroInfo>;
    using SelectedHeroAvatarHandler = Engine::Event<Hero, bool>;
    static constexpr const char* PrefabPath = "ui/hero/hero_bar";
    static constexpr size_t FirstBatch = 10;
    static constexpr float LaterBatchDelay = 0.6f;

    // A bar made from its layout under the parent; null (logged) when the layout is missing or bad.
    static HeroBarView* Create(Engine::SceneObject* parent);

    void InitHeroes(std::vector<Hero> heroInfoList, bool isMultiSelect, Hero selectHero);
    // Sets the start-on flag of the avatar at the index; only an avatar not started yet takes it.
    void SelectIndex(size_t index);
    const std::vector<Engine::Ref<HeroAvatarView>>& HeroAvatarViewList() const { return _heroAvatarViewList; }
    const std::vector<Hero>& HeroList() const { return _heroInfoList; }
    void ClickHeroAvatarHandler(HeroAvatarView* avatar);
    void SetResize();
    void Refresh(Hero selectHero);
    void InitOtherHerosModels();
    void AddHeroHandler(Hero hero);
    void RemoveHeroHandler(uint64_t guid);
    uint64_t SelectedGuid() const { return _selectedGuid; }
    int32_t ToggleGroupIndex() const { return _toggleGroupIndex; }

    Engine::Ref<Engine::SceneObject> avatarParent, avatarModel;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    SelectedHeroAvatarHandler selectedHeroAvatarHandler;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Sort();
    HeroAvatarView* MakeAvatar(const Hero& hero);

    std::vector<Hero> _heroInfoList;
    std::vector<Engine::Ref<HeroAvatarView>> _heroAvatarViewList;
    int32_t _toggleGroupIndex = 0;
    uint64_t _selectedGuid = 0;
    bool m_initialised = false;
    bool m_hooked = false;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
