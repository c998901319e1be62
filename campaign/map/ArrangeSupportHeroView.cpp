#include "campaign/map/ArrangeSupportHeroView.h"

#include "campaign/map/SupportAssistantView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"

namespace Zel::Map::View {

void ArrangeSupportHeroView::Awake() {
    FormationPanel::Awake();
    RegisterMessage("ClickSupportAssist", [this](const Engine::MessageArg&) { ClickSupportAssist(); });
}

void ArrangeSupportHeroView::ClickSupportAssist() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(SupportAssistantView::PrefabPath);
}

void ArrangeSupportHeroView::Init() {
    Engine::UIBinder parts(gameObject());
    if (Engine::UILabel* label = parts.TryGet<Engine::UILabel>("theGeneralsTitleLabel"))
        label->text(GameBase::Language::Language::GetLanguageById(10170204));
    FormationPanel::Init();
}

}  // namespace Zel::Map::View
