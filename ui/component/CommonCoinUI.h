#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {

// A coin line: a resource's icon, name and count ("icon", "name" and "count" children).
class CommonCoinUI final : public Engine::Component {
    ZEL_COMPONENT(CommonCoinUI)

public:
    Engine::Ref<Engine::UILabel> lbCoinCount;
    Engine::Ref<Engine::UILabel> lbCoinName;
    Engine::Ref<Engine::UISprite> spCoin;

    // Shows a base resource with the player's amount of it.
    void SetCoinType(Game::EBaseResType type);
    // Reads the player's amount again (after SetCoinType).
    void RefreshCount();
    // Shows the record's icon; the name is word `nameWordId` with the resource's name as {0} (the word alone
    // when `replaceName`, the plain name when the word id is 0); the count is `count`, or the record's own
    // when `count` is negative.
    void SetGameResType(const Game::GameResData& res, uint32_t nameWordId, int64_t count, bool replaceName);

    const Game::GameResData& Shown() const { return m_res; }

protected:
    void Awake() override;

private:
    // Finds the parts; also run by every setter, since a parent may fill the widget in its own Awake,
    // before this one woke.
    void Bind();

    Game::GameResData m_res;
    bool m_followsPlayer = false;
};

}  // namespace Zel::UI
