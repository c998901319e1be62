#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UISlider;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Map::View {

namespace ArrangeHelper {
class AbstractHeroDragDropOwner;
class HeroDragDropBtnItem;
}  // namespace ArrangeHelper

// A hero button of the formation screen's list: an owned hero (draggable onto a seat) or one not owned yet,
// with its soul-stone progress.
class ArrangeHeroBtnTemplate final : public Engine::Component {
    ZEL_COMPONENT(ArrangeHeroBtnTemplate)

public:
    static constexpr uint32_t WordAptitude = 10100202;
    static constexpr uint32_t WordFateCount = 13380204;
    static constexpr float IconScale = 100;

    // The hero's resource icon with its details under `iconRoot` (made once into `resView`, taking no taps),
    // at `scale`, grey or normal; null without a root.
    static UI::GameResBigView* ShowHeroIcon(Engine::SceneObject* iconRoot,
                                            Engine::Ref<UI::GameResBigView>& resView, uint32_t heroId,
                                            float scale, bool gray);

    void SetData(std::shared_ptr<Hero::Model::HeroInfo> hi, bool isHave);
    void RefreshHeroView();
    void RefreshHerosSoul();
    int32_t GetFateIncrement() const;
    void Refresh();
    // Starts the drag look and returns the panel that will take the drop.
    ArrangeHelper::AbstractHeroDragDropOwner* AddHeroModel();
    void RemoveHeroModel();

    bool IsHave() const { return _isHave; }
    const std::shared_ptr<Hero::Model::HeroInfo>& HeroInfo() const { return m_HeroInfo; }
    int32_t CachedFateIncrement() const { return m_cachedFateIncrement; }

    Engine::Ref<Engine::UILabel> lbTal, lbLevel, lbName, lbFate, lbChip;
    Engine::Ref<Engine::UISlider> chipSlider;
    Engine::Ref<Engine::UISprite> spBG;
    Engine::Ref<Engine::SceneObject> m_modelRoot, iconRoot;
    Engine::Ref<ArrangeHelper::HeroDragDropBtnItem> dragItem;
    // The hero's icon under iconRoot: normal for an owned hero, grey for one not owned and while dragged.
    Engine::Ref<UI::GameResBigView> resView;

protected:
    void Awake() override;

private:
    void Bind();
    void ShowNames();
    void ShowIcon();

    std::shared_ptr<Hero::Model::HeroInfo> m_HeroInfo;
    int32_t m_cachedFateIncrement = 0;
    bool _isHave = false;
    bool m_bound = false;
};

}  // namespace Zel::Map::View
