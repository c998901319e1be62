#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayout.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

// Every layout of the content pack, as resource paths ("ui/map/arrange_hero_main_view").
std::vector<std::string> ContentLayouts() {
    const fs::path content = fs::path(ZEL_SOURCE_DIR) / "content";
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(content / "ui")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        fs::path relative = fs::relative(entry.path(), content);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// This program links the static libraries only; its main registers their components as the client does.
// Each layout is built under an inactive holder: its classes are made from the registry, not woken, since a
// view's Awake wants the services of its screen.
TEST(FeatureComponents, EveryContentLayoutBuildsInAProgramOfTheStaticLibraries) {
    Engine::Runtime runtime;
    Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
    Engine::UILayout::Install();
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
    holder->SetActive(false);

    const std::vector<std::string> layouts = ContentLayouts();
    ASSERT_GE(layouts.size(), 50u) << "the content pack's layouts were not found";
    for (const std::string& path : layouts) {
        ZelTest::LogCapture log;
        Engine::SceneObject* view = Engine::Resources::Get().Instantiate(path, holder);
        std::string lines;
        for (const std::string& line : log.Lines()) lines += "\n  " + line;
        EXPECT_NE(view, nullptr) << path << lines;
        EXPECT_FALSE(log.Contains("unknown component class")) << path << lines;
        // An attribute a component does not take is lost without a word, e.g. a clip size under a wrong name
        // that leaves a scroll view's rows untouchable.
        EXPECT_FALSE(log.Contains("layout attribute not taken")) << path << lines;
    }
    Engine::SceneObject::Destroy(holder);
    runtime.Step(0.0);
}

// The registration reaches every library: one class of each, as its layouts name it.
TEST(FeatureComponents, EachLibraryRegisteredItsClasses) {
    for (const char* name : {"UILabel", "TweenAlpha", "FrameAnimation", "SelectView", "LoginView",
                             "BattleView", "ArrangeHeroMainView", "ChapterInfoView", "StarView", "MainUIView",
                             "TeamBattleView", "DaZhaoSkillEff"})
        EXPECT_TRUE(Engine::ComponentRegistry::Has(name)) << name;
}

}  // namespace
