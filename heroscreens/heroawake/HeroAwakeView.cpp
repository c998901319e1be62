/*
 * Builds the hero unlock screen and keeps it in step with the model. Awake binds the parts, hooks
 * the two model events, clones one row per id in awakeHeroList and selects the first. A row click
 * arrives in ClickHeroHandler, which moves the selection and hands the hero to HeroData, and that
 * redraws the details through SetInfo. ClickAwake only sends the request; the rows, title and
 * button label are rewritten when the model's events call OnAwakeHero or OnStrengthen. The
 * selected record, had, is shared by the details, the label and the request, so it must be set
 * before any of them run.
 */
#include "heroscreens/heroawake/HeroAwakeView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/UiSkillType.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/SkillData.h"
#include "heroscreens/heroawake/HeroAwakeController.h"
#include "heroscreens/heroawake/HeroAwakeData.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::HeroAwake::View {

using GameBase::Language::Language;
using Model::HeroAwakeData;
using Model::HeroAwakeProxy;

void HeroAwakeView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    grid = gameObject()->Find("core/scrollView/grid");
    templateObject = gameObject()->Find("core/template");
    table = gameObject()->Find("core/table");
    titleTop = parts.TryGet<Engine::UILabel>("core/titleTop");
    title = parts.TryGet<Engine::UILabel>("core/title");
    heroDesc = parts.TryGet<Engine::UILabel>("core/table/heroDesc");
    awake = parts.TryGet<Engine::UILabel>("core/btnAwake/Label");
    awakeLimitTitle = parts.TryGet<Engine::UILabel>("core/awakeLimitTitle");
    camp = parts.TryGet<Engine::UILabel>("core/camp");
    heroTexture = parts.TryGet<Engine::UITexture>("core/heroTexture");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    // Cells are kept in child order, which is the order SetInfo fills them in. Children without
    // the component are left out.
    if (Engine::SceneObject* cells = gameObject()->Find("core/needLimitResList"))
        for (const auto& child : cells->children())
            if (auto* cell = child->GetComponent<HeroAwakeNeedResView>())
                needLimitResList.emplace_back(cell);
    RegisterMessage("ClickAwake", [this](const Engine::MessageArg&) { ClickAwake(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });

    if (titleTop)
        titleTop->text(Language::GetLanguageById(WordTitleTop));
    WriteTitle();
    // The template serves only as the source for the clones; hidden, it does not show as a row of
    // its own. Each clone is activated separately below.
    if (templateObject)
        templateObject->SetActive(false);
    HeroAwakeProxy* proxy = HeroAwakeProxy::Instance();
    if (proxy) {
        proxy->setAwakeHeroHandler.Add(this, &HeroAwakeView::OnAwakeHero);
        // The flag records that the handler was added, so OnDestroy removes only what was hooked.
        m_awakeHooked = true;
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStrengthenLevelHandler.Add(this,
                                              [this](uint64_t, uint32_t, uint32_t, auto) { OnStrengthen(); });
        m_heroesHooked = true;
    }
    // The hooks are already in place at this point, so OnDestroy still has to undo them after this
    // early return.
    if (!proxy || !grid || !templateObject)
        return;
    // Rows follow the order of awakeHeroList, and templateDic, an insertion-ordered map, keeps the
    // same order.
    for (uint32_t id : proxy->awakeHeroList) {
        Engine::SceneObject* entry = Engine::SceneObject::Instantiate(templateObject.get(), grid.get());
        entry->SetActive(true);
        // Position and scale are set outright, so the clone carries over no offset or scaling from
        // the template.
        entry->localPosition({0, 0, 0});
        entry->localScale({1, 1, 1});
        auto* view = entry->GetComponent<HeroAwakeTemplate>();
        if (!view)
            continue;
        // Every row starts unselected; the first one is marked further down, once all rows exist.
        view->ClickSelect(false);
        view->SetInfo(id, proxy->IsAwaked(id));
        templateDic[id] = view;
    }
    // The grid is laid out after the last row has been added, and the scroll position is reset
    // after that, so that it works on the final layout.
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
    // An empty table selects nothing.
    if (proxy->awakeHeroList.empty())
        return;
    const uint32_t first = proxy->awakeHeroList.front();
    had = HeroAwakeData::GetHeroAwakeData(first);
    // The contains check matters because operator[] on the map would insert an empty entry for an
    // id that has no row.
    if (Engine::Ref<HeroAwakeTemplate>* entry = templateDic.contains(first) ? &templateDic[first] : nullptr) {
        defaultTemplate = *entry;
        if (defaultTemplate)
            defaultTemplate->ClickSelect(true);
    }
    // had is already set here, since SetInfo reads it for the requirements and the button label.
    // No restriction check is made for this first selection, so its hero is shown either way.
    if (had)
        HeroData(Hero::Model::HeroData::GetHeroData(had->awakeHeroID));
}

void HeroAwakeView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

// Both handlers are registered with this object as their owner, so they must go before it does.
// The instances are fetched again because either model may already be gone when the screen closes.
void HeroAwakeView::OnDestroy() {
    if (m_awakeHooked)
        if (HeroAwakeProxy* proxy = HeroAwakeProxy::Instance())
            proxy->setAwakeHeroHandler.Remove(this, &HeroAwakeView::OnAwakeHero);
    if (m_heroesHooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            heroes->setStrengthenLevelHandler.Remove(this);
}

// Uses find rather than operator[], so asking for an unknown id returns null and adds nothing to
// the map.
HeroAwakeTemplate* HeroAwakeView::Entry(uint32_t id) const {
    auto it = templateDic.find(id);
    return it == templateDic.end() ? nullptr : it->second.get();
}

// The text takes the unlocked count first and the total second: 3 unlocked out of 10 passes 3, 10.
void HeroAwakeView::WriteTitle() {
    const HeroAwakeProxy* proxy = HeroAwakeProxy::Instance();
    if (title && proxy)
        title->text(Language::GetLanguageById(WordTitle, static_cast<uint32_t>(proxy->awakedHeroList.size()),
                                              static_cast<uint32_t>(proxy->awakeHeroList.size())));
}

// The label follows had, the record the button sends, and not the hero shown in the details. The
// two differ after a click on a row whose restrictions fail.
void HeroAwakeView::WriteAwakeLabel() {
    const HeroAwakeProxy* proxy = HeroAwakeProxy::Instance();
    if (awake && had && proxy)
        awake->text(Language::GetLanguageById(proxy->IsAwaked(had->id) ? WordUnlocked : WordUnlock));
}

// Stores the hero before calling SetInfo, which takes no argument and reads the member. A null
// hero leaves the details as they are.
void HeroAwakeView::HeroData(std::shared_ptr<const Hero::Model::HeroData> data) {
    _heroData = std::move(data);
    SetInfo();
    if (camp && _heroData)
        camp->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(_heroData->eCountry)));
}

// Redraws the whole detail area for _heroData: texts, skills, picture, button label and
// requirement cells. The hero part comes from _heroData, while the requirements come from had, so
// callers set both beforehand.
void HeroAwakeView::SetInfo() {
    if (!_heroData)
        return;
    const Hero::Model::HeroData& hero = *_heroData;
    std::string desc = Language::GetLanguageById(hero.heroDescWordsId) + "\n";
    // A hero the player does not own is described at skill level 1; an owned one uses its
    // baseDaZhaoLv. The same level goes into every skill line.
    uint32_t skillLevel = 1;
    if (const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        if (auto owned = heroes->GetHero(hero.id); owned && owned->HeroPD())
            skillLevel = static_cast<uint32_t>(owned->HeroPD()->baseDaZhaoLv);
    // The skill's name and its description with the level's values are resolved first, then placed
    // into the line's own wording.
    auto line = [&](const Hero::Model::SkillData& skill) {
        desc += Language::GetLanguageById(
                    WordSkillLine, Language::GetLanguageById(skill.nameWordsId),
                    Language::GetLanguageById(skill.descWordsId, skill.GetDescWordValue(skillLevel))) +
                "\n";
    };
    // Unknown ids and skills of type Null or Break give no line. The combo skills after this loop
    // are filtered only by whether their data exists.
    for (uint32_t id : hero.skillIdArr) {
        auto skill = Hero::Model::SkillData::GetSkillData(id);
        if (!skill || Game::UiSkillTypeOf(skill->uiSkillType) == Game::UiSkillType::Null ||
            Game::UiSkillTypeOf(skill->uiSkillType) == Game::UiSkillType::Break)
            continue;
        line(*skill);
    }
    for (uint32_t id : hero.combosSkillIDArr)
        if (auto skill = Hero::Model::SkillData::GetSkillData(id))
            line(*skill);
    if (heroDesc)
        heroDesc->text(desc);
    // The description has just changed length, so the table is laid out again after the text is
    // set, not before.
    if (table)
        if (auto* t = table->GetComponent<Engine::UITable>())
            t->Reposition();
    if (awakeLimitTitle)
        awakeLimitTitle->text(Language::GetLanguageById(WordLimitTitle, hero.NameWithColor()));
    // A hero without a body picture clears the previous hero's.
    Hero::Model::ShowHeroBodyMat(heroTexture.get(), &hero);
    WriteAwakeLabel();
    // All cells are hidden first, so none is left over from the previous selection. Going from
    // three requirements to one leaves only cell 0 visible.
    for (auto& cell : needLimitResList)
        if (cell)
            cell->gameObject()->SetActive(false);
    if (!had)
        return;
    const auto& limits = had->heroStrengLimitList;
    // The loop stops at the shorter of the two lists: five requirements with four cells show the
    // first four.
    for (size_t i = 0; i < limits.size() && i < needLimitResList.size(); ++i) {
        if (!needLimitResList[i])
            continue;
        needLimitResList[i]->gameObject()->SetActive(true);
        needLimitResList[i]->SetInfo({Game::EGameResType::HERO, limits[i].heroID, limits[i].strengLimit});
    }
}

// Called by a row with its own id. The old row is unmarked before the new one is marked, so
// clicking the selected row again leaves it selected.
void HeroAwakeView::ClickHeroHandler(uint32_t id) {
    if (defaultTemplate)
        defaultTemplate->ClickSelect(false);
    defaultTemplate = nullptr;
    if (HeroAwakeTemplate* entry = Entry(id)) {
        defaultTemplate = entry;
        entry->ClickSelect(true);
    }
    // The selection changes before the restriction check, so had names the clicked row even when
    // the check fails. An id without a record leaves had null, and ClickAwake then sends nothing.
    had = HeroAwakeData::GetHeroAwakeData(id);
    if (!had)
        return;
    bool pass = true;
    std::string restriction;
    had->CheckRestric(pass, restriction);
    if (pass) {
        HeroData(Hero::Model::HeroData::GetHeroData(had->awakeHeroID));
    } else {
        // The details keep the hero shown before; the entry stays the one the button sends.
        UI::Alert::FlyWordErr(restriction);
        WriteAwakeLabel();
    }
}

// Changes nothing on screen itself; the rows are refreshed when setAwakeHeroHandler fires.
void HeroAwakeView::ClickAwake() {
    if (!had)
        return;
    if (Controller::HeroAwakeController* controller = Controller::HeroAwakeController::Instance())
        controller->DoHeroAwake(had->id);
}

// Refreshes one row after its state may have changed. An id without a row still updates the title.
void HeroAwakeView::OnAwakeHero(uint32_t id) {
    WriteTitle();
    const HeroAwakeProxy* proxy = HeroAwakeProxy::Instance();
    if (HeroAwakeTemplate* entry = Entry(id)) {
        entry->SetInfo(id, proxy && proxy->IsAwaked(id));
        // The button label belongs to the selected row, so a change in another row does not touch
        // it.
        if (entry == defaultTemplate.get())
            WriteAwakeLabel();
    }
}

// A strengthened hero can be a requirement of several rows, so every row is recomputed instead of
// searching for the affected ones.
void HeroAwakeView::OnStrengthen() {
    for (const auto& [id, entry] : templateDic) OnAwakeHero(id);
}

void HeroAwakeView::CloseHandler() {
    // The name passed here must match the RealClose message registered in Awake. Without a core
    // object, the animation plays on the screen's own object.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

// Closes by the prefab path, the key the UI manager knows this screen by.
void HeroAwakeView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::HeroAwake::View
