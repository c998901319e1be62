/*
 * Fills a detail panel for one equipment piece from the piece's own state and its config row.
 * Awake collects the layout parts once; SetEquip then stores the piece, writes the icon, name and
 * property lines, and calls SuitInfo and EquipNewRefineSkillInfo for the rest. Both of these read
 * the stored piece and its row without checking them, so they may run only after SetEquip has
 * accepted a piece. The panel is reused from piece to piece, which is why parts without data are
 * blanked or hidden.
 */
#include "items/itembag/EquipInfoWinView.h"

#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/SuitEquipNewTipView.h"
#include "items/tips/ResSystemTips.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Item::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;

// Cuts whitespace at the end, and at the start only when front is set. For " ab \n" the last kept
// index is 2, so front gives "ab" and without it the result is " ab".
std::string Trim(std::string_view text, bool front) {
    constexpr std::string_view space = " \t\r\n";
    const size_t end = text.find_last_not_of(space);
    // Text that is empty or all whitespace ends here, so the search for the first kept character
    // below cannot fail.
    if (end == std::string_view::npos)
        return {};
    const size_t begin = front ? text.find_first_not_of(space) : 0;
    return std::string(text.substr(begin, end - begin + 1));
}

// Word 10410042 (name, value) on each label for as many entries as there are labels.
void FillProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const Game::PropertyData& value,
                    const Game::PropertyData& percent, const Game::PropertyData& growValue,
                    const Game::PropertyData& growPercent) {
    // Blanking first keeps a piece with fewer properties from showing lines of the piece before
    // it.
    for (const auto& label : labels) Label(label, "");
    std::vector<std::string> names, values;
    // names and values are filled as parallel lists; the loop below stops at the shortest of
    // names, values and labels, so surplus properties are dropped.
    UI::UIUtil::GetPropertyValue(&value, &percent, &growValue, &growPercent, names, values, true,
                                 EquipInfoWinView::PropertyLimit, true);
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i)
        Label(labels[i], Language::GetLanguageById(EquipInfoWinView::WordProperty, names[i], values[i]));
}

}  // namespace

void EquipInfoWinView::Awake() {
    Engine::UIBinder parts(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    strengPropertyTitle1 = parts.TryGet<Engine::UILabel>("strengPropertyTitle1");
    strengPropertyTitle2 = parts.TryGet<Engine::UILabel>("strengPropertyTitle2");
    refineProperty_1 = parts.TryGet<Engine::UILabel>("refineProperty_1");
    refineProperty_2 = parts.TryGet<Engine::UILabel>("refineProperty_2");
    // The order here decides which label gets which property: the first entry goes to the first
    // label in each list.
    stringLableList = {strengPropertyTitle1, strengPropertyTitle2};
    refineLabelList = {refineProperty_1, refineProperty_2};
    suitGo = gameObject()->Find("suitGo");
    suitTitle = parts.TryGet<Engine::UILabel>("suitGo/suitTitle");
    suitTitle_2 = parts.TryGet<Engine::UILabel>("suitGo/suitTitle_2");
    suitTitle_4 = parts.TryGet<Engine::UILabel>("suitGo/suitTitle_4");
    suitTitle_6 = parts.TryGet<Engine::UILabel>("suitGo/suitTitle_6");
    suitIcons = gameObject()->Find("suitGo/suitIcons");
    // SuitInfo pairs suitList[i] with the i-th piece of the suit, so the child order in the layout
    // matters. Children without the tip view are left out and take up no index.
    suitList.clear();
    if (suitIcons)
        for (const auto& child : suitIcons->children())
            if (auto* tip = child->GetComponent<EquipNew::View::SuitEquipNewTipView>())
                suitList.emplace_back(tip);
    refineSkillScrollView = parts.TryGet<Engine::UIScrollView>("refineSkill");
    refineSkillTable = parts.TryGet<Engine::UITable>("refineSkill/table");
    refineSkillTitle = parts.TryGet<Engine::UILabel>("refineSkillTitle");
    refineSkillDesc = parts.TryGet<Engine::UILabel>("refineSkill/table/refineSkillDesc");
    btnSell = parts.TryGet<Engine::UIButton>("btnSell");
    btnSellLabel = parts.TryGet<Engine::UILabel>("btnSell/Label");
    btnGetLabel = parts.TryGet<Engine::UILabel>("btnGet/Label");
    RegisterMessage("ClickSellHandler", [this](const Engine::MessageArg&) { ClickSellHandler(); });
    RegisterMessage("ClickEquipDropHandler", [this](const Engine::MessageArg&) { ClickEquipDropHandler(); });
}

void EquipInfoWinView::SetEquip(std::shared_ptr<const Hero::Model::EquipNewInfo> piece) {
    if (!piece)
        return;
    const auto& row = piece->Data();
    // Refused before anything is stored, so the panel keeps its earlier piece and the methods
    // called below can rely on a row.
    if (!row) {
        MDebug::LogError("EquipInfoWinView.SetEquip: a piece without its config row");
        return;
    }
    Game::RecycleResData res(Game::EGameResType::EQUIP, row->newEquipID, 1);
    res.guid = piece->Guid();
    // The move hands over ownership and not the object, so row stays valid; from here on the piece
    // is reached through the member, as the parameter is empty.
    m_equipNewInfo = std::move(piece);
    if (!resBigView)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot ? iconRoot.get() : gameObject(), true);
    if (resBigView) {
        resBigView->IsShowDetail = true;
        resBigView->Scale(IconScale);
        resBigView->GameResData(res);
    }
    if (equipName) {
        // A piece at strengthen level 5 reads as its name followed by "+5", in the colour of its
        // quality.
        equipName->text(Language::GetLanguageById(row->equipName) + "+" +
                        std::to_string(m_equipNewInfo->EquipStrengthenLevel()));
        equipName->color(UI::GameUtil::GetColorByQuality(row->quality));
    }
    FillProperties(stringLableList, m_equipNewInfo->ProperStrengAdd(), m_equipNewInfo->ProperStrengPercent(),
                   row->strengAddValue, row->strengAddPercent);
    // The row's base refine attributes, not the piece's current refine bonus.
    FillProperties(refineLabelList, row->refineBaseValue, row->refineBasePercent, row->refineAddValue,
                   row->refineAddPercent);
    Label(btnSellLabel, Language::GetLanguageById(WordSell));
    Label(btnGetLabel, Language::GetLanguageById(WordGet));
    if (btnSell)
        btnSell->gameObject()->SetActive(row->CanReclaim);
    // Both calls work on m_equipNewInfo, so they have to follow the assignment above.
    SuitInfo();
    EquipNewRefineSkillInfo();
}

void EquipInfoWinView::SuitInfo() {
    const auto& row = m_equipNewInfo->Data();
    const auto suit = Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(row->suitID);
    // A piece outside a suit must also clear what an earlier piece left here: the bonus texts, the
    // icons and the single tip views.
    if (!suit) {
        if (suitGo)
            suitGo->SetActive(false);
        for (const auto& label : {suitTitle, suitTitle_2, suitTitle_4, suitTitle_6}) Label(label, "");
        if (suitIcons)
            suitIcons->SetActive(false);
        for (const auto& tip : suitList)
            if (tip)
                tip->gameObject()->SetActive(false);
        return;
    }
    if (suitGo)
        suitGo->SetActive(true);
    if (suitTitle) {
        // The caption loses only its trailing whitespace, so the suit name follows it directly
        // while any leading space stays.
        suitTitle->text(Trim(Language::GetLanguageById(WordSuitCaption), false) +
                        Language::GetLanguageById(suit->suitName));
        suitTitle->color(UI::GameUtil::GetColorByQuality(suit->quality));
    }
    if (suitIcons)
        suitIcons->SetActive(true);
    for (size_t i = 0; i < suitList.size(); ++i) {
        if (!suitList[i])
            continue;
        // A suit row with fewer pieces than the layout has views hides the views left over.
        if (i >= suit->suitArr.size()) {
            MDebug::LogWarning("suit " + std::to_string(suit->suitID) + " lists fewer pieces than the panel");
            suitList[i]->gameObject()->SetActive(false);
            continue;
        }
        suitList[i]->SetInfo(Hero::Model::EquipNewData::GetEquipNewData(suit->suitArr[i]));
        suitList[i]->gameObject()->SetActive(true);
    }
    // Bonus entry 0 of the suit goes to suitTitle_2, entry 1 to suitTitle_4 and entry 2 to
    // suitTitle_6, each with its own lead word.
    const std::array<std::pair<Engine::Ref<Engine::UILabel>, uint32_t>, 3> steps{
        {{suitTitle_2, WordSuit2}, {suitTitle_4, WordSuit4}, {suitTitle_6, WordSuit6}}};
    for (size_t k = 0; k < steps.size(); ++k) {
        // Stands in for a bonus entry the suit row lacks. The two references below may bind to it,
        // so it has to be declared before them in the same scope.
        const Game::PropertyData none;
        const Game::PropertyData& add =
            k < suit->suitAddPropertyData().size() ? suit->suitAddPropertyData()[k] : none;
        const Game::PropertyData& percent =
            k < suit->suitPercentPropertyData().size() ? suit->suitPercentPropertyData()[k] : none;
        const std::string detail = UI::UIUtil::GetSuitDetail(&add, &percent);
        // A step without any bonus text gets an empty label, not a bare lead word.
        Label(steps[k].first, detail.empty() ? std::string()
                                             : Language::GetLanguageById(steps[k].second) +
                                                   Language::GetLanguageById(WordSuitBonus, detail));
    }
}

void EquipInfoWinView::EquipNewRefineSkillInfo() {
    Label(refineSkillTitle, Language::GetLanguageById(WordRefineSkillTitle));
    Label(refineSkillDesc, "");
    const auto& row = m_equipNewInfo->Data();
    const auto& levels = row->refineLvList;
    const auto& skills = row->refineSkillList;
    // The two lists are read in parallel, level i belonging to skill i. With no levels or unequal
    // lengths the title stays and the description remains blank.
    if (levels.empty() || levels.size() != skills.size())
        return;
    std::string text;
    for (size_t i = 0; i < skills.size(); ++i) {
        const auto skill = Hero::Model::SkillData::GetSkillData(skills[i]);
        // A skill without a config row is skipped; the others keep their own level because both
        // lists go by the same index.
        if (!skill)
            continue;
        // A level equal to the current refine counts as reached: at refine 3, a skill of level 3
        // is reached and one of level 4 is locked.
        const uint32_t word = levels[i] > m_equipNewInfo->EquipRefine() ? WordSkillLocked : WordSkillReached;
        // All skills share one label, so each description is trimmed at both ends to keep stray
        // line breaks from opening gaps in the joined text.
        text += Language::GetLanguageById(word, Language::GetLanguageById(skill->nameWordsId),
                                          Trim(UI::UIUtil::BreakSkillDesc(skill.get()), true), levels[i]);
    }
    Label(refineSkillDesc, text);
    // The table has to lay out the new text first; the scroll view then returns to its start with
    // the final content size.
    if (refineSkillTable)
        refineSkillTable->Reposition();
    if (refineSkillScrollView)
        refineSkillScrollView->ResetPosition();
}

void EquipInfoWinView::ClickSellHandler() {
    // Only the recycle function's own notice; the panel hands nothing on.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->FunctionIsOpen(Game::FunctionType::Recycle);
}

void EquipInfoWinView::ClickEquipDropHandler() {
    // A click may arrive before any piece has been set.
    if (!m_equipNewInfo || !m_equipNewInfo->Data())
        return;
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::EQUIP, m_equipNewInfo->Data()->newEquipID,
                                              Game::ResTipsType::Normal, std::nullopt);
}

}  // namespace Zel::Item::View
