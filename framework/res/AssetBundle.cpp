/*
 * Reads and writes asset bundles as zip archives held in memory. Parse reads every accepted entry
 * through once and records its path, extension and index, then keeps only the compressed bytes.
 * LoadAsset finds a recorded entry, reopens those bytes and inflates that entry alone, so repeated
 * loads repeat the work. Build makes such an archive from name and content pairs, and the create
 * request puts loading off until it is polled in a later frame.
 */
#include "framework/res/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Time.h"
#include "framework/archive/CSharpZipHelper.h"
#include "framework/log/MDebug.h"

namespace GameBase::ResMgr {

namespace {

// Splits "a/b.c.xml" into "a/b.c" and ".xml"; a dot in a folder name is no extension.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // For "a.b/c" the dot at 1 lies before the slash at 3, so there is no extension. A name that
    // starts with its only dot, such as ".xml", is also kept whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0)
        return {name, std::string()};
    return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

namespace {

// The archive over borrowed bytes; null (with the reason) when they are not one.
zip_t* OpenArchive(const std::string& bytes, int flags, std::string* why) {
    zip_error_t err;
    zip_error_init(&err);
    // The 0 leaves ownership with the caller: libzip reads straight from `bytes`, which must stay
    // alive and unmoved until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_t* archive = source ? zip_open_from_source(source, flags, &err) : nullptr;
    if (!archive) {
        if (why)
            *why = zip_error_strerror(&err);
        // A successful open hands the source to the archive; after a failed one it still has to be
        // freed here.
        if (source)
            zip_source_free(source);
    }
    zip_error_fini(&err);
    return archive;
}

// The whole entry, or nothing when it does not read through.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    zip_int64_t n;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    zip_fclose(file);
    // zip_fread gives 0 at the end and a negative value on an error, such as a checksum mismatch,
    // so the last count tells a whole entry from a broken one.
    if (n < 0)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string bytes, std::string name) {
    std::string why;
    // The consistency check is made only here; LoadAsset reopens the same bytes without it.
    zip_t* archive = OpenArchive(bytes, ZIP_RDONLY | ZIP_CHECKCONS, &why);
    if (!archive) {
        MDebug::LogWarning("AssetBundle " + name + " does not open: " + why);
        return nullptr;
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->m_name = std::move(name);
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!raw || !*raw)
            continue;
        std::string entryName = raw;
        if (entryName.back() == '/')
            continue;
        std::string safe = Util::CSharpZipHelper::SafeEntryPath(entryName);
        // A refused name costs only that entry, while an unreadable or corrupt entry below rejects
        // the whole bundle.
        if (safe.empty()) {
            MDebug::LogWarning("AssetBundle " + bundle->m_name + ": entry refused: " + entryName);
            continue;
        }
        // Every entry is read through once here, so that a damaged one fails the whole bundle now and not
        // when it is asked for.
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) {
            MDebug::LogWarning("AssetBundle " + bundle->m_name + ": entry unreadable: " + entryName);
            zip_discard(archive);
            return nullptr;
        }
        char buffer[65536];
        zip_int64_t n;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
        }
        zip_fclose(file);
        if (n < 0) {
            MDebug::LogWarning("AssetBundle " + bundle->m_name + ": entry corrupt: " + entryName);
            zip_discard(archive);
            return nullptr;
        }
        auto [path, extension] = SplitExtension(safe);
        // Scenes are recorded by path alone, without an index, so LoadAsset can't find them. The
        // match is case-sensitive: "a/b.scene" is a scene, "a/b.Scene" an ordinary entry.
        if (extension == ".scene")
            bundle->m_scenes.push_back(path);
        else
            bundle->m_entries.push_back(Entry{path, extension, index});
    }
    // Must come before the bytes are moved, because the open archive still points into them.
    zip_discard(archive);
    // The archive is kept as it came, compressed; an asset is inflated when it is asked for.
    bundle->m_archive = std::move(bytes);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        MDebug::LogWarning("AssetBundle file missing: " + path);
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(std::move(bytes), name.empty() ? path : std::move(name));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string name) {
    // Parse needs bytes of its own to keep, so the view is copied and need not outlive this call.
    return Parse(std::string(bytes), std::move(name));
}

std::optional<AssetBundle::Asset> AssetBundle::LoadAsset(std::string_view assetName) const {
    if (m_unloaded || isStreamedSceneAssetBundle())
        return std::nullopt;
    // Asset names in a bundle are matched without regard to case, as the engine does.
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const Entry& e : m_entries) {
        // An entry "ui/Main.xml" answers to "ui/main" as well as "UI/main.XML". When several
        // entries match, as "ui/main" does with an .xml and a .png, the first in archive order
        // wins.
        if (!same(e.path, assetName) && !same(e.path + e.extension, assetName))
            continue;
        std::optional<std::string> bytes;
        if (zip_t* archive = OpenArchive(m_archive, ZIP_RDONLY, nullptr)) {
            // The index recorded by Parse still holds, since m_archive is the very data it was
            // taken from.
            bytes = ReadEntry(archive, e.index);
            zip_discard(archive);
        }
        if (!bytes) {
            MDebug::LogWarning("AssetBundle " + m_name + ": entry unreadable: " + e.path + e.extension);
            return std::nullopt;
        }
        return Asset{std::move(*bytes), e.extension};
    }
    return std::nullopt;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : m_entries) out.push_back(e.path);
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    m_unloaded = true;
    // Once true this stays true, even if a later call passes false.
    m_unloadedAll = m_unloadedAll || unloadAllLoadedObjects;
    m_entries.clear();
    // Swapping with an empty string gives the memory back; clear() could keep the capacity.
    std::string().swap(m_archive);
}

std::string AssetBundle::Build(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    // zip_close drops the archive's reference to the buffer; this extra one keeps the finished
    // bytes readable afterwards and is released at the end.
    zip_source_keep(buffer);
    for (auto& [name, bytes] : entries) {
        if (!name.empty() && name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip reads the data only when the archive is closed; it frees this copy itself.
        void* copy = malloc(bytes.size() ? bytes.size() : 1);
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
        zip_source_t* src = zip_source_buffer(archive, copy, bytes.size(), 1);
        // On success the archive owns the source, so it is freed here only on failure. With the
        // overwrite flag, a later pair of the same name replaces the earlier one.
        if (zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0)
            zip_source_free(src);
    }
    zip_close(archive);
    std::string out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        // Telling the position at the end gives the archive's size; an error value of -1 is
        // clamped to 0 and yields an empty string.
        zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        out.resize(static_cast<size_t>(std::max<zip_int64_t>(size, 0)));
        zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return out;
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string bytes, std::string name)
    : m_bytes(std::move(bytes)), m_name(std::move(name)), m_frame(Engine::Time::frameCount()) {}

bool AssetBundleCreateRequest::isDone() {
    // A request made in frame 10 is not done in frame 10, however often it is asked; the first
    // call from frame 11 on parses the whole bundle before returning. Without polling nothing
    // loads. Done doesn't mean loaded: m_bundle is null when parsing failed, and there is no
    // second try.
    if (!m_done && Engine::Time::frameCount() > m_frame) {
        m_bundle = AssetBundle::LoadFromMemory(m_bytes, m_name);
        m_bytes.clear();
        m_done = true;
    }
    return m_done;
}

float AssetBundleCreateRequest::progress() {
    // Asking for progress can itself trigger the load, and no value between 0 and 1 occurs.
    return isDone() ? 1.0f : 0.0f;
}

}  // namespace GameBase::ResMgr
