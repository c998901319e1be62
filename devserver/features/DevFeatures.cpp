#include "devserver/features/ActivityFeature.h"
#include "devserver/features/ArenaFeature.h"
#include "devserver/features/BagFeature.h"
#include "devserver/features/BonusFeature.h"
#include "devserver/features/CampaignFeature.h"
#include "devserver/features/CenterCityFeature.h"
#include "devserver/features/ChatFeature.h"
#include "devserver/features/CountryWarFeature.h"
#include "devserver/features/DevFeature.h"
#include "devserver/features/DuelFeature.h"
#include "devserver/features/EquipFeature.h"
#include "devserver/features/FarmFeature.h"
#include "devserver/features/FestiveGamesFeature.h"
#include "devserver/features/FormationFeature.h"
#include "devserver/features/FriendFeature.h"
#include "devserver/features/GhostFeature.h"
#include "devserver/features/GodListFeature.h"
#include "devserver/features/GuideFeature.h"
#include "devserver/features/GuildFeature.h"
#include "devserver/features/GuildRaidFeature.h"
#include "devserver/features/HeroFeature.h"
#include "devserver/features/HeroGrowthFeature.h"
#include "devserver/features/HomePlayers.h"
#include "devserver/features/ItemsFeature.h"
#include "devserver/features/LuckyDrawFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/features/OfficialRankFeature.h"
#include "devserver/features/RaidFeature.h"
#include "devserver/features/RankFeature.h"
#include "devserver/features/RechargeFeature.h"
#include "devserver/features/RecruitFeature.h"
#include "devserver/features/RecycleFeature.h"
#include "devserver/features/RegressionFeature.h"
#include "devserver/features/SacrificeFeature.h"
#include "devserver/features/SearchDragonFeature.h"
#include "devserver/features/ServerGuildFeature.h"
#include "devserver/features/SevenDaysFeature.h"
#include "devserver/features/ShopFeature.h"
#include "devserver/features/TaskFeature.h"
#include "devserver/features/TeamWarFeature.h"
#include "devserver/features/TerritoryFeature.h"
#include "devserver/features/TreasureFeature.h"
#include "devserver/features/UnchartedFeature.h"
#include "devserver/features/VotiveFeature.h"
#include "devserver/features/WelfareFeature.h"
#include "devserver/features/WorldBossFeature.h"

namespace Zel::DevServer {

std::vector<std::unique_ptr<DevFeature>> MakeDevFeatures() {
    std::vector<std::unique_ptr<DevFeature>> features;
    features.push_back(std::make_unique<FormationFeature>());
    features.push_back(std::make_unique<HomePlayersFeature>());
    features.push_back(std::make_unique<CampaignFeature>());
    // Before the items: it combines the awakening items that have a recipe and leaves other combining to
    // them.
    features.push_back(std::make_unique<HeroGrowthFeature>());
    // Before the items: it takes the uses of hero orders and leaves every other use to them.
    features.push_back(std::make_unique<BagFeature>());
    auto recruit = std::make_unique<RecruitFeature>();
    auto ghost = std::make_unique<GhostFeature>();
    // Before the recruitment: it hands the ghost draws to it and adds their adventure points to the answer.
    ghost->recruit = [draws = recruit.get()](DevAccount& account, const FrameServer::Frame& frame,
                                             const DevFeature::Reply& reply) {
        return draws->OnRequest(account, frame, reply);
    };
    // Before the items: it resolves pieces of ghost items into ghost coins and leaves every other compound
    // to them.
    features.push_back(std::move(ghost));
    features.push_back(std::make_unique<ItemsFeature>());
    features.push_back(std::make_unique<GuildFeature>());
    features.push_back(std::make_unique<GuildRaidFeature>());
    auto recharge = std::make_unique<RechargeFeature>();
    auto activity = std::make_unique<ActivityFeature>();
    // A month card is paid as a recharge; the activity then holds the card.
    recharge->paid = [card = activity.get()](DevAccount& account, uint32_t shopId, uint32_t monthCard,
                                             const DevFeature::Reply& reply) {
        card->Paid(account, shopId, monthCard, reply);
    };
    features.push_back(std::move(recharge));
    features.push_back(std::make_unique<WelfareFeature>());
    features.push_back(std::make_unique<RegressionFeature>());
    // The activity mini-games answer the claims of their own activities, which the activity feature holds.
    auto festive = std::make_unique<FestiveGamesFeature>();
    festive->activityOf = [list = activity.get()](DevAccount& account, uint32_t id) {
        return list->Find(account, id);
    };
    activity->claimHooks.push_back(
        [games = festive.get()](DevAccount& account, Protocol::ClientActivity& act,
                                const Protocol::CLIENT2LOBBY_GetActivityReward_Req& req,
                                const DevFeature::Reply& reply) {
            return games->Claim(account, act, req, reply);
        });
    auto luckyDraw = std::make_unique<LuckyDrawFeature>();
    // A wheel's spin comes as the activity claim of the wheel.
    activity->claimHooks.push_back(
        [wheel = luckyDraw.get()](DevAccount& account, Protocol::ClientActivity& act,
                                  const Protocol::CLIENT2LOBBY_GetActivityReward_Req& req,
                                  const DevFeature::Reply& reply) {
            return wheel->Claim(account, act, req, reply);
        });
    features.push_back(std::move(activity));
    features.push_back(std::move(festive));
    features.push_back(std::move(luckyDraw));
    features.push_back(std::make_unique<ChatFeature>());
    features.push_back(std::make_unique<BonusFeature>());
    features.push_back(std::make_unique<RaidFeature>());
    auto friends = std::make_unique<FriendFeature>();
    // The farm visits the account's friends.
    auto farm = std::make_unique<FarmFeature>();
    farm->friendsOf = [list = friends.get()](const DevAccount& account) { return list->FriendsOf(account); };
    features.push_back(std::move(friends));
    features.push_back(std::move(farm));
    features.push_back(std::make_unique<MailFeature>());
    auto equip = std::make_unique<EquipFeature>();
    auto recycle = std::make_unique<RecycleFeature>();
    // One store of pieces per account: the recycling lists, takes and makes pieces in the equip feature's.
    recycle->store = equip.get();
    features.push_back(std::move(equip));
    features.push_back(std::move(recycle));
    features.push_back(std::make_unique<HeroFeature>());
    features.push_back(std::move(recruit));
    features.push_back(std::make_unique<ShopFeature>());
    features.push_back(std::make_unique<TerritoryFeature>());
    features.push_back(std::make_unique<GuideFeature>());
    features.push_back(std::make_unique<TeamWarFeature>());
    features.push_back(std::make_unique<CenterCityFeature>());
    features.push_back(std::make_unique<CountryWarFeature>());
    features.push_back(std::make_unique<ServerGuildFeature>());
    features.push_back(std::make_unique<ArenaFeature>());
    // Before the leaderboards and the tasks: it answers the exploit and harm kinds and its exploit quests.
    features.push_back(std::make_unique<WorldBossFeature>());
    // Before the leaderboards: it answers their god-list kinds and leaves every other kind to them.
    features.push_back(std::make_unique<GodListFeature>());
    features.push_back(std::make_unique<RankFeature>());
    features.push_back(std::make_unique<SearchDragonFeature>());
    auto rank = std::make_unique<OfficialRankFeature>();
    auto duel = std::make_unique<DuelFeature>();
    // Each duel side fights with its official rank.
    duel->rankOf = [ranks = rank.get()](const DevAccount& account) { return ranks->RankOf(account); };
    features.push_back(std::move(rank));
    features.push_back(std::move(duel));
    features.push_back(std::make_unique<SacrificeFeature>());
    features.push_back(std::make_unique<VotiveFeature>());
    features.push_back(std::make_unique<TaskFeature>());
    features.push_back(std::make_unique<UnchartedFeature>());
    features.push_back(std::make_unique<TreasureFeature>());
    // Last: its global notice carries the server's age that the login bundle ends with.
    features.push_back(std::make_unique<SevenDaysFeature>());
    return features;
}

}  // namespace Zel::DevServer
