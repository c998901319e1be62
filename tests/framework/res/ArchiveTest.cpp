/*
 * Checks the archive code from raw compression up to its worker threads: LZMA streams with a
 * 13-byte header, zlib streams bounded by a fixed buffer, and zip archives unpacked into a folder.
 * The direct tests compare bytes, callbacks and files on disk. The worker tests queue jobs and
 * wait: LZMA completions arrive through the frames that Pump runs, while the zip worker calls back
 * without any frames. What a worker thread writes is therefore shared through a mutex or an
 * atomic, and each wait has a bound.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Time.h"
#include "framework/archive/CSharpZipAsyn.h"
#include "framework/archive/CSharpZipHelper.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/archive/ZipUtil.h"
#include "tests/framework/res/ResTestSupport.h"

namespace {

using namespace ResTest;
using GameBase::Core::SevenZipFile;
using GameBase::Core::SevenZipUtil;
using GameBase::Util::CSharpZipHelper;
using GameBase::Util::ZipUtil;

// The fixed seed gives the same bytes on every run. Such noise hardly compresses, which matters
// where packed data has to stay large.
std::string Random(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen());
    return s;
}

TEST(SevenZip, PackedFormReadsBackForAnyBytes) {
    // The inputs range from nothing at all, through a long run that packs to very little, to noise
    // that cannot shrink.
    const std::vector<std::string> inputs = {"", "a", std::string(100000, 'z'), Random(300000, 7),
                                             "manifest body \x00\x01\x02 with zeros"};
    for (const std::string& in : inputs) {
        SCOPED_TRACE(in.size());
        std::string packed = SevenZipUtil::Compress(in);
        // The header takes 13 bytes even for empty input: one properties byte, four for the
        // dictionary size and eight for the length.
        ASSERT_GE(packed.size(), 13u);
        EXPECT_EQ(static_cast<uint8_t>(packed[0]), 0x5D);
        // The dictionary size is stored lowest byte first, so 00 00 40 00 reads as 0x00400000, or
        // 4 MiB. The explicit count of 4 keeps the zero bytes, at which the literal would
        // otherwise end.
        EXPECT_EQ(packed.substr(1, 4), std::string("\x00\x00\x40\x00", 4));
        uint64_t length = 0;
        // The unpacked length starts at offset 5, lowest byte first: 300000 is stored as E0 93 04
        // and five zeros. The cast to uint8_t matters for bytes such as E0, which a signed char
        // would extend into the higher bits.
        for (int i = 0; i < 8; ++i)
            length |= static_cast<uint64_t>(static_cast<uint8_t>(packed[5 + i])) << (8 * i);
        EXPECT_EQ(length, in.size());
        EXPECT_EQ(SevenZipUtil::Decompress(packed), in);
    }
}

TEST(SevenZip, TruncatedOrCorruptStreamsAreErrors) {
    std::string packed = SevenZipUtil::Compress(Random(5000, 3));
    // The cuts fall inside the header (0, 5, 12), right behind it (13) and within the coded data.
    // The last one removes a single byte, and even that has to be noticed.
    for (size_t cut :
         {size_t{0}, size_t{5}, size_t{12}, size_t{13}, size_t{20}, packed.size() / 2, packed.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(SevenZipUtil::Decompress(packed.substr(0, cut)), std::runtime_error);
    }
    // The header stays valid and only the coded data is noise, so this failure does not come from
    // the header.
    std::string garbage = packed.substr(0, 13) + Random(4000, 9);
    EXPECT_THROW(SevenZipUtil::Decompress(garbage), std::runtime_error);
    // A header that announces a gigabyte over a short stream is cut short, not a gigabyte allocated up front.
    std::string boastful = packed;
    // This is byte 3 of the length field, so 0x40 adds 0x40 << 24, which is 1 GiB. Together with
    // the 5000 already there, the header announces 1073746824 bytes.
    boastful[5 + 3] = 0x40;
    EXPECT_THROW(SevenZipUtil::Decompress(boastful), std::runtime_error);
    // A header that asks for a 4 GiB dictionary is refused before the decoder allocates it.
    std::string greedy = packed;
    for (int i = 1; i <= 4; ++i) greedy[i] = '\xff';
    try {
        SevenZipUtil::Decompress(greedy);
        FAIL() << "the dictionary was accepted";
    } catch (const std::runtime_error& e) {
        // The text is checked because other failures throw the same type; the figure is the four
        // FF bytes read as one number.
        EXPECT_NE(std::string(e.what()).find("dictionary of 4294967295 bytes is too large"),
                  std::string::npos)
            << e.what();
    }
    // A large dictionary for a short stream is only as large as the stream.
    std::string roomy = packed;
    roomy[4] = 0x04;  // 64 MiB
    // With the top byte 04 and the rest zero the size is 0x04000000. A decoder may use a larger
    // dictionary than the encoder did, so the output has to stay the same.
    roomy[1] = roomy[2] = roomy[3] = 0;
    EXPECT_EQ(SevenZipUtil::Decompress(roomy), SevenZipUtil::Decompress(packed));
}

class SevenZipWorker : public ResClient {};

TEST_F(SevenZipWorker, JobsCompleteInQueueOrderOneFramePerCompletion) {
    std::vector<std::pair<std::string, int64_t>> done;
    std::vector<std::string> inThread;
    std::mutex lock;
    auto make = [&](const std::string& name, const std::string& bytes) {
        // The name is captured by value because the callbacks run after this lambda has returned;
        // the test's own locals outlive the jobs and are captured by reference.
        return std::make_shared<SevenZipFile>(
            SevenZipUtil::Compress(bytes), name,
            [&, name](SevenZipFile& job) {
                done.emplace_back(name + ":" + job.data, Engine::Time::frameCount());
            },
            [&, name](SevenZipFile&) {
                // This callback runs on the worker's thread while the test polls the same vector,
                // hence the lock. The completion callback runs within a frame, so the list it
                // fills needs none.
                std::lock_guard g(lock);
                inThread.push_back(name);
            });
    };
    m_lzma->DecompressAsync(make("first", "one"));
    m_lzma->DecompressAsync(make("second", "two"));
    // Both coded before the next frame: then one completion reaches each of two successive frames.
    auto coded = [&] {
        std::lock_guard g(lock);
        return inThread.size() == 2;
    };
    // No frames run during this wait, so neither completion can be delivered early. With frames
    // running, the gap between the two could come from decoding time and the check for one frame
    // would prove nothing.
    for (int i = 0; i < 5000 && !coded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(coded());
    ASSERT_TRUE(Pump([&] { return done.size() == 2; }));
    EXPECT_EQ(done[0].first, "first:one");
    EXPECT_EQ(done[1].first, "second:two");
    EXPECT_EQ(done[1].second, done[0].second + 1);
    EXPECT_EQ(inThread, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SevenZipWorker, AFailedJobIsReportedAndTheWorkerGoesOn) {
    std::vector<std::string> results;
    // Fourteen bytes are the whole header and one byte of data, so the stream breaks off in the
    // coded part.
    auto bad = std::make_shared<SevenZipFile>(
        SevenZipUtil::Compress("broken").substr(0, 14), "bad",
        [&](SevenZipFile& job) { results.push_back("bad:" + job.error); },
        [&](SevenZipFile&) { results.push_back("bad stored"); });
    auto good = std::make_shared<SevenZipFile>(
        SevenZipUtil::Compress("fine"), "good",
        [&](SevenZipFile& job) { results.push_back("good:" + job.data); }, nullptr);
    m_lzma->DecompressAsync(bad);
    m_lzma->DecompressAsync(good);
    ASSERT_TRUE(Pump([&] { return results.size() >= 2; }));
    // The wait accepts two or more results. The exact size then rules out a "bad stored" entry, so
    // the in-thread callback is skipped for a job that fails.
    ASSERT_EQ(results.size(), 2u);
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(results[0].rfind("bad:LZMA", 0), 0u) << results[0];
    EXPECT_EQ(results[1], "good:fine");
    // After ProcessEnd the next job starts the worker again.
    m_lzma->ProcessEnd();
    EXPECT_FALSE(m_lzma->isProcessing());
    m_lzma->DecompressAsync(std::make_shared<SevenZipFile>(
        SevenZipUtil::Compress("again"), "again", [&](SevenZipFile& job) { results.push_back(job.data); },
        nullptr));
    ASSERT_TRUE(Pump([&] { return results.size() == 3; }));
    EXPECT_EQ(results[2], "again");
}

// Every stop leaves a retired worker behind while a new one starts; none of them may be left waiting for a
// signal another took, or the owner's end would wait for it for ever.
TEST_F(SevenZipWorker, StoppingAndRestartingOftenLeavesNoWorkerBehind) {
    int completed = 0;
    for (int round = 0; round < 200; ++round) {
        m_lzma->DecompressAsync(std::make_shared<SevenZipFile>(
            SevenZipUtil::Compress("x"), "x", [&](SevenZipFile&) { ++completed; }, nullptr));
        // Each round waits for its own job before the stop, so no job is pending when ProcessEnd
        // runs and the total stays exact: 200 after the loop, 201 after the last job.
        ASSERT_TRUE(Pump([&] { return completed == round + 1; })) << "round " << round;
        m_lzma->ProcessEnd();  // and at once the next job starts another worker
    }
    m_lzma->DecompressAsync(std::make_shared<SevenZipFile>(
        SevenZipUtil::Compress("y"), "y", [&](SevenZipFile&) { ++completed; }, nullptr));
    ASSERT_TRUE(Pump([&] { return completed == 201; }));
    // The fixture's tear-down destroys the component, which joins every worker: it returns.
}

TEST_F(SevenZipWorker, SecondInstanceIsRefused) {
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    try {
        // The fixture already holds one instance in m_lzma, so a second is refused even on a
        // different object.
        other->AddComponent<SevenZipUtil>();
        FAIL() << "a second SevenZipUtil was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SevenZipUtil must be singleton");
    }
}

TEST(ZipUtilTest, ZlibStreamsRoundTripWithinTheBufferLimit) {
    // Half noise and half a single letter covers data that will not shrink and data that nearly
    // vanishes, in one stream.
    std::string voice = Random(20000, 1) + std::string(20000, 'a');
    auto packed = ZipUtil::Compress(voice);
    ASSERT_TRUE(packed);
    // zlib header for the best level, then an Adler-32 trailer.
    EXPECT_EQ(static_cast<uint8_t>((*packed)[0]), 0x78);
    EXPECT_EQ(static_cast<uint8_t>((*packed)[1]), 0xDA);
    EXPECT_EQ(ZipUtil::Decompress(*packed), voice);

    // The limit applies to the output in both directions. Noise of BUFFER_SIZE + 1000 bytes
    // overflows when packed, while BUFFER_SIZE + 1 equal letters pack small and overflow by one
    // byte when unpacked. Both give nullopt, not a shortened result.
    EXPECT_EQ(ZipUtil::Compress(Random(ZipUtil::BUFFER_SIZE + 1000, 2)), std::nullopt);  // does not fit
    EXPECT_EQ(ZipUtil::Decompress(*ZipUtil::Compress(std::string(ZipUtil::BUFFER_SIZE + 1, 'q'))),
              std::nullopt);
    EXPECT_EQ(ZipUtil::Decompress("not zlib"), std::nullopt);
    // Half a stream also counts as failure; the part that could be unpacked is not returned.
    EXPECT_EQ(ZipUtil::Decompress(packed->substr(0, packed->size() / 2)), std::nullopt);
}

class ZipHelperTest : public ResClient {};

TEST_F(ZipHelperTest, UnzipCallsStartFolderFilesThenComplete) {
    // A name that ends in a slash is a folder entry and carries no data.
    std::string archive = AssetBundle::Build({{"/pack/", ""}, {"/pack/a.png", "A"}, {"/b.png", "B"}});
    std::vector<std::string> calls;
    bool failed = false;
    CSharpZipHelper helper;
    std::string out = (m_data / "out").string();
    EXPECT_TRUE(helper.UnzipFile(
        &archive, out, [&](int32_t n) { calls.push_back("start " + std::to_string(n)); },
        [&] { calls.push_back("complete"); }, nullptr,
        [&](const std::string& f) { calls.push_back("file " + f); },
        [&](const std::string& f) { calls.push_back("folder " + f); }, [&] { failed = true; }));
    EXPECT_FALSE(failed);
    // All callbacks write to one list, which fixes their order relative to each other: start, then
    // the entries in archive order under their stored names, then complete.
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "folder /pack/", "file /pack/a.png", "file /b.png",
                                               "complete"}));
    // The leading slash of a stored name is taken from the target folder, not from the root of the
    // disk: "/pack/a.png" lands in out/pack.
    EXPECT_EQ(ReadAll(m_data / "out/pack/a.png"), "A");
    EXPECT_EQ(ReadAll(m_data / "out/b.png"), "B");
}

TEST_F(ZipHelperTest, EntriesThatWouldLeaveTheFolderAreRefused) {
    // The second name begins with an ordinary folder and climbs out only afterwards, so a look at
    // the start of a name would not be enough.
    std::string archive = AssetBundle::Build(
        {{"../escaped.png", "evil"}, {"a/../../escaped2.png", "evil"}, {"ok.png", "fine"}});
    std::vector<std::string> files;
    LogCapture log;
    CSharpZipHelper helper;
    EXPECT_TRUE(helper.UnzipFile(
        &archive, (m_data / "out").string(), nullptr, nullptr, nullptr,
        [&](const std::string& f) { files.push_back(f); }, nullptr, nullptr));
    // A refused entry does not fail the archive: the call still returns true, and the remaining
    // file is unpacked.
    EXPECT_EQ(files, std::vector<std::string>{"ok.png"});
    EXPECT_EQ(log.Count("entry refused"), 2u);
    EXPECT_FALSE(std::filesystem::exists(m_data / "escaped.png"));
    EXPECT_FALSE(std::filesystem::exists(m_data.parent_path() / "escaped2.png"));
}

TEST_F(ZipHelperTest, CorruptOrMissingInputRunsTheFailureActionOnce) {
    std::string good = AssetBundle::Build({{"/a.png", std::string(5000, 'x')}});
    std::string truncated = good.substr(0, good.size() / 2);
    std::string garbage = Random(3000, 5);
    // Half an archive, plain noise and no bytes at all have to end alike: a false return, one
    // failure call and no completion.
    for (const std::string* bytes : std::vector<const std::string*>{&truncated, &garbage, nullptr}) {
        int failures = 0, completes = 0;
        CSharpZipHelper helper;
        EXPECT_FALSE(helper.UnzipFile(
            bytes, (m_data / "out").string(), nullptr, [&] { ++completes; }, nullptr, nullptr, nullptr,
            [&] { ++failures; }));
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(completes, 0);
    }
    int failures = 0;
    CSharpZipHelper helper;
    // The archive is good here and only the target folder is empty, which counts as the same kind
    // of failure.
    EXPECT_FALSE(
        helper.UnzipFile(&good, "", nullptr, nullptr, nullptr, nullptr, nullptr, [&] { ++failures; }));
    EXPECT_EQ(failures, 1);
}

TEST_F(ZipHelperTest, ZippedFolderUnzipsToTheSameFiles) {
    ResUtil::WriteFile((m_data / "src/pack/a.png").string(), "A");
    ResUtil::WriteFile((m_data / "src/pack/sub/b.png").string(), "BB");
    ResUtil::WriteFile((m_data / "src/pack/skip.tmp").string(), "no");
    std::vector<std::string> packed;
    CSharpZipHelper helper;
    // The filter keeps a file by returning true. It turns down skip.tmp, so two of the three files
    // are packed, and the list handed to the callback holds just those two.
    ASSERT_TRUE(helper.Zip((m_data / "src/pack").string(), (m_data / "pack.zip").string(), 9, nullptr,
                           [&](const std::vector<std::string>& list, const std::string&) { packed = list; },
                           [](const std::string& name) { return name.find(".tmp") == std::string::npos; },
                           nullptr, nullptr));
    EXPECT_EQ(packed.size(), 2u);
    std::vector<std::string> files;
    ASSERT_TRUE(helper.UnzipFile((m_data / "pack.zip").string(), (m_data / "out").string(), nullptr, nullptr,
                                 nullptr, [&](const std::string& f) { files.push_back(f); }, nullptr,
                                 nullptr));
    // Stored names begin with the zipped folder's own name, hence "/pack/sub/b.png" and not
    // "/sub/b.png"; unpacking therefore recreates pack below the target.
    EXPECT_EQ(files, (std::vector<std::string>{"/pack/a.png", "/pack/sub/b.png"}));
    EXPECT_EQ(ReadAll(m_data / "out/pack/sub/b.png"), "BB");
    EXPECT_FALSE(std::filesystem::exists(m_data / "out/pack/skip.tmp"));
}

TEST_F(ZipHelperTest, WorkerUnpacksInQueueOrderOnItsOwnThread) {
    auto& zip = GameBase::Util::CSharpZipAsyn::instance();
    std::mutex lock;
    std::vector<std::string> events;
    std::atomic<int> finished{0};
    auto job = [&](const std::string& name) {
        return std::make_shared<GameBase::Util::AsyncUnzipFile>(
            AssetBundle::Build({{"/" + name + ".png", name}}), (m_data / "out").string(), nullptr,
            [&, name] {
                {
                    // The inner block releases the lock before the counter rises, so the mutex is
                    // not still held if the test ends at once.
                    std::lock_guard g(lock);
                    events.push_back(name);
                }
                ++finished;  // last: the test may end as soon as it reads 2
            },
            std::nullopt, nullptr, nullptr, nullptr);
    };
    zip.UnzipFileAsync(job("one"));
    zip.UnzipFileAsync(job("two"));
    EXPECT_TRUE(zip.isProcessing());
    // A default id stands for no thread, so the two checks together show a separate thread at
    // work.
    EXPECT_NE(zip.processThread(), std::thread::id());
    EXPECT_NE(zip.processThread(), std::this_thread::get_id());
    // No frames are run here, so the jobs have to finish on the worker alone. The bound turns a
    // stuck worker into a failed count instead of a hang.
    for (int i = 0; i < 2000 && finished < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The worker is a shared instance that outlasts this test, so it is stopped before the ASSERT
    // below can return early.
    zip.ProcessEnd();
    EXPECT_FALSE(zip.isProcessing());
    EXPECT_EQ(zip.processThread(), std::thread::id());
    ASSERT_EQ(finished.load(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ReadAll(m_data / "out/two.png"), "two");
}

}  // namespace
