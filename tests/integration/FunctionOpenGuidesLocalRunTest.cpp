// The function-open guides that a level-up starts, each in a local run of its own: the everyday account (or
// the row's) is put one stage win below the level whose row opens the function, wins the first stage, closes
// the level-up pop-up, and the console presses what the guide lights (its story, the home-town building or
// the main screen's button, the function's own view) until the guide ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";
constexpr const char* kStory = "/Main/ui/story/story_view";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A story line shown, then read.
std::string Read(const std::string& text, int seconds = 30) {
    return "until " + std::to_string(seconds) + " " + kStory + "/core/labelContent " + text +
           "\nwait 0.5\npress " + kStory + "/screen\n";
}

// A highlight's copy waited for, then pressed.
std::string Press(const std::string& copy, int seconds = 15) {
    const std::string o = kOverlay;
    return "until " + std::to_string(seconds) + " " + o + copy + "\nwait 0.5\npress " + o + copy + "\n";
}

struct GuideRun {
    const char* name;
    uint32_t level;                  // reached by the stage win (the account's level when it brings none)
    uint32_t exp;                    // the account's experience before it
    std::string road;                // the console's commands after the level-up pop-up
    std::vector<std::string> shown;  // in the console's output, in order
    const char* finished;            // the client log's line of the guide's end
    // The account's own data, where the guide needs some.
    std::function<void(nlohmann::json&)> prepare = {};
    // In the dev server's log after the level-up, in order.
    std::vector<std::string> served = {};
    // False: the win brings no level-up, and the guide starts on what the server sends.
    bool levelUp = true;
    // The account played (its level and experience are the row's).
    std::string user = "local";
};

// The hero screens open on the main hero (105 for the everyday account): it wears the weapon and the horse
// of the shipped set, and an older item in its first slot.
void MainHeroWearsTheSet(nlohmann::json& data) {
    for (nlohmann::json& piece : data["equip"]["pieces"])
        if (piece.value("hero", 0) == 101 && (piece["part"] == 1 || piece["part"] == 5))
            piece["hero"] = 105;
    data["bonus"]["olderEquip"] = {{"105", {1}}};
}

// The run's name for a failure's line.
void PrintTo(const GuideRun& run, std::ostream* out) {
    *out << run.name;
}

class FunctionOpenGuidesLocalRun : public ::testing::TestWithParam<GuideRun> {};

TEST_P(FunctionOpenGuidesLocalRun, TheLevelUpStartsTheGuideAndThePressesEndIt) {
    const GuideRun& g = GetParam();
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir =
        fs::temp_directory_path() / ("zel-guides-" + std::string(g.name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nlohmann::json data = nlohmann::json::parse(ReadFile(TestSupport::ShippedDevServerData()));
    data["accounts"][g.user]["level"] = g.levelUp ? g.level - 1 : g.level;
    data["accounts"][g.user]["exp"] = g.exp;
    if (g.prepare)
        g.prepare(data);
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    const std::string levelUp =
        g.levelUp ? "until 20 /Main/ui/levelup/levelup_view/mask\npress /Main/ui/levelup/levelup_view/mask\n"
                  : "";
    const std::string script = "fight 1010101\n" + levelUp + g.road + "wait 2\nviews\n";
    TestSupport::ClientRun run =
        TestSupport::RunLocalClient(dir / "data", script, "--user " + g.user, devData.string(), 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    std::vector<std::string> shown = {"fight: won"};
    if (g.levelUp)
        shown.push_back("pressed /Main/ui/levelup/levelup_view/mask");
    shown.insert(shown.end(), g.shown.begin(), g.shown.end());
    TestSupport::ExpectInOrder(out, shown);
    // The guide's overlay and story are gone at the end.
    const size_t views = out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << out;
    EXPECT_EQ(out.find("ui/newhand/newhand_view", views), std::string::npos) << out.substr(views);
    EXPECT_EQ(out.find("ui/story/story_view", views), std::string::npos) << out.substr(views);
    TestSupport::ExpectInOrder(ReadFile(dir / "data" / "zel-client.log"), {g.finished});
    std::vector<std::string> served;
    if (g.levelUp)
        served.push_back("campaign: level " + std::to_string(g.level - 1) + " -> " + std::to_string(g.level));
    served.insert(served.end(), g.served.begin(), g.served.end());
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"), served);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The account's first uncharted run of the day is already entered, so the mode opens on its floors.
void InAnUnchartedRun(nlohmann::json& data) {
    data["uncharted"]["openRuns"] = {"local"};
}

std::vector<GuideRun> Runs() {
    const std::string o = kOverlay;
    const std::string result = "/Main/ui/battle/battle_result_view";
    const std::string arrange = "/Main/ui/hero/hero_arrange_view/core/hero/goHeroTopBar/arrangeBtn";
    return {
        // Daily stages at 12: the activity building's button opens the list of daily stages, whose story ends
        // it.
        {"daily",
         12,
         300,
         Read("daily stages are open") + Press("btnCore") + Press("func_30(Clone)") +
             Read("Pick a daily stage"),
         {"labelContent daily stages are open", "pressed " + o + "btnCore", "pressed " + o + "func_30(Clone)",
          "labelContent Pick a daily stage"},
         "FinishStep: StepActivityCopy of FUNCTION_OPEN_ACTIVITY_COPY"},
        // Official ranks at 8: the office, whose one function opens the rank view at once; the rank that can
        // be
        // bought is bought.
        {"rank",
         8,
         150,
         Read("Official ranks") + Press("btnCore") + Press("promoteBtn(Clone)", 20) +
             Read("The higher the rank"),
         {"labelContent Official ranks", "pressed " + o + "btnCore",
          "opened ui/official_rank/official_rank_view", "pressed " + o + "promoteBtn(Clone)",
          "labelContent The higher the rank"},
         "FinishStep: StepOfficialRank of FUNCTION_OPEN_OFFICIAL_RANK"},
        // Guilds at 18: the war camp's guild button opens the guild list, whose story ends it.
        {"guild",
         18,
         450,
         Read("Join a guild") + Press("btnCore") + Press("func_54(Clone)") + Read("Pick a guild"),
         {"labelContent Join a guild", "pressed " + o + "btnCore", "pressed " + o + "func_54(Clone)",
          "labelContent Pick a guild"},
         "FinishStep: StepGuild of FUNCTION_OPEN_GUILD"},
        // Friends at 15: the social button, the add-friend tab and the first recommended player's add button,
        // whose request ends it.
        {"friend",
         15,
         350,
         Read("Friends send") + Press("btnSocial(Clone)") + Press("tabAdd(Clone)") + Press("btnAdd(Clone)") +
             Read("friend request"),
         {"labelContent Friends send", "pressed " + o + "btnSocial(Clone)", "pressed " + o + "tabAdd(Clone)",
          "pressed " + o + "btnAdd(Clone)", "labelContent friend request"},
         "FinishStep: StepFriend of FUNCTION_OPEN_FRIEND"},
        // The crusade at 11: the activity building's crusade button, the crusade's shop button, a goods row
        // and
        // the quantity chooser's confirm, whose closing ends it.
        {"crusade",
         11,
         200,
         Read("A new road is open") + Press("btnCore") + Press("func_40(Clone)") + Read("Every level won") +
             Press("Btn_Shop(Clone)") + Read("The shop trades") + Press("good0(Clone)/btnBuy") +
             Press("btnConfim(Clone)") + Read("goes into your bag"),
         {"labelContent A new road is open", "pressed " + o + "btnCore", "pressed " + o + "func_40(Clone)",
          "labelContent Every level won", "pressed " + o + "Btn_Shop(Clone)", "labelContent The shop trades",
          "pressed " + o + "good0(Clone)/btnBuy", "opened ui/shop/buygood_choose_num_view",
          "pressed " + o + "btnConfim(Clone)", "labelContent goes into your bag"},
         "FinishStep: StepCrusade of FUNCTION_OPEN_CRUSADE"},
        // The elite track at 9: building 7's elite button opens the chapter page on the hard track, whose
        // newest stage is fought; back on the page after the battle, the closing story ends it.
        {"elite",
         9,
         140,
         Read("elite stages are open") + Press("btnCore") + Press("func_28(Clone)") +
             Press("templateStage(Clone)(Clone)") + Press("m_FightBtn(Clone)") +
             "until 240 /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
             "press /Main/ui/battle/battle_result_view/bg\n" +
             Read("fought every day", 60),
         {"labelContent elite stages are open", "pressed " + o + "btnCore", "pressed " + o + "func_28(Clone)",
          "opened ui/map_new/chapter_info_view", "pressed " + o + "templateStage(Clone)(Clone)",
          "opened ui/map_new/chapter_info_detail_view", "pressed " + o + "m_FightBtn(Clone)",
          "pressed /Main/ui/battle/battle_result_view/bg", "labelContent fought every day"},
         "FinishStep: StepEliteCopy of FUNCTION_OPEN_ELITE_COPY",
         {},
         {"campaign: challenge of stage 1020101 accepted", "campaign: stage 1020101 won"}},
        // The world boss: the account's data has its won stage find a boss, so its rebel-army record goes
        // from 0 to 1; the boss-found pop-up's attack button, the list's first boss, its full-force attack
        // and
        // the battle (its result closes once it shows the boss part) lead back to the world-boss view, whose
        // story ends it: the story closes by itself a second after its line is out, and the console has no
        // wait for a view to go.
        {"worldboss",
         12,
         0,
         Read("A rebel chief") + Press("btn_attack_now(Clone)") + Press("boss0(Clone)") +
             Press("btn_full_force_attack(Clone)") +
             "until 240 /Main/ui/battle/battle_result_view/boss\npress "
             "/Main/ui/battle/battle_result_view/bg\n" +
             "until 60 " + kStory + "/core/labelContent will be back.\nwait 3\n",
         {"labelContent A rebel chief", "pressed " + o + "btn_attack_now(Clone)",
          "opened ui/world_boss/world_boss_main_view", "pressed " + o + "boss0(Clone)",
          "opened ui/world_boss/world_boss_detail_view", "pressed " + o + "btn_full_force_attack(Clone)",
          "pressed /Main/ui/battle/battle_result_view/bg", "labelContent will be back."},
         "FinishStep: StepRebelArmy of FUNCTION_OPEN_REBEL_ARMY",
         [](nlohmann::json& data) {
             data["campaign"]["accounts"]["local"]["worldBoss"] = {
                 {"index", 97104001}, {"lv", 10}, {"health", 100000}};
         },
         {"campaign: stage 1010101 found world boss 97104001", "worldBoss: attack 1 on the boss of 1001",
          "worldBoss: harm"},
         false},
        // Equipment strengthening at 14: the hero button, the train button, the equipment tab and the first
        // older item's strengthen button, whose request ends it.
        {"strengthen",
         14,
         300,
         Read("strengthened now") + Press("btnHero(Clone)") + Press("trainBtn(Clone)") +
             Press("tab4(Clone)") + Press("equip0(Clone)/btnUp") + Read("Strengthened equipment"),
         {"labelContent strengthened now", "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view", "pressed " + o + "trainBtn(Clone)",
          "opened ui/hero/hero_detail_view", "pressed " + o + "tab4(Clone)",
          "pressed " + o + "equip0(Clone)/btnUp", "gold 5000 -> 4500", "labelContent Strengthened equipment"},
         "FinishStep: StepEquip of FUNCTION_OPEN_EQUIP_STRENGTHEN",
         MainHeroWearsTheSet,
         {"bonus: older item of hero 105 slot 0 now 2"}},
        // Refining at 16: the hero button, the worn weapon's slot and the detail screen's refine tab.
        {"refine",
         16,
         380,
         Read("Equipment refining is open") + Press("btnHero(Clone)") + Press("slot0(Clone)") +
             Press("tab2(Clone)") + Read("The higher the refine"),
         {"labelContent Equipment refining is open", "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view", "pressed " + o + "slot0(Clone)",
          "opened ui/equipnew/equip_new_view", "pressed " + o + "tab2(Clone)",
          "labelContent The higher the refine"},
         "FinishStep: StepEquipNewRefine of FUNCTION_OPEN_EQUIPNEW_REFINE",
         MainHeroWearsTheSet},
        // Treasure refining at 17: the same road through the worn horse's slot.
        {"treasurerefine",
         17,
         400,
         Read("Treasure refining is open") + Press("btnHero(Clone)") + Press("slot4(Clone)") +
             Press("tab2(Clone)") + Read("treasures of its kind"),
         {"labelContent Treasure refining is open", "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view", "pressed " + o + "slot4(Clone)",
          "opened ui/equipnew/equip_new_view", "pressed " + o + "tab2(Clone)",
          "labelContent treasures of its kind"},
         "FinishStep: StepTreasureRefine of FUNCTION_OPEN_TREASURE_REFINE",
         MainHeroWearsTheSet},
        // Awakening at 19: the bottom-right menu, its awakening button, whose view's story ends it.
        {"awake",
         19,
         460,
         Read("Hero souls") + Press("btnRBMenu(Clone)") + Press("btnHeroAwake(Clone)") +
             Read("Awakening makes"),
         {"labelContent Hero souls", "pressed " + o + "btnRBMenu(Clone)",
          "pressed " + o + "btnHeroAwake(Clone)", "opened ui/heroawake/hero_awake_view",
          "labelContent Awakening makes"},
         "FinishStep: StepHeroAwake of FUNCTION_OPEN_HERO_AWAKE"},
        // Daily tasks at 21: the task button; the task window's first tab refresh plays the closing story.
        {"dailytask",
         21,
         520,
         Read("Daily tasks are open") + Press("btnTask(Clone)") + Read("renew every day"),
         {"labelContent Daily tasks are open", "pressed " + o + "btnTask(Clone)", "opened ui/task/task_view",
          "labelContent renew every day"},
         "FinishStep: StepDailyTask of FUNCTION_OPEN_DAILY_TASK"},
        // The team raid at 23: the battle button, the hub's raid card, the raid's create button, whose room
        // view ends it.
        {"teamraid",
         23,
         580,
         Read("team raid is open") + Press("btnCopy(Clone)") + Press("card6(Clone)") + Read("Create a team") +
             Press("btn_create(Clone)"),
         {"labelContent team raid is open", "pressed " + o + "btnCopy(Clone)",
          "opened ui/map_new/select_battle_type_view", "pressed " + o + "card6(Clone)",
          "opened ui/team_battle/team_battle_main_view", "labelContent Create a team",
          "pressed " + o + "btn_create(Clone)", "opened ui/team_battle/create_team_battle_room_view"},
         "FinishStep: StepTeamBattle of FUNCTION_OPEN_TEAM_BATTLE"},
        // The cross-server war at 24 and its team war at 25: the battle button, the hub's card, the mode's
        // shop button, whose shop ends it.
        {"serverwar",
         24,
         590,
         Read("cross-server war is open") + Press("btnCopy(Clone)") + Press("card12(Clone)") +
             Read("cross-server shop") + Press("btnShop(Clone)"),
         {"labelContent cross-server war is open", "pressed " + o + "btnCopy(Clone)",
          "pressed " + o + "card12(Clone)", "opened ui/server_war/server_war_view",
          "labelContent cross-server shop", "pressed " + o + "btnShop(Clone)", "opened ui/shop/shop_view"},
         "FinishStep: StepServerWar of FUNCTION_OPEN_SERVER_WAR"},
        {"serverteamwar",
         25,
         620,
         Read("cross-server team war is open") + Press("btnCopy(Clone)") + Press("card8(Clone)") +
             Read("team war shop") + Press("shopBtn(Clone)"),
         {"labelContent cross-server team war is open", "pressed " + o + "btnCopy(Clone)",
          "pressed " + o + "card8(Clone)", "opened ui/server_team_war/server_team_main_view",
          "labelContent team war shop", "pressed " + o + "shopBtn(Clone)", "opened ui/shop/shop_view"},
         "FinishStep: StepServerTeamWar of FUNCTION_OPEN_SERVER_TEAM_WAR"},
        // The recharge gifts at 6: the recharge button opens the recharge window, whose gift tab's copy
        // switches the tab; its closing story ends it.
        {"rechargegift",
         6,
         140,
         Read("recharge gifts are open") + Press("btnCharge(Clone)") + Press("tab2(Clone)", 20) +
             Read("gift tab"),
         {"labelContent recharge gifts are open", "pressed " + o + "btnCharge(Clone)",
          "opened ui/recharge_shop/recharge_shop_view", "pressed " + o + "tab2(Clone)",
          "labelContent gift tab"},
         "FinishStep: StepRechargeGift of FUNCTION_OPEN_RECHARGE_SHOP"},
        // The uncharted floors at 7: the battle button, the hub's uncharted card, the newest floor's copy,
        // the
        // third difficulty's fight button; back on the floors after the battle, the closing story and the
        // mode's shop button, whose shop ends it.
        {"uncharted",
         7,
         170,
         Read("A new road is open") + Press("btnCopy(Clone)") + Press("card11(Clone)") +
             Press("stage0(Clone)", 20) + Press("diff2(Clone)/btnFight") +
             "until 60 ui/battle/battle_view\nuntil 240 " + result + "/bg\nwait 1\npress " + result +
             "/bg\n" + Read("Every level won", 60) + Press("btnShop(Clone)", 20),
         {"labelContent A new road is open", "pressed " + o + "btnCopy(Clone)",
          "opened ui/map_new/select_battle_type_view", "pressed " + o + "card11(Clone)",
          "opened ui/uncharted/uncharted_main_view", "pressed " + o + "stage0(Clone)",
          "opened ui/uncharted/uncharted_choose_diff_view", "pressed " + o + "diff2(Clone)/btnFight",
          "shown \"ui/battle/battle_view\"", "pressed " + result + "/bg", "labelContent Every level won",
          "pressed " + o + "btnShop(Clone)", "opened ui/shop/shop_view"},
         "FinishStep: StepUncharted of FUNCTION_OPEN_UNCHARTED",
         InAnUnchartedRun,
         {"uncharted: floor 1 on difficulty 3 fought", "uncharted: floor 1 won with 3 stars"}},
        // The wings at 20: the hero button, the train button and the wings tab's copy, whose switch plays the
        // closing story.
        {"wings",
         20,
         560,
         Read("Wings are open") + Press("btnHero(Clone)") + Press("trainBtn(Clone)") + Press("tab6(Clone)") +
             Read("wings grow"),
         {"labelContent Wings are open", "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view", "pressed " + o + "trainBtn(Clone)",
          "opened ui/hero/hero_detail_view", "pressed " + o + "tab6(Clone)", "labelContent wings grow"},
         "FinishStep: StepHeroWing of FUNCTION_OPEN_HERO_WING"},
        // The fourth seat at 22 (the shipped account `lineup`): the task claimed, the hero order recycled,
        // the
        // hero soul bought for gold and combined in the bag, and hero 24 put into a seat of the formation,
        // which its own button on the hero screen opens.
        {"lineup",
         22,
         540,
         Read("fourth seat") + Press("btnBWTreasures(Clone)") + Press("btnTask(Clone)") +
             Press("610130010(Clone)/btnMain", 20) + Press("closeBtn(Clone)", 20) +
             Read("Recycle a hero order") + Press("btnRecycle(Clone)") + Press("tab0(Clone)", 20) +
             Press("plus(Clone)") + Press("template(Clone)(Clone)") + Press("btnClose(Clone)") +
             Press("btnResolve(Clone)") + Press("btnConfirm(Clone)") + Press("tutorialCloseBtn(Clone)", 20) +
             Read("buy a hero soul") + Press("btnShop(Clone)") + Press("btnSystemShop(Clone)") +
             Press("good3(Clone)/btnBuy", 20) + Press("btnConfim(Clone)") + "wait 1\n" +
             Press("closeBtn(Clone)") + Press("btnBag(Clone)") + Press("tab1(Clone)", 20) +
             Press("m_T_ItemBtn(Clone)(Clone)") + Press("btn_combine(Clone)") + Press("btnConfirm(Clone)") +
             Press("btn_close(Clone)", 30) + Press("btnHero(Clone)") + "until 10 " + arrange +
             "\nwait 1\npress " + arrange + "\n" + Press("hero24(Clone)", 20) + Press("item0(Clone)/null") +
             Press("btnClose(Clone)") + Read("Four heroes"),
         {"labelContent fourth seat",
          "pressed " + o + "btnBWTreasures(Clone)",
          "pressed " + o + "btnTask(Clone)",
          "opened ui/task/task_view",
          "pressed " + o + "610130010(Clone)/btnMain",
          "gold 50000 -> 50500",
          "pressed " + o + "closeBtn(Clone)",
          "labelContent Recycle a hero order",
          "pressed " + o + "btnRecycle(Clone)",
          "opened ui/recycle/recycle_view",
          "pressed " + o + "tab0(Clone)",
          "pressed " + o + "plus(Clone)",
          "opened ui/recycle/select_item_view",
          "pressed " + o + "template(Clone)(Clone)",
          "pressed " + o + "btnResolve(Clone)",
          "pressed " + o + "btnConfirm(Clone)",
          "item 141000300 x1 -> x0",
          "pressed " + o + "tutorialCloseBtn(Clone)",
          "labelContent buy a hero soul",
          "pressed " + o + "btnSystemShop(Clone)",
          "opened ui/shop/shop_view",
          "pressed " + o + "good3(Clone)/btnBuy",
          "pressed " + o + "btnConfim(Clone)",
          "x0 -> x10",
          "pressed " + o + "btnBag(Clone)",
          "opened ui/itembag/item_bag_view",
          "pressed " + o + "tab1(Clone)",
          "pressed " + o + "m_T_ItemBtn(Clone)(Clone)",
          "pressed " + o + "btn_combine(Clone)",
          "opened ui/itembag/combine_chip_view",
          "pressed " + o + "btnConfirm(Clone)",
          "opened ui/itembag/get_hero_view",
          "pressed " + o + "btn_close(Clone)",
          "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view",
          "pressed " + arrange,
          "opened ui/map/arrange_hero_main_view",
          "pressed " + o + "hero24(Clone)",
          "opened ui/map/change_formation_view",
          "pressed " + o + "item0(Clone)/null",
          "pressed " + o + "btnClose(Clone)",
          "labelContent Four heroes"},
         "FinishStep: StepHeroLineupAndSlot4 of FUNCTION_OPEN_HERO_LINEUP_SLOT4",
         {},
         {"tasks: task 610130010 claimed", "recycle: resolve of 1 things",
          "shop: bought 1 of good 3 in shop 1", "items: combine of 130002400 accepted",
          "formation: 101,102,105,0,24,0"},
         true,
         "lineup"},
    };
}

INSTANTIATE_TEST_SUITE_P(Guides, FunctionOpenGuidesLocalRun, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<GuideRun>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
