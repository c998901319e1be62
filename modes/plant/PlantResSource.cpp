/*
 * Answers questions about seeds by id: texts, icons and quality come from the SeedData row, the
 * count from the stock in PlantProxy. An id without a row gives an empty string, 0 or an empty any
 * rather than an error. InstallPlantResSource registers the source under the Seed type.
 */
#include "modes/plant/PlantResSource.h"

#include <memory>

#include "framework/lang/Language.h"
#include "modes/plant/PlantData.h"
#include "modes/plant/PlantProxy.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Plant::Model {

namespace {

using GameBase::Language::Language;

class SeedResSource final : public UI::IGameResSource {
public:
    // True for an id with a row, even when the player owns none of that seed.
    bool Has(uint32_t id) const override { return SeedData::GetSeedData(id) != nullptr; }
    std::string Name(uint32_t id) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? Language::GetLanguageById(row->wordsID) : std::string();
    }
    std::string ColorName(uint32_t id) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? row->NameWithColor() : std::string();
    }
    std::string Desc(uint32_t id) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? Language::GetLanguageById(row->desWordsID) : std::string();
    }
    uint32_t Quality(uint32_t id) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? static_cast<uint32_t>(row->quality) : 0;
    }
    std::string Atlas(uint32_t id, bool) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? row->iconAtlas : std::string();
    }
    std::string Icon(uint32_t id, bool) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? row->icon : std::string();
    }
    // Looks at the stock only: 0 when there is no proxy or the seed is not in its map.
    uint64_t Count(uint32_t id, bool) const override {
        const PlantProxy* proxy = PlantProxy::Instance();
        auto seed = proxy ? proxy->GetSeedInfo(id) : nullptr;
        return seed ? seed->m_seedCount : 0;
    }
    // The any holds exactly the type GetSeedData returns, so an any_cast must name that type. A
    // null row is sorted out first, because an any built from it would still report a value.
    std::any Row(uint32_t id) const override {
        auto row = SeedData::GetSeedData(id);
        return row ? std::any(row) : std::any();
    }
};

}  // namespace

void InstallPlantResSource() {
    UI::GameResUtil::SetSource(Game::EGameResType::Seed, std::make_shared<SeedResSource>());
}

}  // namespace Zel::Plant::Model
