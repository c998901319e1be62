#pragma once

#include <string>
#include <string_view>

#include "engine/ui/UISprite.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::View {

// The raid screens' helpers with the sprite and tint settings of the ritual, technology and war screens.
struct GuildViewUtil : GuildRaidViewUtil {
    static void Sprite(Engine::UISprite* sprite, std::string_view atlas, const std::string& name) {
        if (!sprite)
            return;
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas(atlas));
        sprite->spriteName(name);
    }
    // Every sprite of the subtree in the colour.
    static void Tint(Engine::SceneObject* root, const Engine::Color& color) {
        if (!root)
            return;
        for (auto* sprite : root->GetComponentsInChildren<Engine::UISprite>(true)) sprite->color(color);
    }
    // Closes the view of the path when it is open.
    static void Close(const char* path) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(path);
    }
};

}  // namespace Zel::Guild::View
