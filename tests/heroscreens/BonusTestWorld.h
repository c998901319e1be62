/*
 * Runs the bonus screens on real layouts and words while a test controls the tables, the clock and
 * the messages. A test puts its rows in with Table, calls AddFeatures to start the god-weapon and
 * medal components, then drives the client with Res, Deliver, Post, Tap and Step. What the client
 * does in return is read from the views or from the recorded lists of requests, tips and awards.
 * Much of the state touched is process-wide, so the constructor clears it and the destructor
 * clears it again.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "heroscreens/godweapon/RegisterGodWeaponComponents.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/RegisterMedalComponents.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "tests/support/Restore.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/Alert.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/util/UIUtil.h"

namespace BonusTest {

namespace P = Zel::Protocol;

// A client on a manual clock with the real layouts and words of content/ and the tables a test puts in
// memory (ahead of content/), the hub, the view manager, the player state, the main controller and the hero
// model; the account-wide bonus features are added by AddFeatures. Requests, lack tips and reward pop-ups are
// recorded.
struct BonusWorld : TestSupport::ViewWorldQueries<BonusWorld> {
    // The items' tip hook as the client installed it, back when the world ends.
    TestSupport::Restore<decltype(Zel::UI::UIUtil::showResTips)> keepTips{Zel::UI::UIUtil::showResTips};
    Engine::Runtime runtime;
    // Shared with the resource system, which keeps it as a provider until the destructor removes
    // it.
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    // Outgoing requests in the order they were sent, as copies of their concrete message types.
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    std::vector<std::vector<Zel::Game::GameResData>> awards;
    // Declared after the list its callback fills, so it is destroyed before that list.
    std::unique_ptr<Zel::Game::SendSeam> seam;

    BonusWorld() {
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Hero::View::RegisterHeroViews();
        Zel::GodWeapon::RegisterGodWeaponComponents();
        Zel::Medal::RegisterMedalComponents();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        // The provider added last is asked first, so a table put here wins over one of the same
        // path in the content folder.
        Engine::Resources::Get().AddProvider(tables);
        GameBase::Language::Language::SystemLanguage("English");
        // Drops rows cached by an earlier test, which would hide this world's tables.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Medal::Model::MedalData::ResetForTests();
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Hero::Model::StatSources::WithdrawAll();
        // The hook is a global that now points into this object; keepTips puts the former one back
        // when the world ends.
        Zel::UI::UIUtil::showResTips = [this](const Zel::Game::GameResData& res,
                                              Zel::Game::ResTipsType type) { tips.emplace_back(res, type); };
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        // The same 720 as the screen height set above; change the two together.
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        controller->awardListHandler.Add(
            this, [this](const std::vector<Zel::Game::GameResData>& list) { awards.push_back(list); });
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            // New makes an empty message of the same concrete type as the one sent, so a test can
            // cast it back. The copy is needed because the reference is only good during the call.
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        // The functions these features open, at the levels the tests count on.
        Table(
            "config/function",
            "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
            "WordsID,Words,Reward,SDKID\n"
            "21,1,0,main,i,9021,0,1,0,0,,,\n"
            "84,1,0,main,i,9084,0,1,0,0,,,\n"
            "92,10,0,main,i,9092,0,1,0,0,,,\n"
            "95,10,0,main,i,9092,0,1,0,0,,,\n"
            "96,12,0,main,i,9092,0,1,0,0,,,\n"
            "97,35,0,main,i,9092,0,1,0,0,,,\n"
            "98,40,0,main,i,9092,0,1,0,0,,,\n"
            "107,10,0,main,i,9107,0,1,0,0,,,\n"
            "142,10,0,main,i,9142,0,1,0,0,,,\n");
        language->InitPreCompileLanguage("3");
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        // Above the highest opening level in the table, 40, so all the listed functions start
        // open. A test for a locked one lowers the level, for instance to 34 for function 97,
        // which opens at 35.
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 50);
        runtime.Step(0.0);
    }
    ~BonusWorld() {
        // The objects go while their tables can still be read; the step lets the destruction take
        // effect before the provider and the caches are cleared.
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(tables.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Medal::Model::MedalData::ResetForTests();
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Hero::Model::StatSources::WithdrawAll();
        GameBase::Language::Language::SystemLanguage("");
    }

    // Adds the god-weapon and medal models and controllers and starts them.
    void AddFeatures() {
        // Kept out of the constructor so that a test can put in its tables before the models
        // start.
        Zel::GodWeapon::AddGodWeaponComponents(root);
        Zel::Medal::AddMedalComponents(root);
        runtime.Step(0.0);
    }

    // The text is comma-separated with the column names in its first line. Put a table in before
    // something reads it, because rows already read may be cached.
    void Table(const std::string& path, const std::string& text) { tables->Put(path, text); }
    // One frame of a thirtieth of a second by default; time does not move otherwise.
    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }
    void Res(Zel::Game::EBaseResType type, uint32_t value) { game->SetBaseRes(type, value); }

    // Acts as the server: the notification is named after the packet id and carries a shared copy
    // of the message. T has to be the type that the packet's handler expects.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }
    void Post(const std::string& name) { hub->SendNotification(name); }

    // A missing object, an object without a label and an empty label all give an empty string, so
    // a test that expects no text should also check that the node exists.
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    bool Shown(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        // Looks at the node's own flag only; a node under a hidden parent still counts as shown.
        return o && o->activeSelf();
    }
    // A tap at an object through the hit test; false when something else takes it.
    bool Tap(Engine::SceneObject* o) {
        // A null object also gives false, and no tap is sent.
        if (!o)
            return false;
        Engine::UIDriver driver;
        const Engine::Vector2 point = driver.ScreenPointOf(o);
        // Asked before the tap, because the tap may close or destroy what it hits.
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
        lastHit = hit;
        // A hit on a child counts, since the part that takes the touch may sit below the object
        // asked for.
        const bool reaches = hit && hit->IsChildOf(o);
        // Sent even when something covers the object; whatever lies on top then receives it, as
        // with a real finger.
        Engine::UITouch::Get().Tap(point);
        return reaches;
    }
    // What the latest Tap met at its point, or null for nothing, to tell what was in the way. It
    // does not keep the object alive.
    Engine::SceneObject* lastHit = nullptr;

    // The live children of a node (those not on their way out).
    static std::vector<Engine::SceneObject*> Live(Engine::SceneObject* node) {
        // Destroyed children stay in the list until the engine removes them, so a plain count
        // could include old rows. A null node gives an empty list.
        std::vector<Engine::SceneObject*> out;
        if (node)
            for (const auto& c : node->children())
                if (!c->destroying())
                    out.push_back(c.get());
        return out;
    }
};

}  // namespace BonusTest
