/*
 * Hands nineteen campaign component types to the engine's component registry, one Register call
 * per type. The type is the template argument and nothing else is passed, which is why each
 * component's header is included here. No component object is created and no state is kept in this
 * code. The components of Zel::Map::View, such as the hero button and the support bonus view, are
 * not among the types listed.
 */
#include "campaign/map/RegisterCampaignViews.h"

#include "campaign/map/ChapterAchievableSelectTemplate.h"
#include "campaign/map/ChapterAchievableSelectView.h"
#include "campaign/map/ChapterAchievableTemplate.h"
#include "campaign/map/ChapterAchievableView.h"
#include "campaign/map/ChapterBtnView.h"
#include "campaign/map/ChapterChallengeLetterView.h"
#include "campaign/map/ChapterChestPreviewView.h"
#include "campaign/map/ChapterChestSubNode.h"
#include "campaign/map/ChapterChestSubView.h"
#include "campaign/map/ChapterInfoView.h"
#include "campaign/map/ClearMapResultBtnView.h"
#include "campaign/map/ClearMapView.h"
#include "campaign/map/EpicBossListView.h"
#include "campaign/map/EpicBossStageView.h"
#include "campaign/map/EpicBossTemplate.h"
#include "campaign/map/MapChestNode.h"
#include "campaign/map/MapStageNode.h"
#include "campaign/map/MapTemplate.h"
#include "campaign/story/StoryView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::MapNew::View {

// There is no flag for an earlier run, so a second call repeats the whole sequence. A new
// component of this namespace needs both its include and its own line here to be registered by
// this function.
void RegisterCampaignViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ChapterInfoView>();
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
    // StoryView lives in a Story namespace, hence the qualifier the other names do without.
    ComponentRegistry::Register<Story::StoryView>();
}

}  // namespace Zel::MapNew::View
