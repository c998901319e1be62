#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UITexture;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroData;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::Hero::View {
class HeroViewInfo;
}
namespace Zel::AccessWay::View {
class AccessWayViewInShow;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Lottery::View {

class ChemistryPreviewView;

// The illustrated page of one hero template ("ui/lottery/hero_illustration_view"), owned or not: its figure
// in its victory pose, portrait, name and description, initial stars, and tabs for its information, where its
// soul comes from, its fates, its life story and its ranking.
class HeroIllustrationView final : public Engine::Component {
    ZEL_COMPONENT(HeroIllustrationView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/hero_illustration_view";
    static constexpr const char* TEXTURE_DETAIL_BG = "wujiang_xinxibg";
    static constexpr const char* BACKGROUND_EFFECT = "ui_wujiangbeijing";

    const std::shared_ptr<const Hero::Model::HeroData>& HeroData() const { return _heroData; }
    void HeroData(std::shared_ptr<const Hero::Model::HeroData> row);
    void ShowStars(int32_t n);
    void RefreshPanels();
    void ClickTag(Engine::UIToggle* toggle);
    void ClickClose();
    void RealClose();
    void ClickHeroRank();
    void HideModel();
    const std::shared_ptr<Hero::Model::HeroInfo>& MockHero() const { return m_hero; }
    Battle::Soldier::SoldierInstance* Figure() const { return m_figure; }

    Engine::Ref<Engine::SceneObject> core, heroModelRootTransform, rankBtn, effectNode;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> panelList, goStars;
    Engine::Ref<Engine::UILabel> labelHeroInfo, labelChemistry, labelHeroSoul, labelHeroLife, labelHeroRank,
        labelModelName, labelModelDes;
    Engine::Ref<Engine::UITexture> heroTextureBG, textureDetailBg;
    Engine::Ref<Engine::UIGrid> gdStars;
    Engine::Ref<Hero::View::HeroViewInfo> heroViewInfo;
    Engine::Ref<AccessWay::View::AccessWayViewInShow> accessWayView;
    Engine::Ref<ChemistryPreviewView> chemistryPreviewView;
    // The life-story panel (a HeroLifeView).
    Engine::Ref<Engine::SceneObject> lifeview;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    // The figure's look on the page: sorted above the panel, head name hidden, turnable, detailed.
    void ShowFigure(const Hero::Model::HeroData& row);

    std::shared_ptr<const Hero::Model::HeroData> _heroData;
    std::shared_ptr<Hero::Model::HeroInfo> m_hero;
    Battle::Soldier::SoldierInstance* m_figure = nullptr;
    bool _hasChosenDefaultTab = false;
    bool m_listening = false;
};

}  // namespace Zel::Lottery::View
