/*
 * Fills the hero info screen's blocks from model rows: attributes, skills, break skills, combo
 * skills, fates and fate buttons. Each view looks up its parts once by path in Bind, which its
 * public fill method calls first, so a view can be filled whether or not Awake has run. Parts are
 * optional for the most part: a ref already set is kept, and a label or sprite that was not found
 * is skipped. Fate buttons work in two steps, as a button's click climbs the parents to the block
 * that made it, and the block opens the screen listing ways to get what the fate needs.
 */
#include "heroscreens/view/InfoTemplates.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "game/GameResData.h"
#include "game/UiSkillType.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewStarData.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroTexts.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/SkillData.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
const Engine::Color kWhite{1, 1, 1, 1};

// Accepts a null object, so callers can hand over a part that was not found.
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

// Reads one property as a whole number for display. The fraction is dropped, so 152.9 gives 152. A
// hero without property data, a negative value, NaN or infinity gives 0, because casting those to
// an unsigned integer would be undefined.
uint64_t Whole(const Model::HeroInfo& hero, EPropertyType type) {
    const float v = hero.HeroPD() ? hero.HeroPD()->GetProperty(type) : 0.0f;
    return v > 0 && std::isfinite(v) ? static_cast<uint64_t>(v) : 0;
}

// Gathers parts numbered from 0 and stops at the first gap: with prop0, prop1 and prop3 present,
// only the first two are taken. The number of parts in the prefab therefore sets the length of the
// list. A list that already holds entries is left as it is.
template <class T>
void Collect(const Engine::UIBinder& b, std::vector<Engine::Ref<T>>& into, const std::string& prefix) {
    if (!into.empty())
        return;
    for (int i = 0;; ++i) {
        T* part = b.TryGet<T>(prefix + std::to_string(i));
        if (!part)
            break;
        into.emplace_back(part);
    }
}

// Strips white space from the front, and from the back too when `end` is set. The lambda takes an
// unsigned char because isspace is undefined for negative char values, which the bytes of UTF-8
// text can have.
std::string Trim(std::string s, bool end) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
    if (end)
        s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
    return s;
}
}  // namespace

// --- base block

void BaseInfoTemplateView::Bind() {
    // This call stands before the guard and so runs on every Bind; only the lookups below it are
    // limited to one pass.
    BindDescribe();
    if (m_bound)
        return;
    // Set before the lookups, so a part that is absent now is not searched for again on later
    // calls.
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    Collect(b, heroPropertyList, "props/prop");
    Collect(b, skillDescList, "skillDesc");
    // Always makes three entries, null ones included, so that an index means the same skill kind
    // here as in skillDescList. An icon not found directly under the block is looked for under
    // "combine" as well.
    if (skillIconList.empty())
        for (int i = 0; i < 3; ++i) {
            const std::string name = "skillIcon" + std::to_string(i);
            auto* icon = b.TryGet<Engine::UISprite>(name);
            skillIconList.emplace_back(icon ? icon : b.TryGet<Engine::UISprite>("combine/" + name));
        }
    if (propertyDescList.empty())
        for (int i = 0;; ++i) {
            Engine::SceneObject* desc = o->Find("propertyDesc" + std::to_string(i));
            if (!desc)
                break;
            propertyDescList.emplace_back(desc);
            if (auto* label = b.TryGet<Engine::UILabel>("propertyDesc" + std::to_string(i) + "/label"))
                propertyLabelList.emplace_back(label);
        }
    if (!root)
        root = o->Find("root");
    if (!combineObj)
        combineObj = o->Find("combine");
    if (!objProperty)
        objProperty = o->Find("objProperty");
}

void BaseInfoTemplateView::SetPropertyDesc() {
    Bind();
    // The order is the pop-up order: entry 0 goes to the label of propertyDesc0, and so on. The
    // loop stops at the shorter of the two lists.
    static constexpr uint32_t words[] = {WordHpDesc, WordPaDesc, WordPdDesc, WordMdDesc};
    for (size_t i = 0; i < propertyLabelList.size() && i < std::size(words); ++i)
        if (propertyLabelList[i])
            propertyLabelList[i]->text(Language::GetLanguageById(words[i]));
}

// Writes the description texts even when there is no hero, then adds the half-body picture and the
// attribute values. `isIllustrated` only chooses which list of property ids is shown; the values
// come from the hero's own property data in both cases.
void BaseInfoTemplateView::SetInfo(const std::shared_ptr<Model::HeroInfo>& hero, bool isIllustrated) {
    Bind();
    SetPropertyDesc();
    if (!hero || !hero->data)
        return;
    if (hero->data->showHalfBody && root) {
        if (Engine::SceneObject* body = Model::HeroUtil::LoadHeroBodyB2(hero->data.get())) {
            body->SetParent(root.get(), false);
            // The loaded body takes over the layer of its new parent, so it is treated like the
            // rest of the block.
            UI::TransformUtil::SetLayerRecursion(body, root->layer());
            if (auto* picture = body->GetComponent<Engine::UITexture>()) {
                picture->depth(HalfBodyDepth);
                // The aspect has to be taken before the height is overwritten. The cast keeps the
                // division from being an integer one, and a picture without height counts as
                // square. A 300 by 200 picture has aspect 1.5 and becomes 240 by 160.
                const float aspect =
                    picture->height() > 0 ? static_cast<float>(picture->width()) / picture->height() : 1.0f;
                picture->height(HalfBodyHeight);
                picture->width(static_cast<int>(std::lround(HalfBodyHeight * aspect)));
                // Only the left offset of the texture window is halved, for example 0.2 to 0.1;
                // its width, height and vertical offset stay.
                const Engine::UITexture::Rect uv = picture->uvRect;
                picture->uvRect = {uv.x * 0.5f, uv.y, uv.width, uv.height};
            }
        }
    }
    const Game::GameData& data = Game::GameData::GetGameData();
    const std::vector<uint32_t>& ids = isIllustrated ? data.propertyIllustratedArr : data.propertyArr;
    // Blanks all the value labels first, so that labels beyond the end of the id list don't keep
    // the values of an earlier hero.
    for (const auto& label : heroPropertyList)
        if (label)
            label->text("");
    for (size_t i = 0; i < ids.size() && i < heroPropertyList.size(); ++i) {
        Engine::UILabel* label = heroPropertyList[i].get();
        if (!label)
            continue;
        // Label i shows property ids[i], so the order of the id list is the order on screen. Ids
        // that are also in propertyPercentShowList have their number wrapped in the percent text.
        std::string value = UI::UIUtil::ParseResCount(Whole(*hero, static_cast<EPropertyType>(ids[i])));
        if (std::find(data.propertyPercentShowList.begin(), data.propertyPercentShowList.end(), ids[i]) !=
            data.propertyPercentShowList.end())
            value = Language::GetLanguageById(WordPercent, value);
        label->text(value);
    }
}

// Sorts the hero's skills into normal, unique and combo, then fills description and icon 0, 1 and
// 2 from them. A skill id without a row is logged and skipped, and a skill of another UI type is
// shown in none of the three.
void BaseInfoTemplateView::SetSkillInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    if (!hero || !hero->data)
        return;
    std::vector<const Model::SkillData*> normal, unique, combo;
    // Holds the references for the whole method, because the three lists above store plain
    // pointers to the same rows. Without it those pointers would depend on something else keeping
    // the rows alive until `fill` has run.
    std::vector<Model::SkillData::Ref> keep;
    for (uint32_t id : hero->data->skillIdArr) {
        Model::SkillData::Ref skill = Model::SkillData::GetSkillData(id);
        if (!skill) {
            GameBase::MDebug::LogWarning("skill errorID:" + std::to_string(id));
            continue;
        }
        if (Game::UiSkillTypeOf(skill->uiSkillType) == Game::UiSkillType::Normal)
            normal.push_back(skill);
        else if (Game::UiSkillTypeOf(skill->uiSkillType) == Game::UiSkillType::Unique)
            unique.push_back(skill);
        keep.push_back(std::move(skill));
    }
    // Combo ids name combo rows, not skills, so it takes two lookups to reach the skill. If either
    // finds nothing, the combo is left out without a log line.
    for (uint32_t id : hero->data->combosSkillIDArr) {
        auto row = Model::ComboSkillData::GetComboSkillData(id);
        Model::SkillData::Ref skill = row ? Model::SkillData::GetSkillData(row->skillID) : nullptr;
        if (skill) {
            combo.push_back(skill);
            keep.push_back(std::move(skill));
        }
    }
    // One level serves all three descriptions. It goes through Whole, so 3.7 counts as 3 and a
    // missing property as 0.
    const uint32_t level = static_cast<uint32_t>(Whole(*hero, EPropertyType::DaZhaoLv));
    // Must not be called with an empty list, since the icon comes from list.front(); the callers
    // below check that first. The description receives the whole list, while the icon shows the
    // first skill alone.
    auto fill = [&](size_t index, const std::vector<const Model::SkillData*>& list) {
        if (index < skillDescList.size() && skillDescList[index])
            skillDescList[index]->SetInfo(list, level);
        if (index < skillIconList.size() && skillIconList[index]) {
            Engine::UISprite* icon = skillIconList[index].get();
            // The atlas is set before the sprite name, as the name refers to a picture in that
            // atlas.
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                icon->atlas(ui->GetAtlas(list.front()->atlas));
            icon->spriteName(list.front()->icon);
        }
    };
    if (!normal.empty())
        fill(0, normal);
    if (!unique.empty())
        fill(1, unique);
    if (combo.empty())
        Show(combineObj.get(), false);
    else
        fill(2, combo);
}

void BaseInfoTemplateView::HideSkillDesc() {
    Bind();
    for (const auto& desc : skillDescList)
        if (desc)
            desc->gameObject()->SetActive(false);
}

void BaseInfoTemplateView::HidePropertyDesc() {
    Bind();
    for (const auto& desc : propertyDescList) Show(desc.get(), false);
}

void BaseInfoTemplateView::ShowObjPeoperty() {
    Show(objProperty.get(), true);
    HideSkillDesc();
    HidePropertyDesc();
}

// Hides both sets of pop-ups first, so at most one of them is open afterwards. An index outside
// the list, such as -1, just closes them all.
void BaseInfoTemplateView::ShowSkillDesc(int index) {
    HideSkillDesc();
    HidePropertyDesc();
    if (index >= 0 && static_cast<size_t>(index) < skillDescList.size() && skillDescList[index])
        skillDescList[index]->gameObject()->SetActive(true);
}

// Works like ShowSkillDesc for the attribute pop-ups. A null entry needs no check here because
// Show tests for it.
void BaseInfoTemplateView::ShowPropertyDesc(int index) {
    HideSkillDesc();
    HidePropertyDesc();
    if (index >= 0 && static_cast<size_t>(index) < propertyDescList.size())
        Show(propertyDescList[index].get(), true);
}

// --- break skills

void BreakTemplateView::Bind() {
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!content)
        content = b.TryGet<Engine::UILabel>("content");
    if (!title)
        title = b.TryGet<Engine::UILabel>("title");
}

// Builds one text from the break skills among `skillIds`. Zero ids, ids without a row and skills
// of another UI type add nothing. Without a hero the title stays and the content is blank, as the
// unlock test needs the hero's level.
void BreakTemplateView::SetInfo(const std::vector<uint32_t>& skillIds,
                                const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    if (!content)
        return;
    content->text("");
    content->color(kWhite);
    if (!hero)
        return;
    std::string text;
    for (size_t i = 0; i < skillIds.size(); ++i) {
        const uint32_t id = skillIds[i];
        if (id == 0)
            continue;
        Model::SkillData::Ref skill = Model::SkillData::GetSkillData(id);
        if (!skill || Game::UiSkillTypeOf(skill->uiSkillType) != Game::UiSkillType::Break)
            continue;
        // Reaching the level is enough: a skill that needs 5 is unlocked at 5 and locked at 4. The
        // member is overwritten for each entry shown, and skipped ids leave it alone.
        isActivate = hero->StrengthenLevel() >= skill->needHeroStrengthenLv;
        const std::string condition = Language::GetLanguageById(WordCondition, skill->needHeroStrengthenLv);
        // A passive skill has its own description text in front of the computed part and is
        // trimmed only at the start. Other skills show the computed part alone, trimmed at both
        // ends.
        const std::string desc =
            skill->eSkillType == Model::ESkillType::Passive
                ? Trim(Language::GetLanguageById(skill->descWordsId) + UI::UIUtil::BreakSkillDesc(skill),
                       false)
                : Trim(UI::UIUtil::BreakSkillDesc(skill), true);
        // The text is nested from the inside out: description and condition make the entry, and
        // the active or inactive wording then wraps the whole entry.
        const std::string entry = Language::GetLanguageById(WordEntry, desc, condition);
        text += Language::GetLanguageById(isActivate ? WordActive : WordInactive, entry);
        if (i + 1 != skillIds.size())
            text += "\n";
    }
    content->text(text);
}

// --- combo skill

void CombSkillView::Bind() {
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    if (!skillName)
        skillName = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("skillName");
}

// Finds the skill through the combo row. When either row is missing, a warning is logged and the
// method returns, leaving the labels as they were and adding no collider. The hero is not used;
// the parameter is there to match the base method.
void CombSkillView::SetInfo(uint32_t comboId, std::shared_ptr<Model::HeroInfo>) {
    Bind();
    auto row = Model::ComboSkillData::GetComboSkillData(comboId);
    Model::SkillData::Ref skill = row ? Model::SkillData::GetSkillData(row->skillID) : nullptr;
    if (!skill) {
        GameBase::MDebug::LogWarning("combo skill " + std::to_string(comboId) + " has no skill row");
        return;
    }
    if (skillName)
        skillName->text(Language::GetLanguageById(skill->nameWordsId));
    if (describe)
        describe->text(Language::GetLanguageById(skill->descWordsId));
    Engine::UIBoxCollider::AddWidgetCollider(gameObject());
}

// --- fates

void FateView::Bind() {
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    if (!title)
        title = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("title");
}

// Shows all the hero's fates in one label. The label is cleared first, so a call without a hero
// leaves the title over an empty description.
void FateView::SetInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    if (describe) {
        describe->text("");
        describe->color(kWhite);
    }
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    if (describe && hero)
        describe->text(UI::UIUtil::GetHeroFateShowDetail(hero.get()));
}

// Shows a single fate as a list row. The old text is cleared before the lookup, so an unknown fate
// or a missing hero gives a blank row and a warning, not the line of the fate shown before.
void FateView::SetInfo(uint32_t fateId, std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    if (describe) {
        describe->text("");
        describe->color(kWhite);
    }
    // The row sits under a title row of its own list, so it carries no title.
    if (title)
        title->text("");
    auto fate = Model::FateData::GetFateData(fateId);
    if (!fate || !hero) {
        GameBase::MDebug::LogWarning("fate row: no fate " + std::to_string(fateId) + " or no hero to show");
        return;
    }
    if (describe)
        describe->text(Model::HeroTexts::FateShowLine(*fate, *hero));
}

void ChemistryDetailButton::Awake() {
    Bind();
    // Ties the button's "Click" message to Click. The registration is made here and not in Bind,
    // so filling the button does not register it.
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

void ChemistryDetailButton::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!chemistryDescriptionLabel)
        chemistryDescriptionLabel = b.TryGet<Engine::UILabel>("chemistryDescriptionLabel");
    if (!goLabel)
        goLabel = b.TryGet<Engine::UILabel>("goLabel");
    if (!iconSprite)
        iconSprite = b.TryGet<Engine::UISprite>("iconSprite");
    if (!iconBg)
        iconBg = b.TryGet<Engine::UISprite>("iconBg");
    if (!iconRoot)
        iconRoot = gameObject()->Find("iconRoot");
}

// Creates the big icon on first use, under iconRoot or, without one, under the button itself. The
// scale is set only at creation. If no view can be had, nothing is stored, so the next call tries
// again.
void ChemistryDetailButton::ShowIcon(const Game::GameResData& res) {
    if (!resBigView) {
        Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
        UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(root, true);
        if (!view)
            return;
        view->Scale(ICON_SIZE);
        resBigView = view;
    }
    resBigView->GameResData(res);
}

void ChemistryDetailButton::SetTexts() {
    if (chemistryDescriptionLabel)
        chemistryDescriptionLabel->text(UI::UIUtil::GetFateDescribe(_fateData.get()));
    if (goLabel)
        goLabel->text(Language::GetLanguageById(WordGo));
}

// Shows a fate by itself, with the icon chosen by fate type. A null fate is accepted: it replaces
// the stored one, hides both sprites and still refreshes the texts.
void ChemistryDetailButton::SetData(std::shared_ptr<const Model::FateData> fate) {
    Bind();
    _fateData = std::move(fate);
    // Both sprites are hidden up front, and only the EquipNewAwake case turns them on again. This
    // keeps the awakening icon from lingering when the button is given another kind of fate.
    for (auto* sprite : {iconSprite.get(), iconBg.get()})
        if (sprite)
            sprite->gameObject()->SetActive(false);
    if (!_fateData) {
        SetTexts();
        return;
    }
    const Model::FateData& row = *_fateData;
    // Only the first id of the fate is shown. An empty list gives 0, which avoids calling front()
    // on an empty vector.
    const uint32_t first = row.fateHeroEquipArr.empty() ? 0 : row.fateHeroEquipArr.front();
    std::optional<Game::GameResData> res;
    switch (row.fateType) {
        case Model::EFateType::HeroFate:
            res = Game::GameResData(Game::EGameResType::HERO, first, 1);
            break;
        case Model::EFateType::EquipFateType: {
            // The id in the fate row is that of an EquipNewData row, whose newEquipID is what the
            // icon needs. A missing row gives id 0.
            auto piece = Model::EquipNewData::GetEquipNewData(first);
            res = Game::GameResData(Game::EGameResType::EQUIP, piece ? piece->newEquipID : 0, 1);
            break;
        }
        // This type uses the button's own two sprites and leaves `res` empty, so no big icon is
        // requested for it. Without a star row the sprite is still shown, with the picture it
        // already had.
        case Model::EFateType::EquipNewAwake: {
            if (iconSprite) {
                if (auto star = Model::EquipNewStarData::GetEquipNewStarData(first)) {
                    if (const UI::UIMgr* ui = UI::UIMgr::Instance())
                        iconSprite->atlas(ui->GetAtlas(star->atlasName));
                    iconSprite->spriteName(star->equipIcon);
                }
                iconSprite->gameObject()->SetActive(true);
            }
            if (iconBg)
                iconBg->gameObject()->SetActive(true);
            break;
        }
        default:
            break;
    }
    // The big icon is made and bound on the first fate only.
    if (res && !resBigView)
        ShowIcon(*res);
    SetTexts();
}

// Unlike the one-argument form, this returns on a null fate before changing anything, and it binds
// the big icon anew on every call. With neither a hero nor a usable hero fate, the icon is asked
// for with hero id 0.
void ChemistryDetailButton::SetData(std::shared_ptr<const Model::FateData> fate,
                                    std::shared_ptr<const Model::HeroData> hero) {
    if (!fate)
        return;
    Bind();
    _fateData = std::move(fate);
    _heroData = std::move(hero);
    uint32_t heroId = _heroData ? _heroData->id : 0;
    if (_fateData->fateType == Model::EFateType::HeroFate && !_fateData->fateHeroEquipArr.empty())
        heroId = _fateData->fateHeroEquipArr.front();
    ShowIcon(Game::GameResData(Game::EGameResType::HERO, heroId, 1));
    SetTexts();
}

void ChemistryDetailButton::Click() {
    // Starts at the parent and stops at the nearest object with the block component. A button that
    // is not under such a block ignores the click.
    for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* block = o->GetComponent<HeroViewInfoFateBtnTemplate>()) {
            block->ClickChemistryDetailButton(this);
            return;
        }
}

void HeroViewInfoFateBtnTemplate::Bind() {
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!title)
        title = b.TryGet<Engine::UILabel>("title");
    if (!grid)
        grid = b.TryGet<Engine::UIGrid>("grid");
    if (!fateBtn)
        fateBtn = b.TryGet<ChemistryDetailButton>("grid/fateBtn");
}

// Rebuilds the row of buttons from scratch, one copy of the template for each id, in the given
// order. Without a template or a grid only the title is written.
void HeroViewInfoFateBtnTemplate::SetInfo(const std::vector<uint32_t>& fateIds) {
    Bind();
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    if (!fateBtn || !grid)
        return;
    // The old copies are destroyed at once, not at the end of the frame, so they are gone before
    // new ones join the same grid. The list is cleared afterwards because its refs point to the
    // destroyed buttons.
    for (const auto& button : buttons)
        if (button)
            Engine::SceneObject::DestroyImmediate(button->gameObject());
    buttons.clear();
    // The template lives inside the grid and is hidden, so that it does not appear as a button of
    // its own.
    Engine::SceneObject* model = fateBtn->gameObject();
    model->SetActive(false);
    for (uint32_t id : fateIds) {
        Engine::SceneObject* copy = CreateTemplate(model, grid->gameObject());
        auto* button = copy->GetComponent<ChemistryDetailButton>();
        button->SetData(Model::FateData::GetFateData(id));
        buttons.emplace_back(button);
    }
    model->SetActive(false);
    // Has to come after the loop, since it lays out the buttons that the loop has added.
    grid->Reposition();
}

// Called by a button with itself as the argument; the fate is read back from that button. A button
// without a fate does nothing, and neither does an EquipNewAwake fate, which has no access screen
// here.
void HeroViewInfoFateBtnTemplate::ClickChemistryDetailButton(ChemistryDetailButton* button) {
    if (!button || !button->FateData())
        return;
    const Model::FateData& fate = *button->FateData();
    if (fate.fateType == Model::EFateType::EquipNewAwake)
        return;
    Game::GameResData res;
    const uint32_t first = fate.fateHeroEquipArr.empty() ? 0 : fate.fateHeroEquipArr.front();
    if (fate.fateType == Model::EFateType::HeroFate)
        res = {Game::EGameResType::HERO, first, 0};
    else if (fate.fateType == Model::EFateType::EquipFateType)
        res = {Game::EGameResType::EQUIP, first, 0};
    HeroScreenLinks::OpenAccessWay(res, Language::GetLanguageById(WordAccessTitle));
}

// --- attributes

void PropertyTemplateView::Bind() {
    BindDescribe();
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!content)
        content = b.TryGet<Engine::UILabel>("content");
    if (!title)
        title = b.TryGet<Engine::UILabel>("title");
    if (!bg)
        bg = b.TryGet<Engine::UISprite>("bg");
}

// Writes one line for each shown property, then fits the collider and the background to the
// finished text.
void PropertyTemplateView::SetInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    if (title)
        title->text(Language::GetLanguageById(WordTitle));
    // The panel's own collider is removed here, and a new one is put on the content label below.
    // This happens before the checks, so the old box is gone even when there is no content label
    // or no hero.
    if (auto* box = gameObject()->GetComponent<Engine::UIBoxCollider>())
        Engine::SceneObject::DestroyImmediate(box);
    if (!content)
        return;
    content->text("");
    if (!hero)
        return;
    std::string text;
    for (uint32_t id : Game::GameData::GetGameData().propertyArr) {
        const auto type = static_cast<EPropertyType>(id);
        uint64_t value = 0;
        // Ids 1 to 3 are calculated by BattleUtil from the hero, the others are read from its
        // property data. Both ways end in the same rounding: 1520.8 gives 1520, and negative or
        // non-finite results give 0.
        if (id >= 1 && id <= 3) {
            const float v = Battle::BattleUtil::GetHeroBaseAttributeCal(type, hero);
            value = v > 0 && std::isfinite(v) ? static_cast<uint64_t>(v) : 0;
        } else {
            value = Whole(*hero, type);
        }
        // Ids 9 to 12 use the level wording and the rest the plain one: id 8 gets WordLine, id 9
        // WordLevelLine. Each line ends in a line break, the last one included.
        const uint32_t word = id >= 9 && id <= 12 ? WordLevelLine : WordLine;
        text += Language::GetLanguageById(word, UI::UIUtil::GetPropertyNameByType(type), value) + "\n";
    }
    content->text(text);
    // The text must be set before this, because the box is fitted to the label and the background
    // height is then taken from the box.
    Engine::UIBoxCollider* box = Engine::UIBoxCollider::AddWidgetCollider(content->gameObject());
    box->FitToLabel(*content);
    if (bg) {
        // The height is rounded up before 36 is taken off: a box 200.3 high gives 201 - 36 = 165.
        bg->height(static_cast<int>(std::ceil(box->size.y)) - 36);
        bg->gameObject()->localPosition({0, -30, 0});
    }
}

// --- fate details row

void FateDetailTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    if (!labelTitle)
        labelTitle = b.TryGet<Engine::UILabel>("labelTitle");
    if (!labelFateDetail)
        labelFateDetail = b.TryGet<Engine::UILabel>("labelFateDetail");
}

// Without a hero this returns early and the labels keep their earlier text. The star level picks
// the title's colour through the quality colour table, while the fate text has its base colour
// reset to white.
void FateDetailTemplate::setInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    Bind();
    if (!hero)
        return;
    if (labelTitle) {
        labelTitle->text(hero->FullName());
        labelTitle->color(UI::GameUtil::GetColorByQuality(static_cast<uint32_t>(hero->StarLevel())));
    }
    if (labelFateDetail) {
        labelFateDetail->color(kWhite);
        labelFateDetail->text(UI::UIUtil::GetHeroFateShowDetail(hero.get()));
    }
    Engine::UIBoxCollider::AddWidgetCollider(gameObject());
}

}  // namespace Zel::Hero::View
