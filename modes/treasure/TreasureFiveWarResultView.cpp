/*
 * Shows the results of a multiple rob row by row and lets the player leave once the rows are out.
 * InitRewardList stores the records and starts one timed coroutine per batch; these share the
 * records, the row counter and the table. The batch that adds the last record also adds the
 * closing row, if wanted, and unlocks the confirm button. Confirming may report the number of rows
 * shown to the controller, then plays the closing animation. The energy label follows the treasure
 * model's event.
 */
#include "modes/treasure/TreasureFiveWarResultView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "items/model/ItemData.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureFiveWarTempletView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;
using Model::TreasureProxy;

namespace {
// The amount of 1 is not displayed; the item serves to look up the energy's name, atlas and icon.
Game::GameResData EnergyItem() {
    return Game::GameResData(Game::EGameResType::ITEM, Item::Model::ItemData::ENEGRY_ID, 1);
}
}  // namespace

void TreasureFiveWarResultView::RegisterDelegates() {
    if (TreasureProxy* p = TreasureProxy::Instance()) {
        p->updateEnergyNumHandler.Add(this, &TreasureFiveWarResultView::ChanggeEnergyNumHandler);
        m_hooked = true;
    }
}

void TreasureFiveWarResultView::UnregisterDelegates() {
    // If no model existed at registration, nothing was added and nothing is removed.
    if (m_hooked)
        if (TreasureProxy* p = TreasureProxy::Instance())
            p->updateEnergyNumHandler.Remove(this, &TreasureFiveWarResultView::ChanggeEnergyNumHandler);
}

void TreasureFiveWarResultView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    m_gridReward = p.TryGet<Engine::UITable>("core/scroll/table");
    m_scrollView = p.TryGet<Engine::UIScrollView>("core/scroll");
    m_treasureFiveWarTempletView = gameObject()->Find("core/template");
    m_lbTitle = p.TryGet<Engine::UILabel>("core/title");
    m_btnComplete = p.TryGet<Engine::UIButton>("core/btnComplete");
    m_lbBtnComplete = p.TryGet<Engine::UILabel>("core/btnComplete/Label");
    labelSurplus = p.TryGet<Engine::UILabel>("core/energy/label");
    spriteEnergy = p.TryGet<Engine::UISprite>("core/energy/icon");
    labelNum = p.TryGet<Engine::UILabel>("core/energy/num");
    // The template stays hidden in the panel and serves as the source that AddRow copies.
    Show(m_treasureFiveWarTempletView, false);
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    // The closing animation is given this message by name in ClickCloseHandler, so the two strings
    // must stay equal.
    RegisterMessage("CloseViewHandler", [this](const Engine::MessageArg&) { CloseViewHandler(); });
}

void TreasureFiveWarResultView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    Label(m_lbTitle, Language::GetLanguageById(WordTitle));
    Label(m_lbBtnComplete, Language::GetLanguageById(WordConfirm));
    const Game::GameResData energy = EnergyItem();
    Label(labelSurplus, Language::GetLanguageById(WordSurplus, UI::GameResUtil::GetGameResColorName(energy)));
    if (Engine::UISprite* icon = spriteEnergy.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(energy)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(energy));
    }
    if (TreasureProxy* p = TreasureProxy::Instance())
        p->SetEnergyNum();
    // Fills the label directly, so it has a value even if the call above raises no event, and 0 if
    // there is no model.
    ChanggeEnergyNumHandler();
}

// Besides the button's state this sets isAutoTreasure, which decides whether closing reports to
// the server. Unlock opens the button without touching that flag, so the choice made here survives
// until the player confirms.
void TreasureFiveWarResultView::SetConfirmEnable(bool set) {
    isAutoTreasure = set;
    if (Engine::UIButton* btn = m_btnComplete.get()) {
        btn->isEnabled(set);
        btn->defaultColor(set ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
    }
    if (Engine::UILabel* label = m_lbBtnComplete.get())
        label->color(set ? Engine::Color::white() : Engine::Color::black());
}

bool TreasureFiveWarResultView::ConfirmEnabled() const {
    return m_btnComplete && m_btnComplete->isEnabled();
}

void TreasureFiveWarResultView::Unlock() {
    if (Engine::UIButton* btn = m_btnComplete.get()) {
        btn->defaultColor(UI::UIUtil::NormalColor);
        btn->isEnabled(true);
    }
    if (Engine::UILabel* label = m_lbBtnComplete.get())
        label->color(Engine::Color::white());
}

void TreasureFiveWarResultView::InitRewardList(std::vector<Model::TreasureRewardInfo> records,
                                               bool showComplete, std::string name) {
    if (Engine::UITable* table = m_gridReward.get())
        ClearChildren(table->gameObject());
    m_records = std::move(records);
    m_showComplete = showComplete;
    m_name = std::move(name);
    m_shown = 0;
    curIndex = 0;
    // Nothing to show: the way out is open at once.
    if (m_records.empty()) {
        if (m_showComplete)
            if (Engine::SceneObject* row = AddRow())
                if (auto* templet = row->GetComponent<TreasureFiveWarTempletView>())
                    templet->SetData(m_name);
        // The batches unlock the button when they reach the last record, and with no records that
        // point never comes.
        Unlock();
        return;
    }
    const uint32_t count = static_cast<uint32_t>(m_records.size());
    // Full batches plus a remainder. If showCount were 5, 12 records would give batches of 5, 5
    // and 2. When the count divides evenly, the last batch has size 0 and adds nothing.
    const uint32_t n = count / showCount, r = count % showCount;
    for (uint32_t b = 0; b <= n; ++b)
        StartCoroutine(AddTempToList(b, b < n ? showCount : r), "AddTempToList");
}

Engine::SceneObject* TreasureFiveWarResultView::AddRow() {
    if (!m_treasureFiveWarTempletView || !m_gridReward)
        return nullptr;
    Engine::SceneObject* row =
        Engine::SceneObject::Instantiate(m_treasureFiveWarTempletView.get(), m_gridReward->gameObject());
    // Counted after the new row has been added, so the first row in an empty table is row0.
    row->name("row" + std::to_string(m_gridReward->gameObject()->children().size() - 1));
    // The copy comes from a hidden template and has to be switched on.
    row->SetActive(true);
    return row;
}

Engine::Task TreasureFiveWarResultView::AddTempToList(uint32_t batch, uint32_t size) {
    // All batches start together, so each delay is measured from the same moment: batch 0 waits 0
    // seconds, batch 2 waits twice BatchSeconds. Within a batch the rows are added without a
    // further wait.
    co_await Engine::WaitSeconds(batch * BatchSeconds);
    const uint32_t count = static_cast<uint32_t>(m_records.size());
    for (uint32_t i = 0; i < size; ++i) {
        const uint32_t index = batch * showCount + i;
        if (index >= count)
            break;
        curIndex = static_cast<int32_t>(index);
        if (Engine::SceneObject* row = AddRow())
            if (auto* templet = row->GetComponent<TreasureFiveWarTempletView>())
                templet->SetData(m_records[index], static_cast<int32_t>(index + 1));
        ++m_shown;
        // Lay the table out before scrolling, so that the scroll range takes in the new row.
        if (Engine::UITable* table = m_gridReward.get())
            table->Reposition();
        if (Engine::UIScrollView* scroll = m_scrollView.get()) {
            scroll->ResetPosition();
            // Depends on the total, not on the rows so far: with three or more records the view
            // jumps to the end after each row, and with fewer it stays at the start.
            if (count > 2)
                scroll->SetDragAmount(1, 1, false);
        }
        // True for one row in the whole run, so the closing row is added once. It is not counted
        // in m_shown.
        if (index + 1 == count) {
            if (m_showComplete)
                if (Engine::SceneObject* row = AddRow())
                    if (auto* templet = row->GetComponent<TreasureFiveWarTempletView>())
                        templet->SetData(m_name);
            Unlock();
        }
    }
}

// Ignored until the button is enabled. The flag is set before the report goes out, so further
// clicks during the closing animation neither send it again nor restart the animation. Closing
// does not wait for the reply. After three rows m_shown is 3 while curIndex is 2.
void TreasureFiveWarResultView::ClickCloseHandler() {
    if (mWaitForServerResponse || !ConfirmEnabled())
        return;
    mWaitForServerResponse = true;
    // The rows shown, not the last index: none shown reports 0.
    if (isAutoTreasure)
        if (Controller::TreasureController* c = Controller::TreasureController::Instance())
            c->RequestOneKeyEnd(m_shown);
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "CloseViewHandler",
                                 closeAniType);
}

void TreasureFiveWarResultView::CloseViewHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void TreasureFiveWarResultView::ChanggeEnergyNumHandler() {
    const TreasureProxy* p = TreasureProxy::Instance();
    Label(labelNum, std::to_string(p ? p->EnergyNum() : 0));
}

}  // namespace Zel::Treasure::View
