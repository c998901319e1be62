/*
 * Shows a title, two lines and one button whose texts and action come from the caller, so the page
 * holds no rule of its own for a kind of activity. Awake binds the labels and routes the button's
 * message to ClickButton, which runs the action stored by the latest SetData.
 */
#include "economy/activity/ActivityCommonDescriptionOnlyView.h"

#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityCommonDescriptionOnlyView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("lbTitle");
    lbWord1 = b.TryGet<Engine::UILabel>("lbWord1");
    lbWord2 = b.TryGet<Engine::UILabel>("lbWord2");
    lbGoBtn = b.TryGet<Engine::UILabel>("btnGo/lbGoBtn");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

void ActivityCommonDescriptionOnlyView::SetData(Model::ConstClientActivityPtr data, const std::string& word1,
                                                const std::string& word2, std::function<void()> action) {
    ActivityBaseView::SetData(data, false);
    // Stored ahead of the null check, so a call without data still replaces the action while the
    // labels keep their texts.
    m_action = std::move(action);
    if (!data)
        return;
    if (lbTitle)
        lbTitle->text(Model::ActivityText(data->name_l()));
    if (lbWord1)
        lbWord1->text(word1);
    if (lbWord2)
        lbWord2->text(word2);
    if (lbGoBtn)
        lbGoBtn->text(Language::GetLanguageById(WordGo));
}

void ActivityCommonDescriptionOnlyView::ClickButton() {
    if (m_action)
        m_action();
}

}  // namespace Zel::Activity::View
