#include "features/RegisterFeatureComponents.h"

#include "battle/BattleScreens.h"
#include "battle/CutInViews.h"
#include "battle/team/TeamBattleView.h"
#include "campaign/hub/HubViews.h"
#include "campaign/map/FormationViews.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "economy/welfare/RegisterWelfareComponents.h"
#include "features/RechargeTipsLinks.h"
#include "hero/view/RegisterHeroViews.h"
#include "home/HomeScenes.h"
#include "items/rewards/RegisterItemViews.h"

namespace Zel::Features {

void RegisterFeatureComponents() {
    Hero::View::RegisterHeroViews();
    Battle::View::RegisterBattleViews();
    Battle::View::RegisterCutInViews();
    TeamBattle::View::Battle::RegisterTeamBattleViews();
    Map::RegisterFormationViews();
    MapNew::RegisterHubViews();
    MapNew::View::RegisterCampaignViews();
    Home::RegisterHomeComponents();
    Item::RegisterItemViews();
    LinkRechargeTips();
    Recharge::RegisterRechargeComponents();
    Welfare::RegisterWelfareComponents();
}

}  // namespace Zel::Features
