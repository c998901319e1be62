/*
 * Enters the campaign's screens, and the components placed on them, in the engine's component
 * registry through one call. It keeps no state of its own and only passes types on.
 */
#include "campaign/mapnew/RegisterCampaignViews.h"

#include "campaign/mapnew/ChapterAchievableSelectTemplate.h"
#include "campaign/mapnew/ChapterAchievableSelectView.h"
#include "campaign/mapnew/ChapterAchievableTemplate.h"
#include "campaign/mapnew/ChapterAchievableView.h"
#include "campaign/mapnew/ChapterBtnView.h"
#include "campaign/mapnew/ChapterChallengeLetterView.h"
#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "campaign/mapnew/ChapterChestSubNode.h"
#include "campaign/mapnew/ChapterChestSubView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/ClearMapResultBtnView.h"
#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/EpicBossListView.h"
#include "campaign/mapnew/EpicBossStageView.h"
#include "campaign/mapnew/EpicBossTemplate.h"
#include "campaign/mapnew/MapChestNode.h"
#include "campaign/mapnew/MapStageNode.h"
#include "campaign/mapnew/MapTemplate.h"
#include "campaign/story/StoryView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::MapNew::View {

// Each class is handed over as a template argument, so its header has to be included above. A new
// campaign component needs both its include and a line here.
void RegisterCampaignViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ChapterInfoView>();
    // MapTemplate looks for MapStageNode and MapChestNode by type on the copies it makes, and a
    // copy without the expected one is hidden or passed over, so these three belong together.
    ComponentRegistry::Register<MapTemplate>();
    ComponentRegistry::Register<MapStageNode>();
    ComponentRegistry::Register<MapChestNode>();
    ComponentRegistry::Register<ChapterChestSubNode>();
    ComponentRegistry::Register<ChapterChestSubView>();
    ComponentRegistry::Register<ChapterChestPreviewView>();
    ComponentRegistry::Register<ChapterChallengeLetterView>();
    ComponentRegistry::Register<ChapterAchievableView>();
    ComponentRegistry::Register<ChapterAchievableTemplate>();
    ComponentRegistry::Register<ChapterAchievableSelectView>();
    ComponentRegistry::Register<ChapterAchievableSelectTemplate>();
    ComponentRegistry::Register<ClearMapView>();
    ComponentRegistry::Register<ClearMapResultBtnView>();
    ComponentRegistry::Register<EpicBossListView>();
    ComponentRegistry::Register<EpicBossTemplate>();
    ComponentRegistry::Register<EpicBossStageView>();
    ComponentRegistry::Register<ChapterBtnView>();
    // The story screen lives in the Story namespace, not in View like the others, and therefore
    // needs the qualified name.
    ComponentRegistry::Register<Story::StoryView>();
}

}  // namespace Zel::MapNew::View
