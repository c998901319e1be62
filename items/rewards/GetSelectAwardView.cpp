/*
 * Lets the player pick one of several rewards and passes the choice to the caller's callback. Open
 * stores the callback, arranges the dialog for the number of choices and sets up the count picker,
 * and GameResList builds the toggles. OnToggle records the picked index, which ClickConfirm hands
 * over together with the count. Closing takes two steps: ClickClose plays the animation, and the
 * RealClose message then removes the dialog.
 */
#include "items/rewards/GetSelectAwardView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "items/itembag/SelectNumView.h"
#include "items/rewards/TemplateSelectAward.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GetAward::View {

using GameBase::Language::Language;

void GetSelectAwardView::Awake() {
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    core = o->Find("core");
    title = parts.TryGet<Engine::UILabel>("core/title");
    tip = parts.TryGet<Engine::UILabel>("core/tip");
    confim = parts.TryGet<Engine::UILabel>("core/btn/Label");
    confimMutil = parts.TryGet<Engine::UILabel>("core/mutliBtn/Label");
    grid = o->Find("core/scrollView/grid");
    if (Engine::SceneObject* s = o->Find("core/scrollView"))
        scrollView = s->GetComponent<Engine::UIScrollView>();
    templ = o->Find("core/template");
    btn = o->Find("core/btn");
    bg = o->Find("core/bg");
    mutliBtn = o->Find("core/mutliBtn");
    mutliBtnBG = o->Find("core/mutliBtnBG");
    if (Engine::SceneObject* s = o->Find("core/selectNum"))
        selectNum = s->GetComponent<Item::View::SelectNumView>();
    spriteDiamond = parts.TryGet<Engine::UISprite>("core/spriteDiamond");
    labelDiamond = parts.TryGet<Engine::UILabel>("core/labelDiamond");
    // The prototype stays hidden, so each copy has to be activated after it is made.
    if (templ)
        templ->SetActive(false);
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // The name must match the one ClickClose passes to the closing animation, or the dialog would
    // never be removed.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void GetSelectAwardView::Start() {
    // Both confirm buttons get the same word, since Open shows one or the other depending on
    // isSetNum.
    if (confim)
        confim->text(Language::GetLanguageById(WordConfirm));
    if (confimMutil)
        confimMutil->text(Language::GetLanguageById(WordConfirm));
}

void GetSelectAwardView::Open(std::function<void(int32_t, int32_t)> select,
                              const std::vector<Game::GameResData>& res, bool isSetNum, int32_t max,
                              uint32_t itemId, int32_t diamond, uint32_t titlewordsID, uint32_t tipsWordsID,
                              uint32_t alertWordsID) {
    SelectAwardAction = std::move(select);
    // Lets a dialog that is opened again take a new confirm.
    confirmed = false;
    _alertWordsID = alertWordsID;
    // The cell width has to be set before GameResList, which lays out the grid. If cells run
    // rightwards from the grid's origin, two choices stand at -114 and 113, and three at -169, 1
    // and 171, so both rows are nearly centred. For any other count the grid's position is left
    // alone.
    if (!res.empty()) {
        Engine::UIGrid* g = grid ? grid->GetComponent<Engine::UIGrid>() : nullptr;
        if (res.size() == 2) {
            if (grid)
                grid->localPosition({-114, 0, 0});
            if (g)
                g->cellWidth = 227;
        } else if (res.size() == 3) {
            if (grid)
                grid->localPosition({-169, 0, 0});
            if (g)
                g->cellWidth = 170;
        } else if (g) {
            g->cellWidth = 136;
        }
        if (mutliBtn)
            mutliBtn->SetActive(isSetNum);
        if (mutliBtnBG)
            mutliBtnBG->SetActive(isSetNum);
        if (selectNum)
            selectNum->gameObject()->SetActive(isSetNum);
        if (btn)
            btn->SetActive(!isSetNum);
        if (bg)
            bg->SetActive(!isSetNum);
    }
    // A diamond value of -1 stands for no price and hides the icon.
    if (spriteDiamond)
        spriteDiamond->gameObject()->SetActive(diamond != -1);
    if (labelDiamond)
        labelDiamond->text(std::to_string(diamond));
    if (selectNum) {
        // The callback captures the label reference and the unit price rather than the dialog, and
        // tests the label on every call.
        Engine::Ref<Engine::UILabel> price = labelDiamond;
        selectNum->Init(
            1,
            [price, diamond](int32_t n) {
                // A count of 3 at 20 diamonds shows 60. The product is widened to 64 bits because
                // 50000 times 50000, for example, does not fit in 32.
                if (price)
                    price->text(std::to_string(static_cast<int64_t>(n) * diamond));
            },
            max, itemId);
    }
    GameResList(res);
    if (title)
        title->text(Language::GetLanguageById(titlewordsID));
    if (tip)
        tip->text(Language::GetLanguageById(tipsWordsID));
}

void GetSelectAwardView::GameResList(const std::vector<Game::GameResData>& list) {
    _gameResList = list;
    if (list.empty())
        return;
    if (grid) {
        // Collected first, because detaching a child changes the list being walked.
        std::vector<Engine::SceneObject*> old;
        for (const auto& child : grid->children()) old.push_back(child.get());
        for (Engine::SceneObject* child : old) {
            child->SetParent(nullptr);
            Engine::SceneObject::Destroy(child);
        }
    }
    // An index in toggleList is what the caller receives as the choice. All cells are copies of
    // one prototype, so either each has a toggle or none has, and the positions match those in the
    // reward list.
    toggleList.clear();
    if (!templ || !grid)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t group = ui ? ui->ToggleGroupIndex() : 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Engine::SceneObject* cell = Engine::SceneObject::Instantiate(templ.get(), grid.get());
        cell->SetActive(true);
        if (auto* t = cell->GetComponent<TemplateSelectAward>())
            t->SetInfo(list[i]);
        if (auto* toggle = cell->GetComponent<Engine::UIToggle>()) {
            toggle->group = group;
            // The default index is applied only here, so it must be set before Open. Its initial
            // -1 matches no cell, and nothing is preselected.
            toggle->startsActive = static_cast<int32_t>(i) == _defaultSelectedIndex;
            toggle->onChange.Add(this, [this](Engine::UIToggle* changed) { OnToggle(changed); });
            toggleList.emplace_back(toggle);
        }
    }
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void GetSelectAwardView::OnToggle(Engine::UIToggle* toggle) {
    // Only a toggle that was switched on counts. When the choice moves from 0 to 2, the switch-off
    // of 0 is ignored and selectIndex becomes 2.
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == toggle)
            selectIndex = static_cast<int32_t>(i);
}

void GetSelectAwardView::ClickConfirm() {
    if (confirmed)
        return;
    // The confirmed flag is still unset here, so the player can pick something and confirm again.
    if (selectIndex == -1) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(_alertWordsID));
        return;
    }
    // Set before the callback runs, so a second click during the callback or the closing animation
    // cannot hand over the choice twice.
    confirmed = true;
    if (SelectAwardAction)
        SelectAwardAction(selectIndex, selectNum ? selectNum->resultNum : 1);
    ClickClose();
}

// Used by the close control and after a confirm. It leaves the callback alone, so closing without
// a confirm reports nothing.
void GetSelectAwardView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void GetSelectAwardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::GetAward::View
