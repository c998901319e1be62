#pragma once

#include <cstdint>
#include <functional>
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

// The texts the wing views share: a row's attribute lines, and the ultimate-skill level line read
// as the hero's ultimate and combo skill names.
struct WingsText {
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

    // A wing view's two rows: the names and attribute lines of the current row and the next (the next ones
    // empty without a next row), and the current row's rate bar and label. ClearRows empties the four lines.
    struct RowLabels {
        Engine::UILabel *currName, *nextName, *currProperty, *nextProperty, *rateLabel;
        Engine::UIProgressBar* slider;
    };
    static void ClearRows(const RowLabels& labels);
    static void ShowRows(const RowLabels& labels, const Model::HeroInfo& hero, const Model::WingsData& curr,
                         const Model::WingsData* next,
                         const std::function<std::string(const Model::WingsData&)>& describe);

    // One level-up attempt of the hero's wings at `row`: false, sending nothing, when the row has no cost
    // (the top level); the resource tips when the bag does not cover it; else `beforeSend` (when given)
    // and the request.
    static bool TryUpgrade(const Model::WingsData* row, uint32_t heroId,
                           const std::function<void()>& beforeSend = {});
    // The automatic mode of a wing view: an attempt each time `duration` seconds have passed, while the
    // bag covers one; short of it the tips show and the mode stops. `progress`, when given, follows each
    // wait from 0 to 1.
    struct AutoSteps {
        std::function<bool()> canPay;
        std::function<void()> attempt;
        std::function<bool()> running;  // the mode is still on after an attempt
        std::function<void()> stop;     // switches the mode off
        std::function<void()> showShort;
        std::function<void(float)> progress;
    };
    static Engine::Task AutoUpgrade(AutoSteps steps, float duration, float pause);
};

}  // namespace Zel::Hero::View
