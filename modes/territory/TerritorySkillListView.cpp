/*
 * Draws one row per configured manor with its skill level, the condition and cost of the next
 * level, and a button to unlock or upgrade it. The list clones a template row for each manor and
 * hands it the skill object shared with TerritoryProxy. A click goes from the row to
 * TerritoryController, and the controller's refreshSkillLevelHandler leads back to
 * RefreshSkillLevel, which redraws just the row concerned. Rows keep their skill object between
 * redraws, so a redraw needs no new data passed in.
 */
#include "modes/territory/TerritorySkillListView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Territory::View {

using Controller::TerritoryController;
using GameBase::Language::Language;
using Model::TerritoryProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
void ShowLabel(const Engine::Ref<Engine::UILabel>& l, bool on) {
    // SetActive is called only when the state really changes.
    if (Engine::UILabel* label = l.get(); label && label->gameObject()->activeSelf() != on)
        label->gameObject()->SetActive(on);
}
uint32_t Hours() {
    const TerritoryProxy* proxy = TerritoryProxy::Instance();
    return proxy ? proxy->GetTotalPatrolHour() : 0;
}
}  // namespace

// --- a row

void TerritorySkillTemplate::Awake() {
    // The manor id is read at the time of the click, so the handler can be registered before
    // SetInfo has given the row a skill.
    RegisterMessage("ClickPromote", [this](const Engine::MessageArg&) {
        if (TerritoryController* c = TerritoryController::Instance())
            c->TryPromoteSkill(TerritoryId());
    });
    Bind();
}

void TerritorySkillTemplate::Bind() {
    // Awake and SetInfo both call this, and whichever comes first does the lookups. SetInfo
    // therefore does not depend on Awake having run.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    texTerritoryIcon = p.TryGet<Engine::UITexture>("icon");
    lbTerritoryName = p.TryGet<Engine::UILabel>("name");
    lbSkillStat = p.TryGet<Engine::UILabel>("stat");
    lbUnlockNextLevelCondition = p.TryGet<Engine::UILabel>("condition");
    lbMultiply = p.TryGet<Engine::UILabel>("multiply");
    lbBtn = p.TryGet<Engine::UILabel>("btn/label");
    lbNotOpenHintOnStatLabel = p.TryGet<Engine::UILabel>("notOpenStat");
    lbNotOpenHintOnButton = p.TryGet<Engine::UILabel>("notOpenButton");
    lbMaxLevelHint = p.TryGet<Engine::UILabel>("maxLevel");
    goSealMark = gameObject()->Find("seal");
    goBtn = gameObject()->Find("btn");
    costUI = p.TryGet<UI::CommonCoinUI>("cost");
    Label(lbNotOpenHintOnStatLabel, Language::GetLanguageById(WordNotOpen));
    Label(lbNotOpenHintOnButton, Language::GetLanguageById(WordNotOpen));
    Label(lbMaxLevelHint, Language::GetLanguageById(WordMaxLevel));
}

void TerritorySkillTemplate::ShowCost(const Game::GameResData* cost) {
    if (UI::CommonCoinUI* coin = costUI.get()) {
        coin->gameObject()->SetActive(cost != nullptr);
        if (cost)
            coin->SetGameResType(*cost, 0, -1, false);
    }
}

void TerritorySkillTemplate::SetInfo(std::shared_ptr<Model::TerritorySkillInfo> info) {
    Bind();
    // A null argument keeps the present skill, which is how RefreshSkillLevel redraws a row: the
    // proxy changes the level inside the shared object. A row that never had a skill stays as it
    // is.
    if (info)
        mInfo = std::move(info);
    if (!mInfo)
        return;
    TerritoryProxy* proxy = TerritoryProxy::Instance();
    // territoryId counts from 1 and positions from 0.
    auto manor = proxy ? proxy->TryGetTerritoryInfo(mInfo->territoryId - 1) : nullptr;
    const auto& row = manor ? manor->Data() : nullptr;
    const std::string name = row ? Language::GetLanguageById(row->manorNameId) : std::string();
    const uint32_t level = mInfo->skillLevel;
    const size_t levels = mInfo->LevelCount();
    const uint32_t hours = Hours();
    const bool obtained = manor && manor->isObtained;
    const auto* levelRows = mInfo->Data() ? &mInfo->Data()->patrolSkillLevelData : nullptr;
    // Patrol hours needed for the first level; 0 when there are no level rows, so hours alone then
    // never lock the row.
    const uint32_t firstNeeds = levelRows && !levelRows->empty() ? (*levelRows)[0].openCondition : 0;
    UI::SetLanguageMaterial(texTerritoryIcon.get(),
                            "texture/territory" + std::to_string(mInfo->territoryId) + "_m");
    Label(lbTerritoryName, name);
    // If the first level needs 10 hours, an obtained manor at level 0 is locked with 9 hours and
    // open with 10. From level 1 on, the hours no longer lock it.
    m_locked = !obtained || (level == 0 && hours < firstNeeds);
    if (m_locked) {
        ShowCost(nullptr);
        ShowLabel(lbNotOpenHintOnStatLabel, false);
        ShowLabel(lbSkillStat, false);
        Show(goBtn, false);
        ShowLabel(lbNotOpenHintOnButton, true);
        Show(goSealMark, true);
        if (Engine::UITexture* icon = texTerritoryIcon.get())
            icon->color(UI::UIUtil::BTN_DISABLE_COLOR);
    } else {
        // An obtained manor with enough hours but level 0 can be unlocked yet has no skill
        // running, so the hint stands beside the active button.
        ShowLabel(lbNotOpenHintOnStatLabel, obtained && level == 0);
        ShowLabel(lbNotOpenHintOnButton, false);
        Show(goSealMark, false);
        if (Engine::UITexture* icon = texTerritoryIcon.get())
            icon->color(UI::UIUtil::BTN_ENABLE_COLOR);
        ShowLabel(lbSkillStat, true);
        // The button is shown first and may be hidden again below at the top level, so this block
        // has to come before the level block.
        Show(goBtn, true);
        ShowCost(mInfo->GetNextLevelCost());
    }
    // Without level rows both numbers are 0, and the test for level > 0 keeps such a row from
    // being shown as fully upgraded.
    if (level > 0 && level == levels) {
        Label(lbSkillStat, Language::GetLanguageById(WordLevel, level));
        ShowLabel(lbMaxLevelHint, true);
        Show(goBtn, false);
    } else if (level > 0) {
        Label(lbSkillStat, Language::GetLanguageById(WordLevel, level));
        Label(lbBtn, Language::GetLanguageById(WordUpgrade));
        ShowLabel(lbMaxLevelHint, false);
    } else {
        Label(lbSkillStat, "");
        Label(lbBtn, Language::GetLanguageById(WordUnlock));
        ShowLabel(lbMaxLevelHint, false);
    }
    const uint32_t required = mInfo->GetNextLevelRequireHours();
    std::string condition;
    // The first match wins, so a row at the top level shows no condition even if the manor is not
    // obtained. At level 2 with 40 hours required the text is WordNextNeeds with 40; at level 0 it
    // is WordFirstNeeds.
    if (level >= levels)
        condition.clear();
    else if (!obtained)
        condition = Language::GetLanguageById(WordNotObtained);
    else if (required != 0 && level > 0)
        condition = Language::GetLanguageById(WordNextNeeds, required);
    else
        condition = Language::GetLanguageById(WordFirstNeeds, required);
    Label(lbUnlockNextLevelCondition, condition);
    if (levelRows && !levelRows->empty()) {
        // Level 1 reads row 0 and level 3 reads row 2, while a level beyond the table reads the
        // last row. Level 0 also reads row 0, but with the wording for what unlocking would give.
        const size_t at = level > 0 ? std::min<size_t>(level - 1, levelRows->size() - 1) : 0;
        Label(lbMultiply, Language::GetLanguageById(level > 0 ? WordMultiply : WordUnlockGives, name,
                                                    (*levelRows)[at].multiplyProb));
    }
}

bool TerritorySkillTemplate::ButtonShown() const {
    const Engine::SceneObject* btn = goBtn.get();
    // Reports the button's own flag, not whether its parents are visible.
    return btn && btn->activeSelf();
}

// The path is relative to this row, as in Bind; a part that is not found gives an empty string.
std::string TerritorySkillTemplate::Text(const char* part) const {
    Engine::UIBinder p(gameObject());
    auto label = p.TryGet<Engine::UILabel>(part);
    return label ? label->text() : std::string();
}

// --- the list

void TerritorySkillListView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    gdSkills = p.TryGet<Engine::UIGrid>("core/skills/grid");
    svSkills = p.TryGet<Engine::UIScrollView>("core/skills");
    skillTemplate = gameObject()->Find("core/template");
}

void TerritorySkillListView::RegisterDelegates() {
    // The grid and template have to be found before RefreshSkills below, which returns without
    // drawing when either is null.
    Bind();
    if (TerritoryController* c = TerritoryController::Instance()) {
        c->refreshSkillLevelHandler.Add(this, &TerritorySkillListView::RefreshSkillLevel);
        m_hooked = true;
    }
    RefreshSkills();
}

void TerritorySkillListView::UnregisterDelegates() {
    // Removes the handler only if RegisterDelegates found a controller to add it to.
    if (m_hooked)
        if (TerritoryController* c = TerritoryController::Instance())
            c->refreshSkillLevelHandler.Remove(this, &TerritorySkillListView::RefreshSkillLevel);
}

void TerritorySkillListView::InitFixedObjects() {
    RegisterMessage("ClickHelp", [](const Engine::MessageArg&) { UI::Alert::Help(WordHelp); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    Label(lbTitle, Language::GetLanguageById(WordTitle));
    lbTotalPatrolTime = p.TryGet<Engine::UILabel>("core/totalHours");
    // Neither RefreshSkills nor RefreshSkillLevel rewrites this total.
    Label(lbTotalPatrolTime, Language::GetLanguageById(WordTotalHours, Hours()));
    Show(skillTemplate, false);
}

void TerritorySkillListView::RefreshSkills() {
    Engine::UIGrid* grid = gdSkills.get();
    Engine::SceneObject* t = skillTemplate.get();
    TerritoryProxy* proxy = TerritoryProxy::Instance();
    if (!grid || !t || !proxy)
        return;
    // Clears the rows of an earlier call, which would otherwise remain beside the new ones.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    const int32_t count = Model::PatrolData::GetTotalCount();
    for (int32_t id = 1; id <= count; ++id) {
        // Called for its side effect: it creates the manor's skill entry, without which
        // TryGetSkillInfo could return null for a manor not touched before.
        proxy->TryGetTerritoryInfo(id - 1);
        auto skill = proxy->TryGetSkillInfo(id);
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(t, grid->gameObject());
        row->name("skill" + std::to_string(id));
        // The template is kept hidden, so each copy is switched on explicitly.
        row->SetActive(true);
        if (auto* r = row->GetComponent<TerritorySkillTemplate>())
            r->SetInfo(skill);
    }
    // Laid out once, after the last row is in place, and before the scroll position is reset.
    grid->Reposition();
    if (Engine::UIScrollView* sv = svSkills.get())
        sv->ResetPosition();
}

void TerritorySkillListView::RefreshSkillLevel(int32_t manorId) {
    Engine::UIGrid* grid = gdSkills.get();
    if (!grid)
        return;
    // Rows without skill data report id 0, which no configured manor has, so they are passed over.
    for (const auto& child : grid->gameObject()->children())
        if (auto* r = child->GetComponent<TerritorySkillTemplate>(); r && r->TerritoryId() == manorId)
            r->SetInfo();
}

void TerritorySkillListView::ClickPromoteSkill(int32_t manorId) {
    if (TerritoryController* c = TerritoryController::Instance())
        c->TryPromoteSkill(manorId);
}

// Rows are added in rising manor id, so index 0 belongs to manor 1.
TerritorySkillTemplate* TerritorySkillListView::RowAt(size_t index) const {
    Engine::UIGrid* grid = gdSkills.get();
    if (!grid || index >= grid->gameObject()->children().size())
        return nullptr;
    return grid->gameObject()->children()[index]->GetComponent<TerritorySkillTemplate>();
}

void TerritorySkillListView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Territory::View
