/*
 * Prepares one client process: component registration, device and content settings, then the start
 * scene loaded on a new runtime. SetUpClient does this in a fixed order and hands the runtime to
 * its caller; given a login host, it first registers a LoginServerOverride as a resource provider.
 * The feature singletons are added by a callback handed to the start scene, so they arrive with
 * its persistent root. Once frames run, PlatformLogin::Poll plays the platform's part and injects
 * the edition and login events for a start-up it has not served yet.
 */
#include "app/ClientSetup.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/soldier/CacheProxy.h"
#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleProxy.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/MapController.h"
#include "campaign/map/MapProxy.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/story/StoryController.h"
#include "campaign/story/StoryProxy.h"
#include "crossserver/centercity/RegisterCenterCityViews.h"
#include "crossserver/godslist/RegisterGodsListViews.h"
#include "crossserver/serverguild/RegisterServerGuildViews.h"
#include "crossserver/serverwar/RegisterServerWarViews.h"
#include "crossserver/teamwar/RegisterTeamWarViews.h"
#include "economy/activity/ActivityController.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "economy/lottery/LotteryController.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "economy/sevendays/RegisterSevendaysComponents.h"
#include "economy/shop/ShopController.h"
#include "economy/strongactivity/StrongActivityProxy.h"
#include "economy/votive/RegisterVotiveComponents.h"
#include "economy/welfare/RegisterWelfareComponents.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RegisterEngineComponents.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/Device.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UILayout.h"
#include "features/RegisterFeatureComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/log/ProtobufLog.h"
#include "game/EssentialTables.h"
#include "game/GameController.h"
#include "guide/aide/RegisterAideComponents.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "guide/stronger/RegisterStrongerComponents.h"
#include "guide/task/RegisterTaskComponents.h"
#include "guide/title/RegisterPlayerTitleComponents.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/MonsterData.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "heroscreens/godweapon/RegisterGodWeaponComponents.h"
#include "heroscreens/heroawake/RegisterHeroAwakeComponents.h"
#include "heroscreens/medal/RegisterMedalComponents.h"
#include "heroscreens/view/HeroScreenWindows.h"
#include "heroscreens/view/InputHeroControl.h"
#include "home/HomeScenes.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/arena/RegisterArenaViews.h"
#include "modes/officialrank/RegisterOfficialRankComponents.h"
#include "modes/pk/RegisterPKComponents.h"
#include "modes/plant/RegisterPlantViews.h"
#include "modes/sacrifice/RegisterSacrificeComponents.h"
#include "modes/searchdragongetgold/RegisterSearchDragonGetGoldViews.h"
#include "modes/territory/RegisterTerritoryViews.h"
#include "modes/treasure/RegisterTreasureComponents.h"
#include "modes/worldboss/RegisterWorldBossViews.h"
#include "social/chat/RegisterChatViews.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/RegisterGuildViews.h"
#include "social/mail/RegisterMailViews.h"
#include "startup/InstallFrameworkHooks.h"
#include "startup/RegisterCoreComponents.h"
#include "startup/StartScene.h"
#include "startup/Startup.h"

namespace ZelApp {

namespace {

namespace fs = std::filesystem;

// The edition table of the content pack with every row's login server replaced: how the client is pointed at
// the dev server or at --server without editing the content.
class LoginServerOverride : public Engine::ResourceProvider {
public:
    // The whole table is rewritten here, line by line, and Find later only hands out the result.
    // Cells are split at each comma, so the table is taken to hold no quoted commas.
    LoginServerOverride(const std::string& table, const std::string& host, int port) {
        std::istringstream in(table);
        std::string line;
        // -1 stands for a column not found; the data rows and the final validity check both test
        // for it.
        int hostColumn = -1, portColumn = -1;
        bool header = true;
        while (std::getline(in, line)) {
            // With CRLF line ends the last header cell would keep its carriage return and, if it
            // is LoginPort, would not match the name looked for.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::vector<std::string> cells;
            std::stringstream row(line);
            std::string cell;
            while (std::getline(row, cell, ',')) cells.push_back(cell);
            // getline gives no cell after a trailing comma: "a,b," splits into a and b. The empty
            // third cell is put back so that the row is written out with as many columns as it
            // had.
            if (!line.empty() && line.back() == ',')
                cells.emplace_back();
            if (header) {
                // Columns are found by header name, so they may stand anywhere in the table and in
                // either order.
                for (size_t i = 0; i < cells.size(); ++i) {
                    if (cells[i] == "LoginHost")
                        hostColumn = static_cast<int>(i);
                    if (cells[i] == "LoginPort")
                        portColumn = static_cast<int>(i);
                }
                header = false;
            } else if (hostColumn >= 0 && portColumn >= 0 &&
                       static_cast<int>(cells.size()) > std::max(hostColumn, portColumn)) {
                // Reached only by rows long enough for both columns. With the columns at indexes 3
                // and 4, a row of four cells fails the test (4 > 4) and is written out as it was.
                cells[hostColumn] = host;
                cells[portColumn] = std::to_string(port);
            }
            std::string out;
            for (size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
            m_table += out + "\n";
        }
        // An empty table has no header row, so both indexes are still -1 and the override counts
        // as invalid.
        m_valid = hostColumn >= 0 && portColumn >= 0;
    }
    bool valid() const { return m_valid; }
    // Answers for the edition table alone; nullopt tells the caller that this provider has nothing
    // for any other path.
    std::optional<Asset> Find(std::string_view path) const override {
        if (path != "config/sdk_channel")
            return std::nullopt;
        return Asset{m_table, ".csv"};
    }

private:
    std::string m_table;
    bool m_valid = false;
};

// Returns the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error; SetUpClient notices it because the override built from an empty table is not valid.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

void ShareOneMallocArena() {
    // The limit holds for arenas made from here on, and a thread that already has one of its own
    // keeps it. That is why the call must precede the first thread.
    mallopt(M_ARENA_MAX, 1);
}

// `error` is written only when null is returned, and must point to a string whenever loginHost is
// set. The device, language and log settings made on the way are process-wide, so a null return
// leaves them in place although the runtime is destroyed.
std::unique_ptr<Engine::Runtime> SetUpClient(const ClientSetup& setup, std::unique_ptr<Engine::Clock> clock,
                                             std::string* error) {
    GameBase::InstallProtobufLog();
    Zel::Login::InstallFrameworkHooks();
    // Every library's components, by explicit calls: a static library drops what nothing calls.
    Engine::RegisterEngineComponents();
    GameBase::RegisterFrameworkComponents();
    Zel::Login::RegisterCoreComponents();
    Zel::Features::RegisterFeatureComponents();
    // Owned here until the final return, so the early null return below also destroys the runtime.
    auto runtimeOwner = std::make_unique<Engine::Runtime>(std::move(clock));
    Engine::Runtime& runtime = *runtimeOwner;
    runtime.dataFolder(setup.data);
    // Derived from the user alone: user "42" is the device "zel-client-42" on each run, and two
    // users never share a device.
    Engine::Device::Get().deviceUniqueIdentifier("zel-client-" + setup.user);
    Engine::Device::Get().platformName("Android");
    Engine::Device::Get().deviceModel("headless");
    GameBase::Language::Language::SystemLanguage("English");
    GameBase::MDebug::enableLog.store(true);
    Engine::Resources& resources = Engine::Resources::Get();
    resources.contentRoot(setup.content);
    // An empty host skips the override, and loginPort is then not used at all.
    if (!setup.loginHost.empty()) {
        auto table = std::make_shared<LoginServerOverride>(
            ReadFile(fs::path(setup.content) / "config" / "sdk_channel.csv"), setup.loginHost,
            setup.loginPort);
        // Checked before the provider is added: without both columns the rows would come out
        // unchanged, and the client would go to the content's own login server although another
        // was asked for.
        if (!table->valid()) {
            *error = setup.content + "/config/sdk_channel.csv has no LoginHost and LoginPort columns";
            return nullptr;
        }
        resources.AddProvider(table);
    }
    Engine::UILayout::Install();
    Engine::InstallMotionLoaders();
    Engine::Time::targetFrameRate(30);
    Zel::Home::InstallHomeScenes();
    Zel::Plant::InstallPlantScene();
    // The features built so far add their singletons to the start scene's persistent root.
    Zel::Login::StartSceneOptions startScene;
    // The callback captures nothing, so it may be kept and called after this function has
    // returned.
    startScene.addComponents.push_back([](Engine::SceneObject* root) {
        // Components are added in the order written. For the hero, equip, map, story and team
        // battle entries, the proxy that holds a feature's data comes before the controller of
        // that feature; keep this order when adding a pair.
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        root->AddComponent<Zel::Hero::Controller::HeroController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        root->AddComponent<Zel::Hero::Model::EquipProxy>();
        root->AddComponent<Zel::Hero::Controller::EquipController>();
        // Two map features are installed side by side, MapNew here and Map further down. Their
        // classes share the names MapProxy and MapController and differ only by namespace.
        root->AddComponent<Zel::MapNew::Model::MapProxy>();
        root->AddComponent<Zel::MapNew::Controller::MapController>();
        root->AddComponent<Zel::Story::StoryProxy>();
        root->AddComponent<Zel::Story::StoryController>();
        root->AddComponent<Zel::Helper::CacheProxy>();
        root->AddComponent<Zel::Hero::InputHeroControl>();
        root->AddComponent<Zel::Map::Model::MapProxy>();
        root->AddComponent<Zel::Map::Controller::MapController>();
        root->AddComponent<Zel::Map::Controller::ArrangeHeroController>();
        root->AddComponent<Zel::Map::Controller::ArrangeSupportHeroController>();
        // From here on most features bring a helper that takes the root and adds the feature's own
        // components, so a new component of such a feature belongs in its helper rather than in
        // this list.
        Zel::Item::AddItemComponents(root);
        Zel::Guild::AddGuildComponents(root);
        Zel::Chat::AddChatComponents(root);
        Zel::Mail::AddMailComponents(root);
        root->AddComponent<Zel::Guild::Model::GuildRaidProxy>();
        Zel::Activity::Controller::AddActivityComponents(root);
        Zel::StrongActivity::Model::AddStrongActivityComponents(root);
        Zel::Lottery::Controller::AddLotteryComponents(root);
        Zel::Shop::Controller::AddShopComponents(root);
        Zel::Recharge::AddRechargeComponents(root);
        Zel::Welfare::AddWelfareComponents(root);
        Zel::SevendaysAward::AddSevendaysComponents(root);
        Zel::FirstRecharge::AddFirstRechargeComponents(root);
        Zel::GodWeapon::AddGodWeaponComponents(root);
        Zel::Medal::AddMedalComponents(root);
        Zel::HeroAwake::AddHeroAwakeComponents(root);
        Zel::Equip::View::AddEquipViewComponents(root);
        Zel::Hero::View::AddHeroViewComponents(root);
        Zel::Home::AddHomeComponents(root);
        Zel::Battle::AddBattleComponents(root);
        root->AddComponent<Zel::TeamBattle::Model::TeamBattleProxy>();
        root->AddComponent<Zel::TeamBattle::Controller::TeamBattleController>();
        Zel::Territory::AddTerritoryComponents(root);
        Zel::Plant::AddPlantComponents(root);
        Zel::NewHand::AddNewHandComponents(root);
        Zel::ServerTeamWar::AddTeamWarComponents(root);
        Zel::CenterCity::AddCenterCityComponents(root);
        Zel::ServerGuild::AddServerGuildComponents(root);
        Zel::Arena::AddArenaComponents(root);
        Zel::SearchDragonGetGold::AddSearchDragonGetGoldComponents(root);
        Zel::OfficialRank::AddOfficialRankComponents(root);
        Zel::PK::AddPKComponents(root);
        Zel::Sacrifice::AddSacrificeComponents(root);
        Zel::Votive::AddVotiveComponents(root);
        Zel::Task::AddTaskComponents(root);
        Zel::PlayerTitle::AddPlayerTitleComponents(root);
        Zel::GodList::AddGodsListComponents(root);
        Zel::Aide::AddAideComponents(root);
        Zel::Stronger::AddStrongerComponents(root);
        Zel::ServerWar::AddServerWarComponents(root);
        Zel::Treasure::AddTreasureComponents(root);
        Zel::WorldBoss::AddWorldBossComponents(root);
    });
    // Without these there is no battle to fight: a start-up that cannot read them stops and says so.
    Zel::Game::EssentialTables::Require(Zel::Hero::Model::HeroData::PATH, Zel::Hero::Model::HeroData::KEY);
    Zel::Game::EssentialTables::Require(Zel::Hero::Model::SkillData::PATH, Zel::Hero::Model::SkillData::KEY);
    Zel::Game::EssentialTables::Require(Zel::Hero::Model::MonsterData::PATH,
                                        Zel::Hero::Model::MonsterData::KEY);
    // The options are moved away here, so additions to addComponents must be made above this line.
    Zel::Login::InstallStartScene(std::move(startScene));
    // Comes last because loading the start scene relies on the content root, the login override
    // and the installed scenes being in place.
    Engine::SceneManager::LoadScene(0);
    return runtimeOwner;
}

// Cheap to call after each frame: it does nothing until a start-up exists, and then acts once for
// each one.
void PlatformLogin::Poll() {
    Zel::Login::Startup* s = Zel::Login::Startup::Instance();
    // With a start-up of id 7, the first call injects the events and later calls return here. When
    // a restart brings a start-up with another id, the events are sent again.
    if (!s || s->InstanceId() == m_startup)
        return;
    // Noted before the events go out, so this start-up is already counted as served while they are
    // being injected.
    m_startup = s->InstanceId();
    // The edition goes first and the login last, so by the time the login arrives the edition, and
    // the balance where there is one, have been announced.
    Engine::BridgeHost::Get().Inject(nlohmann::json{{"event", "edition"}, {"sdkSign", m_edition}}.dump());
    // The voucher editions' store reports the player's voucher balance; the stand-in has a fixed one.
    if (m_edition == 932 || m_edition == 1009)
        Engine::BridgeHost::Get().Inject(
            nlohmann::json{{"event", "quorvat_diamond"}, {"value", kStandInVoucherBalance}}.dump());
    Engine::BridgeHost::Get().Inject(
        nlohmann::json{{"event", "sdk_login"}, {"userId", m_user}, {"token", ""}}.dump());
}

}  // namespace ZelApp
