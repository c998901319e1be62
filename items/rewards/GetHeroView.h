#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UIBoxCollider;
class UIButton;
class UILabel;
class UISprite;
class UITable;
}  // namespace Engine

namespace Zel::Item::View {

// The short show of one newly gained hero ("ui/itembag/get_hero_view"): its figure plays the victory clip
// with the hero's show sound and the entrance effect, with name, base stars and description. It closes by
// itself 2 s after ShowModelInterface, or on a tap once closing is allowed (1 s after it starts).
class GetHeroView final : public Engine::Component {
    ZEL_COMPONENT(GetHeroView)

public:
    static constexpr const char* m_strPrefabPath = "ui/itembag/get_hero_view";
    static constexpr const char* ENTRANCE_EFFECT = "ui_wujiangchuchang";
    static constexpr const char* SHOW_CONTROLLER = "show";
    static constexpr const char* VICTORY_CLIP = "win";
    static constexpr uint32_t WordTitle = 139000002;
    static constexpr uint32_t WordClose = 10310003;
    static constexpr float SELF_CLOSE_SECONDS = 2.0f;
    static constexpr float ENABLE_CLOSE_SECONDS = 1.0f;
    static constexpr float DES_DELAY = 0.5f;
    static constexpr float CAPTION_SECONDS = 0.1f;

    Engine::Ref<Engine::SceneObject> m_goCore, goShowModel, goModel, goFxRecruitHero, goDes, goModelTrans;
    Engine::Ref<Engine::SceneObject> titleLabelT;
    Engine::Ref<Engine::UIBoxCollider> boxShowModelBg;
    Engine::Ref<Engine::UILabel> labelModelName, labelModelDes, goModelCloseLb;
    std::vector<Engine::Ref<Engine::UISprite>> spriteStars;
    Engine::Ref<Engine::UITable> tableStars;
    Engine::Ref<Engine::UIButton> goModelCloseBtn;
    bool _canClose = false;

    // What the show put on: the figure's model, the clip it plays, the sound and the effect.
    struct Shown {
        uint32_t heroId = 0;
        std::string model;
        std::string clip;
        std::string sound;
        std::string effect;
    };
    const Shown& LastShown() const { return m_shown; }

    // Only the hero id matters; callers pass resource type 3 and reward id 0.
    void ShowModelInterface(uint32_t heroId, int32_t resType = 3, uint32_t rewardId = 0);
    void ClickClose();
    void EnableClose() { _canClose = true; }
    // The steps of the entrance: the description after 0.5 s, then the caption group, then the close button.
    void OnFinishModelMove();
    void OnDesModelMove();
    void OnTransformLabelModel();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind();
    Engine::Task DescriptionStep();

    bool m_bound = false;
    Shown m_shown;
};

}  // namespace Zel::Item::View
