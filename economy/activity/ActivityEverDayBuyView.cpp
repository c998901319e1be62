/*
 * Passes each row of the shared page to its ActivityEverDayBuyTemplate; a row without that
 * component stays unfilled.
 */
#include "economy/activity/ActivityEverDayBuyView.h"

#include "economy/activity/ActivityEverDayBuyTemplate.h"
#include "engine/SceneObject.h"

namespace Zel::Activity::View {

void ActivityEverDayBuyView::FillRow(Engine::SceneObject* row, const Model::ClientData& data) {
    if (auto* r = row->GetComponent<ActivityEverDayBuyTemplate>())
        r->SetData(data);
}

}  // namespace Zel::Activity::View
