#pragma once

#include <memory>

#include "engine/Component.h"
#include "game/RecycleResData.h"

namespace Zel::Item::View {

// A cell of the recycle selection list: the entry it stands for. The multi-use dialog's recycle variant
// counts how many of the entry's identical pieces to select.
class SelectItemTempletView final : public Engine::Component {
    ZEL_COMPONENT(SelectItemTempletView)

public:
    std::shared_ptr<Game::RecycleResData> CurrRes;
};

}  // namespace Zel::Item::View
