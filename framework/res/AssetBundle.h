#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace GameBase::ResMgr {

// The engine's resource bundle, stood in by a zip archive of named assets. An entry "ui/hero/icon.xml" is the
// asset "ui/hero/icon" with the extension ".xml"; entries ending in ".scene" make a streamed-scene bundle,
// which gives no assets. Asset names match without regard to case. Entries whose names would leave the bundle
// (".." parts, absolute paths) are refused (logged).
class AssetBundle {
public:
    using Asset = Engine::ResourceProvider::Asset;

    // Null (logged) when the file or the bytes are not an archive.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string name = {});
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string name = {});

    const std::string& name() const { return m_name; }
    bool isStreamedSceneAssetBundle() const { return !m_scenes.empty(); }
    // Null for a streamed-scene bundle, an unloaded one, or a name it does not hold. The name may carry the
    // extension or not.
    std::optional<Asset> LoadAsset(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    const std::vector<std::string>& GetAllScenePaths() const { return m_scenes; }

    // Releases the bundle; with `unloadAllLoadedObjects` the objects taken from it go too (copies here, so
    // only the flag is kept for those who check).
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return m_unloaded; }
    bool unloadedAllObjects() const { return m_unloadedAll; }

    // Builds a bundle archive in memory: (entry name, bytes) pairs. For tests and the content tools.
    static std::string Build(const std::vector<std::pair<std::string, std::string>>& entries);

private:
    struct Entry {
        std::string path;       // without extension
        std::string extension;  // with the dot, may be empty
        uint64_t index = 0;     // in the archive
    };
    static std::shared_ptr<AssetBundle> Parse(std::string bytes, std::string name);

    std::string m_name;
    std::string m_archive;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_scenes;
    bool m_unloaded = false;
    bool m_unloadedAll = false;
};

// Opens a bundle from bytes over frames, as the engine does: not done in the frame it was asked for; the next
// poll from a later frame opens it.
class AssetBundleCreateRequest {
public:
    explicit AssetBundleCreateRequest(std::string bytes, std::string name = {});
    bool isDone();
    float progress();
    // Null when the bytes do not open (or before done).
    std::shared_ptr<AssetBundle> assetBundle() { return isDone() ? m_bundle : nullptr; }

private:
    std::string m_bytes;
    std::string m_name;
    int64_t m_frame;
    bool m_done = false;
    std::shared_ptr<AssetBundle> m_bundle;
};

}  // namespace GameBase::ResMgr
