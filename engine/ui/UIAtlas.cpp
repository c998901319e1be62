/*
 * Turns atlas XML into a read-only sprite list shared between callers. Load looks in the runtime's
 * cache, reads the text through Resources on a miss, hands it to Parse and stores the result;
 * Parse itself touches neither cache nor log.
 */
#include "engine/ui/UIAtlas.h"

#include <map>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {
struct AtlasCache {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const UIAtlas>, std::less<>> atlases;
};
}  // namespace

const UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view name) const {
    // Linear search, so the first of duplicate names wins. The returned pointer leads into this
    // atlas and is valid only while the atlas lives.
    for (const Sprite& s : m_sprites)
        if (s.name == name)
            return &s;
    return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> out;
    out.reserve(m_sprites.size());
    for (const Sprite& s : m_sprites) out.push_back(s.name);
    return out;
}

std::shared_ptr<const UIAtlas> UIAtlas::Parse(std::string name, std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    auto fail = [&](std::string why) -> std::shared_ptr<const UIAtlas> {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (!r)
        return fail(std::string("bad XML: ") + r.description());
    pugi::xml_node root = doc.child("atlas");
    if (!root)
        return fail("no <atlas> element");
    auto atlas = std::make_shared<UIAtlas>();
    atlas->m_name = std::move(name);
    for (pugi::xml_node s : root.children("sprite")) {
        Sprite sp;
        sp.name = s.attribute("name").as_string();
        // A missing size reads as 0 and is accepted.
        sp.width = s.attribute("width").as_int(0);
        sp.height = s.attribute("height").as_int(0);
        // One bad sprite refuses the whole atlas.
        if (sp.name.empty() || sp.width < 0 || sp.height < 0)
            return fail("sprite without a name or with a bad size");
        atlas->m_sprites.push_back(std::move(sp));
    }
    return atlas;
}

std::shared_ptr<const UIAtlas> UIAtlas::Load(std::string_view path) {
    auto& cache = Runtime::Current().Service<AtlasCache>();
    if (auto it = cache.atlases.find(path); it != cache.atlases.end())
        return it->second;
    auto text = Resources::Get().LoadText(path);
    // Failures are not cached, so a later call tries again.
    if (!text)
        return nullptr;
    std::string error;
    // The atlas is named by the part after the last slash: "ui/Common" gives "Common", and a path
    // without a slash is used whole.
    size_t slash = path.rfind('/');
    auto atlas =
        Parse(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), *text, &error);
    if (!atlas) {
        Log::Error("atlas \"" + std::string(path) + "\" refused: " + error);
        return nullptr;
    }
    cache.atlases.emplace(std::string(path), atlas);
    return atlas;
}

}  // namespace Engine
