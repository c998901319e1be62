/*
 * Switches its own object on or off by comparing the player's level with its function's row, and
 * drives a small dot object. SetLayoutProperty takes in the layout values; RefreshByFunction
 * applies the rule at wake and again on level events.
 */
#include "home/mainui/UICustomMainButton.h"

#include "engine/ui/UILayoutValue.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"

namespace Zel::MainUI {

bool UICustomMainButton::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "funcType") {
        auto v = value.Int();
        // Negatives are refused before the cast: -1 would become 4294967295, which is not 0 and
        // would be looked up as a function.
        if (!v || *v < 0)
            return false;
        funcType = static_cast<uint32_t>(*v);
        return true;
    }
    if (key == "order") {
        auto v = value.Int();
        if (!v)
            return false;
        order = *v;
        return true;
    }
    if (key == "wordId") {
        auto v = value.Int();
        if (!v || *v < 0)
            return false;
        wordId = static_cast<uint32_t>(*v);
        return true;
    }
    if (key == "reminder") {
        spriteReminder = value.Object();
        return spriteReminder.assigned();
    }
    return false;
}

void UICustomMainButton::Awake() {
    if (!spriteReminder.assigned() && gameObject())
        spriteReminder = gameObject()->FindChild("reminder");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &UICustomMainButton::OnBaseRes);
        // Lets OnDestroy remove the handler only if it was added here.
        m_subscribed = true;
    }
    RefreshByFunction();
}

void UICustomMainButton::OnDestroy() {
    if (m_subscribed)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &UICustomMainButton::OnBaseRes);
}

void UICustomMainButton::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level)
        RefreshByFunction();
}

bool UICustomMainButton::FunctionAllows() const {
    if (funcType == 0)
        return true;
    auto row = Game::FunctionData::GetFunctionData(funcType);
    if (!row || !row->isShow)
        return false;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the level counts as 0, so a row asking for level 0 passes and one asking
    // for 1 fails.
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    return level >= row->playerLevel;
}

void UICustomMainButton::RefreshByFunction() {
    if (funcType == 0 || !gameObject())
        return;
    // Hiding does not unsubscribe, since only OnDestroy does, so a later level event can show the
    // button again.
    gameObject()->SetActive(FunctionAllows());
}

// Fills the mutable reference from a const method; null when no dot is found, which both
// ShowSpriteReminder overloads accept.
Engine::SceneObject* UICustomMainButton::Reminder() const {
    // A button in a closed sub-menu has not woken yet: its dot is found on first use.
    if (!spriteReminder.get() && gameObject())
        spriteReminder = gameObject()->FindChild("reminder");
    return spriteReminder.get();
}

bool UICustomMainButton::ShowSpriteReminder() const {
    Engine::SceneObject* dot = Reminder();
    return dot && dot->activeSelf();
}

void UICustomMainButton::ShowSpriteReminder(bool show) {
    if (Engine::SceneObject* dot = Reminder())
        dot->SetActive(show);
}

}  // namespace Zel::MainUI
