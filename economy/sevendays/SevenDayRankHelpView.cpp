/*
 * Shows the rules of one ranking day and a reward block for each of the ranks 1 to 3. The day is
 * read once, when Start calls Init, so it has to be set before then; a later change has no effect
 * on the open window. Each block is a copy of a hidden template with its own heading and icon
 * grid. Closing plays an animation first and removes the window on its "RealClose" message.
 */
#include "economy/sevendays/SevenDayRankHelpView.h"

#include "economy/sevendays/SevenDaysRankData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// RealClose finds the window by this path, so it must be opened under the same one.
constexpr const char* Path = "ui/sevendays_award/seven_day_rank_help_view";
}

void SevenDayRankHelpView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_lbTitle = parts.TryGet<Engine::UILabel>("core/m_lbTitle");
    m_lbDetil = parts.TryGet<Engine::UILabel>("core/m_lbDetil");
    m_lbCloseBtn = parts.TryGet<Engine::UILabel>("core/closeBtn/m_lbCloseBtn");
    m_goTemp = gameObject()->Find("core/m_goTemp");
    m_rewardGrid = parts.TryGet<Engine::UIGrid>("core/m_rewardGrid");
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, &SevenDayRankHelpView::ClickClose);
    // Must equal the name ClickClose passes to the closing animation.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void SevenDayRankHelpView::Start() {
    Init();
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
}

// Meant to run once, from Start: it adds blocks to whatever the grid holds, so a second call would
// show each rank twice.
void SevenDayRankHelpView::Init() {
    if (m_goTemp)
        m_goTemp->SetActive(false);
    if (m_lbTitle)
        m_lbTitle->text(Language::GetLanguageById(WordTitle));
    auto row = Model::SevenDaysRankData::GetSevendaysAwardData(_day);
    if (!row) {
        // No rules for the day: the title alone, no stale blocks.
        MDebug::Log("no seven-day ranking rules for day " + std::to_string(_day));
        if (m_lbDetil)
            m_lbDetil->text("");
        if (m_rewardGrid) {
            UI::TransformUtil::ClearChildren(m_rewardGrid->gameObject(), true);
            m_rewardGrid->Reposition();
        }
        return;
    }
    // Two lookups are nested: the row holds the id of the day's own wording, and that text is
    // inserted into the general detail word.
    if (m_lbDetil)
        m_lbDetil->text(
            Language::GetLanguageById(WordDetail, Language::GetLanguageById(row->supplementaryWords)));
    AddRankTemp(row->reward1List, 1);
    AddRankTemp(row->reward2List, 2);
    AddRankTemp(row->reward3List, 3);
    // The outer grid is laid out once, after all three blocks are in.
    if (m_rewardGrid)
        m_rewardGrid->Reposition();
}

// Adds one block for `rank`. An empty reward list still gives a block with its heading, and
// without the template or the outer grid nothing is added.
void SevenDayRankHelpView::AddRankTemp(const std::vector<Game::GameResData>& rewards, uint32_t rank) {
    if (!m_goTemp || !m_rewardGrid)
        return;
    Engine::SceneObject* block = Engine::SceneObject::Instantiate(m_goTemp.get(), m_rewardGrid->gameObject());
    // Init has hidden the template, and the copy starts out hidden like it.
    block->SetActive(true);
    if (auto* label = block->GetComponentInChildren<Engine::UILabel>(true))
        label->text(Language::GetLanguageById(WordRank, rank));
    auto* grid = block->GetComponentInChildren<Engine::UIGrid>(true);
    if (!grid)
        return;
    // Removes the icons the template may carry, so that only this rank's rewards show.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const Game::GameResData& reward : rewards)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            if (icon->nameLabel)
                icon->nameLabel->fontSize(10);
            icon->Scale(55);
            icon->GameResData(reward);
        }
    grid->Reposition();
}

void SevenDayRankHelpView::ClickClose() {
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::FullScreenView);
    else
        RealClose();
}

void SevenDayRankHelpView::RealClose() {
    // Leaves the manager's window alone if it is not this object, for instance when the window was
    // reopened during the animation.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(Path) == gameObject())
        ui->Close(Path);
}

}  // namespace Zel::SevendaysAward::View
