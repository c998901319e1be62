/*
 * Enters the toolkit's widget classes in the ComponentRegistry, behind a once flag that makes
 * repeated calls cheap. A new widget class needs its header included and a Register line in the
 * list, or this function will not make it known.
 */
#include "engine/ui/RegisterUIComponents.h"

#include <mutex>

#include "engine/ComponentRegistry.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

void RegisterUIComponents() {
    // One flag for the whole process, unlike the layer names, which are kept per thread: whichever
    // thread calls first does the registering.
    static std::once_flag once;
    // Threads that arrive while the list is running wait for it to finish, so the classes are
    // registered on return. If a registration throws, the flag stays unset and the next call runs
    // the list again from the top. Nothing in the list may call RegisterUIComponents, as it would
    // wait for itself.
    std::call_once(once, [] {
        ComponentRegistry::Register<UIWidget>();
        ComponentRegistry::Register<UILabel>();
        ComponentRegistry::Register<UISprite>();
        ComponentRegistry::Register<UITexture>();
        ComponentRegistry::Register<UILabelWithUISprite>();
        ComponentRegistry::Register<UIPanel>();
        ComponentRegistry::Register<UIRoot>();
        ComponentRegistry::Register<UICamera>();
        ComponentRegistry::Register<UIBoxCollider>();
        ComponentRegistry::Register<UIButton>();
        ComponentRegistry::Register<UIToggle>();
        ComponentRegistry::Register<UIGrid>();
        ComponentRegistry::Register<UITable>();
        ComponentRegistry::Register<UIScrollView>();
        ComponentRegistry::Register<UIDragScrollView>();
        ComponentRegistry::Register<SpringPanel>();
        ComponentRegistry::Register<UICenterOnChild>();
        ComponentRegistry::Register<UIProgressBar>();
        ComponentRegistry::Register<UISlider>();
        ComponentRegistry::Register<UIInput>();
        ComponentRegistry::Register<UICustomWrapContent>();
        ComponentRegistry::Register<UIDragDropItem>();
        ComponentRegistry::Register<UIDragDropContainer>();
        ComponentRegistry::Register<UIEventTrigger>();
        ComponentRegistry::Register<UIEventListener>();
    });
}

}  // namespace Engine
