#pragma once

#include <memory>

#include "campaign/mapnew/ChapterInfo.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::UI {
class ScrollAnimation;
}

namespace Zel::MapNew::View {

// The challenge letter of a Normal chapter: it flies out of the chapter page's letter button, unrolls, shows
// the cleared stamp when the challenge stage is won, and only then can be closed. Closing it tells the
// chapter page (showChallengeLetterDelegate).
class ChapterChallengeLetterView final : public UI::BaseView {
    ZEL_COMPONENT(ChapterChallengeLetterView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/chapter_challenge_letter_view";
    static constexpr float ANIMATION_SPEED = 0.5f;

    void SetData(std::shared_ptr<Model::ChapterInfo> chapter);
    void OnAnimated();
    void ActionWhenAnimated();
    void ClickClose() override;
    void RealClose() override;
    bool CanClose() const { return canClose; }

    Engine::Ref<Engine::UILabel> lbTitle, lbContent, lbClear;
    Engine::Ref<Engine::SceneObject> modelNode, goClearMark, goCloseBtn;
    Engine::Ref<UI::ScrollAnimation> scrollAnimation;
    Engine::Ref<Engine::UITexture> textureBgL, textureBgR, textureContent;
    float animationSpeed = ANIMATION_SPEED;

protected:
    void Awake() override;
    void InitFixedObjects() override;

private:
    std::shared_ptr<Model::ChapterInfo> _info;
    bool canClose = false;
    bool _closed = false;
};

}  // namespace Zel::MapNew::View
