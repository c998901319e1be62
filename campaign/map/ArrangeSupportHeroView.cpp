/*
 * Runs the support side of the formation screen on top of FormationPanel, which does the seat and
 * button work shared with the sortie side. This class supplies the base with its own scroll view,
 * grid and button template, and orders the buttons by the two temporary lists. Init binds the
 * parts and sets the core that the close animation plays on, so it has to run before ClickClose.
 * Closing sends the formation first, and the end of the animation leads to RealClose through a
 * message registered in Awake.
 */
#include "campaign/map/ArrangeSupportHeroView.h"

#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/MapProxy.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "campaign/map/SupportAssistantView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroInfo.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using Controller::ArrangeHeroController;
using Controller::ArrangeSupportHeroController;

void ArrangeSupportHeroView::BindParts() {
    // Init and Awake both call this in either order; the flag makes the second call do nothing.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    selectHeroButtonScrollView = parts.TryGet<Engine::UIScrollView>("selectHeroButtonScrollView");
    selectHeroButtonGrid = parts.TryGet<Engine::UIGrid>("selectHeroButtonScrollView/selectHeroButtonGrid");
    selectHeroButtonViewTemplate = gameObject()->Find("selectHeroButtonViewTemplate");
    theGeneralsTitleLabel = parts.TryGet<Engine::UILabel>("theGeneralsTitleLabel");
    promptPosTransform = gameObject()->Find("promptPosTransform");
}

// This override and the two below hand the base this panel's own button parts. They return null
// until BindParts has run, or when the part was not found.
Engine::SceneObject* ArrangeSupportHeroView::SelectHeroTemplate() const {
    return selectHeroButtonViewTemplate.get();
}

Engine::UIGrid* ArrangeSupportHeroView::SelectHeroGrid() const {
    return selectHeroButtonGrid.get();
}

Engine::UIScrollView* ArrangeSupportHeroView::SelectHeroScroll() const {
    return selectHeroButtonScrollView.get();
}

void ArrangeSupportHeroView::Awake() {
    FormationPanel::Awake();
    BindParts();
    RegisterMessage("ClickSupportAssist", [this](const Engine::MessageArg&) { ClickSupportAssist(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // The name must match the string ClickClose passes to the animation, or the panel would not
    // close when it ends.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ArrangeSupportHeroView::Start() {
    if (Model::MapProxy* proxy = Model::MapProxy::instance) {
        proxy->Event_ChangeSupportFormationHandler.Add(
            this, &ArrangeSupportHeroView::Proc_ChangeSupportFormationSuccess);
        // Set only when the handler was really added, so OnDestroy does not remove a subscription
        // that was never made.
        m_hooked = true;
    }
}

void ArrangeSupportHeroView::OnDestroy() {
    _selectHeroButtonDictionary.clear();
    if (m_hooked)
        if (Model::MapProxy* proxy = Model::MapProxy::instance)
            proxy->Event_ChangeSupportFormationHandler.Remove(
                this, &ArrangeSupportHeroView::Proc_ChangeSupportFormationSuccess);
}

void ArrangeSupportHeroView::ClickClose() {
    // Sent before the animation starts, so the formation does not depend on the animation reaching
    // its end.
    SendFormation();
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

int32_t ArrangeSupportHeroView::compareSupportHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const {
    const SelectHeroBtnView* first = a ? a->GetComponent<SelectHeroBtnView>() : nullptr;
    const SelectHeroBtnView* second = b ? b->GetComponent<SelectHeroBtnView>() : nullptr;
    // An object without a button view, or a button without a hero, compares as equal to anything,
    // because the comparison below dereferences both heroes.
    if (!first || !second || !first->HeroInfo() || !second->HeroInfo())
        return 0;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
    // Takes the temporary lists, not the saved ones, so the order follows edits that have not been
    // sent yet. A list is passed as null while its controller is absent.
    return ArrangeHeroUtil::CompareSupportHeroes(*first->HeroInfo(), *second->HeroInfo(),
                                                 sortie ? sortie->GetTempSortieHeroIDList() : nullptr,
                                                 support ? support->GetTempSupportHeroIDList() : nullptr);
}

void ArrangeSupportHeroView::ResetPanelPos(Engine::UIScrollView* scrollview) {
    if (scrollview)
        scrollview->ResetPosition();
}

void ArrangeSupportHeroView::ClickSupportAssist() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(SupportAssistantView::PrefabPath);
}

void ArrangeSupportHeroView::Init() {
    // Bound here too: the panel starts hidden behind the sortie tab, so it may not have woken yet.
    BindParts();
    if (theGeneralsTitleLabel)
        theGeneralsTitleLabel->text(GameBase::Language::Language::GetLanguageById(10170204));
    // The base Init runs last, when the parts are bound and the core is set.
    m_goCore = gameObject();
    FormationPanel::Init();
}

}  // namespace Zel::Map::View
