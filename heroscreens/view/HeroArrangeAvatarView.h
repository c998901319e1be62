#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "heroscreens/view/EArrangeHeroType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

class HeroArrangeView;

// One hero icon of the hero screen's list: the hero's big icon in its group's look, its level and red dot.
// Parts: "root" (where the icon is built), "selectFrame", "mainHeroTag", "lbSupportTest", "objSortie",
// "addGomeobject", "lockDesc", "bgSprite", "borderSprite".
class HeroArrangeAvatarView final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HeroArrangeAvatarView)

public:
    static constexpr uint32_t WordSupport = 10100430;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    void SetInfo(std::shared_ptr<Model::HeroInfo> hero) { HeroInfo(std::move(hero)); }
    void Init(int32_t index) { heroIndex = index; }
    int32_t Index() const { return heroIndex; }
    void ShowSelectFrame(bool show);
    bool SelectFrameShown() const;
    void CheckRedPoint();
    void ReCheckRedPoint();
    void RefreshLock();
    void CloneTutorialObject(const HeroArrangeAvatarView& other);
    bool RedPointShown() const;
    // "isSupportBtn" marks the support entry of a layout.
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

    EArrangeHeroType sortieHeroType = EArrangeHeroType::Null;
    bool isSupportBtn = false;
    Engine::Ref<Engine::SceneObject> addGomeobject, root, selectFrame, objSortie;
    Engine::Ref<Engine::UILabel> lockDesc, mainHeroTag, lbSupportTest;
    Engine::Ref<Engine::UISprite> add, bgSprite, borderSprite;
    Engine::Ref<UI::GameResBigView> resView;
    int32_t heroIndex = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    // The screen a tap on this icon acts on, and in `icon` the icon it acts for.
    HeroArrangeView* Screen(HeroArrangeAvatarView*& icon);
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Model::HeroInfo> old);
    void EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t);
    void ShowLevel();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
