#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class HeroInfo;
class WingsData;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// The texts the wing views share: a row's name and attribute lines, and the ultimate-skill level line read
// as the hero's ultimate and combo skill names.
struct WingsText {
    static std::string RowName(const Model::WingsData& row);
    // The row's base value and base percent sets (level 0), kept to `types` when that is not empty.
    static std::string Describe(const Model::WingsData& row, const std::vector<uint32_t>& types);
    // The hero's ultimate skills, each with "Lv.{0}", then a line per combo skill with "Lv.{1}"; empty
    // without any.
    static std::string GetBigSkillNameByHeroinfo(const Model::HeroInfo& hero);
    // The attribute line of the ultimate-skill level (+N) replaced by the skill names at level N + 1; the
    // text unchanged without skill names or without that line.
    static std::string SubstituteUltimate(const std::string& text, const Model::HeroInfo& hero);

    // The cost of one attempt: the icon under `iconParent` (made once, scaled to 80, kept in `icon`), the
    // needed count, and the owned count (white word 10110720 when short, else plain in `normal`). Returns
    // the owned count.
    static constexpr uint32_t WordOwnedShort = 10110720;  // owned
    // The first cost of a row (the only one an attempt pays), and whether the bag covers it.
    static const Game::GameResData* Cost(const Model::WingsData* row);
    static bool CanPay(const Model::WingsData* row);
    // One arrow shown per non-zero attribute of the row's base value and base percent sets, the rest hidden.
    static void ShowArrows(const std::vector<Engine::Ref<Engine::SceneObject>>& arrows,
                           const Model::WingsData* row);
    // The rate label: word 10100705 (rate, luckyMax) below the maximum, else word 10110717.
    static constexpr uint32_t WordRate = 10100705;
    static constexpr uint32_t WordRateFull = 10110717;
    static std::string RateText(uint32_t rate, uint32_t luckyMax);
    // The bar running from the old rate to the hero's rate in 1 / `speed` seconds, then the rate label; it
    // holds the hero and the row it was started with.
    static Engine::Task SliderEffect(std::shared_ptr<Model::HeroInfo> hero,
                                     std::shared_ptr<const Model::WingsData> row,
                                     Engine::Ref<Engine::UIProgressBar> slider,
                                     Engine::Ref<Engine::UILabel> label, float speed, uint32_t oldRate);
    static uint64_t ShowCost(const Game::GameResData& cost, Engine::SceneObject* iconParent,
                             Engine::Ref<UI::GameResBigView>& icon, Engine::UILabel* needCount,
                             Engine::UILabel* ownedCount, const Engine::Color& normal);
};

}  // namespace Zel::Hero::View
