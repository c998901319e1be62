#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/HeroFeature.h"
#include "devserver/features/HeroGrowthFeature.h"
#include "devserver/net/FrameServer.h"
#include "engine/ui/UILabel.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/net/CommandName.h"
#include "game/EGender.h"
#include "game/ResTipsType.h"
#include "game/SendSeam.h"
#include "heroscreens/view/HeroScreenWindows.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/heroscreens/view/StarTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/FlyWord.h"
#include "ui/util/UIUtil.h"

namespace HeroScreenTest {

namespace P = Zel::Protocol;
using namespace std::chrono_literals;

// The formation world's client with the items, connected to a loopback game server whose hero answers are
// the dev server's own hero feature over an account the test sets up. The server records every request.
struct HeroScreenWorld {
    // The items' tip hook as the client installed it, back when the world ends.
    TestSupport::Restore<decltype(Zel::UI::UIUtil::showResTips)> keepTips{Zel::UI::UIUtil::showResTips};
    FormationTest::FormationWorld world;
    Zel::DevServer::FrameServer server{Zel::DevServer::FrameServer::Framing::Game};
    Zel::DevServer::HeroFeature feature;
    Zel::DevServer::HeroGrowthFeature growth;  // the growth answers, configured by the tests that need them
    Zel::DevServer::DevAccount account;
    std::mutex lock;  // the server thread answers with the feature and the account
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    bool answer = true;

    HeroScreenWorld() {
        Zel::Hero::View::RegisterHeroViews();
        Zel::Item::RegisterItemViews();
        world.overrides->Put("i18n_default/config/lua/heroutil", StarTest::kFormulas, ".lua");
        GameBase::Core::LuaMgr::instance->ReLoadLuaFiles();
        Zel::Item::AddItemComponents(world.root);
        world.root->AddComponent<Zel::Hero::View::HeroScreenWindows>();
        world.Step();
        feature.Configure(nlohmann::json::parse(R"({"hero": {
            "expItems": {"120000001": 100, "120000002": 500, "120000003": 2000},
            "cashRate": 1, "levelExp": {"3": 100, "4": 120, "5": 140},
            "strengthen": [{"heroLevel": 10, "gold": 500}, {"heroLevel": 15, "gold": 1000}]}})"));
        Zel::UI::UIUtil::showResTips = [this](const Zel::Game::GameResData& res,
                                              Zel::Game::ResTipsType type) { tips.emplace_back(res, type); };
        server.SetHandler([this](const Zel::DevServer::FrameServer::Frame& frame,
                                 const std::function<void(std::string)>& reply) {
            std::lock_guard<std::mutex> guard(lock);
            if (answer && !feature.OnRequest(account, frame, reply))
                growth.OnRequest(account, frame, reply);
        });
        EXPECT_TRUE(server.Start());
        world.net->Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(server.WaitForConnections(1, 5s));
        EXPECT_TRUE(world.StepUntil([&] { return world.net->Connected(); }));
    }
    ~HeroScreenWorld() { server.Stop(); }

    // A level-12 player with gold, items (id, count) and heroes (id, level, star); the formation is given.
    void Own(uint32_t gold, const std::vector<std::pair<uint32_t, uint32_t>>& items,
             const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& heroes,
             std::vector<uint32_t> sortie, std::vector<uint32_t> support = {}) {
        world.game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        world.game->playerInfo()->playerName = "Ann";
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        world.game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender,
                               static_cast<uint32_t>(Zel::Game::EGender::Male));
        world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, gold);
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        std::lock_guard<std::mutex> guard(lock);
        account.accountId = 1;
        account.character.level = 12;
        account.character.gold = gold;
        account.character.heroes.clear();
        account.character.items.clear();
        for (auto [id, level, star] : heroes) {
            P::ClientHeroInfo* r = bag.Add();
            r->set_templateid(id);
            r->set_instanceid(id);
            r->set_level(level);
            r->set_exp(0);
            r->set_evolutionlevel(star);
            r->set_forcelevel(0);
            account.character.heroes.push_back({id, level, star});
        }
        world.heroes->InitHeroList(bag);
        std::vector<Zel::Item::Model::ItemInfo> stacks;
        for (auto [id, count] : items) {
            stacks.emplace_back(id, count);
            account.character.items[id] = count;
        }
        if (auto* proxy = Zel::Item::Model::ItemProxy::Instance())
            proxy->InitAllItems(stacks);
        world.game->SetFormation(sortie);
        world.game->SetSupportFormation(support);
    }

    template <class Req>
    std::vector<Req> Requests(uint32_t cmd) const {
        std::vector<Req> out;
        for (const auto& f : server.Frames()) {
            if (f.id != cmd)
                continue;
            Req req;
            EXPECT_TRUE(P::Decode(&req, f.body.data(), f.body.size()));
            out.push_back(req);
        }
        return out;
    }
    std::vector<P::CLIENT2LOBBY_UseExpItem_Req> Feeds() const {
        return Requests<P::CLIENT2LOBBY_UseExpItem_Req>(P::CLIENT2LOBBY_USE_EXPITEM_REQ);
    }
    std::vector<P::CLIENT2LOBBY_HeroForce_Req> Strengthens() const {
        return Requests<P::CLIENT2LOBBY_HeroForce_Req>(P::CLIENT2LOBBY_HERO_FORCE_REQ);
    }
    bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 5s); }
    // Steps until `done` as StepUntil does, but lets simulated time pass only while every `Req` sent
    // meanwhile has had its `ret` answer taken in; until then frames of zero seconds pump the connection. A
    // timed mode's attempts so count the same however slowly the loopback server answers.
    template <class Req>
    bool StepAnswered(uint32_t ret, const std::function<bool()>& done) {
        size_t sent = 0, answered = 0;
        Zel::Game::SendSeam counting([&](const google::protobuf::Message& message) {
            sent += dynamic_cast<const Req*>(&message) != nullptr;
            world.net->SendProtocol(message);
        });
        const std::string name = Zel::Net::CommandName(ret);
        const Observers::NotifyCallback counter(&answered, [&answered](Observers::INotification*) {
            ++answered;
            return true;
        });
        world.hub->RegisterObserver(name,
                                    counter);  // after the controller's: it runs once the answer is applied
        const auto until = std::chrono::steady_clock::now() + 5s;
        bool reached = false;
        while (!reached && std::chrono::steady_clock::now() < until) {
            world.runtime.Step(answered < sent ? 0.0 : 1.0 / 30);
            reached = answered >= sent && done();
            std::this_thread::sleep_for(1ms);
        }
        world.hub->RemoveObserver(name, counter);
        return reached;
    }
    // Real time for anything in flight to arrive, with frames stepping.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            world.Step();
            std::this_thread::sleep_for(2ms);
        }
    }
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = world.ViewPart(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string("<missing " + path + ">");
    }
    std::vector<std::string> FlyTexts() const {
        std::vector<std::string> out;
        for (const auto& child : world.ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    template <class... A>
    static std::string Word(uint32_t id, A&&... args) {
        return GameBase::Language::Language::GetLanguageById(id, std::forward<A>(args)...);
    }
};

}  // namespace HeroScreenTest
