/*
 * Drives the three-tab detail screen of one equipment row. Awake binds the parts and message
 * handlers, and setting a row runs Init, which hands it to the information, access-way and fate
 * panels. Tapping a suit piece feeds that piece's row back through the same setter, so the screen
 * changes its content in place instead of opening again. Toggles decide which panel is active, and
 * closing takes two steps: an animation, then the actual close through UIMgr.
 */
#include "items/recycle/EquipNewIllustrationView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EQuality.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewSuitData.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "items/recycle/EquipNewFatePreviewView.h"
#include "items/recycle/EquipNewInfoPreviewView.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/ResSystemTips.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recycle::View {

using GameBase::Language::Language;

void EquipNewIllustrationView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    // Tab i belongs to panel i: 0 is information, 1 access ways, 2 fates. Missing parts are still
    // pushed as empty Refs, because skipping one would shift the indexes that RefreshPanels and
    // Init rely on.
    for (int i = 0; i < 3; ++i) {
        auto* toggle = parts.TryGet<Engine::UIToggle>("core/tabs/tab" + std::to_string(i));
        toggleList.emplace_back(toggle);
        panelList.emplace_back(gameObject()->Find("core/panels/panel" + std::to_string(i)));
        if (toggle)
            toggle->onChange.Add(this, &EquipNewIllustrationView::ClickTag);
    }
    labelInfo = parts.TryGet<Engine::UILabel>("core/tabs/tab0/Label");
    labelDropoutWay = parts.TryGet<Engine::UILabel>("core/tabs/tab1/Label");
    labelFate = parts.TryGet<Engine::UILabel>("core/tabs/tab2/Label");
    infoView = parts.TryGet<EquipNewInfoPreviewView>("core/panels/panel0");
    accessWayView = parts.TryGet<AccessWay::View::AccessWayViewInShow>("core/panels/panel1");
    fateView = parts.TryGet<EquipNewFatePreviewView>("core/panels/panel2");
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // ClickClose passes this same message name to the closing animation, so the two strings must
    // stay equal.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ClickSuitPiece", [this](const Engine::MessageArg& arg) {
        // A message without an int, or with a negative index, is ignored. The sign is checked
        // before the cast to size_t, which would turn -1 into a huge number.
        const int* index = std::get_if<int>(&arg);
        if (!index || *index < 0 || !_eqiupNewData)
            return;
        // The piece slots of the information panel stand for the suit's pieces in order.
        const auto suitPieces = [this] {
            std::vector<uint32_t> ids;
            // A piece whose suit is not found leaves the list empty, so its slots do nothing.
            if (auto suit = Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(_eqiupNewData->suitID))
                ids = suit->suitArr;
            return ids;
        }();
        const auto i = static_cast<size_t>(*index);
        // With four pieces in the suit, index 3 opens the last one and index 4 is ignored. The id
        // is passed along with the row because the row may be null.
        if (i < suitPieces.size())
            ClickSuitEquipNewSuitHandler(Hero::Model::EquipNewData::GetEquipNewData(suitPieces[i]),
                                         suitPieces[i]);
    });
}

void EquipNewIllustrationView::Start() {
    if (labelInfo)
        labelInfo->text(Language::GetLanguageById(139000101));
    if (labelFate)
        labelFate->text(Language::GetLanguageById(139000104));
    if (labelDropoutWay)
        labelDropoutWay->text(Language::GetLanguageById(10140013));
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

// Also the way to switch a screen that is already open to another piece. With a null row Init
// returns at once and the panels keep their content.
void EquipNewIllustrationView::EqiupNewData(std::shared_ptr<const Hero::Model::EquipNewData> row) {
    _eqiupNewData = std::move(row);
    Init();
}

// The tab is hidden by scaling it to zero, not by deactivating it, so the scale is what has to be
// read here.
bool EquipNewIllustrationView::FateTabShown() const {
    return toggleList.size() > 2 && toggleList[2] && toggleList[2]->gameObject()->localScale().x != 0;
}

void EquipNewIllustrationView::Init() {
    if (!_eqiupNewData)
        return;
    const Hero::Model::EquipNewData& row = *_eqiupNewData;
    if (infoView) {
        infoView->EquipNewData(_eqiupNewData);
        // A tap on a suit piece's own icon leads where a tap on its slot does.
        for (const auto& slot : infoView->suitList)
            if (EquipNew::View::EquipNewSuitTemplate* piece = slot.get())
                piece->onClick = [self = Engine::Ref<EquipNewIllustrationView>(this)](
                                     EquipNew::View::EquipNewSuitTemplate* tapped) {
                    if (EquipNewIllustrationView* view = self.get(); view && tapped)
                        view->ClickSuitEquipNewSuitHandler(tapped->equipNewData, tapped->equipID);
                };
    }
    if (accessWayView) {
        accessWayView->SetDataInstantly(
            {Game::EGameResType::EQUIP, row.newEquipID, 0},
            AccessWay::Model::AccessWayData::GetAccessWayData(row.newEquipID, Game::EGameResType::EQUIP));
        accessWayView->title(Language::GetLanguageById(136000001));
        accessWayView->grbvLocalPosition({-152, 154, 0});
    }
    // Fates are offered only when the quality is neither Green nor Blue and the fate array has
    // entries. A Blue piece with two fates therefore still has no fate tab.
    const auto quality = static_cast<Game::EQuality>(row.quality);
    const bool fates =
        quality != Game::EQuality::Green && quality != Game::EQuality::Blue && !row.equipFateArray.empty();
    Engine::SceneObject* fateTab =
        toggleList.size() > 2 && toggleList[2] ? toggleList[2]->gameObject() : nullptr;
    if (fates) {
        if (fateView)
            fateView->EquipNewData(_eqiupNewData);
        // A piece with fates shown after one without brings the tab back.
        if (fateTab)
            fateTab->localScale({1, 1, 1});
    } else if (fateTab) {
        // Only the scale changes: the toggle stays active and keeps its place in toggleList.
        fateTab->localScale({0, 0, 0});
    }
}

// A toggle that reports being off is ignored, and the one that reports being on does the refresh.
void EquipNewIllustrationView::ClickTag(Engine::UIToggle* toggle) {
    if (toggle && toggle->value())
        RefreshPanels();
}

// Sets each panel from its own toggle, so the panel being left is hidden in the same pass that
// shows the new one. A panel whose toggle is missing is hidden.
void EquipNewIllustrationView::RefreshPanels() {
    for (size_t i = 0; i < panelList.size() && i < toggleList.size(); ++i)
        if (panelList[i])
            panelList[i]->SetActive(toggleList[i] && toggleList[i]->value());
}

void EquipNewIllustrationView::ClickSuitEquipNewSuitHandler(
    std::shared_ptr<const Hero::Model::EquipNewData> row, uint32_t id) {
    // A known row is shown in this same view. Without one only the id is left, and that is enough
    // for the tips window of type Lack.
    if (row) {
        EqiupNewData(std::move(row));
        return;
    }
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::EQUIP, id, Game::ResTipsType::Lack,
                                              std::nullopt);
}

void EquipNewIllustrationView::ClickClose() {
    // Without core there is nothing to animate, so the close happens at once instead of waiting
    // for the RealClose message.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void EquipNewIllustrationView::RealClose() {
    // Closes only if UIMgr's view at this path is this very object, so a late RealClose from an
    // earlier instance cannot shut a newer one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Recycle::View
