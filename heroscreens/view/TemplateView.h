#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The base of the blocks that the hero tabs clone from their layouts; `describe` is the block's text label
// ("describe" under the block). The id-and-hero form does nothing unless a block gives it a meaning.
class TemplateView : public Engine::Component {
public:
    virtual void SetInfo(uint32_t id, std::shared_ptr<Model::HeroInfo> hero);

    Engine::Ref<Engine::UILabel> describe;

    // A clone of a template made active under a parent, with local scale one, position zero and no rotation.
    static Engine::SceneObject* CreateTemplate(const Engine::SceneObject* original,
                                               Engine::SceneObject* parent);

protected:
    void Awake() override { BindDescribe(); }
    void BindDescribe();

private:
    bool m_describeBound = false;
};

}  // namespace Zel::Hero::View
