#include "campaign/map/ArrangeSupportHeroView.h"

#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "campaign/map/SupportAssistantView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroInfo.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using Controller::ArrangeHeroController;
using Controller::ArrangeSupportHeroController;

void ArrangeSupportHeroView::Awake() {
    FormationPanel::Awake();
    RegisterMessage("ClickSupportAssist", [this](const Engine::MessageArg&) { ClickSupportAssist(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ArrangeSupportHeroView::ClickClose() {
    SendFormation();
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

int32_t ArrangeSupportHeroView::compareSupportHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const {
    const SelectHeroBtnView* first = a ? a->GetComponent<SelectHeroBtnView>() : nullptr;
    const SelectHeroBtnView* second = b ? b->GetComponent<SelectHeroBtnView>() : nullptr;
    if (!first || !second || !first->HeroInfo() || !second->HeroInfo())
        return 0;
    ArrangeHeroController* sortie = ArrangeHeroController::instance;
    ArrangeSupportHeroController* support = ArrangeSupportHeroController::instance;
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
    Engine::UIBinder parts(gameObject());
    if (Engine::UILabel* label = parts.TryGet<Engine::UILabel>("theGeneralsTitleLabel"))
        label->text(GameBase::Language::Language::GetLanguageById(10170204));
    // Set here too: the panel starts hidden behind the sortie tab, so it may not have woken yet.
    m_goCore = gameObject();
    FormationPanel::Init();
}

}  // namespace Zel::Map::View
