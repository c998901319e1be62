#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "framework/lang/Language.h"
#include "framework/res/ResDic.h"
#include "tests/framework/res/ResTestSupport.h"
#include "ui/alert/MaskView.h"

namespace {

using namespace ResTest;
using GameBase::ResMgr::ResDic;
using GameBase::ResMgr::ResMgr;
using GameBase::ResMgr::ResObj;

TEST(ResDicTest, OldestKeyGoesFirstAndReadsDoNotRefresh) {
    ResDic<std::string, int> dic(3);
    EXPECT_EQ(dic.Add("a", 1), 0);
    dic.Add("b", 2);
    dic.Add("c", 3);
    int v = 0;
    EXPECT_TRUE(dic.TryGetValue("a", v));  // a read is no use
    std::optional<std::string> popKey;
    int popVal = 0;
    dic.Add("d", 4, popKey, popVal);
    EXPECT_EQ(popKey, "a");
    EXPECT_EQ(popVal, 1);
    // A present key moves to the end and keeps its old value.
    dic.Add("b", 20, popKey, popVal);
    EXPECT_EQ(popKey, std::nullopt);
    ASSERT_TRUE(dic.TryGetValue("b", v));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(dic.Add("e", 5), 3);  // c is now the oldest
    EXPECT_EQ(dic.Keys(), (std::vector<std::string>{"d", "b", "e"}));
    EXPECT_TRUE(dic.Remove("d"));
    EXPECT_FALSE(dic.Remove("d"));
}

TEST(ResMgrRules, CacheSizeFollowsDeviceMemory) {
    struct Case {
        int32_t mb, size;
    };
    for (Case c : {Case{512, 15}, Case{1000, 15}, Case{1001, 25}, Case{1500, 25}, Case{1501, 30},
                   Case{2000, 30}, Case{2001, 40}, Case{16000, 40}}) {
        Engine::Runtime rt;
        Engine::Device::Get().systemMemorySize(c.mb);
        auto* mgr = Engine::SceneObject::Create("m")->AddComponent<ResMgr>();
        EXPECT_EQ(mgr->resDic().maxSize(), c.size) << c.mb << " MB";
    }
}

TEST(ResMgrRules, CommonDependencyNameByTheNamingRule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ui/hero/skill/view", "ui/hero/assetBundleCommonDependencies"},
        {"model", ""},
        {"model/x", "model/assetBundleCommonDependencies"},
        {"a/b/c", "a/b/assetBundleCommonDependencies"},
        {"a/b/c/d/e/f/g", "a/b/assetBundleCommonDependencies"},
        {"a/b/c/d/e/f/g/h", ""},
    };
    for (auto& [name, dep] : cases) EXPECT_EQ(ResMgr::GetProbableDependenceABName(name), dep) << name;
}

class ResMgrTest : public ResClient {
protected:
    // Stores a bundle holding the given assets on the device and lists it in the local manifest.
    void Install(const std::string& subPath, const std::vector<std::pair<std::string, std::string>>& assets) {
        std::string bytes = AssetBundle::Build(assets);
        StoreLocal(subPath, bytes);
        std::vector<std::string> paths;
        for (auto& [name, body] : assets) paths.push_back(name.substr(0, name.rfind('.')));
        m_mgr->localManifest->Set(subPath, Entry(subPath, bytes, paths));
    }
    void SetUp() override {
        ResClient::SetUp();
        m_mgr->LoadLocalManifest();
    }
};

TEST_F(ResMgrTest, SecondInstanceIsRefused) {
    try {
        Engine::SceneObject::Create("Other")->AddComponent<ResMgr>();
        FAIL() << "a second ResMgr was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ResMgr must be singleton");
    }
}

TEST_F(ResMgrTest, LoadUsesTheManifestsBundleElseTheBuiltInResource) {
    Install("ui/hero/view", {{"ui/hero/layout.xml", "<from bundle/>"}, {"config/hello.txt", "bundle hello"}});
    auto a = m_mgr->Load("ui/hero/layout");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->bytes, "<from bundle/>");
    EXPECT_EQ(a->extension, ".xml");
    EXPECT_EQ(m_mgr->Load("config/hello")->bytes, "bundle hello");
    EXPECT_EQ(m_mgr->Load("config/layout")->bytes, "built in layout");  // no bundle lists it
    EXPECT_EQ(m_mgr->Load("config/none"), std::nullopt);
    // The engine's resources see the bundles first, so language-aware text loads come from them too.
    EXPECT_EQ(Engine::Resources::Get().LoadText("config/hello"), "bundle hello");
    // A bundle the manifest names but the device lacks gives nothing, not the built-in copy.
    m_mgr->localManifest->Set("ui/gone", Entry("ui/gone", "x", {"config/layout"}));
    auto moved = std::make_shared<ManifestInfo>();
    moved->Set("ui/gone", Entry("ui/gone", "x", {"config/layout"}));
    m_mgr->localManifest = moved;
    EXPECT_EQ(m_mgr->Load("config/layout"), std::nullopt);
}

TEST_F(ResMgrTest, TypedLoadChecksTheKindAndTriesTheLowerCasePath) {
    Install("ui/a", {{"ui/a/view.xml", "<v/>"}});
    EXPECT_EQ(m_mgr->Load("UI/A/View", ".xml")->bytes, "<v/>");
    EXPECT_THROW(m_mgr->Load("ui/a/view", ".csv"), std::runtime_error);
    EXPECT_EQ(m_mgr->Load("config/hello", ".txt")->bytes, "built in hello");
    EXPECT_EQ(m_mgr->Load("config/hello", ".xml"), std::nullopt);
}

// The loads the client really makes go through the engine's resources; the manager's rules hold there too.
TEST_F(ResMgrTest, TheEnginesLoadsFollowTheBundleRules) {
    Engine::Resources& res = Engine::Resources::Get();
    Install("ui/a", {{"ui/a/view.xml", "<v/>"}});
    // The untyped loads match the path as given: an upper-case path finds no bundle the manifest lists in
    // lower case.
    EXPECT_EQ(res.LoadText("ui/a/view"), "<v/>");
    EXPECT_EQ(res.Find("UI/A/View"), std::nullopt);
    EXPECT_FALSE(res.Exists("UI/A/View"));
    EXPECT_EQ(res.LoadText("config/layout"), "built in layout");  // no bundle names it
    // A bundle the manifest names but the device lacks: nothing, not the built-in copy.
    m_mgr->localManifest->Set("ui/gone", Entry("ui/gone", "x", {"config/layout"}));
    EXPECT_EQ(res.Find("config/layout"), std::nullopt);
    EXPECT_FALSE(res.Exists("config/layout"));
    // A broken stored copy: nothing either.
    StoreLocal("ui/broken", "not a bundle");
    m_mgr->localManifest->Set("ui/broken", Entry("ui/broken", "not a bundle", {"config/hello"}));
    EXPECT_EQ(res.Find("config/hello"), std::nullopt);
}

// The language-aware loads: only the typed text load tries a path that maps to no bundle once more
// lower-cased, and still loads the asset by the path it was given.
TEST_F(ResMgrTest, OnlyTheTypedLanguageLoadTriesTheLowerCasePath) {
    Install("i18n_default/config/b", {{"i18n_default/config/b/words.csv", "1,one"}});
    using GameBase::Language::Language;
    EXPECT_EQ(Language::Load<std::string>("config/b/words"), "1,one");
    EXPECT_EQ(Language::Load<std::string>("Config/B/Words"), "1,one");
    EXPECT_EQ(Language::Load("config/b/words")->bytes, "1,one");
    EXPECT_EQ(Language::Load("Config/B/Words"), std::nullopt);
}

TEST_F(ResMgrTest, AnEngineLoadWhoseBundleWaitsGivesNothingAndShowsTheMask) {
    m_mgr->basePath = "http://127.0.0.1:1/";
    Install("ui/wait", {{"config/hello.txt", "bundle hello"}});
    for (int i = 0; i < 4; ++i) m_mgr->PushRes(ResObj("job" + std::to_string(i), "x"));
    m_mgr->PushRes(ResObj("ui/wait", "x"));
    ASSERT_EQ(m_mgr->waitingList().size(), 2u);
    EXPECT_EQ(Engine::Resources::Get().LoadText("config/hello"), std::nullopt);  // not "built in hello"
    EXPECT_TRUE(m_ui->IsOpen(Zel::UI::MaskView::PATH));
    EXPECT_TRUE(m_mgr->RemoveRes("ui/wait"));
    Frames(1);
    EXPECT_EQ(Engine::Resources::Get().LoadText("config/hello"), "bundle hello");
}

TEST_F(ResMgrTest, SceneBundleIsCachedButGivesNoAsset) {
    Install("scene/home", {{"scene/home.scene", "scene"}});
    EXPECT_EQ(m_mgr->Load("scene/home"), std::nullopt);
    auto cached = m_mgr->GetResFromMemory("scene/home");
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->isStreamedSceneAssetBundle());
    EXPECT_EQ(cached->GetAllScenePaths(), std::vector<std::string>{"scene/home"});
}

TEST_F(ResMgrTest, CacheStaysWithinItsBoundAndEvictsTheOldestBundle) {
    const int32_t size = m_mgr->resDic().maxSize();
    std::vector<std::shared_ptr<AssetBundle>> opened;
    for (int i = 0; i <= size; ++i) {
        std::string sub = "b" + std::to_string(i);
        Install(sub, {{sub + "/asset.txt", sub}});
        ASSERT_EQ(m_mgr->Load(sub + "/asset")->bytes, sub);
        opened.push_back(m_mgr->GetResFromMemory(sub));
        if (i < size)
            m_mgr->Load("b0/asset");  // reads the first one again: no refresh
        EXPECT_LE(static_cast<int32_t>(m_mgr->resDic().Count()), size);
    }
    EXPECT_EQ(m_mgr->GetResFromMemory("b0"), nullptr);
    EXPECT_TRUE(opened[0]->unloaded());
    EXPECT_FALSE(opened[0]->unloadedAllObjects());  // objects taken from it stay usable
    EXPECT_NE(m_mgr->GetResFromMemory("b1"), nullptr);
}

TEST_F(ResMgrTest, CommonDependencyIsOpenedFirstAndKeptWhileNeeded) {
    Install("ui/assetBundleCommonDependencies", {{"ui/shared.txt", "shared"}});
    Install("ui/hero", {{"ui/hero/a.txt", "hero"}});
    ASSERT_TRUE(m_mgr->Load("ui/hero/a"));
    EXPECT_EQ(m_mgr->resDic().Keys(),
              (std::vector<std::string>{"ui/assetBundleCommonDependencies", "ui/hero"}));

    // While a job for its dependent runs, the evicted dependency comes back as the newest entry.
    m_mgr->basePath = "http://127.0.0.1:1/";
    EXPECT_TRUE(m_mgr->RemoveRes("ui/hero"));
    m_mgr->PushRes(ResObj("ui/hero", "x"));
    const int32_t size = m_mgr->resDic().maxSize();
    for (int i = 0; i < size; ++i) {
        std::string sub = "f" + std::to_string(i);
        Install(sub, {{sub + "/x.txt", "x"}});
        m_mgr->Load(sub + "/x");
    }
    EXPECT_EQ(m_mgr->resDic().Keys().back(), "ui/assetBundleCommonDependencies");
    EXPECT_FALSE(m_mgr->resDic().ContainsKey("f0"));

    // Once nothing needs it, evicting its last dependent takes it along.
    m_mgr->RemoveAllRes(false, true);
    ASSERT_TRUE(m_mgr->Load("ui/hero/a"));
    for (int i = 0; i < size - 1; ++i) m_mgr->Load("f" + std::to_string(i) + "/x");
    EXPECT_FALSE(m_mgr->resDic().ContainsKey("ui/hero"));
    EXPECT_FALSE(m_mgr->resDic().ContainsKey("ui/assetBundleCommonDependencies"));

    // A missing dependency is remembered and never tried again.
    Install("model/x", {{"model/x/a.txt", "m"}});
    EXPECT_EQ(m_mgr->Load("model/x/a")->bytes, "m");
    EXPECT_EQ(m_mgr->noCommonDependenceList(),
              std::vector<std::string>{"model/assetBundleCommonDependencies"});
}

TEST_F(ResMgrTest, CacheOfOnlyNeededDependenciesDoesNotLoopForEver) {
    // Every cached bundle is a common-dependency bundle that a waiting job still needs.
    const int32_t size = m_mgr->resDic().maxSize();
    m_mgr->basePath = "http://127.0.0.1:1/";  // jobs never finish: nothing listens there
    for (int i = 0; i <= size; ++i) {
        std::string group = "g" + std::to_string(i);
        Install(group + "/assetBundleCommonDependencies", {{group + "/shared.txt", "s"}});
        Install(group + "/member", {{group + "/member/a.txt", "m"}});
        m_mgr->GetResFromDisk(group + "/member");
        m_mgr->RemoveRes(group + "/member");
        m_mgr->AddDependenceRela(group + "/assetBundleCommonDependencies", group + "/member");
    }
    for (int i = 0; i < 4; ++i) m_mgr->PushRes(ResObj("g" + std::to_string(i) + "/member", "x"));
    Install("last/assetBundleCommonDependencies", {{"last/s.txt", "s"}});
    m_mgr->GetResFromDisk("last/assetBundleCommonDependencies");  // returns: no endless re-adding
    EXPECT_LE(static_cast<int32_t>(m_mgr->resDic().Count()), size);
}

TEST_F(ResMgrTest, AssetWhoseBundleWaitsShowsTheMaskUntilTheJobEnds) {
    m_mgr->basePath = "http://127.0.0.1:1/";
    Install("ui/wait", {{"ui/wait/a.txt", "w"}});
    for (int i = 0; i < 4; ++i) m_mgr->PushRes(ResObj("job" + std::to_string(i), "x"));
    m_mgr->PushRes(ResObj("ui/wait", "x"));
    ASSERT_EQ(m_mgr->loadingList().size(), 3u);
    ASSERT_EQ(m_mgr->waitingList().size(), 2u);
    EXPECT_EQ(m_mgr->Load("ui/wait/a"), std::nullopt);
    EXPECT_TRUE(m_ui->IsOpen(Zel::UI::MaskView::PATH));
    EXPECT_TRUE(m_mgr->RemoveRes("ui/wait"));
    Frames(1);
    EXPECT_FALSE(m_ui->IsOpen(Zel::UI::MaskView::PATH));
    EXPECT_EQ(m_mgr->Load("ui/wait/a")->bytes, "w");
}

TEST_F(ResMgrTest, PushOfACachedBundleCompletesAtOnceAndDuplicatesOnlyLog) {
    Install("ui/c", {{"ui/c/a.txt", "c"}});
    m_mgr->Load("ui/c/a");
    std::vector<std::string> completed;
    m_mgr->CompleteAction.Add(
        this, [&](std::string sub, GameBase::ResMgr::ResLoader* loader, std::shared_ptr<AssetBundle> bundle) {
            completed.push_back(sub + (loader ? " loader" : "") + (bundle ? " bundle" : ""));
        });
    m_mgr->PushRes(ResObj("ui/c", "x"));
    EXPECT_EQ(completed, std::vector<std::string>{"ui/c bundle"});

    m_mgr->basePath = "http://127.0.0.1:1/";
    LogCapture log;
    for (int i = 0; i < 4; ++i) m_mgr->PushRes(ResObj("j" + std::to_string(i), "x"));
    m_mgr->PushRes(ResObj("j0", "x"));
    m_mgr->PushRes(ResObj("j3", "x"));
    EXPECT_TRUE(log.Contains("加载重复：loading"));
    EXPECT_TRUE(log.Contains("加载重复：beforeLoad j3"));
    EXPECT_EQ(m_mgr->loadingList().size() + m_mgr->waitingList().size(), 4u);
    m_mgr->CompleteAction.Remove(this);
}

TEST_F(ResMgrTest, HigherPriorityJobsStartFirst) {
    m_mgr->basePath = "http://127.0.0.1:1/";
    for (int i = 0; i < 3; ++i) m_mgr->PushRes(ResObj("busy" + std::to_string(i), "x"));
    m_mgr->PushRes(ResObj("low", "x", 1));
    m_mgr->PushRes(ResObj("high", "x", 9));
    m_mgr->PushRes(ResObj("mid", "x", 5));
    std::vector<std::string> order;
    for (auto* l : m_mgr->waitingList()) order.push_back(l->ResObj()->SubPath());
    EXPECT_EQ(order, (std::vector<std::string>{"high", "mid", "low"}));
    // Giving up one running job starts the highest waiting one.
    EXPECT_TRUE(m_mgr->RemoveRes("busy0"));
    EXPECT_EQ(m_mgr->loadingList().back()->ResObj()->SubPath(), "high");
    m_mgr->RemoveAllRes(false, true);
    EXPECT_TRUE(m_mgr->loadingList().empty());
    EXPECT_TRUE(m_mgr->waitingList().empty());
    Frames(1);
    EXPECT_TRUE(m_mgr->loaderRoot()->GetComponents<GameBase::ResMgr::ResLoader>().empty());
}

}  // namespace
