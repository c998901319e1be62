/*
 * Shows a matching text and a countdown that drops by one each time at least a second of engine
 * time has passed since the last step, and stops at 0.
 */
#include "crossserver/teamwar/ServerTeamMatchingView.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::ServerTeamWar::View {

using GameBase::Language::Language;

void ServerTeamMatchingView::Awake() {
    Bind();
}

// Looks the labels up once; SetCD calls it too, so it need not wait for Awake.
void ServerTeamMatchingView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbCountDownWord = p.TryGet<Engine::UILabel>("word");
    lbCountDown = p.TryGet<Engine::UILabel>("count");
}

void ServerTeamMatchingView::SetCD(uint32_t cd) {
    Bind();
    _cd = cd;
    if (lbCountDownWord)
        lbCountDownWord->text(Language::GetLanguageById(WordMatching));
    if (lbCountDown)
        lbCountDown->text(Language::GetLanguageById(WordSeconds, cd));
    _timer = Engine::Time::time();
}

void ServerTeamMatchingView::Update() {
    if (_cd == 0 || Engine::Time::time() - _timer < 1.0)
        return;
    --_cd;
    // Restarts from now, so one long frame takes off one second, not several.
    _timer = Engine::Time::time();
    if (lbCountDown)
        lbCountDown->text(Language::GetLanguageById(WordSeconds, _cd));
}

}  // namespace Zel::ServerTeamWar::View
