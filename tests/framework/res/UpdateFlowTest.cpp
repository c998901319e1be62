/*
 * Runs whole updates against a resource server on loopback. A test lays out the server and the
 * remote manifest with Publish and the device with Stored, then calls PublishManifest and
 * StartLocal before CheckVersion, which compares the two manifests and reports the bytes and count
 * to fetch; Preload then fetches them. Other tests skip the check, give the manager its remote
 * manifest by hand and push jobs or ask for a bundle directly. Handlers record events in fixture
 * fields that the tests watch while pumping frames, and the server's request counts show what was
 * really fetched.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Time.h"
#include "framework/FrameworkHooks.h"
#include "framework/lang/ELanguageType.h"
#include "framework/res/ResPreload.h"
#include "tests/framework/res/ResTestSupport.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace ResTest;
using GameBase::Core::SevenZipUtil;
using GameBase::Language::ELanguageType;
using GameBase::ResMgr::ResObj;
using GameBase::ResMgr::ResPreload;
using Zel::DevServer::ResourceServer;
using Zel::UI::SelectView;

// A resource server on loopback with a remote tree that each test lays out, and a client to update against
// it.
class UpdateFlowTest : public ResClient {
protected:
    void SetUp() override {
        ResClient::SetUp();
        // The "res/v1/" part must match the prefix in RemoteFile, or the client would ask for
        // files the server does not hold. The closing slash is needed because paths are appended
        // as they stand.
        m_mgr->basePath = m_server.baseUrl() + "res/v1/";
        // The component goes away by itself when an update is done, so this pointer may be stale
        // afterwards; use Current() to see whether one is alive.
        m_preload = m_root->AddComponent<ResPreload>();
        m_preload->checkedVersionHandler.Add(this, [this](ResPreload*, int64_t bytes, int32_t count) {
            m_checked = {bytes, count};
        });
        // Completions are counted, not just flagged, so that a second one would show.
        m_preload->completeHandler.Add(this, [this](ResPreload*) { ++m_completes; });
        m_preload->progressHandler.Add(this, [this](ResPreload*, std::string sub, float p, int32_t total,
                                                    int32_t current, float, bool unzipping) {
            m_progress.push_back({sub, p, total, current, unzipping});
        });
    }

    // Kind and suffix are read at the time of the call, so the manager's flags and dynamicSuffix
    // must be set before anything is published. With ".s20", "ui/n7" becomes
    // res/v1/unsplitres/android/ab/ui/n7.s20.png.
    std::string RemoteFile(const std::string& subPath) const {
        return "res/v1/" + ResUtil::ResKind() + "/android/ab/" + subPath + ResUtil::dynamicSuffix + ".png";
    }
    // Manifest entries list assets without their extension: "ui/a/view.xml" gives "ui/a/view".
    static std::vector<std::string> Paths(const std::vector<std::pair<std::string, std::string>>& assets) {
        std::vector<std::string> out;
        for (auto& [name, body] : assets) out.push_back(name.substr(0, name.rfind('.')));
        return out;
    }
    // A bundle served LZMA-packed, listed in the remote manifest.
    std::string Publish(const std::string& subPath,
                        const std::vector<std::pair<std::string, std::string>>& assets, int64_t date = 1) {
        // There are two forms of the same bundle here: the packed one goes to the server and into
        // the entry's length and digest, and the plain one is returned, because that is what the
        // device holds after the update.
        std::string bundle = AssetBundle::Build(assets);
        std::string served = SevenZipUtil::Compress(bundle);
        m_server.Put(RemoteFile(subPath), served);
        m_remote.Set(subPath, Entry(subPath, served, Paths(assets), date));
        return bundle;
    }
    // A zip archive of bundles: the archive entry and one entry per member, delivered with it.
    void PublishArchive(
        const std::string& subPath,
        const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>&
            members) {
        // Members become files of the archive. An entry name is joined to the archive's own folder
        // when unpacked, so "/m1.png" inside "ui/pack" ends up as the bundle "ui/m1".
        std::vector<std::pair<std::string, std::string>> entries;
        std::string folder = ResUtil::GetDirectoryByPath(subPath);
        for (auto& [name, assets] : members) {
            std::string bundle = AssetBundle::Build(assets);
            entries.emplace_back("/" + name + ".png", bundle);
            // Members are not LZMA-packed, so length and digest describe the plain bundle. The
            // flag marks a bundle that arrives with an archive and is not to be requested alone.
            m_remote.Set(folder + "/" + name, Entry(folder + "/" + name, bundle, Paths(assets), 1,
                                                    AssetInfo::EZipFlag::EFileZipped));
        }
        std::string archive = AssetBundle::Build(entries);
        m_server.Put(RemoteFile(subPath), archive);
        // The archive's own entry lists no assets but carries the number of members, which is 2
        // for m1 and m2.
        m_remote.Set(subPath, Entry(subPath, archive, {}, 1, AssetInfo::EZipFlag::EZipFile,
                                    static_cast<int32_t>(members.size())));
    }
    // The server gets a snapshot. Changes made to m_remote after this call do not reach it, so
    // call it after the last Publish.
    void PublishManifest() { m_server.Put(RemoteFile("manifest"), ResUtil::GetBytesFromManifest(m_remote)); }
    // A bundle already on the device, recorded in the local manifest with this entry.
    void Stored(const std::string& subPath, const std::string& bundle, std::shared_ptr<AssetInfo> entry) {
        // The entry is the caller's choice and may disagree with the bytes, which is how tests set
        // up outdated or damaged copies. Only the manifest in memory changes here; StartLocal
        // writes it out.
        StoreLocal(subPath, bundle);
        m_local.Set(subPath, std::move(entry));
    }
    // Saving and then loading makes the manager start from a manifest read from disk. Entries
    // added to m_local later are not seen by it.
    void StartLocal() {
        ResUtil::SaveManifest2Local(m_local);
        m_mgr->LoadLocalManifest();
    }
    // Gives exclusion patterns for CheckVersion, each anchored with ^ so that it is meant for the
    // start of a sub-path, such as ^i18n_zh_tw. Value 0 is left out and Max is only the bound.
    static std::vector<std::string> OtherLanguages(ELanguageType current) {
        std::vector<std::string> out;
        for (int i = 1; i < static_cast<int>(ELanguageType::Max); ++i)
            if (static_cast<ELanguageType>(i) != current)
                out.push_back("^i18n_" + GameBase::Language::LanguageTypeName(static_cast<ELanguageType>(i)));
        return out;
    }
    // The live update component, if any.
    static ResPreload* Current() { return ResPreload::instance; }
    // Null as long as the view does not exist, so it can serve directly as a condition for Pump.
    SelectView* Dialog() const {
        Engine::SceneObject* view = m_ui->GetView(SelectView::PATH);
        return view ? view->GetComponent<SelectView>() : nullptr;
    }

    struct Progress {
        std::string subPath;
        float progress;
        int32_t total, current;
        bool unzipping;
    };
    // The server is destroyed with the fixture object, after TearDown, so it still runs while the
    // client is being taken down.
    ResourceServer m_server;
    ManifestInfo m_remote;
    ManifestInfo m_local;
    ResPreload* m_preload = nullptr;
    // Empty until the check reports. A check that finds nothing still fills it, with 0 bytes and 0
    // bundles, so has_value tells the two states apart.
    std::optional<std::pair<int64_t, int32_t>> m_checked;
    int m_completes = 0;
    std::vector<Progress> m_progress;
};

TEST_F(UpdateFlowTest, FullUpdateFetchesChangedAndNewBundlesAndDropsRemovedOnes) {
    // Each bundle plays one case: ui/a is the same on both sides, ui/b has changed, ui/c is known
    // only to the device, ui/d only to the server, and ui/pack is an archive. Of the two language
    // bundles, one is excluded by the check.
    std::string a = Publish("ui/a", {{"ui/a/view.xml", "<a/>"}});
    Stored("ui/a", a, m_remote.Find("ui/a"));
    Stored("ui/b", AssetBundle::Build({{"ui/b/view.xml", "<old b/>"}}),
           Entry("ui/b", "old served b", {"ui/b/view"}, 1));
    Publish("ui/b", {{"ui/b/view.xml", "<new b/>"}}, 2);
    Stored("ui/c", AssetBundle::Build({{"ui/c/x.txt", "c"}}), Entry("ui/c", "c", {"ui/c/x"}));
    std::string z = Publish("ui/z", {{"ui/z/x.txt", "z"}});
    m_local.Set("ui/z", m_remote.Find("ui/z"));  // recorded, but its file is missing
    Publish("ui/d", {{"ui/d/x.txt", "d"}});
    PublishArchive("ui/pack", {{"m1", {{"ui/m1/x.txt", "one"}}}, {"m2", {{"ui/m2/x.txt", "two"}}}});
    Publish("i18n_en_us/config/words", {{"i18n_en_us/config/words.csv", "id,en\r\n"}});
    Publish("i18n_zh_tw/config/words", {{"i18n_zh_tw/config/words.csv", "id,tw\r\n"}});
    PublishManifest();
    StartLocal();

    LogCapture log;
    // The current language is not among the exclusions, so the en_us words count as new while the
    // zh_tw words are passed over.
    m_preload->CheckVersion(OtherLanguages(ELanguageType::en_us));
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    // The archive counts as one bundle with its own length. Its members m1 and m2 add neither
    // bytes nor count, which makes five and not seven.
    int64_t expectedBytes = 0;
    for (const char* sub : {"ui/b", "ui/z", "ui/d", "ui/pack", "i18n_en_us/config/words"})
        expectedBytes += m_remote.Find(sub)->Length();
    EXPECT_EQ(m_checked->second, 5);
    EXPECT_EQ(m_checked->first, expectedBytes);
    EXPECT_TRUE(log.Contains("i18n_zh_tw/config/words Excluded"));
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/c")));  // gone from the remote manifest

    m_preload->Preload();
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    // The extra frames let a second completion show up, if there were one, and give the component
    // time to remove itself.
    Frames(2);
    EXPECT_EQ(m_completes, 1);
    EXPECT_EQ(Current(), nullptr);  // done and gone
    EXPECT_FALSE(m_lzma->isProcessing());

    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/a")), 0);  // unchanged and present
    EXPECT_EQ(m_server.RequestCount(RemoteFile("i18n_zh_tw/config/words")), 0);
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/m1")), 0);  // comes inside the archive
    // The stored file equals the plain bundle although the server sent it packed: unpacking
    // happens before storing.
    EXPECT_EQ(ReadAll(LocalFile("ui/z")), z);
    EXPECT_EQ(m_mgr->Load("ui/b/view")->bytes, "<new b/>");
    EXPECT_EQ(m_mgr->Load("ui/d/x")->bytes, "d");
    EXPECT_EQ(m_mgr->Load("ui/m2/x")->bytes, "two");
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/pack")));  // the archive itself is not kept
    // What was fetched, alone or inside the archive, is stored with its digest.
    for (const char* sub : {"ui/d", "ui/m2"}) {
        SCOPED_TRACE(sub);
        // For ui/d the manifest's digest covers the packed bytes and cannot be compared with the
        // unpacked file. The digest kept beside the file serves that purpose.
        EXPECT_TRUE(std::filesystem::exists(LocalFile(sub).string() + ".md5"));
        EXPECT_TRUE(ResUtil::StoredCopyMatches(LocalFile(sub).string(), ReadAll(LocalFile(sub))));
    }

    // The saved local manifest now matches the remote one, less what was excluded.
    auto saved = ResUtil::GetManifestFromLocal();
    ASSERT_NE(saved, nullptr);
    for (const auto& remote : m_remote.Entries()) {
        SCOPED_TRACE(remote->SubPath());
        auto local = saved->Find(remote->SubPath());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (remote->SubPath().rfind("i18n_zh_tw", 0) == 0) {
            EXPECT_EQ(local, nullptr);
        } else {
            // This covers the members, which were never requested alone, and also ui/pack, which
            // is recorded although its file is not kept.
            ASSERT_NE(local, nullptr);
            EXPECT_TRUE(*local == *remote);
        }
    }
    EXPECT_FALSE(saved->Contains("ui/c"));

    // Progress: counts start at 1 of 5; the archive is unpacked after its transfer, up to 1 of its members.
    ASSERT_FALSE(m_progress.empty());
    EXPECT_EQ(m_progress.front().total, 5);
    EXPECT_EQ(m_progress.front().current, 1);
    // The archive's transfer ends at 1; unpacking values follow (at most one a frame, so members that finish
    // in the same frame share one value, and a last 1 equal to the transfer's is not repeated).
    std::vector<float> transfer, unzip;
    // Transfer and unpacking are reported under the same sub-path, so the flag has to separate
    // them before their values can be compared.
    for (auto& p : m_progress)
        if (p.subPath == "ui/pack")
            (p.unzipping ? unzip : transfer).push_back(p.progress);
    ASSERT_FALSE(transfer.empty());
    EXPECT_FLOAT_EQ(transfer.back(), 1.0f);
    // If both members finish in one frame, the only unpacking value is 1, which is not repeated
    // after the transfer's 1. The list may then be empty, and so it is not required to hold
    // anything.
    EXPECT_TRUE(std::is_sorted(unzip.begin(), unzip.end()));
    for (float v : unzip) EXPECT_TRUE(v > 0 && v <= 1.0f) << v;
}

TEST_F(UpdateFlowTest, NothingToFetchCompletesAtOnce) {
    std::string a = Publish("ui/a", {{"ui/a/view.xml", "<a/>"}});
    Stored("ui/a", a, m_remote.Find("ui/a"));
    PublishManifest();
    StartLocal();
    m_preload->CheckVersion({});
    // Preload is not called: with nothing to fetch, the check completes the update by itself.
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    // The check still reports before completion, so a listener waiting for its result is not left
    // hanging.
    EXPECT_EQ(m_checked, (std::pair<int64_t, int32_t>{0, 0}));
    Frames(1);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(UpdateFlowTest, NewManifestVersionReplacesTheWholeLocalTree) {
    std::string a = Publish("ui/a", {{"ui/a/view.xml", "<a/>"}});
    Stored("ui/a", a, m_remote.Find("ui/a"));
    Stored("ui/old", "old", Entry("ui/old", "old", {}));
    // The remote manifest keeps its default version, which is 7 as the last line of the test
    // shows. With 6 on the device the versions differ, and the stored files are dropped whatever
    // their digests.
    m_local.version = 6;
    PublishManifest();
    StartLocal();
    m_preload->CheckVersion({});
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    EXPECT_EQ(m_checked->second, 1);  // ui/a again, though it was stored
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/old")));
    m_preload->Preload();
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    // The matching copy of ui/a went with the rest of the tree, so it has to be fetched once more.
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/a")), 1);
    EXPECT_EQ(ResUtil::GetManifestFromLocal()->version, 7u);
}

TEST_F(UpdateFlowTest, NeverMoreThanThreeFetchesAtOnce) {
    // Set before publishing, because RemoteFile puts the suffix into the names under which the
    // server holds the files.
    ResUtil::dynamicSuffix = ".s20";
    for (int i = 0; i < 8; ++i)
        Publish("ui/n" + std::to_string(i), {{"ui/n" + std::to_string(i) + "/x.txt", "n"}});
    PublishManifest();
    StartLocal();
    // The delay keeps transfers open long enough to overlap. Without it they might end so quickly
    // that three are never seen together.
    m_server.DelayMs(120);
    m_preload->CheckVersion({});
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    m_preload->Preload();
    size_t mostLoading = 0;
    ASSERT_TRUE(Pump([&] {
        // Sampled once before each frame, so this is the client's own view; the server's count of
        // open requests below confirms it independently.
        mostLoading = std::max(mostLoading, m_mgr->loadingList().size());
        return m_completes > 0;
    }));
    // Equality checks both sides: no more than three run at once, and eight jobs do fill all three
    // places.
    EXPECT_EQ(mostLoading, 3u);
    EXPECT_EQ(m_server.MaxInFlight(), 3);
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/n7")), 1);  // the suffixed name
    EXPECT_EQ(m_server.RequestCount("res/v1/unsplitres/android/ab/manifest.s20.png"), 1);
}

TEST_F(UpdateFlowTest, WrongDigestIsRetriedToTheLimitThenTheRestartDialog) {
    Publish("ui/good", {{"ui/good/x.txt", "g"}});
    Publish("ui/bad", {{"ui/bad/x.txt", "b"}});
    // Changed after the bundle is on the server but before the manifest goes out. The transfer
    // itself succeeds each time, and only the comparison with the listed digest fails.
    m_remote.Find("ui/bad")->Md5Hash(ResUtil::EncryptMD5("something else"));
    PublishManifest();
    StartLocal();
    LogCapture log;
    m_preload->CheckVersion({});
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    m_preload->Preload();
    ASSERT_TRUE(Pump([&] { return Dialog() != nullptr; }));
    SelectView* dialog = Dialog();
    EXPECT_EQ(dialog->title, "");
    EXPECT_EQ(dialog->content, "Download failed. Restart the game.");
    EXPECT_TRUE(static_cast<bool>(dialog->confirmAction));
    EXPECT_FALSE(dialog->HasCancel());
    EXPECT_FALSE(dialog->HasClose());
    // The counter reaches 19 as the eighteenth attempt begins: seventeen fetches were made.
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/bad")), 17);
    EXPECT_EQ(log.Count("MD5验证失败ui/bad"), 17u);
    // Giving up clears the running and waiting jobs, and their loader components are gone two
    // frames later.
    EXPECT_TRUE(m_mgr->loadingList().empty());
    EXPECT_TRUE(m_mgr->waitingList().empty());
    Frames(2);
    EXPECT_TRUE(m_mgr->loaderRoot()->GetComponents<GameBase::ResMgr::ResLoader>().empty());
    // One bundle given up is enough to keep the update from reporting completion, whether or not
    // ui/good has been stored.
    EXPECT_EQ(m_completes, 0);
}

TEST_F(UpdateFlowTest, BrokenDownloadsAreRetriedUpToTheJobsLimit) {
    // A missing file, an LZMA stream cut short and a corrupt archive, each with a limit of two attempts.
    std::string packed =
        SevenZipUtil::Compress(AssetBundle::Build({{"ui/cut/x.txt", std::string(4000, 'c')}}));
    // The entry below is built from the shortened bytes, so length and digest agree with what is
    // served and the failure comes from unpacking.
    std::string cut = packed.substr(0, packed.size() / 2);
    m_server.Put(RemoteFile("ui/cut"), cut);
    m_remote.Set("ui/cut", Entry("ui/cut", cut, {"ui/cut/x"}));
    std::string archive = AssetBundle::Build({{"/m.png", std::string(4000, 'm')}});
    // This cuts off the tail of the zip, where its end record lies. The entry again describes the
    // broken bytes, so the digest check does not step in first.
    std::string broken = archive.substr(0, archive.size() - 30);
    m_server.Put(RemoteFile("ui/zip"), broken);
    m_remote.Set("ui/zip", Entry("ui/zip", broken, {}, 1, AssetInfo::EZipFlag::EZipFile, 1));
    // Listed in the manifest but not put on the server, so each request for it fails.
    m_remote.Set("ui/missing", Entry("ui/missing", "never served", {}));
    // There is no CheckVersion in this test to load the remote manifest, so the manager gets a
    // copy directly. Later changes to m_remote would not reach that copy.
    m_mgr->remoteManifest = std::make_shared<ManifestInfo>(m_remote);
    StartLocal();

    std::vector<std::string> errors;
    // A job whose sub-path would leave the data folder gives up at once, without a request.
    m_mgr->ErrorAction.Add(this, [&](std::string sub, ResObj) { errors.push_back(sub); });
    m_mgr->PushRes(ResObj("../outside", "x"));
    ASSERT_TRUE(Pump([&] { return errors.size() == 1; }));
    EXPECT_EQ(m_server.TotalRequests(), 0);
    errors.clear();
    m_mgr->ErrorAction.Remove(this);
    m_mgr->ErrorAction.Add(this, [&](std::string sub, ResObj) { errors.push_back(sub); });
    LogCapture log;
    for (const char* sub : {"ui/missing", "ui/cut", "ui/zip"})
        m_mgr->PushRes(ResObj(sub, m_remote.Find(sub)->Md5Hash(), 0, 2));
    ASSERT_TRUE(Pump([&] { return errors.size() == 3; }));
    // The three jobs run side by side and may fail in any order, so the names are sorted before
    // they are compared.
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors, (std::vector<std::string>{"ui/cut", "ui/missing", "ui/zip"}));
    for (const char* sub : {"ui/missing", "ui/cut", "ui/zip"}) {
        // Two requests but one report for each bundle: the error is raised when the limit is
        // reached, not at each failed attempt.
        EXPECT_EQ(m_server.RequestCount(RemoteFile(sub)), 2) << sub;
        EXPECT_EQ(log.Count(std::string("ResObj:[_subPath:") + sub + "_md5Hash:"), 1u) << sub;
    }
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/cut")));
    EXPECT_FALSE(m_mgr->localManifest->Contains("ui/cut"));  // recorded only once stored
    // The handler holds a reference to the local list, so it has to go before the list does.
    m_mgr->ErrorAction.Remove(this);
}

// A bundle that arrives whole but never decodes is not a lost connection: the dialog names the bundle and
// what failed. Restarting cannot mend a bundle broken on the server, so after three restarts offered for it
// the dialog stops offering one.
TEST_F(UpdateFlowTest, ABundleThatNeverDecodesSaysSoAndStopsOfferingRestarts) {
    std::string packed =
        SevenZipUtil::Compress(AssetBundle::Build({{"ui/undecodable/x.txt", std::string(4000, 'u')}}));
    // Half of the stream is missing, but the entry and the job's digest are both taken from this
    // half. The digest check passes, and decoding is the step that fails.
    std::string cut = packed.substr(0, packed.size() / 2);
    m_server.Put(RemoteFile("ui/undecodable"), cut);
    m_remote.Set("ui/undecodable", Entry("ui/undecodable", cut, {"ui/undecodable/x"}));
    m_mgr->remoteManifest = std::make_shared<ManifestInfo>(m_remote);
    StartLocal();
    // The restart itself is counted here instead of carried out, so the client stays for the next round.
    int restarts = 0;
    // The hook is shared by the whole process. The destructor puts it back even when a failed
    // ASSERT returns early, and since the guard is declared after the counter, it runs before the
    // counter goes away.
    struct CountRestarts {
        GameBase::FrameworkHooks::Action previous = GameBase::FrameworkHooks::reloadGame;
        ~CountRestarts() { GameBase::FrameworkHooks::reloadGame = previous; }
    } guard;
    GameBase::FrameworkHooks::reloadGame = [&restarts] { ++restarts; };
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        LogCapture log;
        m_mgr->PushRes(ResObj("ui/undecodable", ResUtil::EncryptMD5(cut)));
        ASSERT_TRUE(Pump([&] { return Dialog() != nullptr; }));
        SelectView* dialog = Dialog();
        // The expected text stops where the decoder's own reason begins; the next check looks for
        // just one phrase in that reason.
        const std::string expected =
            round <= 3 ? "Damaged: ui/undecodable (LZMA: " : "Still damaged: ui/undecodable (LZMA: ";
        EXPECT_EQ(dialog->content.rfind(expected, 0), 0u) << dialog->content;
        EXPECT_NE(dialog->content.find("cut short"), std::string::npos) << dialog->content;
        EXPECT_TRUE(log.Contains("failed too often (LZMA: "));
        // The log note belongs to the fourth round only, when the three restarts have been used
        // up.
        EXPECT_EQ(log.Contains("no further restart is offered"), round == 4);
        ASSERT_TRUE(static_cast<bool>(dialog->confirmAction));
        // The confirm action is present in each round, but in the fourth it no longer restarts:
        // the counter goes 1, 2, 3, 3.
        dialog->confirmAction();
        EXPECT_EQ(restarts, std::min(round, 3));
        // Without closing it, the next round's wait would find this dialog at once and check the
        // old text.
        m_ui->CloseView(SelectView::PATH);
        Frames(2);
    }
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/undecodable")));
}

// An archive that breaks half-way leaves none of its files and records none of them: it is unpacked aside
// and moved into place only when all of it is there.
TEST_F(UpdateFlowTest, AnArchiveThatBreaksHalfWayLeavesNothing) {
    // Random bytes hardly compress, so a stretch of them should stand unchanged in the archive,
    // which the search below relies on. The fixed seed gives the same bytes on each run.
    std::mt19937 random(7);
    std::string noise(8000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string archive =
        AssetBundle::Build({{"/first.png", std::string(3000, 'f')}, {"/second.png", noise}});
    // Damage the second file's data: the first is unpacked before the second fails its check.
    const size_t at = archive.find(noise.substr(4000, 32));
    // Stops the test if the stretch was not found; the index would otherwise be meaningless for
    // the next line.
    ASSERT_NE(at, std::string::npos);
    // XOR with a value other than zero changes the byte whatever it was, and the archive's length
    // stays the same.
    archive[at + 5] = static_cast<char>(archive[at + 5] ^ 0x5a);
    m_server.Put(RemoteFile("ui/pack"), archive);
    // Built after the damage, so the archive passes the digest check as a whole and the fault
    // shows only during unpacking.
    m_remote.Set("ui/pack", Entry("ui/pack", archive, {}, 1, AssetInfo::EZipFlag::EZipFile, 2));
    for (const char* member : {"ui/first", "ui/second"})
        m_remote.Set(member, Entry(member, "m", {}, 1, AssetInfo::EZipFlag::EFileZipped));
    m_mgr->remoteManifest = std::make_shared<ManifestInfo>(m_remote);
    StartLocal();
    std::vector<std::string> errors;
    m_mgr->ErrorAction.Add(this, [&](std::string sub, ResObj) { errors.push_back(sub); });
    LogCapture log;
    // A limit of one attempt makes the first failure raise the error, with no second fetch to wait
    // for.
    m_mgr->PushRes(ResObj("ui/pack", ResUtil::EncryptMD5(archive), 0, 1));
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    m_mgr->ErrorAction.Remove(this);
    EXPECT_TRUE(log.Contains("cannot read entry /second.png"));
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/first")));
    EXPECT_FALSE(std::filesystem::exists(LocalFile("ui/second")));
    // The folder may or may not have been created. If it exists it must be empty, which also rules
    // out temporary files left by the unpacking.
    if (std::filesystem::exists(LocalFile("ui/first").parent_path()))
        for (const auto& item : std::filesystem::directory_iterator(LocalFile("ui/first").parent_path()))
            ADD_FAILURE() << "left behind: " << item.path();
    // Neither the member that unpacked correctly nor the archive may be recorded, or the manifest
    // would name bundles that are not stored.
    EXPECT_FALSE(m_mgr->localManifest->Contains("ui/first"));
    EXPECT_FALSE(m_mgr->localManifest->Contains("ui/pack"));
}

TEST_F(UpdateFlowTest, StalledTransferIsAbandonedAfterTenSecondsAndFetchedAgain) {
    Publish("ui/slow", {{"ui/slow/x.txt", std::string(200000, 's')}});
    PublishManifest();
    StartLocal();
    m_preload->CheckVersion({});
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    // Set only after the check has reported, so the manifest request is not affected and just this
    // bundle hangs.
    m_server.Stall(RemoteFile("ui/slow"));
    LogCapture log;
    m_preload->Preload();
    double started = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(Pump([&] { return log.Contains("加载失败"); }));
    // A lower bound only: the transfer must not be given up earlier.
    EXPECT_GT(Engine::Time::realtimeSinceStartup() - started, 10.0);
    // The second attempt asks for the same file, so the server has to answer again before the
    // update can complete.
    m_server.Release();
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    // The stalled request counts as well: one abandoned and one that went through.
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/slow")), 2);
    EXPECT_EQ(m_mgr->Load("ui/slow/x")->bytes.size(), 200000u);
}

TEST_F(UpdateFlowTest, RemoteManifestGivesUpAfterEightRequests) {
    // An empty body means that nothing is put on the server. The missing case has to come first,
    // because a manifest once put stays there for the next round.
    const std::vector<std::pair<const char*, std::string>> cases = {{"missing", ""},
                                                                    {"unreadable", "not a manifest"}};
    for (auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        if (!body.empty())
            m_server.Put(RemoteFile("manifest"), body);
        // The first round uses the component from SetUp. The second needs a new one, which does
        // not carry the handlers SetUp added, so this test looks at the dialog only.
        if (!Current())
            m_preload = m_root->AddComponent<ResPreload>();
        m_preload->CheckVersion({});
        ASSERT_TRUE(Pump([&] { return Dialog() != nullptr; }));
        // The counter reads 9 when the ninth attempt is turned down, after eight requests; two
        // rounds make the 16 counted at the end.
        EXPECT_EQ(m_preload->loadRemoteManifestCount(), 9);
        EXPECT_EQ(Dialog()->content,
                  "Cannot read " + m_mgr->basePath + "unsplitres/android/ab/manifest.png.");
        m_ui->CloseView(SelectView::PATH);
        // Clears what the first round left behind. The component is removed at once because
        // Current() has to be null when the next round starts, or no new one would be added and
        // m_preload would stay null.
        Engine::SceneObject::DestroyImmediate(m_root->FindChild("_loaderRoot"));
        m_runtime.DestroyComponentNow(m_preload);
        m_preload = nullptr;
    }
    EXPECT_EQ(m_server.RequestCount(RemoteFile("manifest")), 16);
}

TEST_F(UpdateFlowTest, WithInGameFetchingTheRestFollowsWhenTheGameStarts) {
    // Set before publishing, since this flag also changes the resource kind and with it the folder
    // that RemoteFile names.
    m_mgr->ingameDownloadRes = true;
    Publish("ui/config/skill", {{"ui/config/skill.csv", "id"}});
    Publish("config/global",
            {{"config/global.txt", "k,v"}});  // "/config/" at position 0: not before entering
    Publish("ui/hero", {{"ui/hero/x.txt", "h"}});
    PublishManifest();
    StartLocal();
    int ingameDone = 0;
    m_preload->ingameUpdateCompleteHandler.Add(this, [&](ResPreload*) { ++ingameDone; });
    m_preload->CheckVersion({});
    ASSERT_TRUE(Pump([&] { return m_checked.has_value(); }));
    // Only ui/config/skill has "/config/" after its first character; the other two are held back
    // for later.
    EXPECT_EQ(m_checked->second, 1);
    EXPECT_EQ(m_checked->first, m_remote.Find("ui/config/skill")->Length());
    m_preload->Preload();
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    // The first completion covers just what is needed before entering; nothing of the rest has
    // been requested yet.
    EXPECT_EQ(ingameDone, 0);
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/hero")), 0);
    ASSERT_EQ(Current(), m_preload);  // waits for the in-game set

    // Releases the part of the update that was held back until the game runs.
    m_mgr->ResumeDownloading();
    ASSERT_TRUE(Pump([&] { return ingameDone > 0; }));
    // The end of the in-game part is reported through its own handler, and the ordinary completion
    // is not raised again.
    EXPECT_EQ(m_completes, 1);
    EXPECT_EQ(m_mgr->Load("ui/hero/x")->bytes, "h");
    EXPECT_EQ(m_mgr->Load("config/global")->bytes, "k,v");
    EXPECT_GT(m_progress.back().current, m_progress.back().total);  // in-game jobs count on past the total
    Frames(1);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(UpdateFlowTest, InGameSetIsKeptWhenNothingIsNeededBeforeEntering) {
    m_mgr->ingameDownloadRes = true;
    Publish("ui/hero", {{"ui/hero/x.txt", "h"}});
    PublishManifest();
    StartLocal();
    int ingameDone = 0;
    m_preload->ingameUpdateCompleteHandler.Add(this, [&](ResPreload*) { ++ingameDone; });
    m_preload->CheckVersion({});
    // As when nothing is out of date, the check completes without Preload. The reported 0 and 0
    // cover only what is needed before entering, although ui/hero is still to come.
    ASSERT_TRUE(Pump([&] { return m_completes > 0; }));
    EXPECT_EQ(m_checked, (std::pair<int64_t, int32_t>{0, 0}));
    Frames(2);
    // Here the component must outlive its completion, unlike in an update with nothing left to do,
    // because the in-game fetch still depends on it.
    ASSERT_EQ(Current(), m_preload);
    m_mgr->ResumeDownloading();
    ASSERT_TRUE(Pump([&] { return ingameDone > 0; }));
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/hero")), 1);
}

TEST_F(UpdateFlowTest, SecondResPreloadIsRefused) {
    try {
        // The component added in SetUp is still alive, so adding another must throw even though it
        // goes on a different object.
        Engine::SceneObject::Create("Other")->AddComponent<ResPreload>();
        FAIL() << "a second ResPreload was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ResPreload must be singleton");
    }
}

TEST_F(UpdateFlowTest, ATruncatedStoredBundleIsFetchedAgain) {
    const std::string bundle = Publish("ui/hero", {{"ui/hero/layout.xml", "<from the server/>"}});
    PublishManifest();
    // On the device with the matching entry, but cut short (a crash while it was written, a full disk).
    Stored("ui/hero", bundle.substr(0, bundle.size() / 2), m_remote.Find("ui/hero"));
    StartLocal();
    // The manager looks up the replacement in the remote manifest, which no check has loaded in
    // this test.
    m_mgr->remoteManifest = std::make_shared<ManifestInfo>(m_remote);
    LogCapture log;
    // The call does not wait for the repair: it returns null, starts the fetch, and a later call
    // gets the bundle.
    EXPECT_EQ(m_mgr->GetRes("ui/hero"), nullptr);
    EXPECT_TRUE(log.Contains("the stored copy of ui/hero does not open; fetching it again"));
    // Waits until the file is whole and its job has left both lists, since the two need not happen
    // in the same frame.
    ASSERT_TRUE(Pump([&] {
        return m_mgr->loadingList().empty() && m_mgr->waitingList().empty() &&
               ReadAll(LocalFile("ui/hero")) == bundle;
    }));
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/hero")), 1);
    // The loader examines the stored copy as well and reports the reason itself. A file that
    // merely exists does not end the job.
    EXPECT_TRUE(log.Contains("ResLoader ui/hero: the stored copy does not open; fetching it again"));
    Frames(2);
    auto repaired = m_mgr->GetRes("ui/hero", "ui/hero/layout");
    ASSERT_TRUE(repaired.has_value());
    EXPECT_EQ(repaired->bytes, "<from the server/>");
    // The entry is still recorded after the repair, so the bundle can be found through the local
    // manifest as before.
    EXPECT_NE(m_mgr->localManifest->Find("ui/hero"), nullptr);
}

TEST_F(UpdateFlowTest, AStoredBundleChangedSinceItWasStoredIsFetchedAgain) {
    const std::string bundle = Publish("ui/hero", {{"ui/hero/layout.xml", "<from the server/>"}});
    PublishManifest();
    // Stored with its digest, then replaced by another bundle that opens as well (another build's copy).
    Stored("ui/hero", bundle, m_remote.Find("ui/hero"));
    // The order matters: this call stores the bundle together with its digest, and the next one
    // replaces the bundle alone, so the digest left beside it no longer fits.
    ResUtil::WriteStoredBundle(LocalFile("ui/hero").string(), bundle);
    StoreLocal("ui/hero", AssetBundle::Build({{"ui/hero/layout.xml", "<changed/>"}}));
    StartLocal();
    m_mgr->remoteManifest = std::make_shared<ManifestInfo>(m_remote);
    LogCapture log;
    EXPECT_EQ(m_mgr->GetRes("ui/hero"), nullptr);
    // The replacement opens without error, so the recorded digest is the only thing that gives it
    // away.
    EXPECT_TRUE(log.Contains("the stored copy of ui/hero differs from its recorded digest"));
    ASSERT_TRUE(Pump([&] {
        return m_mgr->loadingList().empty() && m_mgr->waitingList().empty() &&
               ReadAll(LocalFile("ui/hero")) == bundle;
    }));
    EXPECT_EQ(m_server.RequestCount(RemoteFile("ui/hero")), 1);
    EXPECT_TRUE(log.Contains(
        "ResLoader ui/hero: the stored copy differs from its recorded digest; fetching it again"));
    // The two reasons are kept apart: a copy that opens but differs must not be logged as one that
    // does not open.
    EXPECT_FALSE(log.Contains("ResLoader ui/hero: the stored copy does not open"));
    Frames(2);
    auto repaired = m_mgr->GetRes("ui/hero", "ui/hero/layout");
    ASSERT_TRUE(repaired.has_value());
    // The text tells the copies apart: a repair that kept the replacement would give "<changed/>"
    // here.
    EXPECT_EQ(repaired->bytes, "<from the server/>");
}

}  // namespace
