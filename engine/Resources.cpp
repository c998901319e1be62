/*
 * Finds assets by relative path and turns them into scene objects. A lookup checks the path, asks
 * the providers from newest to oldest, and then searches the content folder, where a name may omit
 * its extension. Instantiate tries the registered templates before any of that, and otherwise
 * picks a loader by the extension of the asset found. Folder listings are cached for the whole
 * process behind their own mutex, apart from the lists each Resources object holds.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace fs = std::filesystem;

Resources& Resources::Get() {
    return Runtime::Current().Service<Resources>();
}

// Accepts only relative paths with forward slashes and no "." or ".." part. Whole parts are
// compared, so "ui/../x" is refused while "ui/a..b" passes.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    if (path.find('\0') != std::string_view::npos)
        return false;
    size_t pos = 0;
    // The bound includes size() so that a trailing slash yields one last empty part, and substr
    // still accepts that position.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view part =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part == ".." || part == ".")
            return false;
        if (slash == std::string_view::npos)
            break;
        pos = slash + 1;
    }
    return true;
}

void Resources::AddProvider(std::shared_ptr<ResourceProvider> provider) {
    // Null is dropped here, so the lookup loops can call each provider without a check.
    if (provider)
        providers_.push_back(std::move(provider));
}

void Resources::RemoveProvider(const ResourceProvider* provider) {
    // Matches by address and removes every entry for that provider, should it have been added
    // twice.
    std::erase_if(providers_, [provider](const auto& p) { return p.get() == provider; });
}

namespace {

// The regular files of a folder by name, kept while the folder's modification time stays what it was. A
// listing is trusted only once that time is a few seconds old: file-system clocks are coarse, so a file
// added just after a listing could leave the time unchanged.
struct FolderListing {
    fs::file_time_type stamp;
    std::vector<std::string> names;  // sorted
};

constexpr auto kSettled = std::chrono::seconds(2);

// Guards g_listings, which all Resources objects share.
std::mutex g_listingsMutex;
std::unordered_map<std::string, FolderListing> g_listings;

std::vector<std::string> ListFolder(const std::string& dir) {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec))
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting makes the choice between equal stems repeatable and
    // is required by the binary search in Choose.
    std::sort(names.begin(), names.end());
    return names;
}

// The chosen file name in a sorted listing: exactly `stem`, else the first whose name less its extension is
// `stem`.
std::string Choose(const std::vector<std::string>& names, const std::string& stem) {
    if (std::binary_search(names.begin(), names.end(), stem))
        return stem;
    // With "icon.jpg" and "icon.png" present, "icon" picks "icon.jpg". Only the last dot counts,
    // so "icon.a.png" answers to "icon.a", and a name whose only dot comes first has no stem to
    // match.
    for (const auto& name : names) {
        size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot != 0 && std::string_view(name).substr(0, dot) == stem)
            return name;
    }
    return {};
}

}  // namespace

// Returns the full name of the matching file, or an empty string. Folder "data" and path "ui/icon"
// search "data/ui" for the stem "icon" and may give "data/ui/icon.png".
std::string Resources::LocateInFolder(const std::string& folder, std::string_view path) {
    const std::string full = folder.empty() ? std::string(path) : folder + "/" + std::string(path);
    const size_t slash = full.rfind('/');
    if (slash == std::string::npos)
        return {};
    const std::string dir = full.substr(0, slash);
    const std::string stem = full.substr(slash + 1);
    std::error_code ec;
    if (stem.empty() || !fs::is_directory(dir, ec))
        return {};
    // Read before the folder is listed: a file added in between changes the time, so the next call
    // sees a different stamp and lists again.
    const fs::file_time_type stamp = fs::last_write_time(dir, ec);
    if (ec)
        return {};
    const bool settled = stamp + kSettled < fs::file_time_type::clock::now();
    std::string chosen;
    if (settled) {
        // The lock stays held through the listing and the choice, because another thread could
        // replace the entry that `it` points to.
        std::lock_guard lock(g_listingsMutex);
        auto it = g_listings.find(dir);
        if (it == g_listings.end() || it->second.stamp != stamp)
            it = g_listings.insert_or_assign(dir, FolderListing{stamp, ListFolder(dir)}).first;
        chosen = Choose(it->second.names, stem);
    } else {
        // A folder changed this recently is listed afresh on each call, and the result is not
        // stored.
        chosen = Choose(ListFolder(dir), stem);
    }
    return chosen.empty() ? std::string() : dir + "/" + chosen;
}

std::optional<ResourceProvider::Asset> Resources::FindInFolder(const std::string& folder,
                                                               std::string_view path) {
    const std::string chosen = LocateInFolder(folder, path);
    if (chosen.empty())
        return std::nullopt;
    // Binary mode keeps the bytes as they are, with no line-end translation.
    std::ifstream in(chosen, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // The extension comes from the file chosen, not from the requested path, and includes its dot,
    // as in ".png".
    return ResourceProvider::Asset{ss.str(), fs::path(chosen).extension().string()};
}

std::optional<ResourceProvider::Asset> Resources::Find(std::string_view path) const {
    if (!IsSafePath(path)) {
        Log::Warning("resource path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // Going backwards lets a provider added later override earlier ones.
    for (auto it = providers_.rbegin(); it != providers_.rend(); ++it) {
        if (auto a = (*it)->Find(path))
            return a;
        // An owner's miss is final: neither older providers nor the content folder are asked.
        if ((*it)->Owns(path))
            return std::nullopt;
    }
    return FindInFolder(contentRoot_, path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto a = Find(path);
    if (!a)
        return std::nullopt;
    return std::move(a->bytes);
}

// Follows the order of Instantiate and Find, so the answers agree; a change to the search order
// there belongs here too. Template names are matched before the path check and need not pass it.
bool Resources::Exists(std::string_view path) const {
    if (HasTemplate(path))
        return true;
    if (!IsSafePath(path)) {
        Log::Warning("resource path refused: \"" + std::string(path) + "\"");
        return false;
    }
    for (auto it = providers_.rbegin(); it != providers_.rend(); ++it) {
        if ((*it)->Find(path))
            return true;
        if ((*it)->Owns(path))
            return false;
    }
    // The built-in folder only needs the file found, not read.
    return !LocateInFolder(contentRoot_, path).empty();
}

// Keeps one entry per path: registering a path again replaces its builder.
void Resources::RegisterTemplate(std::string path, Builder build) {
    for (auto& [p, b] : templates_)
        if (p == path) {
            b = std::move(build);
            return;
        }
    templates_.emplace_back(std::move(path), std::move(build));
}

bool Resources::HasTemplate(std::string_view path) const {
    return std::any_of(templates_.begin(), templates_.end(), [&](const auto& t) { return t.first == path; });
}

// The extension is compared exactly, case and leading dot included, so a loader for files from the
// content folder needs ".png" rather than "png".
void Resources::RegisterLoader(std::string extension, Loader loader) {
    for (auto& [e, l] : loaders_)
        if (e == extension) {
            l = std::move(loader);
            return;
        }
    loaders_.emplace_back(std::move(extension), std::move(loader));
}

// Returns null when nothing is found or no loader fits, with a warning in both cases. A refused
// path logs twice, once in Find and once here.
SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) const {
    for (auto& [p, build] : templates_)
        if (p == path)
            return build(parent);
    auto asset = Find(path);
    if (!asset) {
        Log::Warning("resource not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    for (auto& [ext, load] : loaders_)
        if (ext == asset->extension)
            return load(path, asset->bytes, parent);
    Log::Warning("no loader for \"" + std::string(path) + asset->extension + "\"");
    return nullptr;
}

}  // namespace Engine
