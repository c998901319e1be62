/*
 * Passes each row of the shared page to its ActivityEverDayLevelTemplate; a row object lacking
 * that component is left as copied.
 */
#include "economy/activity/ActivityEverDayLevelView.h"

#include "economy/activity/ActivityEverDayLevelTemplate.h"
#include "engine/SceneObject.h"

namespace Zel::Activity::View {

void ActivityEverDayLevelView::FillRow(Engine::SceneObject* row, const Model::ClientData& data) {
    if (auto* r = row->GetComponent<ActivityEverDayLevelTemplate>())
        r->SetData(data);
}

}  // namespace Zel::Activity::View
