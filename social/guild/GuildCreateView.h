#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The founding panel inside the guild list: the name input, the three emblems and the cost.
class GuildCreateView final : public Engine::Component {
    ZEL_COMPONENT(GuildCreateView)

public:
    static constexpr uint32_t EMBLEM_COUNT = 3;

    Engine::Ref<Engine::UILabel> lbTitle, lbCreate, lbNameCaption, lbEmblemCaption, lbCost;
    Engine::Ref<Engine::UIInput> nameInput;
    Engine::Ref<Engine::SceneObject> emblemTemplate, emblemGrid, chosenMark;
    Engine::Ref<Engine::UIScrollView> emblemScrollView;
    std::string initialGuildName;

    void Show();
    void ClickClose();
    void ClickCreate();
    // The tapped emblem object, named by its number.
    void ClickEmblem(Engine::SceneObject* emblem);
    uint32_t ChosenEmblemId() const { return _chosenEmblemId; }

protected:
    void Awake() override;
    void Start() override;

private:
    void InitFixedObjects();
    void GenerateEmblems();

    uint32_t _chosenEmblemId = 1;
    bool _initialized = false;
};

}  // namespace Zel::Guild::View
