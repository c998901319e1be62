/*
 * Fills one row of the password list from a password's state and its position. Awake looks up the
 * two labels, and setData can then run again on the same row, as it sets colour and text afresh in
 * each branch.
 */
#include "economy/activity/ActivityPasswordChatTemplete.h"

#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::Activity::View {

void ActivityPasswordChatTemplete::Awake() {
    const Engine::UIBinder b(gameObject());
    txt_no = b.TryGet<Engine::UILabel>("txt_no");
    txt_pwd = b.TryGet<Engine::UILabel>("txt_pwd");
}

void ActivityPasswordChatTemplete::setData(const Protocol::PassWordState& state, int32_t index) {
    const std::string phrase = Model::ActivityProxy::PasswordPhrase(state.id());
    // The index counts from 0 and the shown number from 1, so index 0 reads "1.".
    if (txt_no)
        txt_no->text(std::to_string(index + 1) + ".");
    if (!txt_pwd)
        return;
    if (state.state() == 1) {
        txt_pwd->color(Engine::Color(0, 165 / 255.f, 58 / 255.f, 1));
        txt_pwd->text(phrase);
    } else if (state.state() == 2) {
        txt_pwd->color(Engine::Color(107 / 255.f, 108 / 255.f, 107 / 255.f, 1));
        txt_pwd->text(phrase + "(" + GameBase::Language::Language::GetLanguageById(WordReceived) + ")");
    } else {
        // Any state other than 1 and 2 lands here, so the phrase stays hidden for values the
        // branches above do not name.
        txt_pwd->color(Engine::Color(0, 0, 0, 1));
        txt_pwd->text("????");
    }
}

}  // namespace Zel::Activity::View
