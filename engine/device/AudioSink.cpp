#include "engine/device/AudioSink.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace Engine {

AudioSink::AudioSink(Runtime& runtime) : m_runtime(runtime) {
    // A sound on an object that was deactivated stays stopped when the object comes back.
    m_hook = m_runtime.AddHook(Runtime::Phase::EndOfFrame, [this] { Prune(); });
}

AudioSink::~AudioSink() {
    m_runtime.RemoveHook(m_hook);
}

AudioSink& AudioSink::Get() {
    return Runtime::Current().Service<AudioSink>();
}

double AudioSink::Now() const {
    return m_runtime.clock().Now();
}

double AudioSink::LengthOf(std::string_view name) const {
    if (!m_lengthLookup)
        return DefaultLength;
    std::optional<double> length;
    try {
        length = m_lengthLookup(name);
    } catch (const std::exception& e) {
        Log::Error("sound length of \"" + std::string(name) + "\" failed: " + e.what());
    }
    if (!length || !std::isfinite(*length) || *length < 0)
        return DefaultLength;
    return *length;
}

bool AudioSink::Alive(const Voice& voice, double now) const {
    if (voice.kind == Kind::Effect) {
        const SceneObject* owner = voice.owner.get();
        if (!owner || !owner->activeInHierarchy())
            return false;
    }
    return voice.loop || now < voice.start + voice.length;
}

void AudioSink::Prune() {
    double now = Now();
    std::erase_if(m_voices, [&](const Voice& v) { return !Alive(v, now); });
}

void AudioSink::Record(Kind kind, std::string name, const SceneObject* owner, bool loop) {
    m_record.push_back({kind, std::move(name), owner ? owner->Path() : std::string(), Now(), loop});
}

void AudioSink::PlayMusic(std::string_view name, bool loop) {
    if (name.empty()) {
        StopMusic();
        return;
    }
    if (m_mute)
        return;
    m_music = std::string(name);
    m_musicLoop = loop;
    m_musicStart = Now();
    m_musicLength = LengthOf(name);
    Record(Kind::Music, m_music, nullptr, loop);
}

void AudioSink::StopMusic() {
    if (m_music.empty())
        return;
    Record(Kind::StopMusic, m_music, nullptr);
    m_music.clear();
}

bool AudioSink::IsMusicPlaying() const {
    return !m_music.empty() && (m_musicLoop || Now() < m_musicStart + m_musicLength);
}

bool AudioSink::PlayEffect(SceneObject* owner, std::string_view name, int maxCopies, bool loop) {
    if (m_mute || name.empty() || !owner || !owner->activeInHierarchy())
        return false;
    Prune();
    if (maxCopies > 0) {
        // Voices are kept in start order, so the first ones found are the oldest.
        int playing = PlayingCount(owner, name);
        for (auto it = m_voices.begin(); playing >= maxCopies && it != m_voices.end();) {
            if (it->kind == Kind::Effect && it->owner.get() == owner && it->name == name) {
                it = m_voices.erase(it);
                --playing;
            } else {
                ++it;
            }
        }
    }
    m_voices.push_back({m_nextVoice++, Kind::Effect, std::string(name), Ref<SceneObject>(owner), Now(),
                        LengthOf(name), loop});
    Record(Kind::Effect, std::string(name), owner, loop);
    return true;
}

bool AudioSink::PlayClip(SceneObject* owner, std::string_view name, double seconds) {
    if (m_mute || name.empty() || !owner || !owner->activeInHierarchy())
        return false;
    Prune();
    m_voices.push_back({m_nextVoice++, Kind::Effect, std::string(name), Ref<SceneObject>(owner), Now(),
                        seconds > 0 ? seconds : 0, false});
    Record(Kind::Effect, std::string(name), owner, false);
    return true;
}

bool AudioSink::PlayUI(std::string_view name, SceneObject* owner) {
    if (m_mute || name.empty())
        return false;
    Prune();
    m_voices.push_back(
        {m_nextVoice++, Kind::UI, std::string(name), Ref<SceneObject>(), Now(), LengthOf(name), false});
    Record(Kind::UI, std::string(name), owner);
    return true;
}

void AudioSink::Stop(SceneObject* owner) {
    if (!owner)
        return;
    std::erase_if(m_voices, [&](const Voice& v) { return v.kind == Kind::Effect && v.owner.get() == owner; });
    Record(Kind::Stop, {}, owner);
}

void AudioSink::Stop(SceneObject* owner, std::string_view name) {
    if (!owner)
        return;
    std::erase_if(m_voices, [&](const Voice& v) {
        return v.kind == Kind::Effect && v.owner.get() == owner && v.name == name;
    });
    Record(Kind::Stop, std::string(name), owner);
}

void AudioSink::StopAllEffectsExcept(const std::vector<std::string>& keep) {
    std::erase_if(m_voices, [&](const Voice& v) {
        return v.kind == Kind::Effect && std::find(keep.begin(), keep.end(), v.name) == keep.end();
    });
    std::string kept;
    for (const std::string& k : keep) kept += (kept.empty() ? "" : ",") + k;
    Record(Kind::StopEffects, std::move(kept), nullptr);
}

int AudioSink::PlayingCount(const SceneObject* owner, std::string_view name) const {
    if (!owner)
        return 0;
    double now = Now();
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) {
        return v.kind == Kind::Effect && v.owner.get() == owner && v.name == name && Alive(v, now);
    }));
}

bool AudioSink::IsPlaying(const SceneObject* owner) const {
    if (!owner)
        return false;
    double now = Now();
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) {
        return v.kind == Kind::Effect && v.owner.get() == owner && Alive(v, now);
    });
}

bool AudioSink::IsPlaying(const SceneObject* owner, std::string_view name) const {
    return PlayingCount(owner, name) > 0;
}

bool AudioSink::IsPlayingUI(std::string_view name) const {
    double now = Now();
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const Voice& v) { return v.kind == Kind::UI && v.name == name && Alive(v, now); });
}

}  // namespace Engine
