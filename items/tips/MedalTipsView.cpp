#include "items/tips/MedalTipsView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::Tips::View {

void MedalTipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("core");
    m_tranTipsPosRoot = gameObject()->Find("core/posRoot");
    labelTitle = parts.TryGet<Engine::UILabel>("core/posRoot/labelTitle");
    labelNeedMedal = parts.TryGet<Engine::UILabel>("core/posRoot/labelNeedMedal");
    labelPropertyTitle = parts.TryGet<Engine::UILabel>("core/posRoot/labelPropertyTitle");
    labelProperty = parts.TryGet<Engine::UILabel>("core/posRoot/labelProperty");
    RegisterMessage("CloseTips", [this](const Engine::MessageArg&) { CloseTips(); });
}

void MedalTipsView::SetTips(uint32_t medalId, Engine::SceneObject* anchor) {
    m_medalId = medalId;
    m_tranTipsPos = anchor;
}

void MedalTipsView::Start() {
    // The medal rows and their activation come with the medal screens; until then nothing to show.
    GameBase::MDebug::LogWarning("medal tips: the medal table is not in this client (medal " +
                                 std::to_string(m_medalId) + ")");
    if (m_goCore)
        m_goCore->SetActive(false);
}

void MedalTipsView::CloseTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Tips::View
