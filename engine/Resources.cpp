#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace fs = std::filesystem;

Resources& Resources::Get() {
    return Runtime::Current().Service<Resources>();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    if (path.find('\0') != std::string_view::npos)
        return false;
    size_t pos = 0;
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
    if (provider)
        providers_.push_back(std::move(provider));
}

void Resources::RemoveProvider(const ResourceProvider* provider) {
    std::erase_if(providers_, [provider](const auto& p) { return p.get() == provider; });
}

std::optional<ResourceProvider::Asset> Resources::FindInFolder(const std::string& folder,
                                                               std::string_view path) {
    fs::path full = fs::path(folder) / fs::path(std::string(path));
    std::error_code ec;
    fs::path dir = full.parent_path();
    std::string stem = full.filename().string();
    if (!fs::is_directory(dir, ec))
        return std::nullopt;
    // A path names an asset without its extension; an exact file name also matches.
    fs::path chosen;
    if (fs::is_regular_file(full, ec)) {
        chosen = full;
    } else {
        std::vector<fs::path> candidates;
        for (auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec) && entry.path().stem().string() == stem)
                candidates.push_back(entry.path());
        if (candidates.empty())
            return std::nullopt;
        std::sort(candidates.begin(), candidates.end());
        chosen = candidates.front();
    }
    std::ifstream in(chosen, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ResourceProvider::Asset{ss.str(), chosen.extension().string()};
}

std::optional<ResourceProvider::Asset> Resources::Find(std::string_view path) const {
    if (!IsSafePath(path)) {
        Log::Warning("resource path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    for (auto it = providers_.rbegin(); it != providers_.rend(); ++it)
        if (auto a = (*it)->Find(path))
            return a;
    return FindInFolder(contentRoot_, path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto a = Find(path);
    if (!a)
        return std::nullopt;
    return std::move(a->bytes);
}

bool Resources::Exists(std::string_view path) const {
    return HasTemplate(path) || Find(path).has_value();
}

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

void Resources::RegisterLoader(std::string extension, Loader loader) {
    for (auto& [e, l] : loaders_)
        if (e == extension) {
            l = std::move(loader);
            return;
        }
    loaders_.emplace_back(std::move(extension), std::move(loader));
}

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
