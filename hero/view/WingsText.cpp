/*
 * Turns a wing row and a hero into display strings, and fills the widgets that show a cost. Skill
 * and attribute names are looked up by id or type, never written here. The ultimate-skill text
 * takes two steps: one method builds a pattern with numbered level slots, and another finds the
 * matching attribute line in a finished description and puts the filled pattern in its place. No
 * state is kept between calls; the icon that has to outlive a call sits in a reference the caller
 * passes in.
 */
#include "hero/view/WingsText.h"

#include <charconv>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/PropertyData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "hero/model/WingsData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
constexpr uint32_t kUniqueUi = 13;
}

std::string WingsText::RowName(const Model::WingsData& row) {
    return Language::GetLanguageById(row.nameWordsId);
}

std::string WingsText::Describe(const Model::WingsData& row, const std::vector<uint32_t>& types) {
    const Game::PropertyData value =
        Game::PropertyData::CalProperty(row.wingsBaseValue, row.wingsAddValue, 0);
    const Game::PropertyData percent =
        Game::PropertyData::CalProperty(row.wingsBasePercent, row.wingsAddPercent, 0);
    std::vector<Game::EPropertyType> list;
    for (uint32_t t : types) list.push_back(static_cast<Game::EPropertyType>(t));
    return UI::UIUtil::GetPropertyDataDescribe(&value, &percent, false, false, list);
}

std::string WingsText::GetBigSkillNameByHeroinfo(const Model::HeroInfo& hero) {
    std::string text;
    if (!hero.data)
        return text;
    for (uint32_t id : hero.data->skillIdArr) {
        auto skill = Model::SkillData::GetSkillData(id);
        // Both the UI type and the skill type must match; an id without skill data is skipped.
        if (skill && skill->uiSkillType == kUniqueUi && skill->eSkillType == Model::ESkillType::DaZhao)
            text += Language::GetLanguageById(skill->nameWordsId) + "Lv.{0}";
    }
    for (uint32_t id : hero.data->combosSkillIDArr) {
        // A combo id reaches its skill through two lookups; when either finds nothing, the combo
        // adds no line.
        auto combo = Model::ComboSkillData::GetComboSkillData(id);
        auto skill = combo ? Model::SkillData::GetSkillData(combo->skillID) : nullptr;
        if (skill)
            text += "\n" + Language::GetLanguageById(skill->nameWordsId) + "Lv.{1}";
    }
    return text;
}

std::string WingsText::SubstituteUltimate(const std::string& text, const Model::HeroInfo& hero) {
    const std::string format = GetBigSkillNameByHeroinfo(hero);
    if (format.empty())
        return text;
    // The plus sign is part of the marker because from_chars accepts no leading plus.
    const std::string marker = UI::UIUtil::GetPropertyNameByType(Game::EPropertyType::DaZhaoLv) + "+";
    const size_t at = text.find(marker);
    if (at == std::string::npos)
        return text;
    const size_t from = at + marker.size();
    size_t end = text.find('\n', from);
    if (end == std::string::npos)
        end = text.size();
    int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + end, n);
    // The rest of the line must be the number alone: "3" gives n = 3, while an empty rest or "3%"
    // is logged and the text comes back unchanged.
    if (ec != std::errc() || ptr != text.data() + end) {
        GameBase::MDebug::LogWarning("wings: no level after the ultimate-skill attribute in \"" + text +
                                     "\"");
        return text;
    }
    std::string names;
    try {
        // Both slots take the same level, so with n = 3 ultimate and combo skills alike read Lv.4.
        names = Zel::Format(format, n + 1, n + 1);
    } catch (const std::exception&) {
        return text;  // a skill name with braces of its own
    }
    // `end` is the line break or the end of the text, so the break itself and the lines after it
    // are kept.
    return text.substr(0, at) + names + text.substr(end);
}

uint64_t WingsText::ShowCost(const Game::GameResData& cost, Engine::SceneObject* iconParent,
                             Engine::Ref<UI::GameResBigView>& icon, Engine::UILabel* needCount,
                             Engine::UILabel* ownedCount, const Engine::Color& normal) {
    // Runs only while the caller's reference is empty; later calls reuse that icon and just give
    // it the new cost.
    if (!icon && iconParent) {
        UI::TransformUtil::ClearChildren(iconParent, true);
        if (UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(iconParent)) {
            made->isShowResDrop = true;
            made->isShowCount = false;
            made->Scale(80);
            icon = made;
        }
    }
    if (UI::GameResBigView* shown = icon.get())
        shown->GameResData(cost);
    if (needCount)
        needCount->text(std::to_string(cost.count));
    const uint64_t owned = UI::GameResUtil::GetGameResCount(cost, true);
    if (ownedCount) {
        // Owning exactly the needed count is enough: 5 of 5 shows a plain 5 in `normal`, 4 of 5
        // the white wording.
        if (owned < cost.count) {
            ownedCount->color(Engine::Color{1, 1, 1, 1});
            ownedCount->text(Language::GetLanguageById(WordOwnedShort, owned));
        } else {
            ownedCount->color(normal);
            ownedCount->text(std::to_string(owned));
        }
    }
    return owned;
}

}  // namespace Zel::Hero::View
