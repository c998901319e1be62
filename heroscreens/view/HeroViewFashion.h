#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class FashionData;
}

namespace Zel::Hero::View {

// The state of a hero's costume.
enum class EHeroFashionType : uint32_t { Null = 0, Get = 1, Activate = 2, Unactivated = 3, Max = 4 };

// The costume tab: the costume item, its content and collection bonuses now and at the next level, and one
// button whose meaning follows the costume's state: where to get it, activate it, or level it up.
class HeroViewFashion final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewFashion)

public:
    static constexpr uint32_t WordLevelUp = 10250012;
    static constexpr uint32_t WordActivate = 10810006;
    static constexpr uint32_t WordGet = 10810005;
    static constexpr uint32_t WordLine = 10410035;  // name, value
    static constexpr uint32_t WordLevelShort = 10100501;
    static constexpr uint32_t WordConfirm = 10810010;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void ActivateFashionHandler();
    EHeroFashionType FashionType() const { return fashionType; }

    Engine::Ref<Engine::SceneObject> iconRoot, arrow, ActivateBtn;
    Engine::Ref<Engine::UILabel> tagName, iconName, desc, effectTitle, effectDesc, collectTitle, collectDesc,
        activateBtnLabel;
    std::vector<Engine::Ref<Engine::UILabel>> contentList, collectList, nextContentList, nextCollectList;
    Engine::Ref<UI::GameResBigView> resBigView;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetInfo();
    void SetFashionState();
    void SetFashionProperty();
    void SetNextProperty();
    void LoadGameResBigView();
    void ActivateHandler(uint32_t heroId, bool active);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    std::shared_ptr<const Model::FashionData> fashionData;
    EHeroFashionType fashionType = EHeroFashionType::Null;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
