#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Resources.h"

namespace ZelTest {

// Serves the files of a folder by path without extension, ahead of the content pack; with a prefix, only the
// paths under it.
class FolderProvider final : public Engine::ResourceProvider {
public:
    explicit FolderProvider(std::filesystem::path folder, std::string prefix = {})
        : m_folder(std::move(folder)), m_prefix(std::move(prefix)) {}
    std::optional<Asset> Find(std::string_view path) const override {
        if (!path.starts_with(m_prefix))
            return std::nullopt;
        return Engine::Resources::FindInFolder(m_folder.string(), path);
    }

private:
    std::filesystem::path m_folder;
    std::string m_prefix;
};

// Assets a test writes at run time, asked before the folders.
class MemoryProvider final : public Engine::ResourceProvider {
public:
    void Put(std::string path, std::string bytes, std::string extension = ".csv") {
        m_assets[std::move(path)] = Asset{std::move(bytes), std::move(extension)};
    }
    std::optional<Asset> Find(std::string_view path) const override {
        auto it = m_assets.find(path);
        if (it == m_assets.end())
            return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, Asset, std::less<>> m_assets;
};

}  // namespace ZelTest
