/*
 * Enters the seven-day event, merged servers' contest and consumption ranking components in the
 * engine's component registry, and attaches the event and contest models and controllers to a
 * scene root. The two steps are separate: registering only makes a type known to the registry,
 * while adding puts a component on an object. Views and list templates are registered here but not
 * added.
 */
#include "economy/sevendays/RegisterSevendaysComponents.h"

#include "economy/activity/ActivityConsumeDiamondRankingView.h"
#include "economy/activity/ActivityConsumeRankingTemplate.h"
#include "economy/activity/ActivityGoldDiamondRankTemplate.h"
#include "economy/activity/ActivitySpConsumeDiamondRankingView.h"
#include "economy/sevendays/RankTempView.h"
#include "economy/sevendays/SevenDayHelpView.h"
#include "economy/sevendays/SevenDayPreviewView.h"
#include "economy/sevendays/SevenDayRankHelpView.h"
#include "economy/sevendays/SevenDayRankingController.h"
#include "economy/sevendays/SevenDayRankingProxy.h"
#include "economy/sevendays/SevenDayRankingTemplate.h"
#include "economy/sevendays/SevenDayRankingView.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardHalfSaleView.h"
#include "economy/sevendays/SevendaysAwardInfoView.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardRankView.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::SevendaysAward {

// Registration goes type by type, so including a component's header is not enough: a new component
// that a layout names needs its own line here.
void RegisterSevendaysComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::SevendaysAwardProxy>();
    ComponentRegistry::Register<Controller::SevendaysAwardController>();
    ComponentRegistry::Register<SevenDayRanking::Model::SevenDayRankingProxy>();
    ComponentRegistry::Register<SevenDayRanking::Controller::SevenDayRankingController>();
    ComponentRegistry::Register<View::SevendaysAwardView>();
    ComponentRegistry::Register<View::SevendaysAwardInfoView>();
    ComponentRegistry::Register<View::SevendaysAwardHalfSaleView>();
    ComponentRegistry::Register<View::SevendaysAwardRankView>();
    ComponentRegistry::Register<View::RankTempView>();
    ComponentRegistry::Register<View::SevenDayHelpView>();
    ComponentRegistry::Register<View::SevenDayPreviewView>();
    ComponentRegistry::Register<View::SevenDayRankHelpView>();
    ComponentRegistry::Register<SevenDayRanking::View::SevenDayRankingView>();
    ComponentRegistry::Register<SevenDayRanking::View::SevenDayRankingTemplate>();
    // The consumption rankings of the activity window.
    ComponentRegistry::Register<Activity::View::ActivityConsumeDiamondRankingView>();
    ComponentRegistry::Register<Activity::View::ActivitySpConsumeDiamondRankingView>();
    ComponentRegistry::Register<Activity::View::ActivityConsumeRankingTemplate>();
    ComponentRegistry::Register<Activity::View::ActivityGoldDiamondRankTemplate>();
}

// `root` is used unchecked and must not be null. Call this once per scene, because the contest
// controller claims a singleton slot in its Awake. That controller looks its model up when a
// message arrives and drops the message if there is none, so the contest pair has to be added
// together.
void AddSevendaysComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::SevendaysAwardProxy>();
    root->AddComponent<Controller::SevendaysAwardController>();
    root->AddComponent<SevenDayRanking::Model::SevenDayRankingProxy>();
    root->AddComponent<SevenDayRanking::Controller::SevenDayRankingController>();
}

}  // namespace Zel::SevendaysAward
