/*
 * Lists the nationalities for the player to choose from. Awake finds the layout parts and marks
 * the current nationality, then Open copies the row template once per table row into the grid.
 * Choosing a row only opens the confirm window with that id; nothing is changed here. Closing
 * takes two steps: CloseHandler plays the animation, and the RealClose message closes the window.
 */
#include "guide/player_info/SelectNationalView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/NationalData.h"
#include "game/PlayerInfo.h"
#include "guide/player_info/ConfirmNationalView.h"
#include "guide/player_info/NationalTemplate.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerInfoMsg::View {

using GameBase::Language::Language;

void SelectNationalView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    grid = parts.TryGet<Engine::UIGrid>("core/scrollView/grid");
    templateRow = parts.TryGet<NationalTemplate>("core/template");
    curLabel = parts.TryGet<Engine::UILabel>("core/curLabel");
    nationalBG = parts.TryGet<Engine::UISprite>("core/nationalBG");
    selectResList.clear();
    templetList.clear();
    templateDic.clear();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // A missing proxy or missing player info counts as 0, which is treated as no nationality and
    // hides the badge below.
    const uint32_t current = game && game->playerInfo() ? game->playerInfo()->nationalID : 0;
    if (nationalBG) {
        auto row = current != 0 ? Game::NationalData::GetNationalData(current) : nullptr;
        nationalBG->gameObject()->SetActive(row != nullptr);
        if (row) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(row->iconAtlas))
                    nationalBG->atlas(atlas);
            nationalBG->spriteName(row->icon);
        }
    }
    if (curLabel)
        curLabel->text(Language::GetLanguageById(WordCurrent));
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void SelectNationalView::Open() {
    // A second call rebuilds the list rather than doubling it.
    for (const auto& row : templetList)
        if (row) {
            // Old rows are hidden before they are destroyed, so they do not show beside the new
            // ones if destruction takes effect later.
            row->gameObject()->SetActive(false);
            Engine::SceneObject::Destroy(row->gameObject());
        }
    templetList.clear();
    templateDic.clear();
    gameResDataList.clear();
    // Null rows are dropped here because the sort below dereferences every entry.
    for (const auto& [id, row] : Game::NationalData::GetNationalDataDic())
        if (row)
            gameResDataList.push_back(row);
    // Stable, so rows with an equal order keep their table sequence: orders 2, 1, 1 for A, B, C
    // give B, C, A.
    std::stable_sort(gameResDataList.begin(), gameResDataList.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    if (templateRow && grid) {
        for (const auto& row : gameResDataList) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(templateRow->gameObject(), grid->gameObject());
            copy->name("national" + std::to_string(row->id));
            // The template is switched off at the end of Open, so on a second call the copies come
            // from an inactive object and must be switched on.
            copy->SetActive(true);
            copy->localPosition({0, 0, 0});
            copy->localRotation(Engine::Quaternion::identity());
            copy->localScale({1, 1, 1});
            auto* widget = copy->GetComponent<NationalTemplate>();
            if (!widget)
                continue;
            widget->SetInfo(*row);
            templateDic[row->id] = widget;
            templetList.emplace_back(widget);
        }
    }
    if (templateRow)
        templateRow->gameObject()->SetActive(false);
    // The grid lays out the new rows before the scroll view resets, so the reset works on the
    // final layout.
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void SelectNationalView::SelectHandler(uint32_t nationalId) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* confirm = ui ? ui->Open<ConfirmNationalView>(ConfirmNationalView::PATH) : nullptr)
        confirm->setInfo(nationalId);
}

void SelectNationalView::CloseHandler() {
    // "RealClose" must match the message name registered in Awake, as it is passed as text.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void SelectNationalView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::PlayerInfoMsg::View
