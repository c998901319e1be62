// The unpacking workers record stored files in the local manifest in memory and write it once per batch, by
// write-then-rename: a client killed at any moment leaves a manifest that loads and names only stored files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "framework/archive/BatchWorker.h"
#include "tests/framework/res/ResTestSupport.h"

namespace {

using namespace ResTest;

class ManifestSaveTest : public ResClient {};

struct StoreJob {
    std::string subPath;
    std::string path;
    std::string bytes;
};

// What a worker does with a fetched bundle: stores it, then records it for the next manifest write.
void StoreAndRecord(const std::shared_ptr<ManifestInfo>& manifest, const std::string& manifestPath,
                    StoreJob& job) {
    ResUtil::WriteFile(job.path, job.bytes);
    manifest->Set(job.subPath, Entry(job.subPath, job.bytes, {job.subPath}));
    ResUtil::SaveManifestLater(manifestPath, manifest);
}

TEST_F(ManifestSaveTest, TheManifestIsWrittenOncePerBatchAfterItsFiles) {
    auto manifest = std::make_shared<ManifestInfo>();
    const std::string manifestPath = ResUtil::GetLocalManifestPath();
    std::atomic<int> batches{0};
    std::atomic<int> stored{0};
    std::atomic<bool> listedAll{true};
    std::vector<std::shared_ptr<StoreJob>> jobs;
    for (int i = 0; i < 40; ++i) {
        const std::string sub = "ui/b" + std::to_string(i);
        jobs.push_back(std::make_shared<StoreJob>(
            StoreJob{sub, ResUtil::GetLocalPath(sub + ResUtil::ASSET_BUNDLE_SUFFIX), "bytes of " + sub}));
    }
    {
        GameBase::Util::BatchWorker<StoreJob> worker(
            [&](std::shared_ptr<StoreJob>& job) {
                StoreAndRecord(manifest, manifestPath, *job);
                ++stored;
            },
            [&] {
                ResUtil::SavePendingManifests();
                ++batches;
                // Every file stored so far is named by the manifest on disk.
                auto onDisk = ResUtil::GetManifestFromBytes(ReadAll(manifestPath));
                if (!onDisk || static_cast<int>(onDisk->Count()) != stored.load())
                    listedAll = false;
            });
        for (auto& job : jobs) worker.Push(job);
        for (int i = 0; i < 5000 && (stored.load() < 40 || batches.load() == 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker.Stop();
    }
    EXPECT_EQ(stored.load(), 40);
    EXPECT_GE(batches.load(), 1);
    EXPECT_LE(batches.load(), 40);
    EXPECT_TRUE(listedAll.load());
    auto onDisk = ResUtil::GetManifestFromLocal();
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->Count(), 40u);
    EXPECT_FALSE(std::filesystem::exists(manifestPath + ".part"));
}

TEST_F(ManifestSaveTest, AKillMidDownloadLosesNoStoredFile) {
    const std::string manifestPath = ResUtil::GetLocalManifestPath();
    const std::string folder = ResUtil::GetLocalPath("");
    // Killed at several moments: early, mid-way and late in the run.
    for (int delayMs : {2, 15, 40}) {
        SCOPED_TRACE(delayMs);
        std::filesystem::remove_all(folder);
        std::vector<std::pair<std::string, std::string>> paths;
        for (int i = 0; i < 400; ++i) {
            const std::string sub = "ui/k" + std::to_string(i);
            paths.emplace_back(sub, ResUtil::GetLocalPath(sub + ResUtil::ASSET_BUNDLE_SUFFIX));
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The download: batches of eight stored files, each batch ending with one manifest write.
            auto manifest = std::make_shared<ManifestInfo>();
            for (size_t i = 0; i < paths.size(); ++i) {
                StoreJob job{paths[i].first, paths[i].second,
                             std::string(20000, static_cast<char>('a' + i % 26))};
                StoreAndRecord(manifest, manifestPath, job);
                if (i % 8 == 7)
                    ResUtil::SavePendingManifests();
            }
            ResUtil::SavePendingManifests();
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        if (!std::filesystem::exists(manifestPath))
            continue;  // killed before the first batch ended: nothing was recorded, nothing is lost
        auto onDisk = ResUtil::GetManifestFromLocal();
        ASSERT_NE(onDisk, nullptr) << "the manifest left behind does not load";
        for (const ManifestInfo::Entry& entry : onDisk->Entries()) {
            const std::string path = ResUtil::GetLocalPath(entry->SubPath() + ResUtil::ASSET_BUNDLE_SUFFIX);
            ASSERT_TRUE(std::filesystem::exists(path)) << entry->SubPath();
            EXPECT_EQ(ResUtil::EncryptMD5(ReadAll(path)), entry->Md5Hash()) << entry->SubPath();
        }
        EXPECT_EQ(onDisk->Count() % 8, WIFEXITED(status) ? paths.size() % 8 : 0u);
    }
}

}  // namespace
