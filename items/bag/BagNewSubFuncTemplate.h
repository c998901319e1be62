#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::BagNew::View {

// One sub-function button in a bag cell's panel; greyed with a level hint while the function is locked.
class BagNewSubFuncTemplate final : public Engine::Component {
    ZEL_COMPONENT(BagNewSubFuncTemplate)

public:
    static constexpr const char* SpecialSprite = "bth_1_3";
    static constexpr int SpecialWidth = 80;

    Engine::Ref<Engine::UILabel> lbFuncName;
    Engine::Ref<Engine::UILabel> lbLevelLimitHint;
    Engine::Ref<Engine::UISprite> spButton;
    int funcIndex = 0;

    void SetData(int index, const std::string& name, const std::string& levelHint);
    void AsSpeicialButton();

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::BagNew::View
