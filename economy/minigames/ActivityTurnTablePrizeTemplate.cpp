/*
 * Builds the won-prize text by joining the proxy's award lines for one activity; the first Init
 * fixes which activity, and later updates for another id are ignored.
 */
#include "economy/minigames/ActivityTurnTablePrizeTemplate.h"

#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"

namespace Zel::Activity::View {

void ActivityTurnTablePrizeTemplate::Awake() {
    if (!prizeInfo)
        prizeInfo = gameObject()->GetComponent<Engine::UILabel>();
    if (!prizeInfo)
        prizeInfo = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("prizeInfo");
}

void ActivityTurnTablePrizeTemplate::Init(uint32_t actID) {
    if (isInit)
        return;
    activityID = actID;
    isInit = true;
    UpdateInfo(actID);
}

void ActivityTurnTablePrizeTemplate::UpdateInfo(uint32_t actID) {
    if (actID != activityID || !prizeInfo)
        return;
    std::string text;
    // Lines are joined without a separator, so any line break must already be in them; without a
    // proxy the label becomes empty.
    if (const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
        for (const std::string& line : proxy->AwardLines(actID)) text += line;
    prizeInfo->text(text);
}

}  // namespace Zel::Activity::View
