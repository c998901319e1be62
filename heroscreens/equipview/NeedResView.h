#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/component/GameResBigView.h"

namespace Zel::Equip::View {

// The needed-resource cell of a cost row: one cost entry as a resource icon with its owned/needed count, and
// whether the player covers it. The icon is made under the cell the first time it is set.
class NeedResView final : public Engine::Component {
    ZEL_COMPONENT(NeedResView)

public:
    static constexpr float OWN_AND_COUNT_SIZE = 24;

    // Binds a cost entry at a display scale (the icon's size in pixels).
    void SetInfo(const Game::GameResData& data, float scale);
    // Whether the player owns the needed count. A cell never set is not covered; an uncovered one shows the
    // lack tips whatever the caller asks, so the player always learns what is missing.
    bool CheckNeedRes(bool shouldDisplayLackHint);

    UI::GameResBigView* ResView() const;

private:
    Engine::Ref<UI::GameResBigView> resView;
};

}  // namespace Zel::Equip::View
