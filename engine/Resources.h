#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// A source of assets by resource path ("config/global", "ui/alert/select_view"). Paths have no extension.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The asset's bytes and the extension it was stored with (".csv", ".xml", ...); nullopt when absent.
    struct Asset {
        std::string bytes;
        std::string extension;
    };
    virtual std::optional<Asset> Find(std::string_view path) const = 0;
    // A provider that owns a path answers for it alone: when Find gives nothing there, the path is absent and
    // neither the providers behind it nor the built-in folder are asked.
    virtual bool Owns(std::string_view) const { return false; }
};

// Built-in resources: a folder tree, providers added later (bundles) in front of it, code-defined templates
// by path, and loaders that turn an asset of a given extension into a scene object tree (layouts, models).
// One per client (a runtime service).
class Resources {
public:
    using Builder = std::function<SceneObject*(SceneObject* parent)>;
    using Loader =
        std::function<SceneObject*(std::string_view path, const std::string& bytes, SceneObject* parent)>;

    static Resources& Get();

    // The folder of built-in resources (the content pack).
    void contentRoot(std::string folder) { contentRoot_ = std::move(folder); }
    const std::string& contentRoot() const { return contentRoot_; }

    // Providers are asked newest first, before the folder tree.
    void AddProvider(std::shared_ptr<ResourceProvider> provider);
    void RemoveProvider(const ResourceProvider* provider);

    std::optional<ResourceProvider::Asset> Find(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const;

    void RegisterTemplate(std::string path, Builder build);
    bool HasTemplate(std::string_view path) const;
    void RegisterLoader(std::string extension, Loader loader);
    // Builds the object tree for a path: a registered template first, then an asset through its loader.
    // Null (logged) when neither exists.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr) const;

    // A resource path is relative, uses '/', and never leaves the root.
    static bool IsSafePath(std::string_view path);
    // The asset of a path below a folder: the file of that name without its extension (the first by name when
    // several share it), or of exactly that name.
    static std::optional<ResourceProvider::Asset> FindInFolder(const std::string& folder,
                                                               std::string_view path);
    // The file FindInFolder would read, without reading it (empty when there is none).
    static std::string LocateInFolder(const std::string& folder, std::string_view path);

private:
    std::string contentRoot_ = "content";
    std::vector<std::shared_ptr<ResourceProvider>> providers_;
    std::vector<std::pair<std::string, Builder>> templates_;
    std::vector<std::pair<std::string, Loader>> loaders_;
};

}  // namespace Engine
