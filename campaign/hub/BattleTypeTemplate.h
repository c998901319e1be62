#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UILayoutTarget.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::MapNew::View {

// One card of the battle-mode hub: the mode's name and hero picture, grey with the needed level while the
// mode is locked, glowing once it is open, with a red dot for what waits there.
class BattleTypeTemplate final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(BattleTypeTemplate)

public:
    static constexpr int32_t EmptyCardLevel = 2147483647;
    static constexpr uint32_t WordEmptyCard = 14000101;
    static constexpr const char* EFF2_TEXTURE = "texture/battletype_eff2";
    static constexpr Engine::Color disbColor{0, 1, 1, 1};

    // The name word of a mode; 0 when the layout's own label stays.
    static uint32_t NameWord(Game::FunctionType type);

    void ShowReminder(bool show);
    void RefreshOpenStat();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    int32_t PlayerLevel() const { return _playerLv; }
    bool IsOpenLook() const { return m_openLook; }
    bool ReminderShown() const;
    bool WatchesLevel() const { return m_watching; }
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

    Game::FunctionType enmType = Game::FunctionType::Null;
    uint8_t itemIndex = 0;
    // The id of the hero whose half body the card shows, in decimal.
    std::string texName;
    Engine::Ref<Engine::UITexture> texHero, texEff2;
    Engine::Ref<Engine::SceneObject> goReminder, goEffect;
    Engine::Ref<Engine::UISprite> sprTitleBorder, sprBodyBorder;
    Engine::Ref<Engine::UILabel> lbTypeName, lbRequireLevel;
    Engine::Color texEffColor{1, 1, 1, 1}, borderTitleColor{1, 1, 1, 1}, borderBodyColor{1, 1, 1, 1},
        labelGradientTopColor{1, 1, 1, 1}, labelGradientBottomColor{1, 1, 1, 1};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Grey();
    void Watch(bool on);
    Engine::Task Glow(Engine::Ref<Engine::SceneObject> effect);

    int32_t _playerLv = 0;
    bool m_bound = false;
    bool m_watching = false;
    bool m_openLook = false;
};

}  // namespace Zel::MapNew::View
