/*
 * Shows the rewards of one event day in two grids, one for signing in and one for the tasks. Awake
 * looks up the layout's parts, Start writes the fixed words, and SetData reads the day's row and
 * passes each reward list to Fill. The close button plays an animation, whose "RealClose" message
 * then removes the window.
 */
#include "economy/sevendays/SevenDayPreviewView.h"

#include <vector>

#include "economy/sevendays/SevendaysAwardUtil.h"
#include "economy/sevendays/SevendaysPreviewData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
void Text(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}

// Replaces the grid's content. A null list counts as empty: the old icons still go and the grid is
// laid out again, which is how SetData blanks a day without a row.
void Fill(const Engine::Ref<Engine::UIGrid>& grid, const std::vector<Game::GameResData>* rewards) {
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    if (rewards)
        for (const Game::GameResData& reward : *rewards)
            SevendaysAwardUtil::AddNamedRewardIcon(grid->gameObject(), reward, true);
    grid->Reposition();
}
}  // namespace

void SevenDayPreviewView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelLoginTitle = parts.TryGet<Engine::UILabel>("core/labelLoginTitle");
    labelTaskTitle = parts.TryGet<Engine::UILabel>("core/labelTaskTitle");
    labelTips = parts.TryGet<Engine::UILabel>("core/labelTips");
    gridLoginReward = parts.TryGet<Engine::UIGrid>("core/gridLoginReward");
    gridTaskReward = parts.TryGet<Engine::UIGrid>("core/gridTaskReward");
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, &SevenDayPreviewView::ClickCloseHandler);
    // ClickCloseHandler gives the closing animation this same name; the two must stay equal or the
    // window would not go away.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void SevenDayPreviewView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(labelTitle, Language::GetLanguageById(WordTitle));
    Text(labelLoginTitle, Language::GetLanguageById(WordLoginTitle));
    Text(labelTaskTitle, Language::GetLanguageById(WordTaskTitle));
    Text(labelTips, Language::GetLanguageById(WordTips));
}

void SevenDayPreviewView::SetData(uint32_t day, SevenDayType viewType) {
    // `row` lives to the end of the method, so the pointers into it hold while Fill reads them;
    // Fill does not keep them.
    auto row = Model::SevendaysPreviewData::GetSevendaysPreviewData(day, viewType);
    if (!row)
        MDebug::Log("no seven-day preview for day " + std::to_string(day));
    // Without a row both grids are emptied, so an earlier day's rewards never show under this day.
    Fill(gridLoginReward, row ? &row->signRewards : nullptr);
    Fill(gridTaskReward, row ? &row->taskrewards : nullptr);
}

// Without a core there is no animation to send "RealClose", so the window is closed directly.
void SevenDayPreviewView::ClickCloseHandler() {
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void SevenDayPreviewView::RealClose() {
    // The comparison keeps a late message from closing another instance that has since been opened
    // under PATH.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PATH) == gameObject())
        ui->Close(PATH);
}

}  // namespace Zel::SevendaysAward::View
