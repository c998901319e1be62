#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/res/ManifestInfo.h"

namespace GameBase::ResMgr {

// Where the files of a bundle lie on the device and on the resource server, and the manifest file format.
//
// Manifest file: the LZMA packed form (SevenZipUtil) of a little-endian body:
//   version uint32, entry count int32, then per entry: sub-path string, length int64, create date int64,
//   [zipped flag, zipped file count, source revision, download batch: int32 each, only from version 7 on],
//   MD5 string, file count int32, file path strings.
//   A string is its UTF-8 byte count in 7-bit groups (low group first, top bit = more) and the bytes.
class ResUtil {
public:
    static constexpr const char* MANIFESTNAME = "manifest.png";
    static constexpr const char* ASSET_BUNDLE_SUFFIX = ".png";
    static constexpr const char* SPLIT_FLAG = "splitres";
    static constexpr const char* INGAME_SPLIT_FLAG = "ingameres";
    static constexpr const char* UNSPLIT_FLAG = "unsplitres";
    static constexpr const char* ASSET_BUNDLE_COMMON_DEPENDENCIES_AB_NAME = "assetBundleCommonDependencies";

    // Set by the login flow: "." + resource version when that begins with "s"; empty otherwise.
    static thread_local std::string dynamicSuffix;

    // The client's persistent data folder (the runtime's data folder).
    static std::string rootPath();
    // "splitres", "ingameres" or "unsplitres", by the bundle manager's build flags.
    static std::string ResKind();

    static std::string GetFullPath(std::string_view basePath, std::string_view subPath);
    static std::string GetLocalPath(std::string_view subPath);
    // Throw std::runtime_error("you must run game first") without a bundle manager.
    static std::string GetRemotePath(std::string_view subPath);
    static std::string GetRemotePathRoot(std::string_view subPath);
    static std::string GetLocalManifestPath();
    static std::string GetRemoteManifestPath();
    static std::string GetLocalChatPath();
    // The voice messages' remote address, as the player state holds it from the game server.
    static std::string GetRemoteChatPath();
    static std::string GetDirectoryByPath(std::string_view path);
    static std::vector<std::string> RecursiveGetFiles(const std::string& path);

    // Callers pass the sub-path with ".png". localPath is set when the file exists, else emptied.
    static bool ExistsInLocal(std::string_view subPath, std::string& localPath);
    // Writes the bytes to the local path of subPath (a null pointer writes an empty file). A sub-path that
    // would leave the data folder is refused with a log line and gives false. File-system failures throw.
    static bool Save2Local(std::string_view subPath, const std::string* bytes);
    static void SaveManifest2Local(const ManifestInfo& manifest);
    // Marks the manifest to be written by the next SavePendingManifests: the unpacking workers record each
    // stored file in memory and write the manifest once per batch, by write-then-rename, instead of once per
    // file.
    static void SaveManifestLater(const std::string& fullPath, std::shared_ptr<ManifestInfo> manifest);
    static void SavePendingManifests();
    static std::shared_ptr<ManifestInfo> GetManifestFromLocal();
    // Null (logged) for anything that is not a whole manifest.
    static std::shared_ptr<ManifestInfo> GetManifestFromBytes(std::string_view bytes);
    // The same from the unpacked body.
    static std::shared_ptr<ManifestInfo> GetManifestFromBody(std::string_view body);
    static std::string GetBytesFromManifest(const ManifestInfo& manifest);
    static bool DelAllLocalAbRes();
    static bool DelLocalAbRes(std::string_view subPath);
    static std::string EncryptMD5(std::string_view bytes);
    static bool PathFileMustBeDownloadedBeforeEnterGame(std::string_view subPath);

    // A sub-path from a manifest or an archive: relative, "/"-separated, no "." or ".." parts.
    static bool IsSafeSubPath(std::string_view subPath);
    // Whole-file writes usable from any thread: the file is replaced in one step (temporary file, then
    // rename), so a reader never sees half a file. Manifest saves are serialised.
    static void WriteFile(const std::string& fullPath, std::string_view bytes);
    static void SaveManifestTo(const std::string& fullPath, const ManifestInfo& manifest);

    // A stored bundle keeps the digest of what was written beside it ("<file>.md5"): the manifest's digest is
    // the packed download's, so only this one tells a stored copy that still opens but was changed. The old
    // digest goes before the file is replaced, so a write cut short never leaves a stale digest that matches.
    static void WriteStoredBundle(const std::string& fullPath, std::string_view bytes);
    // Records the digest of a file already stored by someone else (an unpacked archive member).
    static void RecordStoredDigest(const std::string& fullPath);
    // False only when a digest was recorded and the bytes differ from it; copies stored before digests were
    // kept, and built-in content, have none and are judged by whether they open.
    static bool StoredCopyMatches(const std::string& fullPath, std::string_view bytes);
};

}  // namespace GameBase::ResMgr
