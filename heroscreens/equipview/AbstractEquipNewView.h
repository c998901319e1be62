#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::Equip::View {
class NeedResView;
}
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
    // FillProperties with WordAttribute, then shows each filled label.
    static void ShowProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                               const Game::PropertyData& add, const Game::PropertyData& percent,
                               const Game::PropertyData& growAdd, const Game::PropertyData& growPercent);
    // The piece's name with " +" and its strengthen level, in its quality colour.
    static void SetName(Engine::UILabel* label, const Hero::Model::EquipNewInfo& piece);

    // The cost part every paying panel shares: its needed-resource cells (the items after the first entry)
    // and the base resource (the first entry) in a title, an icon and a count.
    using CostCells = std::vector<Engine::Ref<Equip::View::NeedResView>>;
    struct CostParts {
        const CostCells* cells = nullptr;
        Engine::SceneObject* grid = nullptr;
        Engine::UISprite* icon = nullptr;
        Engine::UILabel* count = nullptr;
        Engine::UILabel* title = nullptr;
        // The count's laid-out colour, for a count the player covers.
        Engine::Color labelColor;
    };
    static constexpr uint32_t WordConsume = 10410091;
    static constexpr uint32_t WordShort = 10410070;
    static constexpr uint32_t WordGain = 10410061;
    // The cells of a grid, in its order.
    static CostCells CollectCostCells(Engine::SceneObject* grid);
    static void HideCostCells(const CostCells& cells);
    // Fills the cells in order from the cost's items (the entries after the first) and lays the grid out.
    static void ShowCostCells(const std::vector<Game::GameResData>& cost, float cellScale,
                              const CostCells& cells, Engine::SceneObject* grid);
    // Fills the parts from the cost (an empty first entry when the cost is empty): the count white with
    // word 10410070 when the player's base resource is below it, else a plain number in the laid-out colour.
    static void ShowCost(const std::vector<Game::GameResData>& cost, float cellScale, const CostParts& parts);
    // Every shown cell covered (an uncovered one shows its lack tips).
    static bool CostCellsCovered(const CostCells& cells);
    // What a paying button checks before it sends: the cells first, then the base resource with its lack
    // tips; false when either fails.
    static bool CheckCost(const CostCells& cells, const std::vector<Game::GameResData>& cost);
    // The gain of one refine or evolve level: the hero's master notices, word 10410061 with 1 and the
    // attributes the masters and one level of the piece's refine growth add.
    static std::string RefineGainText(const HeroPtr& heroInfo, const Hero::Model::EquipNewInfo& piece);
    // Flies a gain text as the growth panels do (font 24, yellow-green with a black outline).
    static void FlyGain(const std::string& text, Engine::Vector3 position);

protected:
    void Awake() override { BindBase(); }
    void BindBase();

    Piece _equip;
};

}  // namespace Zel::EquipNew::View
