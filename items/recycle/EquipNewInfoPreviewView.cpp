/*
 * Shows one equipment row on a panel. The EquipNewData setter stores the row and calls SetInfo,
 * which makes sure the widgets are bound and then writes the refine skills, icon, name, suit block
 * and the two groups of attribute labels. Widgets are found by path in Bind, and those used
 * directly are tested first, so a layout that lacks one still shows the others. The same panel can
 * take row after row, so each step also has to clear or hide what the previous row left behind.
 */
#include "items/recycle/EquipNewInfoPreviewView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Recycle::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;

// Cuts spaces, tabs and line breaks from both ends and keeps those inside. Text with nothing else
// in it gives npos for the start, which is tested because substr would throw on it. For " ab\n" a
// is 1 and b is 2, so substr(1, 2) returns "ab".
std::string Trim(std::string text) {
    const size_t a = text.find_first_not_of(" \t\r\n");
    const size_t b = text.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// Turns four property sets into name and value pairs and writes one pair to each label. The loop
// stops at the shortest of the three lists, so attributes beyond the last label are not shown.
void Lines(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const Game::PropertyData& base,
           const Game::PropertyData& basePercent, const Game::PropertyData& add,
           const Game::PropertyData& addPercent) {
    // Blanked first because the loop below may end before the last label, which would then keep
    // the text of an earlier row.
    for (const auto& label : labels) Label(label, "");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&base, &basePercent, &add, &addPercent, names, values, true, 100000, true);
    for (size_t i = 0; i < labels.size() && i < names.size() && i < values.size(); ++i)
        Label(labels[i], Language::GetLanguageById(10410042, names[i], values[i]));
}
}  // namespace

void EquipNewInfoPreviewView::Awake() {
    Bind();
}

// Called from both Awake and SetInfo. The m_bound flag makes the second call return at once, which
// keeps suitList from receiving each slot twice.
void EquipNewInfoPreviewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    equipIconRoot = gameObject()->Find("equipIconRoot");
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    suitGO = gameObject()->Find("suitGO");
    suitTitle = parts.TryGet<Engine::UILabel>("suitGO/suitTitle");
    suitTitle_2 = parts.TryGet<Engine::UILabel>("suitGO/suitTitle_2");
    suitTitle_4 = parts.TryGet<Engine::UILabel>("suitGO/suitTitle_4");
    suitTitle_6 = parts.TryGet<Engine::UILabel>("suitGO/suitTitle_6");
    // Slots are numbered from 0 and the search ends at the first missing number. With piece0,
    // piece1 and piece3 in the layout, only the first two are found.
    for (int i = 0;; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("suitGO/suitList/piece" + std::to_string(i));
        if (!slot)
            break;
        // A slot without the component still takes its place, so that index i keeps matching piece
        // i of the suit. SetInfo skips such an entry.
        suitList.emplace_back(slot->GetComponent<EquipNew::View::EquipNewSuitTemplate>());
    }
    strengPropertyTitle1 = parts.TryGet<Engine::UILabel>("strengPropertyTitle1");
    strengPropertyTitle2 = parts.TryGet<Engine::UILabel>("strengPropertyTitle2");
    refineProperty_1 = parts.TryGet<Engine::UILabel>("refineProperty_1");
    refineProperty_2 = parts.TryGet<Engine::UILabel>("refineProperty_2");
    // The lists copy the references, so they have to be filled after the single labels have been
    // looked up.
    stringLableList = {strengPropertyTitle1, strengPropertyTitle2};
    refineLabelList = {refineProperty_1, refineProperty_2};
    refineSkillTitle = parts.TryGet<Engine::UILabel>("refineSkillTitle");
    refineSkillScrollView = parts.TryGet<Engine::UIScrollView>("refineSkillScrollView");
    refineSkillTable = parts.TryGet<Engine::UITable>("refineSkillScrollView/refineSkillTable");
    refineSkillDesc = parts.TryGet<Engine::UILabel>("refineSkillScrollView/refineSkillTable/refineSkillDesc");
}

// Stores the row and redraws at once. A null row is stored as well, but the panel then keeps
// showing its previous content.
void EquipNewInfoPreviewView::EquipNewData(std::shared_ptr<const Hero::Model::EquipNewData> row) {
    _equipNewData = std::move(row);
    if (_equipNewData)
        SetInfo();
}

// Joins one formatted entry per refine skill into a single description. It reads _equipNewData
// without a test, so a row must be set before it is called.
void EquipNewInfoPreviewView::EquipNewRefineSkillInfo() {
    Label(refineSkillTitle, Language::GetLanguageById(10410094));
    Label(refineSkillDesc, "");
    const auto& levels = _equipNewData->refineLvList;
    const auto& skills = _equipNewData->refineSkillList;
    // Level i belongs to skill i. Lists of different lengths cannot be paired, so the description
    // stays blank.
    if (levels.empty() || levels.size() != skills.size())
        return;
    std::string text;
    // A skill id without a table row adds nothing, and i still moves on, so later skills keep
    // their own levels.
    for (size_t i = 0; i < skills.size(); ++i)
        if (auto skill = Hero::Model::SkillData::GetSkillData(skills[i]))
            text += Language::GetLanguageById(10410093, Language::GetLanguageById(skill->nameWordsId),
                                              Trim(UI::UIUtil::BreakSkillDesc(skill.get())), levels[i]);
    Label(refineSkillDesc, text);
    // The new text can change the height of the content, so the table is laid out before the
    // scroll position is reset.
    if (refineSkillTable)
        refineSkillTable->Reposition();
    if (refineSkillScrollView)
        refineSkillScrollView->ResetPosition();
}

void EquipNewInfoPreviewView::SetInfo() {
    // A row can arrive before Awake has run, and the widget references would then still be empty.
    Bind();
    if (!_equipNewData)
        return;
    const Hero::Model::EquipNewData& row = *_equipNewData;
    EquipNewRefineSkillInfo();
    // The icon view is created for the first row and reused for later ones.
    if (!resView && equipIconRoot)
        resView = UI::GameResUtil::GetBaseResBigView(equipIconRoot.get(), true);
    if (resView)
        resView->GameResData({Game::EGameResType::EQUIP, row.newEquipID, 1});
    if (equipName) {
        equipName->text(Language::GetLanguageById(row.equipName));
        equipName->color(UI::GameUtil::GetColorByQuality(row.quality));
    }
    auto suit = Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(row.suitID);
    // Equipment without a suit, or with a suit that lists no pieces, hides the whole block. The
    // other branch has to show it again for the next row.
    if (!suit || suit->suitArr.empty()) {
        if (suitGO)
            suitGO->SetActive(false);
    } else {
        if (suitGO)
            suitGO->SetActive(true);
        Label(suitTitle, UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(suit->quality),
                                                        Language::GetLanguageById(10410004) +
                                                            Language::GetLanguageById(suit->suitName)));
        for (size_t i = 0; i < suitList.size(); ++i) {
            EquipNew::View::EquipNewSuitTemplate* slot = suitList[i].get();
            if (!slot)
                continue;
            // A suit with fewer pieces than slots leaves the rest hidden.
            slot->gameObject()->SetActive(i < suit->suitArr.size());
            // With 4 pieces and 6 slots, slots 4 and 5 stop here, which also keeps suitArr[i]
            // within range.
            if (i >= suit->suitArr.size())
                continue;
            const uint32_t id = suit->suitArr[i];
            slot->Init(Hero::Model::EquipNewData::GetEquipNewData(id));
            if (auto owned = Hero::Model::EquipNewUtil::GetHeroEquipNew(id))
                slot->SetInfo(owned);
        }
        // Position k links a label and its heading to entry k of both suit property lists, so the
        // order here must follow theirs.
        const std::pair<Engine::Ref<Engine::UILabel>, uint32_t> steps[3] = {
            {suitTitle_2, 10410005}, {suitTitle_4, 10410006}, {suitTitle_6, 10410007}};
        for (size_t k = 0; k < 3; ++k) {
            // Used when a suit has fewer than three entries. It is declared ahead of the
            // references that may bind to it, so it lives as long as they do.
            const Game::PropertyData none;
            const Game::PropertyData& add =
                k < suit->suitAddPropertyData().size() ? suit->suitAddPropertyData()[k] : none;
            const Game::PropertyData& percent =
                k < suit->suitPercentPropertyData().size() ? suit->suitPercentPropertyData()[k] : none;
            const std::string detail = UI::UIUtil::GetSuitDetail(&add, &percent);
            // An empty detail clears the label, so no heading stands alone and no bonus of an
            // earlier suit remains.
            Label(steps[k].first, detail.empty() ? std::string()
                                                 : Language::GetLanguageById(steps[k].second) +
                                                       Language::GetLanguageById(10410047, detail));
        }
    }
    // Both attribute groups are written whether or not the equipment belongs to a suit.
    Lines(stringLableList, row.strengBaseValue, row.strengBasePercent, row.strengAddValue,
          row.strengAddPercent);
    Lines(refineLabelList, row.refineBaseValue, row.refineBasePercent, row.refineAddValue,
          row.refineAddPercent);
}

}  // namespace Zel::Recycle::View
