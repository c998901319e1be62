/*
 * Builds the paths and addresses of bundles, stores them with their digests, and converts
 * manifests to and from their compressed binary form. Local and remote paths share one layout
 * through GetFullPath, so a sub-path names the same bundle on both sides. File writes go through
 * WriteFile, which replaces a file only once the new one is complete. Worker threads note changed
 * manifests with SaveManifestLater, and SavePendingManifests writes each noted one. Paths depend
 * on the calling thread's ResMgr and suffix, so work for another thread should be handed over as a
 * full path.
 */
#include "framework/res/ResUtil.h"

// The digest checks need MD5 only. The direct MD5 functions (deprecated, still part of OpenSSL 3) compute it
// without fetching the algorithm from a provider, which would load and initialise OpenSSL's whole default
// provider on the start's first check.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/FrameworkHooks.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResConf.h"
#include "framework/res/ResMgr.h"

namespace GameBase::ResMgr {

namespace fs = std::filesystem;

// Each thread has its own copy, empty until set there; a manifest address built on another thread
// lacks the suffix.
thread_local std::string ResUtil::dynamicSuffix;

namespace {

// Saves of manifests never overlap, whichever thread makes them.
std::mutex& SaveLock() {
    static std::mutex lock;
    return lock;
}

// Writes the manifest body: integers in little-endian order at fixed width, and strings as a
// length in 7-bit groups, lowest first, followed by the bytes. BodyReader must mirror each change
// made here.
class BodyWriter {
public:
    void U32(uint32_t v) { Little(v, 4); }
    void I32(int32_t v) { Little(static_cast<uint32_t>(v), 4); }
    void I64(int64_t v) { Little(static_cast<uint64_t>(v), 8); }
    void Str(const std::string& s) {
        uint64_t n = s.size();
        // A set high bit says that another length byte follows. Length 300 is 2 * 128 + 44, so it
        // gives 0xAC (44 with the high bit) and then 0x02. The loop body runs at least once, so an
        // empty string still writes one zero byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n)
                b |= 0x80;
            out.push_back(static_cast<char>(b));
        } while (n);
        out += s;
    }
    std::string out;

private:
    void Little(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
};

// Reads what BodyWriter wrote and throws std::runtime_error when the body ends too early. It holds
// only a view, so the body must outlive the reader.
class BodyReader {
public:
    explicit BodyReader(std::string_view in) : in_(in) {}
    uint32_t U32() { return static_cast<uint32_t>(Little(4)); }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Little(4))); }
    int64_t I64() { return static_cast<int64_t>(Little(8)); }
    std::string Str() {
        uint64_t n = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0 to 28 allow five length bytes; a sixth marks a broken body. The bytes 0xAC
            // 0x02 give 44 + (2 << 7) = 300.
            if (shift > 28)
                throw std::runtime_error("bad string length prefix");
            uint8_t b = Byte();
            n |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        Need(n);
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    size_t left() const { return in_.size() - pos_; }

private:
    void Need(uint64_t n) const {
        // Comparing with the bytes left, instead of adding n to the position, cannot overflow for
        // a huge n.
        if (n > left())
            throw std::runtime_error("manifest body cut short");
    }
    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(in_[pos_++]);
    }
    uint64_t Little(int bytes) {
        Need(bytes);
        uint64_t v = 0;
        // The inner cast to uint8_t matters where char is signed: a byte such as 0x80 would
        // otherwise be sign-extended and set all the higher bits.
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(in_[pos_ + i])) << (8 * i);
        pos_ += bytes;
        return v;
    }
    std::string_view in_;
    size_t pos_ = 0;
};

// The search resumes behind the inserted text. This is what ends the loop when the replacement
// contains the searched text, as with "." replaced by "_2.". An empty search text must not be
// passed, as it would match forever.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

ResMgr& RequireManager() {
    if (!ResMgr::instance)
        throw std::runtime_error("you must run game first");
    return *ResMgr::instance;
}

}  // namespace

std::string ResUtil::rootPath() {
    return Engine::Runtime::Current().dataFolder();
}

// ResMgr::instance is per thread: where no manager lives, both flags read as false and the unsplit
// kind is chosen. When both flags are set, splitRes wins.
std::string ResUtil::ResKind() {
    bool split = ResMgr::instance ? ResMgr::instance->splitRes : false;
    bool ingame = ResMgr::instance ? ResMgr::instance->ingameDownloadRes : false;
    if (split)
        return SPLIT_FLAG;
    if (ingame)
        return INGAME_SPLIT_FLAG;
    return UNSPLIT_FLAG;
}

// The base path must bring its own trailing slash; GetLocalPath adds one to the data folder, while
// the manager's basePath is used as it stands.
std::string ResUtil::GetFullPath(std::string_view basePath, std::string_view subPath) {
    return std::string(basePath) + ResKind() + "/" + ResConf::PlatformName() + "/ab/" + std::string(subPath);
}

std::string ResUtil::GetLocalPath(std::string_view subPath) {
    return GetFullPath(rootPath() + "/", subPath);
}

std::string ResUtil::GetRemotePath(std::string_view subPath) {
    return GetFullPath(RequireManager().basePath, subPath);
}

std::string ResUtil::GetRemotePathRoot(std::string_view subPath) {
    return RequireManager().basePath + std::string(subPath);
}

std::string ResUtil::GetLocalManifestPath() {
    return GetLocalPath(MANIFESTNAME);
}

// With a manifest name of "m.bin" and a suffix of "_2" the file asked for would be "m_2.bin".
std::string ResUtil::GetRemoteManifestPath() {
    // Only the file name takes the suffix: dots of the host name stay as they are.
    return GetRemotePath(Replace(MANIFESTNAME, ".", dynamicSuffix + "."));
}

std::string ResUtil::GetLocalChatPath() {
    return rootPath() + "/chat/";
}

std::string ResUtil::GetRemoteChatPath() {
    return FrameworkHooks::ChatAddUrl();
}

// "a/b/c.txt" gives "a/b"; a name without a slash gives an empty string.
std::string ResUtil::GetDirectoryByPath(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The order is repeatable: the sorted files of a folder come first, then the contents of its
// sorted subfolders, so "b.txt" precedes "a/z.txt". A file path gives just itself and a missing
// path an empty list.
std::vector<std::string> ResUtil::RecursiveGetFiles(const std::string& path) {
    std::vector<std::string> out;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        out.push_back(path);
        return out;
    }
    if (!fs::is_directory(path, ec))
        return out;
    std::vector<fs::path> files, folders;
    for (auto& e : fs::directory_iterator(path, ec))
        (e.is_directory(ec) ? folders : files).push_back(e.path());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (auto& f : files) out.push_back(f.string());
    for (auto& d : folders)
        for (auto& f : RecursiveGetFiles(d.string())) out.push_back(f);
    return out;
}

// localPath is cleared first, so it holds a path only when the result is true.
bool ResUtil::ExistsInLocal(std::string_view subPath, std::string& localPath) {
    localPath.clear();
    if (!IsSafeSubPath(subPath))
        return false;
    std::string path = GetLocalPath(subPath);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    localPath = std::move(path);
    return true;
}

bool ResUtil::IsSafeSubPath(std::string_view subPath) {
    // The colon is refused on top of the engine's check because on Windows it can introduce a
    // drive, as in "C:x".
    return Engine::Resources::IsSafePath(subPath) && subPath.find(':') == std::string_view::npos;
}

// Writes to a ".part" file beside the target and renames it, so a failed write leaves the previous
// file in place. Failures throw. Two writers of one path would share the same ".part" file, so
// callers must keep them apart, as SaveLock does for manifests.
void ResUtil::WriteFile(const std::string& fullPath, std::string_view bytes) {
    fs::path target(fullPath);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    fs::path temp = target;
    temp += ".part";
    {
        // The inner scope closes the stream before the rename. The flush brings out late write
        // errors, such as a full disk, while they can still be reported.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target);
}

namespace {

std::string StoredDigestPath(const std::string& fullPath) {
    return fullPath + ".md5";
}

}  // namespace

// The order matters. The old digest goes first, so an interruption leaves a bundle without a
// digest, which StoredCopyMatches accepts; a stale digest beside new bytes would make a good
// bundle look damaged.
void ResUtil::WriteStoredBundle(const std::string& fullPath, std::string_view bytes) {
    std::error_code ec;
    fs::remove(StoredDigestPath(fullPath), ec);
    WriteFile(fullPath, bytes);
    WriteFile(StoredDigestPath(fullPath), EncryptMD5(bytes));
}

// Takes the digest from the bytes now on disk, for a file that was not stored through
// WriteStoredBundle, and replaces any digest recorded earlier.
void ResUtil::RecordStoredDigest(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        MDebug::LogWarning("ResUtil: no stored file to record a digest for: " + fullPath);
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteFile(StoredDigestPath(fullPath), EncryptMD5(bytes));
}

bool ResUtil::StoredCopyMatches(const std::string& fullPath, std::string_view bytes) {
    std::ifstream in(StoredDigestPath(fullPath), std::ios::binary);
    // Without a recorded digest there is nothing to compare with, and the copy counts as matching.
    if (!in)
        return true;
    std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return recorded == EncryptMD5(bytes);
}

// Null bytes store an empty file. A refused path returns false, whereas a failed write throws.
bool ResUtil::Save2Local(std::string_view subPath, const std::string* bytes) {
    if (!IsSafeSubPath(subPath)) {
        MDebug::LogWarning("Save2Local refused, the path would leave the data folder: " +
                           std::string(subPath));
        return false;
    }
    WriteFile(GetLocalPath(subPath), bytes ? std::string_view(*bytes) : std::string_view());
    return true;
}

void ResUtil::SaveManifestTo(const std::string& fullPath, const ManifestInfo& manifest) {
    // The snapshot is taken under the save lock too: otherwise an older snapshot could be written last.
    std::lock_guard lock(SaveLock());
    WriteFile(fullPath, GetBytesFromManifest(manifest));
}

namespace {
// Guards the list below. It is held only while the list changes and not during file writes, so
// noting a manifest need not wait for the disk.
std::mutex& PendingLock() {
    static std::mutex lock;
    return lock;
}
std::vector<std::pair<std::string, std::shared_ptr<ManifestInfo>>>& Pending() {
    static std::vector<std::pair<std::string, std::shared_ptr<ManifestInfo>>> pending;
    return pending;
}
}  // namespace

// Keeps one note for each pair of path and manifest object. The contents are read only when the
// save happens, so twenty bundles recorded in one batch need a single write, which includes them
// all.
void ResUtil::SaveManifestLater(const std::string& fullPath, std::shared_ptr<ManifestInfo> manifest) {
    if (!manifest)
        return;
    std::lock_guard lock(PendingLock());
    for (auto& [path, m] : Pending()) {
        if (path == fullPath && m == manifest)
            return;
    }
    Pending().emplace_back(fullPath, std::move(manifest));
}

void ResUtil::SavePendingManifests() {
    // Held through the writes: a caller that finds nothing pending returns only once a write under way is
    // done.
    static std::mutex flushing;
    std::lock_guard flush(flushing);
    std::vector<std::pair<std::string, std::shared_ptr<ManifestInfo>>> pending;
    {
        std::lock_guard lock(PendingLock());
        // Taking the whole list in one swap frees the lock before the writes. The handler below
        // calls SaveManifestLater, which takes that lock again and would deadlock if it were still
        // held.
        pending.swap(Pending());
    }
    for (auto& [path, manifest] : pending) {
        try {
            SaveManifestTo(path, *manifest);
        } catch (const std::exception& e) {
            // The files stay stored; the next batch writes the manifest again.
            MDebug::LogError(std::string("manifest not saved: ") + e.what());
            SaveManifestLater(path, manifest);
        }
    }
}

void ResUtil::SaveManifest2Local(const ManifestInfo& manifest) {
    SaveManifestTo(GetLocalManifestPath(), manifest);
}

// Returns null both when no manifest is stored and when the stored one does not read.
std::shared_ptr<ManifestInfo> ResUtil::GetManifestFromLocal() {
    std::string path = GetLocalManifestPath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return GetManifestFromBytes(ss.str());
}

// Takes the compressed form; failures are logged and returned as null, which ManifestTask answers
// with another request.
std::shared_ptr<ManifestInfo> ResUtil::GetManifestFromBytes(std::string_view bytes) {
    std::string body;
    try {
        body = Core::SevenZipUtil::Decompress(bytes);
    } catch (const std::exception& e) {
        MDebug::Log(std::string("GetManifestFromBytes:") + e.what());
        return nullptr;
    }
    return GetManifestFromBody(body);
}

// Reads the body in the order GetBytesFromManifest writes it. Any error discards the whole
// manifest, so a caller gets either null or one read to its last entry.
std::shared_ptr<ManifestInfo> ResUtil::GetManifestFromBody(std::string_view body) {
    try {
        BodyReader r(body);
        auto manifest = std::make_shared<ManifestInfo>();
        manifest->version = r.U32();
        uint32_t count = r.U32();
        for (uint32_t i = 0; i < count; ++i) {
            std::string subPath = r.Str();
            int64_t length = r.I64();
            int64_t createDate = r.I64();
            int32_t zippedFlag = 0, zippedFileNum = 0, svnVersion = 0, batch = 0;
            // Bodies below version 7 lack these four fields, and they stay 0. Reading them
            // regardless would shift everything that follows by 16 bytes.
            if (manifest->version >= 7) {
                zippedFlag = r.I32();
                zippedFileNum = r.I32();
                svnVersion = r.I32();
                batch = r.I32();
            }
            std::string md5 = r.Str();
            uint32_t files = r.U32();
            // Each path takes at least its one-byte prefix: a count beyond the bytes left is a broken body.
            if (files > r.left())
                throw std::runtime_error("file count beyond the body");
            std::vector<std::string> list;
            list.reserve(files);
            for (uint32_t k = 0; k < files; ++k) list.push_back(r.Str());
            auto entry = std::make_shared<AssetInfo>(subPath, length, createDate, md5, std::move(list),
                                                     svnVersion, batch);
            entry->ZippedFlag(zippedFlag);
            entry->ZippedFileNum(zippedFileNum);
            // The path is judged only after the entry has been read in full, so that skipping it
            // leaves the reader at the start of the next one.
            if (!IsSafeSubPath(subPath)) {
                MDebug::LogWarning(
                    "GetManifestFromBytes: entry refused, its path would leave the data folder: " + subPath);
                continue;
            }
            if (!manifest->Add(subPath, std::move(entry)))
                throw std::runtime_error("the sub-path " + subPath + " occurs twice");
        }
        return manifest;
    } catch (const std::exception& e) {
        MDebug::Log(std::string("GetManifestFromBytes:") + e.what());
        return nullptr;
    }
}

std::string ResUtil::GetBytesFromManifest(const ManifestInfo& manifest) {
    BodyWriter w;
    {
        // Held for the whole walk, so the count written first agrees with the entries after it.
        // The scope ends before the compression, which then does not block other users of the
        // manifest.
        std::lock_guard lock(manifest.mutex);
        const auto& map = manifest.assetDicLocked();
        w.U32(manifest.version);
        w.I32(static_cast<int32_t>(map.size()));
        for (auto& [key, e] : map) {
            w.Str(e->SubPath());
            w.I64(e->Length());
            w.I64(e->CreateDate());
            // A manifest of an older version is written in that version's layout, so that it reads back.
            if (manifest.version >= 7) {
                w.I32(e->ZippedFlag());
                w.I32(e->ZippedFileNum());
                w.I32(e->SvnVersion());
                w.I32(e->DownloadBatchIndex());
            }
            w.Str(e->Md5Hash());
            w.I32(static_cast<int32_t>(e->FilePathList().size()));
            for (auto& f : e->FilePathList()) w.Str(f);
        }
    }
    return Core::SevenZipUtil::Compress(w.out);
}

bool ResUtil::DelAllLocalAbRes() {
    // The empty sub-path names the "ab" folder of the current kind and platform. The local
    // manifest inside goes with it, and folders of other kinds stay.
    std::string path = GetLocalPath("");
    std::error_code ec;
    if (!fs::exists(path, ec))
        return false;
    fs::remove_all(path);
    return true;
}

bool ResUtil::DelLocalAbRes(std::string_view subPath) {
    std::string withSuffix = std::string(subPath) + ASSET_BUNDLE_SUFFIX;
    if (!IsSafeSubPath(withSuffix)) {
        MDebug::LogWarning("DelLocalAbRes refused, the path would leave the data folder: " +
                           std::string(subPath));
        return false;
    }
    std::string path = GetLocalPath(withSuffix);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return false;
    // The digest goes before the bundle, so an interruption cannot leave a digest behind to be
    // compared with a later file of that name.
    fs::remove(StoredDigestPath(path), ec);
    return fs::remove(path);
}

// Gives 32 lower-case hex digits, high half of each byte first: 0x3F becomes "3f".
// StoredCopyMatches compares this text exactly, so changing its form would make every recorded
// digest fail.
std::string ResUtil::EncryptMD5(std::string_view bytes) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5_CTX context;
    MD5_Init(&context);
    MD5_Update(&context, bytes.data(), bytes.size());
    MD5_Final(digest, &context);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xF]);
    }
    return out;
}

bool ResUtil::PathFileMustBeDownloadedBeforeEnterGame(std::string_view subPath) {
    bool ingame = ResMgr::instance ? ResMgr::instance->ingameDownloadRes : false;
    if (!ingame)
        return true;
    size_t pos = subPath.find("/config/");
    // The folder must stand below another one: "data/config/a" matches at position 4, while
    // "/config/a" matches at 0 and does not count, and "config/a" has no leading slash to match.
    return pos != std::string_view::npos && pos > 0;
}

}  // namespace GameBase::ResMgr
