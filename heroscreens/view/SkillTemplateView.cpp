/*
 * Builds skill texts and shows them in two forms: a block with one row per skill, and a pop-up
 * with all texts in one label. SkillText is the shared formatter, so a skill reads the same in
 * both. SkillTemplateView turns ids into skill data, clones a row for each and lets
 * SkillInfoTemplate fill it; SkillDescribe takes ready skill data and sizes its background to the
 * text. The SetInfo methods bind their parts first, so they also work before Awake has run.
 */
#include "heroscreens/view/SkillTemplateView.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "game/UiSkillType.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/SkillData.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
constexpr uint32_t WordSkillLine = 10100545;  // name with level, description
constexpr uint32_t WordSkillLevel = 10100420;
}  // namespace

std::string SkillText(const Model::SkillData& skill, uint32_t level) {
    const std::string name =
        Language::GetLanguageById(skill.nameWordsId) + Language::GetLanguageById(WordSkillLevel, level);
    // The number put into the description depends on the level, so the text has to be built again
    // for each level.
    const std::string desc =
        Language::GetLanguageById(skill.descWordsId, static_cast<double>(skill.GetDescWordValue(level)));
    return Language::GetLanguageById(WordSkillLine, name, desc);
}

// --- one row

void SkillInfoTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    // A reference that was set beforehand is kept; only an empty one is looked up by name.
    if (!skillIcon)
        skillIcon = b.TryGet<Engine::UISprite>("skillIcon");
    if (!skillDesc)
        skillDesc = b.TryGet<Engine::UILabel>("skillDesc");
}

void SkillInfoTemplate::SetInfo(const Model::SkillData& skill, uint32_t level) {
    Bind();
    if (Engine::UISprite* icon = skillIcon.get()) {
        switch (Game::UiSkillTypeOf(skill.uiSkillType)) {
            case Game::UiSkillType::Normal:
                icon->spriteName(NORMAL_SKILL);
                break;
            case Game::UiSkillType::Addition:
                icon->spriteName(ADDTITION_SKILL);
                break;
            case Game::UiSkillType::Unique:
                icon->spriteName(UNIQUE_SKILL);
                break;
            case Game::UiSkillType::Combine:
                icon->spriteName(COMBINE_SKILL);
                break;
            default:
                break;  // other kinds keep the layout's sprite
        }
    }
    if (skillDesc)
        skillDesc->text(SkillText(skill, level));
}

// --- the pop-up

void SkillDescribe::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!skillDesc)
        skillDesc = b.TryGet<Engine::UILabel>("skillDesc");
    if (!bg)
        bg = b.TryGet<Engine::UISprite>("bg");
}

void SkillDescribe::SetInfo(const std::vector<const Model::SkillData*>& skills, uint32_t level) {
    Bind();
    Engine::UILabel* label = skillDesc.get();
    if (!label)
        return;
    std::string text;
    for (const Model::SkillData* skill : skills) {
        // Null entries leave no blank line: {A, null, B} gives the text of A, one line break and
        // the text of B. An empty list clears the label.
        if (!skill)
            continue;
        if (!text.empty())
            text += "\n";
        text += SkillText(*skill, level);
    }
    label->text(text);
    // The collider serves to measure the label, so the text must be set before it is fitted.
    Engine::UIBoxCollider* box = Engine::UIBoxCollider::AddWidgetCollider(label->gameObject());
    box->FitToLabel(*label);
    // The height is rounded up so the last line is not cut: 41.2 becomes 42, and with the margin
    // of 18 the background is 60 high.
    if (bg)
        bg->height(static_cast<int>(std::ceil(box->size.y)) + BgMargin);
    // Only the size was needed; left enabled, the box would stay an active collider over the text.
    box->enabled(false);
}

// --- the block

void SkillTemplateView::Bind() {
    // Stands before the guard, so it runs on every call and not just the first.
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    if (!title)
        title = b.TryGet<Engine::UILabel>("title");
    if (!sit)
        sit = o->Find("sit");
    if (!root)
        root = o->Find("root");
    if (!table)
        table = b.TryGet<Engine::UITable>("root");
    // The part is only a pattern for the rows and must not show up as a row itself.
    if (sit)
        sit->SetActive(false);
}

void SkillTemplateView::SetInfo(const std::vector<uint32_t>& skillIds, const std::vector<uint32_t>& comboIds,
                                uint32_t level) {
    Bind();
    // The old rows are destroyed at once, so they are no longer under `root` when the table is
    // laid out at the end.
    for (const auto& row : temList)
        if (row)
            Engine::SceneObject::DestroyImmediate(row->gameObject());
    temList.clear();
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    // The title is already set and the old rows are gone at this point; without a pattern or a
    // parent the block just stays empty.
    if (!sit || !root)
        return;
    auto add = [&](const Model::SkillData& skill) {
        Engine::SceneObject* copy = CreateTemplate(sit.get(), root.get());
        SkillInfoTemplate* row = copy->GetComponent<SkillInfoTemplate>();
        if (!row)
            row = copy->AddComponent<SkillInfoTemplate>();
        row->SetInfo(skill, level);
        temList.emplace_back(row);
    };
    // An id of 0 is an empty slot. Ids without data and skills of kind Null or Break get no row
    // either, while an id listed twice gets two.
    for (uint32_t id : skillIds) {
        if (id == 0)
            continue;
        Model::SkillData::Ref skill = Model::SkillData::GetSkillData(id);
        if (skill && Game::UiSkillTypeOf(skill->uiSkillType) != Game::UiSkillType::Null &&
            Game::UiSkillTypeOf(skill->uiSkillType) != Game::UiSkillType::Break)
            add(*skill);
    }
    // The id names a combo entry, whose skillID leads to the skill. The kind is not checked here,
    // unlike in the loop above.
    for (uint32_t id : comboIds) {
        auto combo = Model::ComboSkillData::GetComboSkillData(id);
        Model::SkillData::Ref skill = combo ? Model::SkillData::GetSkillData(combo->skillID) : nullptr;
        if (skill)
            add(*skill);
    }
    if (table)
        table->Reposition();
}

}  // namespace Zel::Hero::View
