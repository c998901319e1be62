/*
 * Turns the view's button messages into a character request. Awake hooks the two messages, and
 * both ClickCreate and direct callers end in Create, which checks and sends; m_waiting then bars a
 * second request until Refused clears it.
 */
#include "startup/CreateView.h"

#include "engine/ui/UIInput.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "protocol/proto/login.pb.h"
#include "ui/Alert.h"
#include "ui/util/GameUtil.h"

namespace Zel::Login {

void CreateView::Awake() {
    RegisterMessage("ClickGender", [this](const Engine::MessageArg& arg) {
        // A message without an int, or with a number other than 1 or 2, leaves the pick as it is.
        if (const int* g = std::get_if<int>(&arg); g && (*g == 1 || *g == 2)) {
            gender = static_cast<uint32_t>(*g);
            RefreshGender();
        }
    });
    RegisterMessage("ClickCreate", [this](const Engine::MessageArg&) {
        // Stays empty when the layout has no input, and then goes through the same name check.
        std::string name;
        if (Engine::SceneObject* o = gameObject()->Find("core/nameInput"))
            if (auto* input = o->GetComponent<Engine::UIInput>())
                name = input->value();
        Create(name, gender);
    });
}

void CreateView::Start() {
    RefreshGender();
}

void CreateView::RefreshGender() {
    for (uint32_t g : {1u, 2u})
        if (Engine::SceneObject* mark = gameObject()->Find("core/btnGender" + std::to_string(g) + "/chosen"))
            mark->SetActive(gender == g);
}

bool CreateView::Create(const std::string& name, uint32_t chosenGender) {
    if (m_waiting)
        return false;
    if (chosenGender != 1 && chosenGender != 2)
        return false;
    // A name refused here returns before any state changes, so the player can try again at once.
    if (const uint32_t word = UI::GameUtil::IsValidPlayerName(name); word != 0) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(word));
        return false;
    }
    gender = chosenGender;
    Protocol::CLIENT2LOBBY_CreateCharReq req;
    req.set_gender(chosenGender);
    req.set_charname(name);
    // Set before sending, so that a refusal arriving during the send is not overwritten.
    m_waiting = true;
    m_sentName = name;
    Game::GameController::SendProtocol(req);
    return true;
}

}  // namespace Zel::Login
