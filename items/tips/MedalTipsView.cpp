/*
 * Fills a small view with one medal's name, state, required points and bonus, then places it
 * relative to an anchor object. The hook set by Install looks up the already open view through
 * UIMgr and hands it the medal and the anchor. SetTips only stores them, and Start writes the
 * labels once. The medal therefore has to arrive before Start runs, since a later SetTips changes
 * no label.
 */
#include "items/tips/MedalTipsView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "heroscreens/medal/MedalData.h"
#include "heroscreens/medal/MedalItemView.h"
#include "heroscreens/medal/MedalProxy.h"
#include "items/tips/TipsView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using GameBase::MDebug;
using GameBase::Language::Language;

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

void MedalTipsView::SetTips(const Medal::Model::MedalData& medalData, Engine::SceneObject* anchor) {
    // A copy is kept, so the view does not depend on the caller's row still existing when Start
    // reads it.
    m_medalData = std::make_shared<const Medal::Model::MedalData>(medalData);
    m_tranTipsPos = anchor;
}

void MedalTipsView::Start() {
    UI::UIUtil::PlayOpenViewAni(m_goCore ? m_goCore.get() : gameObject(), UI::UIUtil::EViewAniType::Null);
    // Without a medal the core is hidden and nothing is filled or placed, but the view itself
    // stays open until CloseTips.
    if (!m_medalData) {
        MDebug::LogWarning("medal tips: opened without a medal");
        if (m_goCore)
            m_goCore->SetActive(false);
        return;
    }
    const Medal::Model::MedalData& medal = *m_medalData;
    const bool active = Medal::Model::MedalProxy::MedalDoActivate(medal);
    // The title joins two looked-up texts: the medal's name first, then the state word chosen by
    // MedalDoActivate.
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(medal.nameWordsID) +
                         Language::GetLanguageById(active ? WordActive : WordInactive));
    if (labelNeedMedal)
        labelNeedMedal->text(Language::GetLanguageById(WordNeedMedal, medal.limitVal));
    if (labelPropertyTitle)
        labelPropertyTitle->text(Language::GetLanguageById(WordPropertyTitle));
    if (labelProperty)
        labelProperty->text(Medal::Model::MedalProxy::GetMedalPropertyByMedalData(&medal, false));
    TipsView::PlaceTips(gameObject(), m_tranTipsPosRoot.get(), m_tranTipsPos.get(), CornerFactor);
}

void MedalTipsView::CloseTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void MedalTipsView::Install() {
    Medal::View::MedalItemView::showTips = [](const Medal::Model::MedalData& row,
                                              Engine::SceneObject* anchor) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        // The hook opens nothing itself. No UIMgr, no open view or no MedalTipsView on it all end
        // in the same warning, and the medal is dropped.
        Engine::SceneObject* open = ui ? ui->Get(m_strPrefabPath) : nullptr;
        auto* view = open ? open->GetComponent<MedalTipsView>() : nullptr;
        if (!view) {
            MDebug::LogWarning(std::string("medal tips: ") + m_strPrefabPath + " is not open");
            return;
        }
        view->SetTips(row, anchor);
    };
}

}  // namespace Zel::Tips::View
