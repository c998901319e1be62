#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleTestWorld.h"
#include "battle/BattleCameraController.h"
#include "battle/BattleComboController.h"
#include "battle/CutInViews.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace ComboTest {

using BattleTest::BattleSoldierInfo;
using BattleTest::EBattleEndType;
using BattleTest::SoldierInstance;
using Zel::Battle::Controller::BattleCameraController;
using Zel::Battle::Controller::BattleComboController;
using Zel::Battle::Soldier::EStrongSkillType;

using FolderProvider = ZelTest::FolderProvider;

// The battle world with the strong-skill and camera fixtures (tests/fixtures/battle/camera) in front of the
// battle fixtures; on request the real cut-in layouts of content/ui/battle with a view manager, the
// director and the camera on the battle object.
struct StrongSkillWorld : BattleTest::BattleWorld {
    std::shared_ptr<FolderProvider> overlay, layouts;
    Engine::SceneObject* uiRoot = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    BattleComboController* director = nullptr;
    BattleCameraController* camera = nullptr;

    explicit StrongSkillWorld(bool withViews = false) {
        overlay = std::make_shared<FolderProvider>(std::string(ZEL_FIXTURES) + "/battle/camera");
        Engine::Resources::Get().AddProvider(overlay);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        if (!withViews)
            return;
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Battle::View::RegisterCutInViews();
        layouts = std::make_shared<FolderProvider>(std::string(ZEL_SOURCE_DIR) + "/content", "ui/");
        Engine::Resources::Get().AddProvider(layouts);
        Engine::UICamera::SetScreenSize(1280, 720);
        uiRoot = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(uiRoot);
        uiRoot->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", uiRoot)->AddComponent<Engine::UICamera>();
        uiRoot->AddComponent<Observers::Facade>();
        ui = uiRoot->AddComponent<Zel::UI::UIMgr>();
        runtime.Step(0.0);
    }
    ~StrongSkillWorld() {
        Engine::Resources::Get().RemoveProvider(overlay.get());
        if (layouts)
            Engine::Resources::Get().RemoveProvider(layouts.get());
        Engine::Time::timeScale(1);
    }

    // A hero of the hero table with an ultimate, full attributes and the given start anger (the map gives
    // more).
    static std::shared_ptr<BattleSoldierInfo> StrongHero(uint32_t xmlId, int32_t slot,
                                                         uint32_t daZhaoId = 6001) {
        auto h = BattleTest::Hero("hero" + std::to_string(xmlId), {}, {1001},
                                  BattleTest::Attributes(4000, 120, 40));
        h->xmlId = xmlId;
        h->daZhaoId = daZhaoId;
        for (uint32_t id : {6001u, 6801u, 6901u, 6902u, 6903u}) h->skillInfoList.emplace_back(id, 3);
        auto rec = BattleTest::HeroRecord(h, slot);
        rec->soldierName = "hero" + std::to_string(xmlId);
        return rec;
    }

    // Opens the battle of a map with these heroes; the director and the camera join the battle object first.
    void OpenWith(uint32_t mapId, std::vector<std::shared_ptr<BattleSoldierInfo>> heroes,
                  bool withDirector = true, bool withCamera = true) {
        auto info = StartInfo(mapId, 11);
        ASSERT_TRUE(info) << "map " << mapId;
        info->mySoldierInfoList = std::move(heroes);
        Open(info);
        if (withDirector)
            director = battleObject->AddComponent<BattleComboController>();
        if (withCamera)
            camera = battleObject->AddComponent<BattleCameraController>();
    }

    // Steps frames until the predicate holds; false when the budget ran out.
    template <class P>
    bool StepUntil(P pred, int maxFrames = 30 * 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred())
                return true;
            runtime.Step(1.0 / 30);
        }
        return pred();
    }
};

}  // namespace ComboTest
