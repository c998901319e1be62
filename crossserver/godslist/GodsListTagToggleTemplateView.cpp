/*
 * Ties the tab to GodsListView, the screen that receives its taps.
 */
#include "crossserver/godslist/GodsListTagToggleTemplateView.h"

#include "crossserver/godslist/GodsListView.h"

namespace Zel::GodList::View {

void GodsListTagToggleTemplateView::Awake() {
    FindParts<GodsListView>(this);
}

}  // namespace Zel::GodList::View
