// HeroInfo's answers as a bag entry.
#include <algorithm>

#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/WingsData.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::Model {

using GameBase::Language::Language;

namespace {
constexpr uint32_t WordInFormation = 17910011;
constexpr uint32_t WordInSupport = 17910012;
constexpr uint32_t WordLevel = 17911003;
constexpr uint32_t WordWingsLevel = 17911005;
constexpr uint32_t WordStrengthenLevel = 17911006;
// The limit is inclusive: a hero of base star 4 can be sold, one of base star 5 cannot.
constexpr uint32_t MaxSellableBaseStar = 4;

// A missing list counts as one that does not hold the hero.
bool Lists(const std::vector<uint32_t>* ids, uint32_t heroId) {
    return ids && std::find(ids->begin(), ids->end(), heroId) != ids->end();
}
bool InFormation(uint32_t heroId) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && Lists(game->GetFormation(), heroId);
}
bool InSupport(uint32_t heroId) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && Lists(game->GetSupportFormation(), heroId);
}
}  // namespace

// A hero without a config row cannot be sold, nor can one placed in the formation or the support
// formation, nor the main hero.
bool HeroInfo::CanSell() const {
    if (!data || data->baseStar > MaxSellableBaseStar)
        return false;
    const uint32_t id = TemplateId();
    return !InFormation(id) && !InSupport(id) && !UI::GameUtil::IsMainHeroId(id);
}

// Only the first configured price is reported, even when the row lists several.
std::optional<Game::GameResData> HeroInfo::GetSellPrice() const {
    if (!data || data->sellPrices.empty())
        return std::nullopt;
    return data->sellPrices.front();
}

// The base star doubles as the quality; without a config row it is 0.
Game::EQuality HeroInfo::GetItemQuality() const {
    return static_cast<Game::EQuality>(data ? data->baseStar : 0);
}

// The formation is asked first, so a hero in both lists shows the formation text. One in neither
// gets an empty text.
std::string HeroInfo::GetStat() const {
    if (InFormation(TemplateId()))
        return Language::GetLanguageById(WordInFormation);
    if (InSupport(TemplateId()))
        return Language::GetLanguageById(WordInSupport);
    return {};
}

std::string HeroInfo::GetProps() const {
    uint32_t shownWings = 0;
    // wingsLevel is an index into wingsID, and the level shown is the one in the wings row found
    // there. An index past the end or a missing row leaves 0: with three ids, index 3 shows 0.
    if (data && wingsLevel < data->wingsID.size())
        if (auto row = WingsData::GetWingsData(data->wingsID[wingsLevel]))
            shownWings = row->wingsLv;
    return Language::GetLanguageById(WordLevel, level) + "\n" +
           Language::GetLanguageById(WordWingsLevel, shownWings);
}

std::string HeroInfo::GetItemDesc() const {
    return data ? UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(data->heroType)) : std::string();
}

std::string HeroInfo::GetPropsWhenSell() const {
    std::string text = Language::GetLanguageById(WordLevel, level);
    // The strengthen line is left out at level 0.
    if (StrengthenLevel() != 0)
        text += "\n" + Language::GetLanguageById(WordStrengthenLevel, StrengthenLevel());
    return text;
}

}  // namespace Zel::Hero::Model
