#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "modes/territory/PatrolData.h"
#include "modes/territory/RegisterTerritoryViews.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace TerritoryTest {

namespace P = Zel::Protocol;
using Zel::Territory::Controller::TerritoryController;
using Zel::Territory::Model::TerritoryProxy;

// Three manors of two patrol lengths and three modes, with a skill of two levels each.
inline constexpr const char* kPatrolTable =
    "ManorID,ManorName,ManorLevel,Fight,MapId,ManorBoss,BossWordWordsID,SuppressReward,ChapterWordsID,"
    "HEROReward,ItemReward,PatrolRewardTime,VipLimit,PatrolSoulRewardMultiple,Stamina,PatrolSoulRewardNumMin,"
    "PatrolTime\n"
    "1,139300001,1,0,520010010,103,0,0,0,2:31010201:1,1:103:200,60;120;240,0;0;3,1;2;3,"
    "1:103:100;1:103:200|1:103:200;1:103:400|1:103:300;1:103:600,5:5;5:10,60;240\n"
    "2,139300002,1,0,520010020,104,0,0,0,0,0,60;120;240,0;0;3,1;2;3,"
    "1:103:150;1:103:300|1:103:300;1:103:600|1:103:450;1:103:900,5:5;5:10,60;240\n"
    "3,139300003,1,0,520010030,106,0,0,0,0,0,60;120;240,0;0;3,1;2;3,"
    "1:103:200;1:103:400|1:103:400;1:103:800|1:103:600;1:103:1200,10:10;10:20,60;240\n";
inline constexpr const char* kSkillTable =
    "ManorID,WordsId,Skillprobability,SkillCost,Condition\n"
    "1,0,10;20,1:103:100;1:103:200,0;5\n"
    "2,0,10;20,1:103:150;1:103:300,1;6\n"
    "3,0,10;20,1:103:200;1:103:400,2;8\n";

// A client on a manual clock with the real layouts and words of content/, the territory tables above, the
// player (character 900, gold 1000) on server time, the main controller and the territory's model and
// controller; every request is recorded instead of sent.
struct TerritoryWorld : TestSupport::ViewWorldQueries<TerritoryWorld> {
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* gc = nullptr;
    TerritoryProxy* proxy = nullptr;
    TerritoryController* controller = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::unique_ptr<Zel::Game::SendSeam> seam;

    static constexpr uint32_t ServerNow = 1'800'000'000;

    TerritoryWorld() {
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Territory::RegisterTerritoryViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        Engine::Resources::Get().AddProvider(memory);
        memory->Put("config/patrol", kPatrolTable);
        memory->Put("config/patrolskill", kSkillTable);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        gc = root->AddComponent<Zel::Game::GameController>();
        proxy = root->AddComponent<TerritoryProxy>();
        controller = root->AddComponent<TerritoryController>();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = 900;
        info->playerName = "Ann";
        game->SetPlayerInfo(std::move(info));
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
        runtime.Step(0.0);
        runtime.Step(1.0 / 30);
    }
    ~TerritoryWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(memory.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }

    static P::PlayerTerritoryChapter Chapter(uint32_t id, uint32_t hero = 0, uint32_t begin = 0,
                                             uint32_t end = 0) {
        P::PlayerTerritoryChapter c;
        c.set_chapter_id(id);
        c.set_hero_id(hero);
        c.set_begin_time(begin);
        c.set_end_time(end);
        c.set_patrol_type(1);
        c.set_next_event_time(0);
        return c;
    }
    static P::PlayerTerritoryEvent Event(uint32_t type, std::vector<std::array<uint32_t, 3>> rewards = {},
                                         std::optional<uint32_t> rate = std::nullopt) {
        P::PlayerTerritoryEvent e;
        e.set_id(139200001);
        e.set_type(type);
        e.set_begin_time(ServerNow - 10);
        if (rate)
            e.set_rate(*rate);
        for (const auto& r : rewards) {
            auto* s = e.add_sources();
            s->set_sourcetype(r[0]);
            s->set_sourceid(r[1]);
            s->set_sourcenum(r[2]);
        }
        return e;
    }
    // The player's record: `passed` manors conquered, these manor records.
    void Record(uint32_t passed, std::vector<P::PlayerTerritoryChapter> chapters = {}) {
        P::LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret ret;
        ret.set_ret(0);
        ret.mutable_info()->set_passed_chapterid(passed);
        for (auto& c : chapters) *ret.mutable_info()->add_item() = c;
        Deliver(P::LOBBY2CLIENT_GETPLAYERTERRITORYINFO_RET, ret);
    }
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace TerritoryTest
