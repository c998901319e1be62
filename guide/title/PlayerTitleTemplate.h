#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::PlayerTitle::View {

// One title of the title screen: its badge, bonus and requirement, and the button its state offers (take off,
// wear, activate, go get); its key orders the list.
class PlayerTitleTemplate final : public Engine::Component {
    ZEL_COMPONENT(PlayerTitleTemplate)

public:
    static constexpr uint32_t WordProp = 139200005, WordWear = 139200006, WordTakeOff = 139200007,
                              WordGoGet = 10110006, WordNotAvailable = 139200008, WordActive = 139200009,
                              WordNew = 139200010, WordOwnedProp = 139200011;
    enum class State { None, Worn, Obtained, Ready, GoGet, NotAvailable };

    void SetData(uint32_t titleId);
    void RefreshData();
    uint32_t TitleId() const { return mId; }
    int32_t Order() const { return mOrder; }
    State Shown() const { return m_state; }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Ref<Engine::UISprite> sprWearingTitle;
    Engine::Ref<Engine::UILabel> lbWearingTitle, lbRequirement, lbPropWord, lbProps, lbGoGetBtn, lbWearBtn,
        lbTakeOffBtn, lbActive, lbNotAvailable, lbNew;
    Engine::Ref<Engine::SceneObject> goGetBtn, goWearBtn, goTakeOffBtn, goActiveBtn;
    uint32_t mId = 0;
    int32_t mOrder = 0;
    State m_state = State::None;
    bool m_bound = false;
};

}  // namespace Zel::PlayerTitle::View
