/*
 * Links the function opener to the guide's window and turns a progress value into a slightly
 * random percentage. Start registers the opener and OnDestroy withdraws it.
 */
#include "guide/stronger/StrongerProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Random.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "guide/stronger/StrongerView.h"
#include "ui/UIMgr.h"

namespace Zel::Stronger::Model {

thread_local StrongerProxy* StrongerProxy::instance = nullptr;

void StrongerProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "StrongerProxy must be singleton");
}

void StrongerProxy::Start() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::Stronger, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open<View::StrongerView>(View::StrongerView::PATH);
        });
        // Remembers that the opener was registered, so OnDestroy withdraws it only in that case.
        m_window = true;
    }
}

void StrongerProxy::OnDestroy() {
    if (m_window)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Stronger);
    Engine::ReleaseSingleton(instance, this);
}

float StrongerProxy::GetBeyondPrecent(float progress) {
    // Repeating the last progress skips the random draw. Only one value is remembered, so going
    // from 0.5 to 0.6 and back draws anew.
    if (progress == _progress)
        return _precent;
    _progress = progress;
    float value = std::clamp(progress + Engine::Random::Range(-JITTER, JITTER), 0.0f, 1.0f);
    // A progress that is not a number gives 0 rather than an undefined conversion.
    if (!std::isfinite(value))
        value = 0;
    // Truncates to one decimal: 0.5123 becomes 512.3, then 512, then 51.2.
    _precent = static_cast<float>(static_cast<int32_t>(value * 1000.0f)) / 10.0f;
    return _precent;
}

}  // namespace Zel::Stronger::Model
