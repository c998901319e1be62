/*
 * Animates a voice bubble's loudspeaker with one named coroutine that switches the wave sprites on
 * and off. Playing and stopping both cancel that coroutine first, so two loops never run against
 * each other.
 */
#include "social/chat/SoundCarttonView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"

namespace Zel::Chat::View::microphone {

void SoundCarttonView::Awake() {
    Bind();
    for (size_t i = 0; i < spriteList.size(); ++i) Show(i, true);
}

void SoundCarttonView::Bind() {
    // Play and stop bind as well as Awake, so they work whichever comes first; the flag limits the
    // lookup to one run.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    spriteList.clear();
    for (int i = 0; i < 3; ++i)
        if (auto* sprite = parts.TryGet<Engine::UISprite>("s" + std::to_string(i)))
            spriteList.emplace_back(sprite);
}

void SoundCarttonView::Show(size_t index, bool on) {
    if (index < spriteList.size())
        if (auto* sprite = spriteList[index].get())
            sprite->gameObject()->SetActive(on);
}

void SoundCarttonView::PlayCartton() {
    Bind();
    Show(1, false);
    Show(2, false);
    // A repeated play restarts the cycle from its beginning with both waves hidden.
    StopCoroutine(TaskName);
    m_playing = true;
    StartCoroutine(StartPlay(), TaskName);
}

void SoundCarttonView::StopCartton() {
    Bind();
    StopCoroutine(TaskName);
    m_playing = false;
    for (size_t i = 0; i < spriteList.size(); ++i) Show(i, true);
}

Engine::Task SoundCarttonView::StartPlay() {
    // Counted from the start of a round, s1 appears at 0.2 s, s2 at 0.2 + 0.4 = 0.6 s, and both
    // vanish at 1.2 s. The loop ends only when StopCoroutine cancels it.
    for (;;) {
        co_await Engine::WaitSeconds(0.2);
        Show(1, true);
        co_await Engine::WaitSeconds(0.4);
        Show(2, true);
        co_await Engine::WaitSeconds(0.6);
        Show(1, false);
        Show(2, false);
    }
}

}  // namespace Zel::Chat::View::microphone
