#include "heroscreens/view/ClickModelEvent.h"

namespace Zel::Hero {

void ClickModelEvent::ClickBehavior() {
    // A copy: an action may close the view that holds the figure.
    const std::vector<std::function<void()>> actions = onClick;
    for (const auto& action : actions)
        if (action)
            action();
}

}  // namespace Zel::Hero
