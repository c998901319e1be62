#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace Zel::UI {

// One flying text: it rises from where it was put and removes itself after LIFETIME seconds of real time,
// calling `onFinished` first.
class FlyWord final : public Engine::Component {
    ZEL_COMPONENT(FlyWord)

public:
    enum class Kind { Error, Info, Property };

    static constexpr float LIFETIME = 2.0f;
    static constexpr float RISE = 80.0f;  // UI units over the lifetime
    static constexpr int FONT_SIZE = 26;

    Kind kind = Kind::Info;
    std::string text;
    Engine::Color color = Engine::Color(1, 1, 1, 1);
    Engine::Color effectColor = Engine::Color(0, 0, 0, 1);
    int fontSize = FONT_SIZE;
    bool error = false;
    std::function<void()> onFinished;

    float elapsed() const { return m_elapsed; }

protected:
    void Update() override;

private:
    float m_elapsed = 0;
    bool m_done = false;
};

}  // namespace Zel::UI
