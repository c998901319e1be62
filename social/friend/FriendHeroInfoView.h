#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIPanel;
class UITexture;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::Hero::View {
class HeroViewNewEquip;
}

namespace Zel::Friend::View {

// Another player's hero: the turnable figure, the equipment it wears and its fates, with the fate details.
// Everything comes from the record the detailed card built; it sends nothing.
class FriendHeroInfoView final : public Engine::Component {
    ZEL_COMPONENT(FriendHeroInfoView)

public:
    static constexpr const char* PrefabPath = "ui/friend/friend_hero_info_view";
    static constexpr const char* TEXTURE_BG_1 = "wujiang_bg";
    static constexpr uint32_t WordActiveFate = 10100591;
    static constexpr size_t MaxActiveFates = 7;

    void SetInfo(std::shared_ptr<Hero::Model::HeroInfo> hero,
                 const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>* formation);
    // The fate label texts for a hero: active fates first (in the active style), then the inactive ones.
    static std::vector<std::string> FateTexts(const Hero::Model::HeroInfo& hero, size_t labels);
    void ClickFateDetail();
    void CloseHandler();
    void RealClose();

    const std::shared_ptr<Hero::Model::HeroInfo>& OtherHeroInfo() const { return otherHeroInfo; }

    // The layout's parts, bound when the view wakes.
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Hero::View::HeroViewNewEquip> equip;
    std::vector<Engine::Ref<Engine::UILabel>> fateNameList;
    Engine::Ref<Engine::SceneObject> modelContainer;
    Engine::Ref<Engine::UIPanel> parentPanel;
    Engine::Ref<Engine::UITexture> bg1;
    Engine::Ref<Engine::SceneObject> effectNode;

protected:
    void Awake() override;

private:
    void SetFateLabelList(const Hero::Model::HeroInfo& hero);
    void CreateModel();

    std::shared_ptr<Hero::Model::HeroInfo> otherHeroInfo;
    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> otherFormation;
    // Declared for the shown player's support formation; the view shows none.
    std::vector<std::shared_ptr<Hero::Model::HeroInfo>> ohterSupportFormation;
};

}  // namespace Zel::Friend::View
