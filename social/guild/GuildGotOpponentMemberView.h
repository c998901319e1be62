/*
 * Declares the countdown screen's state: plain pointers to child widgets, null until
 * InitFixedObjects looks them up, and the counter that Step lowers.
 */
#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The opponent the server drew for an attack, with a short countdown before the battle
// ("ui/guild/guild_got_opponent_member_view").
class GuildGotOpponentMemberView final : public UI::BaseView {
    ZEL_COMPONENT(GuildGotOpponentMemberView)
public:
    static constexpr const char* PATH = "ui/guild/guild_got_opponent_member_view";
    // Names the repeating call; InvokeRepeating and CancelInvoke must be given the same name, or
    // the countdown would not stop.
    static constexpr const char* STEP = "CountDown";
    static constexpr uint8_t START = 5;

    void ShowOpponent();
    void Step();
    uint8_t Counter() const { return _counter; }

protected:
    void InitFixedObjects() override;

private:
    Engine::UILabel* lbTitle = nullptr;
    Engine::UILabel* lbCountDown = nullptr;
    Engine::UILabel* lbCountDownWord = nullptr;
    Engine::UISprite* spHead = nullptr;
    Engine::UILabel* lbName = nullptr;
    Engine::UILabel* lbPower = nullptr;
    Engine::UILabel* lbJob = nullptr;
    Engine::SceneObject* spVip = nullptr;
    Engine::UILabel* lbLevel = nullptr;
    // Falls from START to 0 and is set back to START by InitFixedObjects.
    uint8_t _counter = START;
};

}  // namespace Zel::Guild::View
