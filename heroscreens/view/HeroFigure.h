#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
class UIPanel;
class UITexture;
}  // namespace Engine

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The way every hero screen builds the hero figure it shows: the battle's body in its "show" set, hung under
// the screen's container, drawn just above the screen's panel, turnable and tappable on the UI layer. The
// body and its looks belong to SoldierInstance; this only puts the screen's steps in their one order.
class HeroFigure final {
public:
    static constexpr const char* ControlSet = "show";

    struct Options {
        // Factor of the particle systems under the container (hero screens 2.4, formation 0.3, wing views
        // 0.4).
        float particleFactor = 2.4f;
        // The weapon effect; the wing views leave it off.
        bool weaponEff = true;
        // Detailed materials and the hero's UI effect; the classic hero screen has neither.
        bool detailAndEffect = true;
        // The wings to wear; unset: the hero's current wings. The wing views pass the row they show.
        std::optional<std::string> wingModel;
    };

    // Replaces the figure under `modelContainer` by one of `hero` drawn at `parentPanel`'s sorting order + 1.
    // Returns the body (its HeroPlayAniAndRotate is on the same object), or null without container or hero
    // (logged; the container is left empty).
    static Battle::Soldier::SoldierInstance* CreateModel(Engine::SceneObject* modelContainer,
                                                         const Engine::UIPanel* parentPanel,
                                                         std::shared_ptr<Model::HeroInfo> hero,
                                                         const Options& options);

    // The figure a reveal presents for a moment: the "show" body in its detailed materials with the hero's UI
    // effect, drawn `above` orders over `sortingOrder`, its particles scaled by `particleFactor`, on the UI
    // layer; it neither turns nor wears wings. Replaces what `modelContainer` held; null (logged) without
    // container or hero.
    static Battle::Soldier::SoldierInstance* CreateShowModel(Engine::SceneObject* modelContainer,
                                                             int sortingOrder,
                                                             std::shared_ptr<Model::HeroInfo> hero,
                                                             float particleFactor, int above = 1);

    // Puts the picture at a texture path (language-aware) on a backdrop of a hero screen; a picture the
    // content does not hold leaves the texture empty.
    static void LoadTexture(Engine::UITexture* texture, std::string_view texturePath);

    // The config id of the hero a body shows; 0 for a monster or a bare body.
    static uint32_t HeroId(const Battle::Soldier::SoldierInstance* si);
    // The engine layer the UI camera draws and the hero input picks in.
    static int UILayer();
};

}  // namespace Zel::Hero::View
