/*
 * Runs the start-up list of the features: registration calls make component classes known, and the
 * Link calls between them fill the hooks through which features reach one another. It goes
 * straight through, with no condition and no result read from any call. The link functions for the
 * recharge tips, shop, farm, tasks, sacrifice and main screen assign hooks and look models up
 * later, so they need no model to exist at this point.
 */
#include "features/RegisterFeatureComponents.h"

#include "battle/BattleScreens.h"
#include "battle/BattleScriptTypes.h"
#include "battle/CutInViews.h"
#include "battle/team/TeamBattleView.h"
#include "campaign/hub/HubViews.h"
#include "campaign/map/FormationViews.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "crossserver/centercity/RegisterCenterCityViews.h"
#include "crossserver/godslist/RegisterGodsListViews.h"
#include "crossserver/serverguild/RegisterServerGuildViews.h"
#include "crossserver/serverwar/RegisterServerWarViews.h"
#include "crossserver/teamwar/RegisterTeamWarViews.h"
#include "economy/activity/RegisterActivityViews.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "economy/minigames/RegisterFestiveGameViews.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/sevendays/RegisterSevendaysComponents.h"
#include "economy/shop/RegisterShopComponents.h"
#include "economy/strongactivity/RegisterStrongActivityViews.h"
#include "economy/votive/RegisterVotiveComponents.h"
#include "economy/welfare/RegisterWelfareComponents.h"
#include "features/AideLinks.h"
#include "features/BattleLinks.h"
#include "features/CampaignLinks.h"
#include "features/ChatLinks.h"
#include "features/EquipNewLinks.h"
#include "features/FeatureGuideLinks.h"
#include "features/GhostLinks.h"
#include "features/GuideLinks.h"
#include "features/HeroAwakeLinks.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "features/MainScreenLinks.h"
#include "features/PlantLinks.h"
#include "features/RechargeTipsLinks.h"
#include "features/SacrificeLinks.h"
#include "features/ShopLinks.h"
#include "features/TaskLinks.h"
#include "guide/aide/RegisterAideComponents.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "guide/player_info/RegisterPlayerInfoComponents.h"
#include "guide/stronger/RegisterStrongerComponents.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/title/RegisterPlayerTitleComponents.h"
#include "hero/model/HeroScriptTypes.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "heroscreens/godweapon/RegisterGodWeaponComponents.h"
#include "heroscreens/heroawake/RegisterHeroAwakeComponents.h"
#include "heroscreens/medal/RegisterMedalComponents.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "home/HomeScenes.h"
#include "home/HomeScriptTypes.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/arena/RegisterArenaViews.h"
#include "modes/ghost/RegisterGhostViews.h"
#include "modes/officialrank/RegisterOfficialRankComponents.h"
#include "modes/pk/RegisterPKComponents.h"
#include "modes/plant/RegisterPlantViews.h"
#include "modes/sacrifice/RegisterSacrificeComponents.h"
#include "modes/searchdragongetgold/RegisterSearchDragonGetGoldViews.h"
#include "modes/teamraid/RegisterTeamRaidViews.h"
#include "modes/territory/RegisterTerritoryViews.h"
#include "modes/treasure/RegisterTreasureComponents.h"
#include "modes/uncharted/RegisterUnchartedComponents.h"
#include "modes/uncharted/UnchartedScriptTypes.h"
#include "modes/worldboss/RegisterWorldBossViews.h"
#include "social/chat/RegisterChatViews.h"
#include "social/friend/RegisterFriendViews.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildScriptTypes.h"
#include "social/guild/RegisterGuildViews.h"
#include "social/mail/RegisterMailViews.h"

namespace Zel::Features {

// A new feature's registration belongs in this list, together with its Link call if it fills
// hooks. A class that a layout names but that is not registered by the time the layout loads
// cannot be matched to its code.
void RegisterFeatureComponents() {
    Hero::View::RegisterHeroViews();
    Battle::View::RegisterBattleViews();
    Battle::View::RegisterCutInViews();
    // Team battle has two registrations: this one for its battle views, and RegisterTeamRaidViews
    // further down, from the team raid folder, for the rest. Their namespaces differ by one level
    // only.
    TeamBattle::View::Battle::RegisterTeamBattleViews();
    Map::RegisterFormationViews();
    MapNew::RegisterHubViews();
    MapNew::View::RegisterCampaignViews();
    Home::RegisterHomeComponents();
    Item::RegisterItemViews();
    // This and the next four calls register script types, apart from the views of the same
    // features. Uncharted and the guild therefore appear twice in the list, and both entries are
    // needed.
    Hero::Model::RegisterHeroScriptTypes();
    Battle::RegisterBattleScriptTypes();
    Home::RegisterHomeScriptTypes();
    Guild::RegisterGuildScriptTypes();
    Uncharted::RegisterUnchartedScriptTypes();
    Guild::RegisterGuildViews();
    // Lives in the guild's Controller namespace, not beside RegisterGuildViews, and is a separate
    // call; the one above does not stand in for it.
    Guild::Controller::RegisterGuildRaidViews();
    Activity::RegisterActivityViews();
    StrongActivity::RegisterStrongActivityViews();
    // Fills the buy prompt's lookup and purchase hooks. The shop's update events are not connected
    // here but by the first lookup by resource that finds the shop model.
    LinkRechargeTips();
    Recharge::RegisterRechargeComponents();
    FirstRecharge::RegisterFirstRechargeComponents();
    Welfare::RegisterWelfareComponents();
    Regression::RegisterRegressionComponents();
    SevendaysAward::RegisterSevendaysComponents();
    Chat::RegisterChatViews();
    Friend::RegisterFriendViews();
    Mail::RegisterMailViews();
    GodWeapon::RegisterGodWeaponComponents();
    Medal::RegisterMedalComponents();
    HeroAwake::RegisterHeroAwakeComponents();
    Equip::View::RegisterEquipViews();
    LinkHeroAwake();
    Lottery::RegisterLotteryComponents();
    LinkEquipNew();
    TeamBattle::View::RegisterTeamRaidViews();
    Territory::RegisterTerritoryViews();
    Arena::RegisterArenaViews();
    SearchDragonGetGold::RegisterSearchDragonGetGoldViews();
    LinkHeroScreens();
    Shop::RegisterShopComponents();
    // The hooks set here read the guild, arena, crusade, uncharted and guide models when a shop
    // asks, so it does no harm that some of those features are registered further down.
    LinkShop();
    NewHand::RegisterNewHandComponents();
    // Shares the NewHand namespace with the call above, but its code is in the function-open
    // folder.
    NewHand::RegisterFunctionOpenComponents();
    ServerTeamWar::RegisterTeamWarViews();
    CenterCity::RegisterCenterCityViews();
    ServerGuild::RegisterServerGuildViews();
    LinkChat();
    OfficialRank::RegisterOfficialRankComponents();
    PK::RegisterPKComponents();
    Sacrifice::RegisterSacrificeComponents();
    // Lets the activity model hand a reward multiplier and a time to the sacrifice model. A
    // multiplier of 3 is stored as 3, while 0 is stored as 1 so that the shown rewards do not drop
    // to nothing.
    LinkSacrifice();
    Votive::RegisterVotiveComponents();
    Plant::RegisterPlantViews();
    // The farm's reward pop-up is a recharge view, opened when the hook runs and not here, so both
    // features are registered by then.
    LinkPlant();
    WorldBoss::RegisterWorldBossViews();
    Task::RegisterTaskComponents();
    PlayerTitle::RegisterPlayerTitleComponents();
    // Task rows confirm a cost in a view of the treasure feature, whose registration comes further
    // down. The order is harmless because the view is opened when a row asks for it.
    LinkTask();
    PlayerInfoMsg::RegisterPlayerInfoComponents();
    Ghost::RegisterGhostViews();
    LinkGhost();
    Uncharted::RegisterUnchartedComponents();
    GodList::RegisterGodsListViews();
    Aide::RegisterAideComponents();
    LinkAide();
    Stronger::RegisterStrongerComponents();
    ServerWar::RegisterServerWarViews();
    Treasure::View::RegisterTreasureComponents();
    // Uses the Activity namespace like RegisterActivityViews above, but belongs to the minigames
    // folder and registers its views separately.
    Activity::RegisterFestiveGameViews();
    // The remaining calls are links without a registration of their own, placed after the
    // registrations of the features they join.
    LinkFeatureGuides();
    LinkItems();
    LinkCampaign();
    LinkGuide();
    LinkBattle();
    // Gives the main screen its hooks into the other features. Its event handlers are connected
    // later, when the installed function is called with a view.
    LinkMainScreen();
}

}  // namespace Zel::Features
