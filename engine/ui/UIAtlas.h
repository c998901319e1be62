#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A sprite atlas: named sprites with their sizes, in atlas order. Stored as an XML text asset:
//     <atlas><sprite name="@hb" width="32" height="32"/> ...</atlas>
class UIAtlas {
public:
    struct Sprite {
        std::string name;
        int width = 0;
        int height = 0;
    };

    const std::string& name() const { return m_name; }
    const std::vector<Sprite>& spriteList() const { return m_sprites; }
    const Sprite* GetSprite(std::string_view name) const;
    std::vector<std::string> GetListOfSprites() const;

    // Null with the reason in `error` when the text is not an atlas.
    static std::shared_ptr<const UIAtlas> Parse(std::string name, std::string_view xml,
                                                std::string* error = nullptr);
    // Loads the atlas asset at a resource path through Resources, once per client; null (logged) when absent.
    static std::shared_ptr<const UIAtlas> Load(std::string_view path);

private:
    std::string m_name;
    std::vector<Sprite> m_sprites;
};

}  // namespace Engine
