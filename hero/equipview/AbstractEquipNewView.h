#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine
namespace Zel::Game {
class PropertyData;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

// The base of the growth panels of the equipment detail screen: the piece and its wearer, the description,
// the background and the current and next-star icons. Its parts (found anywhere under the panel) are
// "equipNewDesc", "bgTexture", "equipIconRoot" and "nextEquipIconRoot", all optional.
class AbstractEquipNewView : public Engine::Component {
public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using HeroPtr = std::shared_ptr<Hero::Model::HeroInfo>;

    static constexpr const char* BG_TEXTURE = "texture/zhuangbei_bg1";
    static constexpr uint32_t WordAttribute = 10410035;
    // Attributes of this size and more show in units of ten thousand.
    static constexpr float WanLimit = 100000;

    HeroPtr hero;
    Engine::Ref<UI::GameResBigView> resBigView, resNextBigView;
    Engine::Ref<Engine::UILabel> equipNewDesc;
    Engine::Ref<Engine::UITexture> bgTexture;
    Engine::Ref<Engine::SceneObject> equipIconRoot, nextEquipIconRoot;

    virtual Piece Equip() const { return _equip; }
    virtual void Equip(Piece piece) { _equip = std::move(piece); }
    // The description and the background; every panel sets its piece and hero first.
    virtual void OpenUI(Piece piece, HeroPtr wearer);
    // The costs and owned amounts; the container calls it when items arrive or gold changes.
    virtual void SetNeedRes() {}

    // 0: the current icon; 1: the next-star icon (guid 0, one star more); anything else nothing.
    void LoadGameResBigView(int32_t awakeAddLevel, bool isSwitch);

    // Empties the labels, then fills them in order with `word` (name, value) from UIUtil.GetPropertyValue of
    // the sets (values of WanLimit and more in units of ten thousand); attributes beyond the labels are left
    // out. Returns how many labels were filled.
    static size_t FillProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels, uint32_t word,
                                 const Game::PropertyData* add, const Game::PropertyData* percent,
                                 const Game::PropertyData* growAdd, const Game::PropertyData* growPercent,
                                 bool showBaseHP = true);
    // The piece's name with " +" and its strengthen level, in its quality colour.
    static void SetName(Engine::UILabel* label, const Hero::Model::EquipNewInfo& piece);

protected:
    void Awake() override { BindBase(); }
    void BindBase();

    Piece _equip;
};

}  // namespace Zel::EquipNew::View
