/*
 * Runs the hero client against a loopback game server in one process, so that a test can drive the
 * star tab and check both the screen and the messages sent. Own fills the player's resources and
 * hero list, then Open brings up the star tab for one of those heroes. A star-up sent from there
 * reaches the server's handler, which asks `answer` for the reply. The text helpers read the
 * screen back as plain strings, while StarUps and WaitStarUps read the server's record of frames.
 * Heroes have to be owned before Open can select them.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/net/FrameServer.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/EGender.h"
#include "game/GameResData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewStar.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "heroscreens/view/StarSuccessView.h"
#include "heroscreens/view/StarView.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/FlyWord.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace StarTest {

namespace P = Zel::Protocol;
using namespace std::chrono_literals;

// Three heroes with star costs: 101 and 102 at index 0 to 4 (gold 100 to 500, souls 1 to 5), 103 without
// costs. Growth entries are percents.
inline const char* kHeroTable =
    "HeroID,NameUIWordsID,BaseStar,HeroMod,Property,HeroSoulID,StarGold,StarSoul,StrGrow,IntGrow,ComGrow\n"
    "101,9101,3,models/hero/guanyu/a,4:1000;5:100;7:20,131101,100;200;300;400;500,1;2;3;4;5,"
    "110;120;130;140;150;160,105;110;115;120;125;130,101;102;103;104;105;106\n"
    "102,9102,3,models/hero/zhangfei/a,4:900;5:90;7:10,131102,100;200;300;400;500,1;2;3;4;5,"
    "110;120;130;140;150;160,105;110;115;120;125;130,101;102;103;104;105;106\n"
    "103,9103,1,models/hero/zhangfei/a,4:900;5:90;7:10,131103,,,,,\n";

// Base attributes grow with the star so the two sides of the tab differ.
inline const char* kFormulas =
    "function BCalPropertyDataAssist(hero, allValue, allPercent, extraValue, extraPercent)\n"
    "  local base = hero.data.propertyData\n"
    "  local r = PropertyData.New()\n"
    "  r.hpMax = base.hpMax * hero.level\n"
    "  r.basePhyAtk = base.basePhyAtk * hero.level + 10 * hero.StarLevel\n"
    "  r.basePhyDef = base.basePhyDef * hero.level\n"
    "  return r\n"
    "end\n"
    "function BCalFightingCapacity(hero, pd)\n"
    "  if pd == nil then return 0 end\n"
    "  return pd.hpMax / 10 + pd.basePhyAtk + pd.basePhyDef\n"
    "end\n"
    "function BCalStrength(hero, value, percent) return hero.level * 10 + hero.StarLevel * 5 end\n"
    "function BCalIntelligence(hero, value, percent) return hero.level * 20 + hero.StarLevel end\n"
    "function BCalCommand(hero, value, percent) return hero.level * 30 + hero.StarLevel * 2.5 end\n";

// Soul items the player holds, by item id.
class SoulItems final : public Zel::UI::IGameResSource {
public:
    // Tests fill this directly. An id stored with count 0 still makes Has answer true; only an
    // absent id makes it false.
    std::map<uint32_t, uint64_t> counts;
    bool Has(uint32_t id) const override { return counts.count(id) != 0; }
    std::string Name(uint32_t id) const override { return "soul " + std::to_string(id); }
    std::string Desc(uint32_t) const override { return {}; }
    uint32_t Quality(uint32_t) const override { return 1; }
    std::string Atlas(uint32_t, bool) const override { return "item"; }
    std::string Icon(uint32_t id, bool) const override { return std::to_string(id); }
    uint64_t Count(uint32_t id, bool) const override {
        // A find, not operator[], because the method is const and a look-up must not add an entry
        // that would turn Has true.
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
    std::any Row(uint32_t) const override { return {}; }
};

// The formation world's client (content pack, real layouts, hero model and controller) connected to a
// loopback game server that records what the client sends and answers star-ups through `answer`.
struct StarWorld {
    // The items' tip hook as the client installed it, back when the world ends.
    TestSupport::Restore<decltype(Zel::UI::UIUtil::showResTips)> keepTips{Zel::UI::UIUtil::showResTips};
    // Members are built from top to bottom and destroyed in reverse, so the world goes away before
    // keepTips puts the saved hook back.
    FormationTest::FormationWorld world;
    Zel::DevServer::FrameServer server{Zel::DevServer::FrameServer::Framing::Game};
    // The same object is registered as the item source, so a later change to items->counts is what
    // the source answers from then on.
    std::shared_ptr<SoulItems> items = std::make_shared<SoulItems>();
    // Tips asked for through the hook, in call order, recorded here by the constructor's
    // replacement.
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> tips;
    // The reply the server gives to a star-up of a hero; none: no reply.
    std::function<std::optional<P::LOBBY2CLIENT_HeroEvolution_Ret>(uint32_t heroId)> answer;

    // The order matters: table and formulas are overridden before the scripts are reloaded, and
    // the handler is set before the server starts and the client connects, so no frame can arrive
    // without it.
    StarWorld() {
        Zel::Hero::View::RegisterHeroViews();
        world.overrides->Put("config/hero", kHeroTable);
        world.overrides->Put("i18n_default/config/lua/heroutil", kFormulas, ".lua");
        GameBase::Core::LuaMgr::instance->ReLoadLuaFiles();
        Zel::UI::GameResUtil::SetSource(Zel::Game::EGameResType::ITEM, items);
        // The lambda holds `this`, so it may stay installed only as long as this object lives;
        // keepTips ends it.
        Zel::UI::UIUtil::showResTips = [this](const Zel::Game::GameResData& res,
                                              Zel::Game::ResTipsType type) { tips.emplace_back(res, type); };
        server.SetHandler([this](const Zel::DevServer::FrameServer::Frame& frame,
                                 const std::function<void(std::string)>& reply) {
            // With `answer` unset a star-up gets no reply, which lets a test look at the client
            // while its request is still open. StarUps lists it all the same, because it reads the
            // server's record and not this handler.
            if (frame.id != 100102 || !answer)
                return;
            P::CLIENT2LOBBY_HeroEvolution_Req req;
            // A body that does not decode is dropped without a reply here; the test fails later,
            // when StarUps decodes the same frame under an EXPECT.
            if (!P::Decode(&req, frame.body.data(), frame.body.size()))
                return;
            // A request for hero 102 calls answer(102); the message it returns is encoded and
            // framed under id 200101.
            if (auto ret = answer(req.templateid())) {
                std::string body;
                P::Encode(*ret, &body);
                reply(server.EncodeFrame(200101, body));
            }
        });
        // EXPECT and not ASSERT, because gtest's fatal checks return from the function and cannot
        // be used in a constructor. After a failure here the remaining steps still run.
        EXPECT_TRUE(server.Start());
        world.net->Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(server.WaitForConnections(1, 5s));
        // Both ends have to agree: the server has accepted the connection above, and the client is
        // now stepped until it reports connected too. A test may send straight after construction.
        EXPECT_TRUE(world.StepUntil([&] { return world.net->Connected(); }));
    }
    // This body runs before any member is destroyed. The item source is cleared so that the next
    // test does not see these items, and the server stops while `answer`, which its handler uses,
    // still exists.
    ~StarWorld() {
        Zel::UI::GameResUtil::SetSource(Zel::Game::EGameResType::ITEM, nullptr);
        server.Stop();
    }

    // A player of level 20 with gold, owning heroes (template id, star) at level 10.
    void Own(uint32_t gold, const std::vector<std::pair<uint32_t, uint32_t>>& heroes) {
        // The new player object goes in first, since the name below is written to whatever
        // playerInfo() returns. Own(1000, {{102, 3}}) gives a player with 1000 gold and one hero,
        // 102, at star 3.
        world.game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        world.game->playerInfo()->playerName = "Ann";
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
        world.game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender,
                               static_cast<uint32_t>(Zel::Game::EGender::Male));
        world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, gold);
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        for (auto [id, star] : heroes) {
            P::ClientHeroInfo* r = bag.Add();
            r->set_templateid(id);
            // The template id doubles as the instance id, so each template id should appear once
            // in a call; a repeated one would give two heroes the same instance id.
            r->set_instanceid(id);
            r->set_level(10);
            r->set_exp(0);
            // The star travels in the evolution level field of the protocol message.
            r->set_evolutionlevel(star);
            r->set_forcelevel(0);
        }
        world.heroes->InitHeroList(bag);
        // Both formations are emptied, so none set earlier in the test carries over to the new
        // hero list.
        world.game->SetFormation({});
        world.game->SetSupportFormation({});
    }

    // The classic hero screen on the hero (none for an id not owned) with its star tab shown.
    static constexpr int StarTabIndex = 5;
    // Path prefix of the tab's parts inside the screen; the 5 in it goes with StarTabIndex, so the
    // two change together.
    static constexpr const char* kStarTab = "core/contents/content5/";
    Zel::Hero::View::HeroView* Open(uint32_t heroId) {
        using Zel::Hero::View::HeroView;
        auto* view = world.ui->Open<HeroView>(HeroView::PrefabPath);
        if (!view)
            return nullptr;
        // The hero is selected and a frame passes before the tab is switched on, so the tab comes
        // up for this hero.
        view->DefaulteSelectHero(world.heroes->GetHero(heroId));
        world.Step();
        // With too few toggles the screen is returned without a switch of tab, so a caller that
        // needs the tab should check Star(view) or a part of it.
        if (view->toggleList.size() > static_cast<size_t>(StarTabIndex))
            view->toggleList[StarTabIndex]->value(true);
        world.Step(2);
        return view;
    }
    static Zel::Hero::View::HeroViewStar* Star(const Zel::Hero::View::HeroView* view) {
        // Null for a null view, and also when the content at that index is missing or of another
        // type.
        return view ? dynamic_cast<Zel::Hero::View::HeroViewStar*>(view->Content(StarTabIndex)) : nullptr;
    }

    // The star-ups the server received, by hero id, in order.
    std::vector<uint32_t> StarUps() const {
        // Rebuilt from the server's record at each call, so the list covers the whole life of the
        // world and not just what came since the last call.
        std::vector<uint32_t> out;
        for (const auto& f : server.Frames()) {
            if (f.id != 100102)
                continue;
            P::CLIENT2LOBBY_HeroEvolution_Req req;
            EXPECT_TRUE(P::Decode(&req, f.body.data(), f.body.size()));
            out.push_back(req.templateid());
        }
        return out;
    }
    // Steps until the server has `count` star-ups (or a real-time timeout).
    bool WaitStarUps(size_t count) {
        // `count` is a total: after one star-up has arrived, waiting for the next one takes
        // WaitStarUps(2). False means that the 3 s ran out.
        return world.StepUntil([&] { return StarUps().size() >= count; }, 3s);
    }
    // A short while for anything in flight to arrive.
    void Settle() {
        // Twenty frames with 2 ms of sleep each give at least 40 ms of real time. The sleep is
        // needed because socket traffic moves in real time, however fast the frames are stepped.
        // Useful before checking that nothing more was sent.
        for (int i = 0; i < 20; ++i) {
            world.Step();
            std::this_thread::sleep_for(2ms);
        }
    }

    Engine::SceneObject* Part(const std::string& view, const std::string& path) const {
        return world.ViewPart(view, path);
    }
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = Part(view, path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        // A missing object or label gives a marker with its path, so it cannot be mistaken for a
        // label that is there but empty.
        return label ? label->text() : std::string("<missing " + path + ">");
    }
    std::string Tab(const std::string& path) const {
        return Text(Zel::Hero::View::HeroView::PrefabPath, kStarTab + path);
    }
    bool TabShows(const std::string& path) const {
        Engine::SceneObject* o = Part(Zel::Hero::View::HeroView::PrefabPath, kStarTab + path);
        // Counts hidden parents too, so a part of a tab that is not shown gives false; a part that
        // does not exist also gives false.
        return o && o->activeInHierarchy();
    }
    // Lit ('*'), grey ('o') and hidden ('-') icons of a star row.
    static std::string Look(const Zel::Hero::View::StarView* row) {
        std::string s;
        if (!row)
            return "<no row>";
        for (const auto& star : row->starIconArr) {
            // A null slot counts as hidden. The icon's own active flag is read, so the row can be
            // judged even while a parent is hidden.
            if (!star || !star->gameObject()->activeSelf())
                s += '-';
            else
                s += star->color() == Zel::UI::UIUtil::GrayColor ? 'o' : '*';
        }
        return s;
    }
    std::string TabRow(const std::string& grid) const {
        Engine::SceneObject* o = Part(Zel::Hero::View::HeroView::PrefabPath, kStarTab + grid);
        // A missing grid and a grid without a StarView both end as "<no row>".
        return Look(o ? o->GetComponent<Zel::Hero::View::StarView>() : nullptr);
    }
    std::vector<std::string> FlyTexts() const {
        std::vector<std::string> out;
        // Only direct children of the UI root are looked at. Words already marked for destruction
        // can still be in the list for a while and are left out.
        for (const auto& child : world.ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    static std::string Word(uint32_t id) { return FormationTest::FormationWorld::Word(id); }
    // A call with an id alone fits both overloads, and the language then prefers the plain
    // function above; this one serves calls with values to fill into the text.
    template <class... A>
    static std::string Word(uint32_t id, A&&... args) {
        return GameBase::Language::Language::GetLanguageById(id, std::forward<A>(args)...);
    }
    static P::LOBBY2CLIENT_HeroEvolution_Ret Reply(uint32_t ret, uint32_t heroId, uint32_t newStar) {
        P::LOBBY2CLIENT_HeroEvolution_Ret r;
        r.set_ret(ret);
        r.set_templateid(heroId);
        r.set_newlevel(newStar);
        return r;
    }
};

}  // namespace StarTest
