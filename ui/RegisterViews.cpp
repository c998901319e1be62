/*
 * Makes the shared view, item display and effect components known to the component registry, then
 * does the same for the widgets through RegisterWidgets. A layout can name a class only once it is
 * registered, so this has to run before the first layout using one of them is built.
 */
#include "ui/RegisterViews.h"

#include "engine/ComponentRegistry.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/LoadingView.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/ServerWarLoadingView.h"
#include "ui/alert/TextView.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/alert/WaitingView.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/RewardShowView.h"
#include "ui/effect/DelayDestroy.h"
#include "ui/effect/RenderChanger.h"
#include "ui/effect/ScrollAnimation.h"
#include "ui/widgets/RegisterWidgets.h"

namespace Zel::UI {

void RegisterViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SelectView>();
    ComponentRegistry::Register<WaitingView>();
    ComponentRegistry::Register<MaskView>();
    ComponentRegistry::Register<TodayAlertView>();
    ComponentRegistry::Register<TextView>();
    ComponentRegistry::Register<LoadingView>();
    ComponentRegistry::Register<ServerWarLoadingView>();
    ComponentRegistry::Register<FlyWord>();
    ComponentRegistry::Register<GameResBigView>();
    ComponentRegistry::Register<GameResSmallView>();
    ComponentRegistry::Register<CommonCoinUI>();
    ComponentRegistry::Register<RewardShowView>();
    ComponentRegistry::Register<RenderChanger>();
    ComponentRegistry::Register<ScrollAnimation>();
    ComponentRegistry::Register<DelayDestroy>();
    // The widgets keep their own list so that it can be registered without these views, as the
    // widget tests do.
    RegisterWidgets();
}

}  // namespace Zel::UI
