/*
 * Shows a hero's current strengthen step beside the next one and sends the request to take it.
 * Each time HeroInfo receives a hero, SetInfo redraws both sides. The right side comes from a copy
 * raised by one level, and the step's AdvancedData row gives the level need and the costs. SetInfo
 * leaves advance, needLevelStrengthen and needCurrencyStrengthen behind. DrawCosts and
 * ClickStrengthenHandler work from these, so a click checks the needs of the last step drawn. Bind
 * has to run before anything is drawn, so both Awake and HeroInfo call it.
 */
#include "heroscreens/view/HeroViewStrengthen.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EPropertyType.h"
#include "game/GameProxy.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/NeedResView.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Fills one column of four attribute lines; SetInfo calls it for the real hero and again for the
// raised copy. A hero without property data shows 0 on every line.
void ShowAttributes(const Model::HeroInfo& hero, Engine::UILabel* atk, Engine::UILabel* hp,
                    Engine::UILabel* def, Engine::UILabel* mag) {
    const auto& pd = hero.HeroPD();
    auto line = [&](Engine::UILabel* label, EPropertyType type) {
        const float v = pd ? pd->GetProperty(type) : 0.0f;
        // Converting a negative float to an unsigned integer is undefined in C++, so anything not
        // above zero becomes 0 first. Fractions are cut, not rounded: 12.9 shows as 12.
        const uint64_t value = v > 0 ? static_cast<uint64_t>(v) : 0;
        Label(label, Language::GetLanguageById(HeroViewStrengthen::WordAttribute,
                                               UI::UIUtil::GetPropertyNameByType(type),
                                               UI::UIUtil::ParseResCount(value)));
    };
    line(atk, EPropertyType::PhyAtk);
    line(hp, EPropertyType::HpMax);
    line(def, EPropertyType::PhyDef);
    line(mag, EPropertyType::MagDef);
}
}  // namespace

void HeroViewStrengthen::Awake() {
    Bind();
    RegisterMessage("ClickStrengthenHandler",
                    [this](const Engine::MessageArg&) { ClickStrengthenHandler(); });
}

// Looks up the child widgets once, for whichever of Awake or HeroInfo runs first; m_bound turns
// later calls into no-ops. Drawing code tests the widgets for null, so a layout may lack some of
// them.
void HeroViewStrengthen::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    currHeroName = b.TryGet<Engine::UILabel>("curr/currHeroName");
    currPhyAttack = b.TryGet<Engine::UILabel>("curr/currPhyAttack");
    currHp = b.TryGet<Engine::UILabel>("curr/currHp");
    currPhyDef = b.TryGet<Engine::UILabel>("curr/currPhyDef");
    currMagicDef = b.TryGet<Engine::UILabel>("curr/currMagicDef");
    futureHeroName = b.TryGet<Engine::UILabel>("next/futureHeroName");
    nextPhyAttack = b.TryGet<Engine::UILabel>("next/nextPhyAttack");
    nextHp = b.TryGet<Engine::UILabel>("next/nextHp");
    nextPhyDef = b.TryGet<Engine::UILabel>("next/nextPhyDef");
    nextMagicDef = b.TryGet<Engine::UILabel>("next/nextMagicDef");
    nextObj = root->Find("next");
    arrowObj = root->Find("arrow");
    strengthenGame = root->Find("strengthenGame");
    needLevel = b.TryGet<Engine::UILabel>("strengthenGame/needLevel");
    needLevelTitle = b.TryGet<Engine::UILabel>("strengthenGame/needLevelTitle");
    currencyCount = b.TryGet<Engine::UILabel>("strengthenGame/currencyCount");
    grid = b.TryGet<Engine::UIGrid>("strengthenGame/grid");
    btnLabel = b.TryGet<Engine::UILabel>("btnStrengthen/btnLabel");
    strengTitle = b.TryGet<Engine::UILabel>("strengTitle");
    unlockSkillTitle = b.TryGet<Engine::UILabel>("unlockSkillTitle");
    unOpen = b.TryGet<Engine::UILabel>("unOpen");
    // Cells are named itemRes0, itemRes1 and so on, and the search ends at the first missing
    // number: with 0, 1 and 3 in the layout, two cells are found. A list that already has entries
    // is kept as it is.
    if (itemRes.empty())
        for (int i = 0;; ++i) {
            auto cell = b.TryGet<Equip::View::NeedResView>("strengthenGame/grid/itemRes" + std::to_string(i));
            if (!cell)
                break;
            itemRes.push_back(cell);
        }
}

// Writes the fixed captions on the first enable only. It does not call Bind itself, so the labels
// must have been found before it runs.
void HeroViewStrengthen::OnEnable() {
    if (m_captioned)
        return;
    m_captioned = true;
    Label(btnLabel.get(), Language::GetLanguageById(WordButton));
    Label(needLevelTitle.get(), Language::GetLanguageById(WordNeedLevelTitle));
    Label(strengTitle.get(), Language::GetLanguageById(WordTitle));
}

// A null hero is stored and the widgets keep their last content; the click handler tests for null,
// so nothing can be sent in that state.
void HeroViewStrengthen::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    m_heroInfo = std::move(hero);
    if (!m_heroInfo)
        return;
    Bind();
    if (!isInit) {
        // The count label's own colour is read once, before the first SetInfo, because DrawCosts
        // hands it to ShowCostCount on every draw. Reading it after a draw could pick up a colour
        // set by that draw.
        if (currencyCount)
            resLabelColor = currencyCount->color();
        isInit = true;
    }
    SetInfo();
}

// Redraws the whole tab from m_heroInfo, which the caller has checked for null. Without a hero row
// it logs and leaves the earlier content standing.
void HeroViewStrengthen::SetInfo() {
    const Model::HeroInfo& hero = *m_heroInfo;
    const Model::HeroData* row = hero.data.get();
    if (!row) {
        GameBase::MDebug::LogWarning("strengthen tab: hero " + std::to_string(hero.TemplateId()) +
                                     " has no hero row");
        return;
    }
    Label(currHeroName.get(), hero.FullName());
    Label(futureHeroName.get(), hero.FullNameNextStrengthenLv());
    ShowAttributes(hero, currPhyAttack.get(), currHp.get(), currPhyDef.get(), currMagicDef.get());

    const size_t steps = row->strengthenIdArr.size();
    // The array is indexed by strengthen level, so a next step exists only while level + 1 is a
    // valid index. With 5 entries, level 3 still shows step 4, while level 4 gives 5 >= 5 and
    // takes the last-step branch. An empty array counts as the last step too.
    if (steps == 0 || static_cast<size_t>(hero.StrengthenLevel()) + 1 >= steps) {
        const std::string last = Language::GetLanguageById(WordLastStep);
        auto lastLine = [&](Engine::UILabel* label, EPropertyType type) {
            Label(label,
                  Language::GetLanguageById(WordAttribute, UI::UIUtil::GetPropertyNameByType(type), last));
        };
        lastLine(nextPhyAttack.get(), EPropertyType::PhyAtk);
        lastLine(nextHp.get(), EPropertyType::HpMax);
        lastLine(nextPhyDef.get(), EPropertyType::PhyDef);
        lastLine(nextMagicDef.get(), EPropertyType::MagDef);
        Label(unlockSkillTitle.get(), "");
        Show(arrowObj.get(), false);
        Show(nextObj.get(), false);
        Show(strengthenGame.get(), false);
        if (Engine::UILabel* l = unOpen.get()) {
            l->text(Language::GetLanguageById(WordUnOpen));
            l->color(Engine::Color{1, 0, 0, 1});
        }
        // The cost part keeps what it showed: below the strengthen maximum the button still asks the server.
        return;
    }
    // Undoes what the last-step branch hid or wrote, since the same tab may have shown a hero at
    // the last step just before.
    Label(unOpen.get(), "");
    Show(strengthenGame.get(), true);
    Show(arrowObj.get(), true);
    Show(nextObj.get(), true);
    // The preview is built on a copy, so the hero shared with the rest of the game keeps its
    // level. The order matters: the level is raised first, then the skills are set for it, and the
    // attributes are computed last from the finished copy.
    std::shared_ptr<Model::HeroInfo> after = hero.Copy();
    after->StrengthenLevel(hero.StrengthenLevel() + 1u);
    after->SetHeroSkillInfo();
    after->SetProperData(Model::HeroUtil::GetHeroPropertyData(after, false));
    ShowAttributes(*after, nextPhyAttack.get(), nextHp.get(), nextPhyDef.get(), nextMagicDef.get());

    // Without a row for the step, the needed level becomes 0 and the currency need an empty
    // record; DrawCosts then leaves all item cells hidden.
    advance = Model::AdvancedData::GetAdvancedData(
        row->GetStrengthenIdByStrengthenLevel(hero.StrengthenLevel() + 1u));
    needLevelStrengthen = advance ? advance->heroLv : 0;
    if (Engine::UILabel* l = needLevel.get()) {
        l->color(Engine::Color{1, 1, 1, 1});
        // Both wordings take the same two numbers and only the text differs: a hero at level 30
        // with a need of 35 gets WordNeedLevelShort, and at 35 gets WordNeedLevel.
        l->text(
            Language::GetLanguageById(hero.level < needLevelStrengthen ? WordNeedLevelShort : WordNeedLevel,
                                      hero.level, needLevelStrengthen));
    }
    std::string unlock = Language::GetLanguageById(WordUnlockTitle);
    // Without a skill to unlock, the title stands alone.
    if (auto skill = Model::HeroUtil::GetUnLockSkill(&hero))
        unlock += Language::GetLanguageById(WordUnlockSkill, Language::GetLanguageById(skill->nameWordsId),
                                            skill->needHeroStrengthenLv) +
                  "\n" + UI::UIUtil::BreakSkillDesc(skill.get());
    Label(unlockSkillTitle.get(), unlock);
    // The first entry of resArr is the currency, shown in its own label; the entries after it go
    // to the item cells.
    needCurrencyStrengthen = advance && !advance->resArr.empty() ? advance->resArr[0] : Game::GameResData{};
    DrawCosts();
}

// Draws the currency count and the item cells from the fields SetInfo has just set, so it must run
// after them.
void HeroViewStrengthen::DrawCosts() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t owned =
        game ? game->GetBaseRes(static_cast<Game::EBaseResType>(needCurrencyStrengthen.subId)) : 0;
    ShowCostCount(currencyCount.get(), needCurrencyStrengthen.count, owned >= needCurrencyStrengthen.count,
                  resLabelColor);
    // All cells are hidden first, so a step with fewer costs leaves none of the previous step's
    // cells on screen. The click handler relies on this too, as it checks active cells only.
    for (const auto& cell : itemRes)
        if (cell)
            cell->gameObject()->SetActive(false);
    if (!advance)
        return;
    // Entry k belongs to cell k - 1, as entry 0 is the currency. With three entries, k = 1 fills
    // cell 0 at x = 0 and k = 2 fills cell 1 at x = 100.
    for (size_t k = 1; k < advance->resArr.size(); ++k) {
        // Costs beyond the layout's cells have nowhere to show; they are still the server's to check.
        if (k - 1 >= itemRes.size() || !itemRes[k - 1]) {
            GameBase::MDebug::LogWarning("strengthen tab: step " + std::to_string(advance->id) +
                                         " has more costs than cells");
            break;
        }
        Equip::View::NeedResView* cell = itemRes[k - 1].get();
        cell->gameObject()->SetActive(true);
        cell->gameObject()->localPosition({CellSpacing * static_cast<float>(k - 1), 0, 0});
        cell->SetInfo(advance->resArr[k], CellSize);
    }
}

// Checks the strengthen maximum, hero level, currency and item cells in that order and stops at
// the first that fails, so the player gets one message at a time. Nothing is changed locally: the
// tab redraws when it is given the hero again.
void HeroViewStrengthen::ClickStrengthenHandler() {
    if (!m_heroInfo || !m_heroInfo->data)
        return;
    const Model::HeroInfo& hero = *m_heroInfo;
    if (hero.StrengthenLevel() >= hero.data->strengthenLevelMax) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtMax));
        return;
    }
    if (hero.level < needLevelStrengthen) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLevelShort));
        return;
    }
    if (!UI::UIUtil::CheckNeedBaseRes(needCurrencyStrengthen,
                                      static_cast<Game::EBaseResType>(needCurrencyStrengthen.subId)))
        return;
    // Hidden cells may still hold a cost from an earlier step, so they are skipped.
    for (const auto& cell : itemRes)
        if (cell && cell->gameObject()->activeSelf() && !cell->CheckNeedRes(true))
            return;
    GameBase::MDebug::Log("英雄强化");
    if (Controller::HeroController* controller = Controller::HeroController::instance)
        controller->DoStrengthenHero(hero);
}

}  // namespace Zel::Hero::View
