#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Map::View {

// One seat of the seat-change dialog: locked, empty, or holding a hero that the picked hero may replace.
class ChangeFormationItem final : public Engine::Component {
    ZEL_COMPONENT(ChangeFormationItem)

public:
    void SetData(uint32_t heroID, bool isOpen, uint32_t limitLevel, int32_t position);
    void ClickChangeBtn();
    void SetPosition(int32_t pos) { _position = pos; }

    uint32_t HeroId() const { return _heroID; }
    bool IsOpen() const { return _isOpen; }
    int32_t Position() const { return _position; }

    Engine::Ref<Engine::SceneObject> m_lockObj, m_nullObj, m_changeObj, m_changBtn, m_iconRoot;
    // The seated hero's big icon under m_iconRoot, made on first use.
    Engine::Ref<UI::GameResBigView> resView;
    Engine::Ref<Engine::UILabel> lbLimitLevel, lbNull, lbChange, lbName;

protected:
    void Awake() override;

private:
    void Bind();
    void Swap(bool sortieSide, uint32_t seated, uint32_t picked);

    uint32_t _heroID = 0;
    bool _isOpen = false;
    int32_t _position = 0;
    bool m_bound = false;
};

}  // namespace Zel::Map::View
