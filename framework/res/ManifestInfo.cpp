/*
 * Keeps the table of bundle entries behind one mutex. Single-step calls take the lock themselves,
 * so a caller already holding it must work through assetDicLocked: std::mutex is not recursive.
 * Entries are handed out as shared pointers, so one stays alive after its key is removed.
 */
#include "framework/res/ManifestInfo.h"

#include <algorithm>

namespace GameBase::ResMgr {

// Locks only the source. The map is copied but the AssetInfo objects are shared by both tables.
ManifestInfo::ManifestInfo(const ManifestInfo& other) {
    std::lock_guard lock(other.mutex);
    version = other.version;
    assetDic = other.assetDic;
}

ManifestInfo::Entry ManifestInfo::Find(std::string_view subPath) const {
    std::lock_guard lock(mutex);
    auto it = assetDic.find(std::string(subPath));
    return it == assetDic.end() ? nullptr : it->second;
}

// A key stored with a null entry counts as absent here, though Add still refuses it.
bool ManifestInfo::Contains(std::string_view subPath) const {
    return Find(subPath) != nullptr;
}

// Replacing a present key keeps its place in the order.
void ManifestInfo::Set(const std::string& subPath, Entry entry) {
    std::lock_guard lock(mutex);
    assetDic[subPath] = std::move(entry);
}

bool ManifestInfo::Add(const std::string& subPath, Entry entry) {
    std::lock_guard lock(mutex);
    return assetDic.emplace(subPath, std::move(entry)).second;
}

bool ManifestInfo::Remove(std::string_view subPath) {
    std::lock_guard lock(mutex);
    return assetDic.erase(std::string(subPath)) > 0;
}

void ManifestInfo::Clear() {
    std::lock_guard lock(mutex);
    assetDic.clear();
}

size_t ManifestInfo::Count() const {
    std::lock_guard lock(mutex);
    return assetDic.size();
}

std::vector<ManifestInfo::Entry> ManifestInfo::Entries() const {
    std::lock_guard lock(mutex);
    std::vector<Entry> out;
    out.reserve(assetDic.size());
    for (auto& [key, entry] : assetDic) out.push_back(entry);
    return out;
}

std::optional<std::string> ManifestInfo::GetAssetBundlePathByRealPath(std::string_view path) const {
    std::lock_guard lock(mutex);
    std::string key(path);
    // Such a path is its own key, so the file lists are not searched.
    if (path.find("/uiatlas/") != std::string_view::npos ||
        path.find("/uiatlas_can_config") != std::string_view::npos)
        return assetDic.count(key) ? std::optional<std::string>(key) : std::nullopt;
    // If two entries list the path, the earlier inserted one wins.
    for (auto& [subPath, entry] : assetDic) {
        if (!entry)
            continue;
        auto& list = entry->FilePathList();
        if (std::find(list.begin(), list.end(), key) != list.end())
            return subPath;
    }
    return std::nullopt;
}

std::string ManifestInfo::ToString() const {
    std::lock_guard lock(mutex);
    std::string out = "[ManifestInfo:version:" + std::to_string(version) + ",assetDic:{";
    for (auto& [key, entry] : assetDic) out += (entry ? entry->ToString() : std::string()) + ";";
    return out + "}]";
}

}  // namespace GameBase::ResMgr
