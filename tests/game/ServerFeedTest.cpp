// The main controller's feeds from the server into the player state and the feature models: added and removed
// things, recharges, prize claims and prize notices (online prizes, function-open rewards), the day change,
// and the components it adds when the game is entered.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/device/BridgeHost.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/OnlineRewardData.h"
#include "game/OnlineRewardInfo.h"
#include "game/RandomNameData.h"
#include "platform/SdkBase.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/game/GameTestWorld.h"
#include "ui/alert/FlyWord.h"

// Stand-ins for feature components that InitGame adds by class name; the names are the real classes'.
namespace InitGameFixture {
// These empty classes only need to carry the right class name, since InitGame finds components by
// name. Their own namespace keeps them apart from the real classes.
class UnchartedController final : public Engine::Component {
    ZEL_COMPONENT(UnchartedController)
};
class UnchartedProxy final : public Engine::Component {
    ZEL_COMPONENT(UnchartedProxy)
};
class GhostController final : public Engine::Component {
    ZEL_COMPONENT(GhostController)
};
class GhostProxy final : public Engine::Component {
    ZEL_COMPONENT(GhostProxy)
};
}  // namespace InitGameFixture

namespace {

using namespace Zel::Game;
namespace P = Zel::Protocol;
using GameBase::Language::Language;

class ServerFeed : public ::testing::Test {
protected:
    // The world has to be declared before the two references, because members are initialised in
    // declaration order and both references are taken from it.
    GameTest::GameWorld world;
    GameProxy& proxy = *world.proxy;
    GameController& controller = *world.controller;

    // Gives the proxy an empty player state before each test, so values such as level and
    // experience have somewhere to be stored.
    void SetUp() override { proxy.SetPlayerInfo(std::make_unique<PlayerInfo>()); }

    template <class M>
    void Notify(const std::string& cmd, const M& msg) {
        // Sends the message through the hub under its command name, the way a server message
        // reaches the controller, so the tests cover the observer registration as well as the
        // handler behind it.
        world.hub->SendNotification(cmd, Observers::NotificationBody(std::make_shared<M>(msg)));
    }
    // Collects the texts of the fly words that are direct children of the UI object, in child
    // order. Children without that component are skipped, so an empty result means no word was
    // shown.
    std::vector<std::string> FlyingTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < world.ui->gameObject()->childCount(); ++i)
            if (auto* fly = world.ui->gameObject()->GetChild(i)->GetComponent<Zel::UI::FlyWord>())
                texts.push_back(fly->text);
        return texts;
    }
    static P::PrizeInfo Prize(int32_t type, int32_t value, int32_t got, uint32_t reset = 0) {
        P::PrizeInfo prize;
        prize.set_type(type);
        prize.set_value(value);
        prize.set_got(got);
        // A reset of 0 leaves the field unset instead of writing a zero.
        if (reset)
            prize.set_reset(reset);
        return prize;
    }
    static P::LOBBY2CLIENT_PrizeInfoNtf PrizeNotice(std::vector<P::PrizeInfo> items,
                                                    std::optional<uint32_t> onlineTime = {}) {
        P::LOBBY2CLIENT_PrizeInfoNtf msg;
        for (auto& item : items) *msg.add_item() = item;
        // Tests whether a time was given, not whether it is nonzero. An explicit 0 is therefore
        // written into the message, which the restart of the day depends on, while a notice
        // without a time leaves the field unset.
        if (onlineTime)
            msg.set_onlinetime(*onlineTime);
        return msg;
    }
};

// --- InitGame

TEST_F(ServerFeed, InitGameAddsTheRegisteredGameComponentsInOrderOnceAndSkipsTheOthers) {
    using namespace InitGameFixture;
    // Registration has to come before InitGame, which can only create classes the registry knows
    // by name.
    Engine::ComponentRegistry::Register<UnchartedController>();
    Engine::ComponentRegistry::Register<UnchartedProxy>();
    Engine::ComponentRegistry::Register<GhostController>();
    Engine::ComponentRegistry::Register<GhostProxy>();
    GameTest::LogCapture log;

    // The return value is the number of components added by this call: four here, and 0 on the
    // second call because they are already present.
    EXPECT_EQ(controller.InitGame(), 4);
    std::vector<std::string> added;
    bool afterController = false;
    // Components are listed in the order they were attached, so those after the controller itself
    // are the ones InitGame added. Anything before it belongs to the world's set-up and is left
    // out of the comparison.
    for (Engine::Component* c : controller.gameObject()->GetComponents<Engine::Component>()) {
        if (afterController)
            added.emplace_back(c->ClassName());
        if (c == &controller)
            afterController = true;
    }
    EXPECT_EQ(added, (std::vector<std::string>{"UnchartedController", "UnchartedProxy", "GhostController",
                                               "GhostProxy"}));
    EXPECT_TRUE(log.Contains("InitGame: no component is registered as DiaoChanRewardController"));
    EXPECT_TRUE(log.Contains("InitGame: no component is registered as DiaoChanRewardProxy"));

    // A second entry to the game server adds nothing twice.
    EXPECT_EQ(controller.InitGame(), 0);
    EXPECT_EQ(controller.gameObject()->GetComponents<GhostProxy>().size(), 1u);
}

// --- prize claims (210073)

struct PrizeRoute {
    const char* name;
    P::ePrizeGet choose;
    // 0 means the claim was granted. Any other value is a refusal and also the id of the text
    // shown to the player.
    uint32_t ret;
    // How often each of the three handlers must run for this row.
    int guild, common, done;
};

// The three guild kinds go to the guild handler and the other granted kinds to the common one. The
// last row reuses a guild kind with a nonzero result, which shows that the refusal is decided
// before the kind is looked at.
const PrizeRoute kPrizeRoutes[] = {
    {"guild_map", P::ePrizeGet_GuildMapReward, 0, 1, 0, 1},
    {"guild_technology", P::ePrizeGet_GuildTechnologyReward, 0, 1, 0, 1},
    {"guild_first_clear", P::ePrizeGet_GuildCopyPassReward, 0, 1, 0, 1},
    {"online", P::ePrizeGet_OnlineGift, 0, 0, 1, 1},
    {"task_score", P::ePrizeGet_TaskScore, 0, 0, 1, 1},
    {"function", P::ePrizeGet_FunctionReward, 0, 0, 1, 1},
    {"month_sign", P::ePrizeGet_MonthSignIn, 0, 0, 1, 1},
    {"refused", P::ePrizeGet_GuildMapReward, 9001, 0, 0, 0},
};

// Takes the world and helpers from ServerFeed and adds a row of the table as parameter. Each row
// gets a fresh fixture, so counts and fly words don't carry over.
class PrizeRouteTable : public ServerFeed, public ::testing::WithParamInterface<PrizeRoute> {};

TEST_P(PrizeRouteTable, AGrantedClaimGoesToItsFeatureARefusalOnlyFliesItsWord) {
    const PrizeRoute& c = GetParam();
    int guild = 0, common = 0, done = 0;
    controller.guildPrizeRetHandler.Add(&guild, [&](const P::LOBBY2CLIENTGetPrizeRet& m) {
        EXPECT_EQ(m.choose(), c.choose);
        ++guild;
    });
    controller.commonPrizeRetHandler.Add(&common, [&](const P::LOBBY2CLIENTGetPrizeRet& m) {
        EXPECT_EQ(m.choose(), c.choose);
        ++common;
    });
    controller.prizeRetDoneHandler.Add(&done, [&] {
        // Exactly one feature handler must have run by now. A sum of 0 would mean the refresh came
        // too early, and 2 that the claim went to both.
        EXPECT_EQ(guild + common, 1) << "the activity refresh comes after the feature";
        ++done;
    });
    P::LOBBY2CLIENTGetPrizeRet ret;
    ret.set_ret(c.ret);
    ret.set_choose(c.choose);
    // For "guild_map" this gives guild 1, common 0 and done 1 with no fly word. For "refused" all
    // three stay 0 and the text of id 9001 flies.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_PRIZE_RET), ret);
    EXPECT_EQ(guild, c.guild);
    EXPECT_EQ(common, c.common);
    EXPECT_EQ(done, c.done);
    const std::vector<std::string> flying = FlyingTexts();
    if (c.ret)
        EXPECT_EQ(flying, std::vector<std::string>{Language::GetLanguageById(c.ret)});
    else
        EXPECT_TRUE(flying.empty());
}

// Uses the row's name as the test name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PrizeRouteTable, ::testing::ValuesIn(kPrizeRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- added and removed things, recharges

TEST_F(ServerFeed, AddedThingsReachTheModelsBeforeTheNewRewardsNoticeRemovedThingsPostNone) {
    // One list takes the entries of both model handlers and the notice, so its order shows who was
    // told first. The number after the colon is the item count of the message.
    std::vector<std::string> order;
    controller.sendThingsModelsHandler.Add(&order, [&](const P::LOBBY2CLIENT_SendThings& m) {
        order.push_back("models:" + std::to_string(m.items_size()));
    });
    controller.reduceThingsModelsHandler.Add(&order, [&](const P::LOBBY2CLIENT_ReduceThings& m) {
        order.push_back("reduce:" + std::to_string(m.items_size()));
    });
    // A hub observer is an object with a member function, so a small local struct is used here
    // instead of a lambda.
    struct Watcher {
        std::vector<std::string>* order;
        bool On(Observers::INotification*) {
            order->push_back("notice");
            return true;
        }
    } watcher{&order};
    world.hub->RegisterObserver(GameController::NOTIFICATION_GOT_NEW_REWARDS,
                                Observers::NotifyCallback(&watcher, &Watcher::On));

    P::LOBBY2CLIENT_SendThings add;
    add.add_items();
    add.add_items();
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SEND_THINGS_NTF), add);
    P::LOBBY2CLIENT_ReduceThings reduce;
    reduce.add_items();
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REDUCE_THINGS_NTF), reduce);
    // The models come before the notice, so whoever reacts to the notice finds them already
    // updated. The removal adds its own entry but no second notice.
    EXPECT_EQ(order, (std::vector<std::string>{"models:2", "notice", "reduce:1"}));
    // The watcher is a local while the hub belongs to the fixture and lives longer, so it is taken
    // off before it goes out of scope. A new callback with the same object and method is enough to
    // identify it.
    world.hub->RemoveObserver(GameController::NOTIFICATION_GOT_NEW_REWARDS,
                              Observers::NotifyCallback(&watcher, &Watcher::On));
}

TEST_F(ServerFeed, ARechargeShowsItsRewardsOrTheAmountThenTellsTheShopAndThePlatform) {
    world.root->AddComponent<Zel::Platform::SdkBase>();
    world.Step();
    // The bridge host is shared, so whatever was recorded up to now, including during the
    // component's first step, is dropped. The counts below then cover the recharge alone.
    Engine::BridgeHost::Get().ClearCalls();
    std::vector<std::vector<GameResData>> shown;
    int shops = 0;
    controller.awardListHandler.Add(
        &shown, [&](const std::vector<GameResData>& rewards) { shown.push_back(rewards); });
    controller.rechargeModelsHandler.Add(&shops, [&](const P::LOBBY2CLIENT_Recharge_Ntf&) {
        // No bridge call may have been recorded when the shop handler runs. This is also why the
        // calls are cleared again before the second recharge.
        EXPECT_TRUE(Engine::BridgeHost::Get().calls().empty()) << "the shop hears before the platform";
        ++shops;
    });

    P::LOBBY2CLIENT_Recharge_Ntf withPrize;
    withPrize.set_dollar(60);
    P::ClientSource* source = withPrize.add_iapprize();
    // Source type 1 with id 104 and amount 600 must arrive in the award list as GameResData(RES,
    // 104, 600).
    source->set_sourcetype(1);
    source->set_sourceid(104);
    source->set_sourcenum(600);
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RECHARGE_NTF), withPrize);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<GameResData>{GameResData(EGameResType::RES, 104, 600)}));
    EXPECT_TRUE(FlyingTexts().empty());
    ASSERT_EQ(Engine::BridgeHost::Get().calls().size(), 1u);
    // The platform call carries the recharge as JSON text in its third argument, and at() throws
    // if there are fewer arguments. Searching for one field keeps the check independent of the
    // rest of the text.
    EXPECT_NE(Engine::BridgeHost::Get().calls()[0].args.at(2).find("\"dollar\":60"), std::string::npos);

    Engine::BridgeHost::Get().ClearCalls();
    P::LOBBY2CLIENT_Recharge_Ntf plain;
    plain.set_dollar(30);
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RECHARGE_NTF), plain);
    // A recharge without prizes must not open an empty award list, so the count stays at 1 and a
    // fly word with the amount, "+30", appears instead. The shop and the platform are told in both
    // cases.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(FlyingTexts(), std::vector<std::string>{
                                 Language::GetLanguageById(GameController::WORD_RECHARGE_DONE) + "+30"});
    EXPECT_EQ(shops, 2);
    EXPECT_EQ(Engine::BridgeHost::Get().calls().size(), 1u);
}

// --- base-info updates

TEST_F(ServerFeed, ABaseInfoUpdateTellsTheModelsTheExperienceAndLevelFromBeforeIt) {
    // The starting values differ from the new ones in both fields, so a handler given the wrong
    // side of the update would be noticed.
    proxy.SetBaseRes(EBaseResType::Level, 9);
    proxy.SetBaseRes(EBaseResType::Exp, 950);
    std::vector<std::vector<uint32_t>> seen;  // old exp, old level, level and exp when told
    controller.baseInfoModelsHandler.Add(&seen, [&](const P::LOBBY2CLIENT_CharBaseInfoUpdate& m, uint32_t exp,
                                                    uint32_t lv) {
        EXPECT_EQ(m.attrlist_size(), 2);
        // Records the old values passed as arguments next to what the proxy returns at the same
        // moment. The proxy no longer holds the old ones by then, so a model can compare before
        // and after only through the arguments.
        seen.push_back({exp, lv, proxy.GetBaseRes(EBaseResType::Level), proxy.GetBaseRes(EBaseResType::Exp)});
    });
    P::LOBBY2CLIENT_CharBaseInfoUpdate update;
    for (auto [type, value] : {std::pair{P::CoinType_Level, 10u}, std::pair{P::CoinType_Exp, 20u}}) {
        P::ClientBaseAttr* attr = update.add_attrlist();
        attr->set_attrtype(type);
        attr->set_attrval(value);
    }
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE), update);
    // Experience 950 at level 9 became 20 at level 10, and one update of two attributes tells the
    // models once.
    EXPECT_EQ(seen, (std::vector<std::vector<uint32_t>>{{950, 9, 10, 20}}));
}

// --- online prizes

TEST_F(ServerFeed, OnlinePrizesFollowTheirRecordsAndTheOnlineTime) {
    // The reference is kept for the whole test, and the later checks read the same entries after
    // each notice, so the notices have to change the entries in place.
    const auto& list = proxy.OnlineRewardInfoList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Id(), 1u);
    EXPECT_EQ(list[2]->Id(), 3u);
    std::vector<uint32_t> updated;
    proxy.setOnlineRewardHandler.Add(&updated,
                                     [&](const OnlineRewardInfo& info) { updated.push_back(info.Id()); });

    proxy.SetServerTime(1'000'000);
    // Only the first record names a known online prize, id 2, as claimed. With 900 s online, prize
    // 1 can be collected, prize 2 is already claimed and prize 3 still needs another 900 s.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
           PrizeNotice({Prize(1, 2, 1), Prize(1, 99, 1), Prize(2, 2, 1)}, 900));
    EXPECT_EQ(updated, std::vector<uint32_t>{2});  // the unknown id and the other kind touch nothing
    EXPECT_TRUE(list[0]->IsCanGet());              // 300 s reached
    EXPECT_TRUE(list[1]->IsGot());
    EXPECT_FALSE(list[1]->IsCanGet());  // reached, but claimed
    EXPECT_FALSE(list[2]->IsCanGet());  // 1800 s not yet

    // No new notice arrives here. The reported 900 s plus 900 s of stepping reaches the 1800 s
    // that prize 3 asks for.
    world.Step(900.0);  // online time keeps counting with the server clock
    EXPECT_GE(proxy.OnlineTime(), 1800);
    EXPECT_TRUE(list[2]->IsCanGet());

    // An online time of 0 starts the day again, but keeps what the same notice reports.
    int daily = 0;
    proxy.DailyRefreshHandler.Add(&daily, [&] { ++daily; });
    // The old records must be dropped before the new ones are applied. Prize 2 loses its claim,
    // while prize 3, reported in this same notice, keeps its own. Done the other way round, the
    // reset would wipe prize 3 too.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
           PrizeNotice({Prize(1, 3, 1)}, 0));
    EXPECT_FALSE(list[1]->IsGot());
    EXPECT_TRUE(list[2]->IsGot());
    EXPECT_EQ(daily, 1);
    // The online time is back at 0, below the 300 s of the first prize, so it can't be collected
    // again yet.
    EXPECT_FALSE(list[0]->IsCanGet());

    // The day change drops every record.
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(1);
    int models = 0;
    controller.newDayModelsHandler.Add(&models, [&](const P::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
        // The counter still holds the 1 from the restart above, which proves that the daily
        // refresh for this day change hasn't run yet. Listeners of that refresh can therefore rely
        // on renewed models.
        EXPECT_EQ(daily, 1) << "the models renew before DailyRefreshHandler";
        ++models;
    });
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_NEWDAYUPDATE_NTF), day);
    EXPECT_FALSE(list[2]->IsGot());
    EXPECT_EQ(models, 1);
    EXPECT_EQ(daily, 2);
}

// --- function-open rewards

TEST_F(ServerFeed, FunctionOpenRewardsGoByLevelAndLeaveWhenClaimed) {
    EXPECT_EQ(proxy.NextFunctionOpenReward(), nullptr);  // built by the first prize notice
    int refreshed = 0;
    proxy.refreshFunctionRewardHandler.Add(&refreshed, [&] { ++refreshed; });
    // An empty notice is enough to build the list, so claimed records aren't needed for the
    // rewards to appear.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), PrizeNotice({}));
    std::vector<uint32_t> ids;
    for (const auto& row : proxy.FunctionOpenRewardList()) ids.push_back(row->functionId);
    // Sorting by level has to be stable: 27 and 28 share level 1, 25 and 26 share level 10, and
    // each pair keeps its order from the table.
    EXPECT_EQ(ids,
              (std::vector<uint32_t>{27, 28, 25, 26, 5}));  // level 1, 1, 10, 10, 11; ties in table order

    // None of these may remove an entry: 27 is reported as not claimed, 404 isn't in the list, and
    // 28 comes under the online kind instead of the function kind. The refresh handler stays
    // silent because nothing changed.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
           PrizeNotice({Prize(5, 27, 0), Prize(5, 404, 1), Prize(1, 28, 1)}));
    EXPECT_EQ(proxy.NextFunctionOpenReward()->functionId, 27u);
    EXPECT_EQ(refreshed, 0);

    // Two claimed entries leave the list, with one refresh for each. The next reward is then 25,
    // the first of level 10.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
           PrizeNotice({Prize(5, 27, 1), Prize(5, 28, 1)}));
    EXPECT_EQ(proxy.NextFunctionOpenReward()->functionId, 25u);
    EXPECT_EQ(refreshed, 2);

    // Later notices don't rebuild the list: claimed entries stay gone.
    Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), PrizeNotice({}));
    // Five entries less the two claimed ones. A rebuild from the table would bring the count back
    // to 5.
    EXPECT_EQ(proxy.FunctionOpenRewardList().size(), 3u);
}

// --- random names

TEST_F(ServerFeed, RandomNamesJoinAFamilyNameAndAGivenNameOfTheGender) {
    // A fixed seed makes the draws repeatable, so the sets collected below don't vary between
    // runs.
    Engine::Random::InitState(7);
    const std::vector<std::string> families{"Zhao", "Sun"};
    // Cuts a full name after a known family name at its start; "ZhaoYun" gives "Zhao" and "Yun".
    // An empty first part means no family name matched, which the loop treats as a failure.
    auto split = [&](const std::string& name) -> std::pair<std::string, std::string> {
        for (const auto& family : families)
            if (name.rfind(family, 0) == 0)
                return {family, name.substr(family.size())};
        return {"", name};
    };
    std::set<std::string> male, female;
    // Sixty draws for each gender give both given names ample chance to turn up. The exact set
    // comparison then also fails if a name of the other gender slips in.
    for (int i = 0; i < 60; ++i) {
        auto [mf, mg] = split(RandomNameData::GetRandomName(1));
        EXPECT_FALSE(mf.empty());
        male.insert(mg);
        auto [ff, fg] = split(RandomNameData::GetRandomName(2));
        EXPECT_FALSE(ff.empty());
        female.insert(fg);
    }
    EXPECT_EQ(male, (std::set<std::string>{"Yun", "Wei"}));
    EXPECT_EQ(female, (std::set<std::string>{"Lan", "Mei"}));
}

TEST_F(ServerFeed, ARandomNameWithoutATableIsEmptyAndLogged) {
    Engine::Resources::Get().contentRoot(GameTest::FixturePath("no-such-folder"));
    // Tables read earlier may still be cached, so the cache is emptied after the content root is
    // moved. Otherwise the lookup could succeed without touching the missing folder.
    ConfigCacheRegistry::ClearAll();
    GameTest::LogCapture log;
    EXPECT_EQ(RandomNameData::GetRandomName(1), "");
    EXPECT_TRUE(log.Contains("GetRandomName: no given name for gender 1"));
}

}  // namespace
