#pragma once

// A client on a manual clock for figures: the hero model's fixture tables as content, the figure models of
// tests/fixtures/models/figure in front of them, the real head-view layout of the content pack, and global
// settings written by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleScreens.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/StarView.h"
#include "tests/support/SourcePaths.h"

namespace FigureTest {

using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Soldier::SoldierInstance;
using Zel::Battle::View::SoldierHeadView;
using Zel::Hero::Model::HeroInfo;
using Zel::Hero::Model::MonsterData;

// The files of a folder by path without extension; the content pack's layouts under "ui/".
class FigureProvider final : public Engine::ResourceProvider {
public:
    std::optional<Asset> Find(std::string_view path) const override {
        const bool ui = path.starts_with("ui/");
        const std::filesystem::path base = ui ? std::filesystem::path(ZEL_SOURCE_DIR) / "content"
                                              : std::filesystem::path(ZEL_FIXTURES) / "models" / "figure";
        for (const char* ext : {".json", ".xml"}) {
            std::ifstream in((base / std::string(path)).string() + ext, std::ios::binary);
            if (!in)
                continue;
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return Asset{bytes.str(), ext};
        }
        return std::nullopt;
    }
};

inline constexpr const char* kGlobal =
    "FashionMode,1\nHeroStarMax,7\nSoldierFootShadowNormal,shadow\nBossHalo,halo\n";

struct FigureWorld {
    Engine::Runtime runtime;
    std::shared_ptr<FigureProvider> provider = std::make_shared<FigureProvider>();
    std::vector<std::string> warnings;
    Engine::Log::Sink previousSink;

    FigureWorld() {
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/hero");
        Engine::Resources::Get().AddProvider(provider);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Engine::InstallMotionLoaders();
        Zel::Battle::View::RegisterBattleViews();
        // The head views' star rows.
        Engine::ComponentRegistry::Register<Zel::Hero::View::StarView>();
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse(kGlobal));
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info)
                warnings.emplace_back(text);
        });
    }
    ~FigureWorld() {
        Engine::Log::SetSink(previousSink);
        if (::testing::Test::HasFailure())
            for (const auto& w : warnings) std::cerr << "logged: " << w << "\n";
        Engine::Resources::Get().RemoveProvider(provider.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 30);
    }
    bool Warned(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Hero 101 of the fixtures (model "hero/guanyu/a", weapons weapon_gy and weapon_gy_b, wings wing_a at 1).
    static std::shared_ptr<HeroInfo> Guanyu(uint32_t star = 3, uint32_t wings = 1, bool fashion = false) {
        auto h = std::make_shared<HeroInfo>(101u);
        h->StarLevel(star);
        h->wingsLevel = wings;
        h->isActivateFashion = fashion;
        return h;
    }

    // A battle record of a hero of the fixtures, with fixed attributes.
    static std::shared_ptr<BattleSoldierInfo> HeroRecord(std::shared_ptr<HeroInfo> hero) {
        auto battleHero = Zel::Battle::Rows::HeroInfo::FromHero(std::move(hero));
        Zel::Game::PropertyData pd;
        pd.hpMax = 100;
        battleHero->ConfigPD = pd;
        Zel::Game::PropertyData none;
        return std::make_shared<BattleSoldierInfo>(battleHero, none, none, none, none, 0, false);
    }

    static std::shared_ptr<MonsterData> Wolf() {
        auto row = std::make_shared<MonsterData>();
        row->id = 7001;
        row->model = "monster/wolf/a";
        row->weaponModel = "weapon_gy";
        return row;
    }
};

// The float a renderer's drawn material holds for a property; -1 when it has none.
inline float MaterialFloat(const Engine::SceneObject* root, const std::string& renderer,
                           const char* property) {
    const Engine::SceneObject* o = root->FindDeep(renderer);
    const auto* r = o ? o->GetComponent<Engine::Renderer>() : nullptr;
    const Engine::Material* m = r ? r->drawnMaterial() : nullptr;
    return m && m->HasFloat(property) ? m->GetFloat(property) : -1.0f;
}

}  // namespace FigureTest
