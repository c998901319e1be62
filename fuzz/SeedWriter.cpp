// Writes the seed corpora of the fuzz targets from the demo content: fuzz_seeds CONTENT_DIR OUT_DIR.
// One folder per target under OUT_DIR; the frame targets' seeds start with their read-size byte.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/net/FrameServer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/archive/CSharpZipHelper.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolTables.h"
#include "framework/res/AssetInfo.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResUtil.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/Codec.h"
#include "protocol/MessageTypes.h"
#include "protocol/proto/login.pb.h"

namespace fs = std::filesystem;
using Zel::DevServer::FrameServer;

namespace {

// Binary mode keeps the bytes as stored, which the packed and zip seeds depend on. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One target's folder of seeds, created with any missing parents. Add numbers the files from
// seed-1 upward, so a second run over the same folder overwrites the same names, while higher
// numbers left by a longer earlier run stay behind.
struct Corpus {
    fs::path dir;
    int count = 0;
    explicit Corpus(fs::path d) : dir(std::move(d)) { fs::create_directories(dir); }
    void Add(const std::string& bytes) {
        std::ofstream(dir / ("seed-" + std::to_string(++count)), std::ios::binary) << bytes;
    }
};

// Searches all subfolders; ext includes the dot. A root that does not exist throws from the
// iterator.
std::vector<fs::path> FilesWithExtension(const fs::path& root, const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ext)
            out.push_back(e.path());
    // Directory iteration has no fixed order. Sorting keeps the seed numbers, and the choice of
    // the first few files made by callers, the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Login bodies carry no field tags, so the order and width of the writes made in the callback are
// the layout itself.
std::string LoginBody(const std::function<void(Zel::Net::MBinaryWriter&)>& write) {
    Zel::Net::MBinaryWriter w;
    write(w);
    return w.ToArray();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    ZelFuzz::QuietLog();
    const fs::path content = argv[1];
    const fs::path out = argv[2];

    // The table target takes its whole input as the text of a table, so each file goes in
    // unchanged, without a control byte.
    Corpus csv(out / "csv_table_fuzzer");
    for (const auto& f : FilesWithExtension(content, ".csv")) csv.Add(ReadFile(f));
    Corpus xml(out / "xml_layout_fuzzer");
    for (const auto& f : FilesWithExtension(content / "ui", ".xml")) xml.Add(ReadFile(f));

    Corpus bridge(out / "bridge_json_fuzzer");
    for (const char* m :
         {R"({"event":"edition","sdkSign":1})", R"({"event":"sdk_login","userId":"local","token":""})",
          R"({"event":"remote_setting","key":"ShopIsMycard","value":"1"})", R"({"event":"net","status":0})"})
        bridge.Add(m);

    // Bundles: a few small content files packed as LZMA, and a zip archive of the start-up layouts.
    Corpus lzma(out / "lzma_bundle_fuzzer");
    // The first six files in sorted order are packed one by one, since the target hands its input
    // straight to Decompress.
    const auto jsons = FilesWithExtension(content, ".json");
    for (size_t i = 0; i < jsons.size() && i < 6; ++i)
        lzma.Add(GameBase::Core::SevenZipUtil::Compress(ReadFile(jsons[i])));
    Corpus zip(out / "zip_bundle_fuzzer");
    {
        // The zip helper writes to a path, not to memory, so the archive passes through a
        // temporary file. It is read back only when Zip reports success; otherwise the corpus
        // stays empty and the final summary shows zip 0.
        const fs::path archive = fs::temp_directory_path() / "zel-fuzz-seed.zip";
        GameBase::Util::CSharpZipHelper helper;
        if (helper.Zip((content / "ui" / "startup").string(), archive.string(), 6, nullptr, nullptr, nullptr,
                       nullptr, nullptr))
            zip.Add(ReadFile(archive));
        fs::remove(archive);
    }

    // The manifest body of the content files.
    Corpus manifest(out / "manifest_fuzzer");
    {
        // A single manifest of at most eight layouts. The counter n also sets the entries apart,
        // giving 1700000001 to 1700000008 as their third value.
        GameBase::ResMgr::ManifestInfo info;
        int n = 0;
        for (const auto& f : FilesWithExtension(content / "ui", ".xml")) {
            if (++n > 8)
                break;
            // Sub-paths are relative to the content folder and have no extension:
            // CONTENT_DIR/ui/a/b.xml becomes "ui/a/b", and ".xml" is put back for the entry's file
            // list.
            const std::string sub = fs::relative(f, content).replace_extension("").string();
            info.Add(sub, std::make_shared<GameBase::ResMgr::AssetInfo>(
                              sub, static_cast<int64_t>(fs::file_size(f)), 1700000000 + n,
                              std::string(32, 'a'), std::vector<std::string>{sub + ".xml"}, 3, 1));
        }
        // GetBytesFromManifest returns the packed form, but the manifest target reads the unpacked
        // body, so the packing is undone here.
        manifest.Add(
            GameBase::Core::SevenZipUtil::Decompress(GameBase::ResMgr::ResUtil::GetBytesFromManifest(info)));
    }

    // Frames: every game message id with an empty body, and the login server's replies.
    Engine::Runtime runtime;
    // The tables are read only after a step of the runtime with the component attached, the same
    // order FuzzFrames uses, so ids here come from the same kind of tables the frame targets
    // decode with.
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    auto* conf = root->AddComponent<Zel::Net::ProtocolConf>();
    runtime.Step(0.0);
    const auto tables = conf->Tables();
    Corpus game(out / "game_frame_fuzzer");
    Corpus decode(out / "protocol_decode_fuzzer");
    const auto& types = Zel::Protocol::AllMessageTypes();
    // The first byte of a frame seed sets the read size to its value plus one: 0x40 gives reads of
    // 65 bytes, so frames in this long stream also get cut at read boundaries.
    std::string stream(1, '\x40');
    for (size_t i = 0; i < types.size(); ++i) {
        // Id 0 is taken as "no game id", and such a type gets no frame.
        const uint32_t id = tables->GetIdByType(types[i]);
        if (id == 0)
            continue;
        const std::string frame = FrameServer::EncodeFrame(FrameServer::Framing::Game, id, "");
        // Every sixteenth type index also gets a seed of its own, unless that type was skipped
        // above. 0xff means reads of 256 bytes.
        if (i % 16 == 0)
            game.Add(std::string(1, '\xff') + frame);
        stream += frame;
    }
    game.Add(stream);
    {
        Zel::Protocol::LOBBY2CLIENT_LoginFailed failed;
        failed.set_error(17);
        failed.set_number(3);
        std::string body, error;
        Zel::Protocol::Encode(failed, &body, &error);
        const uint32_t id = tables->GetIdByType(failed.GetDescriptor());
        // 0x03 gives reads of 4 bytes, so the int32 length and the uint32 id of the game header
        // arrive in separate reads.
        game.Add(std::string(1, '\x03') + FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body));
        // The decode target picks its type from two bytes, high byte first, as an index into
        // AllMessageTypes, not as a message id. Index 300 is written as 0x01 0x2c and read back as
        // 1 * 256 + 44. Adding or reordering types changes what an existing seed selects, so the
        // seeds must then be written again.
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i] == failed.GetDescriptor())
                decode.Add(std::string{static_cast<char>(i >> 8), static_cast<char>(i & 0xff)} + body);
    }
    // Two bytes alone are the shortest input the decode target accepts: a type with an empty body.
    // Steps of 37 sample the whole list, with indexes 0, 37, 74 and so on.
    for (size_t i = 0; i < types.size(); i += 37)
        decode.Add(std::string{static_cast<char>(i >> 8), static_cast<char>(i & 0xff)});

    Corpus login(out / "login_frame_fuzzer");
    auto loginFrame = [](uint32_t id, const std::string& body) {
        return FrameServer::EncodeFrame(FrameServer::Framing::Login, id, body);
    };
    const std::string loginRet = loginFrame(7680, std::string(1, '\0'));
    // The leading 2 is matched by two groups of id, name, flag and byte; changing one means
    // changing the other.
    const std::string list = loginFrame(7712, LoginBody([](auto& w) {
                                            w.WriteUInt16(2);
                                            w.WriteUInt16(1);
                                            w.WriteStringC("Dawn");
                                            w.WriteBoolean(true);
                                            w.WriteByte(0);
                                            w.WriteUInt16(2);
                                            w.WriteStringC("Dusk");
                                            w.WriteBoolean(true);
                                            w.WriteByte(3);
                                            w.WriteStringC(R"({"English":"Welcome"})");
                                            w.WriteUInt16(0);
                                        }));
    const std::string choose = loginFrame(7714, LoginBody([](auto& w) {
                                              w.WriteByte(0);
                                              w.WriteStringC("127.0.0.1");
                                              w.WriteInt32(7001);
                                              w.WriteUInt32(42);
                                              w.WriteStringC("http://127.0.0.1:8080/res/");
                                              w.WriteStringC("local1");
                                          }));
    // Same id as the frame above, but the first byte is 2 instead of 0 and different fields follow
    // it, so both shapes of this reply are covered.
    const std::string old = loginFrame(7714, LoginBody([](auto& w) {
                                           w.WriteByte(2);
                                           w.WriteStringC("2.0.0");
                                           w.WriteStringC("http://127.0.0.1/client");
                                       }));
    const std::string last = loginFrame(7718, LoginBody([](auto& w) {
                                            w.WriteUInt16(2);
                                            w.WriteUInt16(1);
                                            w.WriteUInt32(0);
                                            w.WriteUInt16(2);
                                            w.WriteUInt32(0);
                                        }));
    // 0x07 gives reads of 8 bytes: the one-byte reply fits in a single read, the longer ones are
    // spread over several.
    for (const std::string* f : {&loginRet, &list, &choose, &old, &last})
        login.Add(std::string(1, '\x07') + *f);
    // Reads of 256 bytes let several whole frames arrive together, so the splitter has to go on
    // after the first.
    login.Add(std::string(1, '\xff') + loginRet + list + last + choose);

    std::printf(
        "seeds: csv %d, xml %d, bridge %d, lzma %d, zip %d, manifest %d, game %d, login %d, codec %d\n",
        csv.count, xml.count, bridge.count, lzma.count, zip.count, manifest.count, game.count, login.count,
        decode.count);
    return 0;
}
