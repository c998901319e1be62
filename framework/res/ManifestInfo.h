#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/res/AssetInfo.h"

namespace GameBase::ResMgr {

// The table of every bundle of one resource version, by sub-path in insertion order. The local manifest is
// shared by the main thread and the resource workers: every access to the map goes through the members below,
// which hold `mutex` (callers that need several steps at once hold it themselves and use the *Locked forms).
class ManifestInfo {
public:
    using Entry = std::shared_ptr<AssetInfo>;
    using Map = tsl::ordered_map<std::string, Entry>;

    static constexpr uint32_t VERION_NOW = 7;

    uint32_t version = VERION_NOW;
    mutable std::mutex mutex;

    ManifestInfo() = default;
    ManifestInfo(const ManifestInfo& other);
    ManifestInfo& operator=(const ManifestInfo&) = delete;

    Entry Find(std::string_view subPath) const;
    bool Contains(std::string_view subPath) const;
    void Set(const std::string& subPath, Entry entry);
    // False when the sub-path is already there.
    bool Add(const std::string& subPath, Entry entry);
    bool Remove(std::string_view subPath);
    void Clear();
    size_t Count() const;
    // The entries in order, copied under the lock.
    std::vector<Entry> Entries() const;

    Map& assetDicLocked() { return assetDic; }
    const Map& assetDicLocked() const { return assetDic; }

    // The bundle that holds an asset path: atlas paths are bundle sub-paths themselves; other paths are
    // looked up in the file lists, first entry first.
    std::optional<std::string> GetAssetBundlePathByRealPath(std::string_view path) const;

    std::string ToString() const;

private:
    Map assetDic;
};

}  // namespace GameBase::ResMgr
