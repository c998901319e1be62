/*
 * Offers two protection items as tappable icons with the owned count, and asks the controller to
 * use the tapped one. InitUI fills icons and texts each time the view starts. A request the
 * controller accepts closes the view; a refused one leaves it open. Closing has two steps:
 * ClickCloseHandler starts the animation and CallClose removes the view.
 */
#include "modes/treasure/UseFreeWarView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "items/model/ItemProxy.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using Controller::eFreeWar;
using Controller::TreasureController;
using GameBase::Language::Language;

void UseFreeWarView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    root1 = gameObject()->Find("core/root1");
    root2 = gameObject()->Find("core/root2");
    m_lbTitle = p.TryGet<Engine::UILabel>("core/title");
    m_lbTopTips = p.TryGet<Engine::UILabel>("core/topTips");
    m_bottomTips = p.TryGet<Engine::UILabel>("core/bottomTips");
    m_lbEightHours = p.TryGet<Engine::UILabel>("core/eightHours");
    m_lbOneHours = p.TryGet<Engine::UILabel>("core/oneHours");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    // Messages are matched by name: "CallClose" must stay the same as the string that
    // ClickCloseHandler hands to the closing animation.
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("CallClose", [this](const Engine::MessageArg&) { CallClose(); });
}

void UseFreeWarView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    InitUI();
}

void UseFreeWarView::InitUI() {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    // Serves both icons: the icon is made only if it is not there yet, while its item and count
    // are set on every call. The tap is a member pointer, so both icons share one handler body.
    auto show = [&](Engine::Ref<UI::GameResBigView>& icon, const Engine::Ref<Engine::SceneObject>& parent,
                    uint32_t item, void (UseFreeWarView::*tap)()) {
        if (!icon && parent) {
            icon = UI::GameResUtil::GetBaseResBigView(parent.get(), true);
            if (UI::GameResBigView* v = icon.get()) {
                v->isShowCount = true;
                v->isEnabledCollider = true;
                Engine::Ref<UseFreeWarView> self(this);
                // Captures copies only. The outer lambda's references end with InitUI, but this
                // handler lives on in the icon; the view is tested before use because it may be
                // gone by then.
                v->onClickAction1 = [self, tap](UI::GameResBigView*) {
                    if (UseFreeWarView* view = self.get())
                        (view->*tap)();
                };
            }
        }
        if (UI::GameResBigView* v = icon.get())
            v->GameResData(
                Game::GameResData(Game::EGameResType::ITEM, item, items ? items->GetItemCount(item) : 0));
    };
    show(m_freeEightHoursIcon, root1, TreasureController::ProtectItemAdvanced,
         &UseFreeWarView::ClickUseEightHoursHandler);
    // The names differ, but m_freeTwoHoursIcon, ClickUseOneHoursHanlder and the label m_lbOneHours
    // belong to the same choice, the normal item.
    show(m_freeTwoHoursIcon, root2, TreasureController::ProtectItemNormal,
         &UseFreeWarView::ClickUseOneHoursHanlder);
    Label(m_lbTitle, Language::GetLanguageById(WordTitle));
    Label(m_lbTopTips, Language::GetLanguageById(WordTopTips));
    Label(m_bottomTips, Language::GetLanguageById(WordBottomTips));
    Label(m_lbEightHours, Language::GetLanguageById(WordEightHours));
    Label(m_lbOneHours, Language::GetLanguageById(WordOneHours));
}

// Null until InitUI has made the icon, which needs its parent object in the layout.
UI::GameResBigView* UseFreeWarView::EightHoursIcon() const {
    return m_freeEightHoursIcon.get();
}

UI::GameResBigView* UseFreeWarView::TwoHoursIcon() const {
    return m_freeTwoHoursIcon.get();
}

void UseFreeWarView::ClickUseEightHoursHandler() {
    TreasureController* c = TreasureController::Instance();
    // The view closes only when the request call returns true, so after a refusal the player can
    // still pick the other item.
    if (c && c->RequestUseItemSpecial(eFreeWar::advanced))
        ClickCloseHandler();
}

void UseFreeWarView::ClickUseOneHoursHanlder() {
    TreasureController* c = TreasureController::Instance();
    if (c && c->RequestUseItemSpecial(eFreeWar::normal))
        ClickCloseHandler();
}

void UseFreeWarView::ClickCloseHandler() {
    // Animates the core node, or the whole view when there is none, but names the view's own
    // object as receiver, since CallClose is registered there.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "CallClose", closeAniType);
}

// The view is closed by its prefab path, so it has to have been opened under that same path.
void UseFreeWarView::CallClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Treasure::View
