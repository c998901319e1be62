/*
 * Registers eleven component classes with the engine's registry, one call per type. Each type is a
 * template argument, so a new widget needs both its header included above and its own call in
 * RegisterWidgets.
 */
#include "ui/widgets/RegisterWidgets.h"

#include "engine/ComponentRegistry.h"
#include "ui/widgets/AnimatorIgnoreTimeScale.h"
#include "ui/widgets/CenterOnClick.h"
#include "ui/widgets/CommonChooseNumView.h"
#include "ui/widgets/ItemBtnView.h"
#include "ui/widgets/KeyboardMover.h"
#include "ui/widgets/LocalPositionClip.h"
#include "ui/widgets/NationalSpriteTemp.h"
#include "ui/widgets/ParticleSystemIngoreTimeScale.h"
#include "ui/widgets/RechargeTipsView.h"
#include "ui/widgets/WebViewIngame.h"
#include "ui/widgets/WordLabel.h"

namespace Zel::UI {

void RegisterWidgets() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<KeyboardMover>();
    ComponentRegistry::Register<CenterOnClick>();
    ComponentRegistry::Register<CommonChooseNumView>();
    // Lookup from Zel::UI reaches the enclosing Zel, so Tips::View here means Zel::Tips::View. The
    // flag widget below is qualified for the same reason.
    ComponentRegistry::Register<Tips::View::RechargeTipsView>();
    ComponentRegistry::Register<AnimatorIgnoreTimeScale>();
    ComponentRegistry::Register<ParticleSystemIngoreTimeScale>();
    ComponentRegistry::Register<WebViewIngame>();
    ComponentRegistry::Register<ItemBtnView>();
    ComponentRegistry::Register<LocalPositionClip>();
    ComponentRegistry::Register<PlayerInfoMsg::View::NationalSpriteTemp>();
    ComponentRegistry::Register<WordLabel>();
}

}  // namespace Zel::UI
