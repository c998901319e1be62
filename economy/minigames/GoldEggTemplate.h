#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

// One egg of the golden-egg row: whole and clickable, or smashed with its prize icon under "m_ResRoot".
// Parts "m_GoldenEggSprite" (the egg picture) and "m_ResRoot"; the click area is the egg's own collider.
class GoldEggTemplate final : public Engine::Component {
    ZEL_COMPONENT(GoldEggTemplate)

public:
    static constexpr const char* WholeTexture = "texture/GoldenEgg";
    static constexpr const char* CrashTexture = "texture/GoldenEggCrash";

    Engine::Ref<Engine::UITexture> m_GoldenEggSprite;
    Engine::Ref<Engine::SceneObject> m_ResRoot;
    Engine::Ref<Zel::UI::GameResBigView> resBigView;

    // Whole (null) or smashed with that prize.
    void setGoldenEggData(const Zel::Game::GameResData* res);
    // Smashed, but its prize is not in the pool: the broken egg without an icon.
    void setSmashedWithoutPrize();
    bool IsWhole() const { return m_whole; }
    bool Clickable() const;

protected:
    void Awake() override;

private:
    void Bind();
    void Look(bool whole);
    bool m_whole = true;
};
