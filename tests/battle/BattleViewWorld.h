/*
 * Puts the battle's screens on top of a running BattleWorld, so that tests can tap them and read
 * what they show. ScreensWorld's constructor prepares a data folder, serves the real layouts
 * through ContentUiProvider, builds the interface root with its managers and installs TestLinks in
 * place of the client's links. Start then opens a fight and steps until the battle view is
 * showing; after that Hud, Item, Tap and the anger helpers act on it. TestLinks and the notice
 * observer record what the screens ask for or announce. The providers and links are shared by the
 * process, so the destructor puts them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleResultView.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleScreens.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "tests/battle/BattleTestWorld.h"
#include "tests/support/SourcePaths.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace BattleViewTest {

// Serves the content pack's layouts and word tables ahead of the battle fixtures (which keep their tables).
class ContentUiProvider final : public Engine::ResourceProvider {
public:
    // Tables a test writes itself, by path.
    std::map<std::string, std::string, std::less<>> texts;
    // An empty result means that this provider does not have the path, which leaves it to the
    // battle fixtures. It is given for paths outside the wanted set and for wanted ones without a
    // file on disk.
    std::optional<Asset> Find(std::string_view path) const override {
        // A test's own text wins over the files and is always presented as a csv table. The map's
        // transparent comparison allows the lookup by string_view without building a string.
        if (auto it = texts.find(path); it != texts.end())
            return Asset{it->second, ".csv"};
        // The word tables are matched by their ending, so they are found under a folder prefix
        // too, while config/playerexp must match exactly. Widening this set would let the content
        // pack hide fixture tables that the battle tests count on.
        const bool wanted = path.starts_with("ui/") || path.ends_with("config/words") ||
                            path.ends_with("config/uiwords") || path == "config/playerexp";
        if (!wanted)
            return std::nullopt;
        const std::filesystem::path base =
            std::filesystem::path(ZEL_SOURCE_DIR) / "content" / std::string(path);
        // The extension is not part of the requested path, so both are tried in turn; if both
        // files existed, the xml would be served. The one found is returned with the bytes.
        for (const char* ext : {".xml", ".csv"}) {
            std::ifstream in(base.string() + ext, std::ios::binary);
            if (!in)
                continue;
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return Asset{bytes.str(), ext};
        }
        return std::nullopt;
    }
};

// Records what the battle screens ask of their neighbours and answers as a test sets.
struct TestLinks : Zel::Battle::View::BattleScreenLinks {
    bool inNewHand = false;
    std::vector<std::vector<uint32_t>> released;  // hero ids of every release, in order
    std::vector<std::pair<Zel::Game::EMapSubType, uint32_t>> chapters;
    bool chapterOpens = true;
    // When false, a strong skill release is only written to released. When true, it is also passed
    // to the base class, so that the battle sees it.
    bool forwardRelease = false;
    bool InNewHand() override { return inNewHand; }
    void PlayStrongSkill(
        const std::vector<std::shared_ptr<Zel::Battle::Model::BattleSoldierInfo>>& heroes) override {
        // Ids are copied out instead of keeping the records, so released shows what was asked at
        // that moment even if a record changes later.
        std::vector<uint32_t> ids;
        for (const auto& h : heroes) ids.push_back(h->xmlId);
        released.push_back(ids);
        if (forwardRelease)
            BattleScreenLinks::PlayStrongSkill(heroes);
    }
    bool OpenChapter(Zel::Game::EMapSubType type, uint32_t mapId) override {
        // The request is recorded before the answer is decided, so a refused chapter is listed as
        // well. When chapters open, a view is really opened, which needs a live UIMgr.
        chapters.emplace_back(type, mapId);
        if (chapterOpens)
            Zel::UI::UIMgr::Instance()->Open("ui/alert/help_view");
        return chapterOpens;
    }
};

// A battle on the fixture maps with its screens: the view manager, the hub, the word tables, the player state
// and the preference store in a fresh data folder.
struct ScreensWorld {
    // The battle is the first member: its constructor has reset the shared state before the
    // screens are set up, and its runtime outlives the other members.
    BattleTest::BattleWorld battle;
    std::filesystem::path data;
    std::shared_ptr<ContentUiProvider> content = std::make_shared<ContentUiProvider>();
    std::shared_ptr<TestLinks> links = std::make_shared<TestLinks>();
    // The client's own links, put back when the world goes.
    std::shared_ptr<Zel::Battle::View::BattleScreenLinks> clientLinks =
        Zel::Battle::View::BattleScreenLinks::Installed();
    Engine::SceneObject* root = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    std::vector<std::string> notices;

    ScreensWorld() {
        // The test's name and the process id keep parallel runs out of each other's folder. The
        // name comes from the running test, so this world can only be built inside one.
        data =
            std::filesystem::temp_directory_path() /
            ("zel-battleui-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        // A folder left by an aborted run with the same name and id is emptied, so saved
        // preferences cannot leak in. The folder has to exist before the runtime is pointed at it.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        battle.runtime.dataFolder(data.string());
        // Providers and registrations come before the interface objects below, so that a layout
        // asked for by path can be found and its components are known.
        Engine::Resources::Get().AddProvider(content);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Battle::View::RegisterBattleViews();
        // The result view's star row is a hero-screen component.
        Zel::Hero::View::RegisterHeroViews();
        GameBase::Language::Language::SystemLanguage("English");
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        // The scale is worked out again after manualHeight has changed. The height of 720 matches
        // the screen size set above.
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        auto* hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        // The player record is completed first and then moved into the game proxy, which owns it
        // from there on. The level is set afterwards, through the proxy.
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = 4242;
        game->SetPlayerInfo(std::move(info));
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
        language->InitPreCompileLanguage("3");
        for (const char* name : {Zel::Battle::View::BattleView::NEW_HAND_CLICKED_SPEED_UP,
                                 Zel::Battle::View::BattleView::NEW_HAND_CLICKED_AUTO_SKILL})
            hub->RegisterObserver(name, Observers::NotifyCallback(this, &ScreensWorld::OnNotice));
        // clientLinks is a member with an initializer, so it took hold of the installed links
        // before this line replaced them. Saving them later would make the destructor put the
        // test's own links back.
        Zel::Battle::View::BattleScreenLinks::Set(links);
        // BattleWorld has cleared the shared game data, so these values are set afterwards; set
        // earlier, they would be lost.
        auto& gd = Zel::Game::GameData::GetGameData();
        gd.angerMax = 100;
        gd.battleSpeedx1speed = 1;
        gd.battleSpeedx2speed = 1.5f;
        gd.battleSpeedx3speed = 2;
        battle.runtime.Step(0.0);
    }
    ~ScreensWorld() {
        // The client's links return first. The root is then destroyed and a frame is run while the
        // content provider is still registered, so views that close can still load what they need.
        Zel::Battle::View::BattleScreenLinks::Set(clientLinks);
        Engine::SceneObject::Destroy(root);
        battle.runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(content.get());
        GameBase::Language::Language::SystemLanguage("");
        // The error code form does not throw when a file cannot be removed, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    bool OnNotice(Observers::INotification* n) {
        notices.push_back(n->Name());
        return true;
    }

    // Starts the fight of a fixture map with three heroes (ids 11, 12, 13 in slots 0, 1 and 4) and its
    // screens, and runs until the first stage has started.
    Zel::Battle::View::BattleView* Start(uint32_t mapId, int seed = 3,
                                         const std::function<void()>& beforeScreens = {}) {
        // mapId must be one of the fixture maps, since StartInfo gives null for an unknown id and
        // the result is used directly below.
        auto info = BattleTest::BattleWorld::StartInfo(mapId, seed);
        auto hero = [](const char* name, uint32_t id, int slot) {
            auto h = BattleTest::Hero(name, {}, {1001}, BattleTest::Attributes(1500, 110, 40));
            h->xmlId = id;
            h->daZhaoId = 1004;
            // Hero lists only start and normal skills, so the skill named by daZhaoId has to be
            // added to the skill list separately.
            h->skillInfoList.emplace_back(1004, 1);
            return BattleTest::HeroRecord(h, slot);
        };
        info->mySoldierInfoList = {hero("blade", 11, 0), hero("archer", 12, 1), hero("healer", 13, 4)};
        battle.Open(info);
        // The hook runs when the battle exists but its screens do not, which is the moment to
        // change state that the screens should find when they are created. The default is an empty
        // function and is skipped.
        if (beforeScreens)
            beforeScreens();
        battle.battleObject->AddComponent<Zel::Battle::View::BattleScreens>();
        // The first wait ends when the view exists, the second when it is showing and the fight
        // has begun. Each is limited to 600 frames, 20 seconds, so a start that fails costs at
        // most 1200 frames. The result may then be null or a view that is not ready, and callers
        // should assert on it.
        for (int i = 0; i < 30 * 20 && !Hud(); ++i) battle.Step(1.0 / 30);
        for (int i = 0; i < 30 * 20 && !(Hud() && Hud()->IsShowing() && battle.battle->IsFighting()); ++i)
            battle.Step(1.0 / 30);
        return Hud();
    }
    Zel::Battle::View::BattleView* Hud() const {
        return ui->Get<Zel::Battle::View::BattleView>(Zel::Battle::View::BattleView::PrefabPath);
    }
    Zel::Battle::View::BattleResultView* Result() const {
        return ui->Get<Zel::Battle::View::BattleResultView>(Zel::Battle::View::BattleResultView::PrefabPath);
    }
    // Gives null when there is no battle view, so a test can look for a part at any time after
    // construction without checking the view first.
    Engine::SceneObject* HudPart(const std::string& path) const {
        return Hud() ? Hud()->gameObject()->Find(path) : nullptr;
    }
    Engine::SceneObject* Item(int slot) const {
        return HudPart("panel/soldierItemGrid/item_" + std::to_string(slot));
    }

    void Tap(Engine::SceneObject* o) {
        // A fatal assertion leaves only this function, so the calling test goes on after a tap on
        // a missing object, although it is marked as failed.
        ASSERT_NE(o, nullptr);
        Engine::UIDriver driver;
        driver.TapScreen(driver.ScreenPointOf(o));
    }
    // Sets every hero's anger (full anger makes it pickable) and tells the battle's listeners.
    void Anger(float value) {
        // Setting the record alone would not reach the screens, so the change is announced through
        // the battle too. The new value is read back from the record, so listeners hear what the
        // soldier really holds and not the number that was asked for.
        for (auto* s : battle.battle->MySoldierList()) {
            float old = s->BattleSoldierInfo()->Anger();
            s->BattleSoldierInfo()->Anger(value);
            battle.battle->ChangeSoldierAnger(s, old, s->BattleSoldierInfo()->Anger());
        }
    }
    // The request is well above the maximum of 100 set in the constructor, so it still asks for
    // enough if a test raises that maximum moderately.
    void FullAnger() { Anger(1000); }
    // This takes a number of frames, unlike BattleWorld::Step, which takes seconds first. Step(30)
    // here is one second of play; on the battle it would be a single frame of 30 seconds.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) battle.Step(1.0 / 30);
    }
};

}  // namespace BattleViewTest
