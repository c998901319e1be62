/*
 * Answers the reward helpers' questions about heroes and equipment. Two sources without state of
 * their own look up the config row by id on each call, and the installer registers one for HERO
 * and one for EQUIP. An id without a row gives empty text, quality 0 or an empty any, so views can
 * ask about any id. The counts do not come from the hero or equipment row alone: they ask the two
 * models, or GameResUtil again for a hero's souls.
 */
#include "hero/model/HeroResSources.h"

#include <memory>

#include "framework/lang/Language.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroTexts.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::Model {

namespace {

using GameBase::Language::Language;

class HeroResSource final : public UI::IGameResSource {
public:
    bool Has(uint32_t id) const override { return HeroData::GetHeroData(id) != nullptr; }
    std::string Name(uint32_t id) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? row->Name() : std::string();
    }
    std::string ColorName(uint32_t id) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? row->NameWithColor() : std::string();
    }
    std::string Desc(uint32_t id) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? Language::GetLanguageById(row->heroDescWordsId) : std::string();
    }
    // The star of the template row stands for the quality, so a hero that has gained stars still
    // reports its baseStar.
    uint32_t Quality(uint32_t id) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? row->baseStar : 0;
    }
    // The flag makes no difference here or in Icon: a hero has one atlas and one icon name for
    // both cases.
    std::string Atlas(uint32_t id, bool) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? row->iconAtlas100 : std::string();
    }
    std::string Icon(uint32_t id, bool) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? row->iconName : std::string();
    }
    uint64_t Count(uint32_t id, bool heroSoul) const override {
        if (heroSoul) {
            auto row = HeroData::GetHeroData(id);
            // A heroSoulID of 0 means that the hero has no soul item, so there is nothing to
            // count.
            if (!row || row->heroSoulID == 0)
                return 0;
            return UI::GameResUtil::GetGameResCount(
                Game::GameResData(Game::EGameResType::ITEM, row->heroSoulID, 0));
        }
        // The model keeps one hero per template id, so the count is 1 or 0; it is also 0 while
        // there is no model.
        const HeroProxy* heroes = HeroProxy::instance;
        return heroes && heroes->GetHeroByDataID(id) ? 1 : 0;
    }
    // The any holds exactly the pointer type that GetHeroData returns, and any_cast has to name
    // that same type. An unknown id gives an any without a value, not one that holds a null
    // pointer.
    std::any Row(uint32_t id) const override {
        auto row = HeroData::GetHeroData(id);
        return row ? std::any(row) : std::any();
    }
};

class EquipResSource final : public UI::IGameResSource {
public:
    bool Has(uint32_t id) const override { return EquipNewData::GetEquipNewData(id) != nullptr; }
    std::string Name(uint32_t id) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? Language::GetLanguageById(row->equipName) : std::string();
    }
    std::string ColorName(uint32_t id) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? row->NameWithColor() : std::string();
    }
    std::string Desc(uint32_t id) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? Language::GetLanguageById(row->equipDes) : std::string();
    }
    uint32_t Quality(uint32_t id) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? row->quality : 0;
    }
    std::string Atlas(uint32_t id, bool) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? row->atlas : std::string();
    }
    std::string Icon(uint32_t id, bool) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? row->icon : std::string();
    }
    // The pieces of that config id the player could spend: those not worn by a hero.
    uint64_t Count(uint32_t id, bool) const override {
        const EquipNewProxy* equips = EquipNewProxy::instance;
        return equips ? equips->GetEquipCountByType(id) : 0;
    }
    std::any Row(uint32_t id) const override {
        auto row = EquipNewData::GetEquipNewData(id);
        return row ? std::any(row) : std::any();
    }
};

}  // namespace

// Each type installed here needs its counterpart in RemoveHeroResSources, or its source would stay
// behind.
void InstallHeroResSources() {
    UI::GameResUtil::SetSource(Game::EGameResType::HERO, std::make_shared<HeroResSource>());
    UI::GameResUtil::SetSource(Game::EGameResType::EQUIP, std::make_shared<EquipResSource>());
    InstallHeroTexts();
}

void RemoveHeroResSources() {
    UI::GameResUtil::SetSource(Game::EGameResType::HERO, nullptr);
    UI::GameResUtil::SetSource(Game::EGameResType::EQUIP, nullptr);
    UI::UIUtil::SetHeroTexts(nullptr);
}

}  // namespace Zel::Hero::Model
