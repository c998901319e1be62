#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace Zel::Login {

// The character creation view of a new account: a name (the input at "core/nameInput" when the layout has
// one) and a gender (1 or 2: the buttons "core/btnGender1" and "core/btnGender2", whose "chosen" child marks
// the pick). A name the client already knows to be invalid is refused with its word; else the request goes
// out and the view waits for the answer (the start-up controller handles it).
class CreateView final : public Engine::Component {
    ZEL_COMPONENT(CreateView)

public:
    static constexpr const char* PrefabPath = "ui/create_player/create_player_view";

    // Sends the request; false when refused here or while an earlier one waits.
    bool Create(const std::string& name, uint32_t gender);
    // The server refused the name: the player may try again.
    void Refused() { m_waiting = false; }
    bool IsWaiting() const { return m_waiting; }
    // The name of the last request sent.
    const std::string& SentName() const { return m_sentName; }

    uint32_t gender = 1;

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshGender();

    bool m_waiting = false;
    std::string m_sentName;
};

}  // namespace Zel::Login
