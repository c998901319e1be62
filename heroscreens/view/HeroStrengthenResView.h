#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::View {

// A needed-resource cell of the growth tabs: the resource's icon and "owned/needed", red when short. Its
// parts are the children "resIcon" (sprite), "resCount" (label) and "soulFrame".
class HeroStrengthenResView final : public Engine::Component {
    ZEL_COMPONENT(HeroStrengthenResView)

public:
    static constexpr uint32_t WordEnough = 10100537;  // owned, needed
    static constexpr uint32_t WordShort = 10100538;   // owned, needed

    void SetInfo(const Game::GameResData& data);
    // True when the player owns the needed amount; otherwise shows the lack tips for it.
    bool IsEnough() const;
    // Bound to the cell's click: where to get the resource.
    void OpenMap() const;

    const Game::GameResData& resData() const { return m_resData; }
    uint32_t ownCount() const { return m_ownCount; }

    Engine::Ref<Engine::UISprite> resIcon;
    Engine::Ref<Engine::UILabel> resCount;
    Engine::Ref<Engine::SceneObject> soulFrame;

protected:
    void Awake() override;

private:
    void Bind();

    Game::GameResData m_resData;
    uint32_t m_ownCount = 0;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
