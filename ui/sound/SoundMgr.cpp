/*
 * Keeps the music and effect switches and the last track request per thread, and turns sound paths
 * into full names for the audio sink. Music requests go through PlayBG, which records them before
 * deciding whether to play. Effect calls check their switch first and leave the playing, limiting
 * and stopping to the sink.
 */
#include "ui/sound/SoundMgr.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/device/AudioSink.h"
#include "framework/log/MDebug.h"

namespace Zel::UI {

namespace {
struct Settings {
    bool bg = true;
    bool eff = true;
    std::string lastBg;
    bool lastLoop = true;
};
thread_local Settings settings;
}  // namespace

bool SoundMgr::BgEnable() {
    return settings.bg;
}

void SoundMgr::BgEnable(bool value) {
    // Setting the value it already has does nothing, so a repeated true does not restart a track
    // that has ended.
    if (settings.bg == value)
        return;
    // Must be set before the call to PlayBG, which starts nothing while the switch is off.
    settings.bg = value;
    if (!value)
        Engine::AudioSink::Get().StopMusic();
    else if (!settings.lastBg.empty())
        PlayBG(settings.lastBg, settings.lastLoop);
}

bool SoundMgr::EffEnable() {
    return settings.eff;
}
void SoundMgr::EffEnable(bool value) {
    // Only later requests are affected; effects already playing are not stopped here.
    settings.eff = value;
}

void SoundMgr::PlayBG(std::string_view path, bool loop) {
    // Recorded ahead of the checks, so the request is kept even while music is off.
    settings.lastBg = std::string(path);
    settings.lastLoop = loop;
    Engine::AudioSink& sink = Engine::AudioSink::Get();
    if (path.empty()) {
        sink.StopMusic();
        return;
    }
    const std::string name = FullName(path);
    if (!Engine::Resources::Get().Exists(name)) {
        GameBase::MDebug::LogWarning("SoundMgr.PlayBG: no sound " + name);
        sink.StopMusic();
        return;
    }
    if (!settings.bg)
        return;
    // Asking again for the track that is playing lets it run on instead of starting it over.
    if (sink.music() == name && sink.IsMusicPlaying())
        return;
    sink.PlayMusic(name, loop);
}

bool SoundMgr::PlayEff(Engine::SceneObject* owner, std::string_view path, int limit, bool loop) {
    if (!settings.eff || path.empty() || !owner || !owner->activeInHierarchy())
        return false;
    // A negative limit is passed on as 0, which means no limit.
    return Engine::AudioSink::Get().PlayEffect(owner, FullName(path), limit > 0 ? limit : 0, loop);
}

bool SoundMgr::PlayUI(Engine::SceneObject* owner, EUISoundType type) {
    if (type != EUISoundType::On)
        return false;
    return PlayUISound(UI_ON_SOUND, owner);
}

bool SoundMgr::PlayUISound(std::string_view path, Engine::SceneObject* owner) {
    // Unlike PlayEff, this accepts a null or inactive owner.
    if (!settings.eff || path.empty())
        return false;
    return Engine::AudioSink::Get().PlayUI(FullName(path), owner);
}

void SoundMgr::StopEff(Engine::SceneObject* owner, std::string_view path) {
    if (owner && !path.empty())
        Engine::AudioSink::Get().Stop(owner, FullName(path));
}

void SoundMgr::ClearAllEffExcept(const std::vector<std::string>& paths) {
    std::vector<std::string> keep;
    keep.reserve(paths.size());
    // The sink knows sounds by full name, so "/ui/on" has to become "sound/ui/on" to be kept.
    for (const std::string& p : paths) keep.push_back(FullName(p));
    Engine::AudioSink::Get().StopAllEffectsExcept(keep);
}

void SoundMgr::ClearAllEff() {
    // An empty list keeps nothing, so all effects stop.
    Engine::AudioSink::Get().StopAllEffectsExcept({});
}

}  // namespace Zel::UI
