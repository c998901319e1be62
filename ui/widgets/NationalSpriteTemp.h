#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UISprite;
}
namespace Zel::Game {
class GameProxy;
}

namespace Zel::PlayerInfoMsg::View {

// A player's nationality flag (a row, a head bar, the profile): the flag of "config/playernationality" on the
// sprite, the object hidden for no nationality. The player's own flag follows later nationality changes until
// the widget goes; a flag of another player never does.
class NationalSpriteTemp final : public Engine::Component {
    ZEL_COMPONENT(NationalSpriteTemp)

public:
    Engine::Ref<Engine::UISprite> sprite;
    uint32_t nationalID = 0;
    bool isSelfs = false;

    // Shows the flag of the id; `own` makes it follow the player's nationality. A widget reused for another
    // player stops following, and setting the own flag again keeps its one subscription.
    void setInfo(uint32_t id, bool own);
    // Hidden for 0; otherwise the flag of the id (hidden, logged, when the id has no row).
    void SetNationalSprite(uint32_t id);
    bool IsFollowing() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Follow(bool follow);

    Engine::Ref<Game::GameProxy> m_followed;
};

}  // namespace Zel::PlayerInfoMsg::View
