#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Runtime;
class SceneObject;

// The audio sink (a runtime service). Nothing is heard: every play and stop is recorded in order, and each
// sound plays for its length on real time, so that "is it still playing" reads as it would on a device.
// Lengths come from a lookup the resource layer sets (sound descriptors); a sound it does not know lasts
// DefaultLength.
//
// While muted nothing new plays: play calls return false and record nothing; stops still work.
class AudioSink {
public:
    static constexpr double DefaultLength = 1.0;

    enum class Kind { Music, StopMusic, Effect, UI, Stop, StopEffects };
    struct Entry {
        Kind kind;
        std::string name;        // the sound; for StopEffects the names kept, joined with ','
        std::string objectPath;  // the object it plays on or stops on; empty when none
        double time;             // real time since start-up
        bool loop = false;
    };
    // Seconds of a sound by name; nullopt when unknown.
    using LengthLookup = std::function<std::optional<double>(std::string_view name)>;

    explicit AudioSink(Runtime& runtime);
    ~AudioSink();
    AudioSink(const AudioSink&) = delete;
    AudioSink& operator=(const AudioSink&) = delete;

    static AudioSink& Get();

    // Background music; a new track replaces the old one, an empty name stops it.
    void PlayMusic(std::string_view name, bool loop);
    void StopMusic();
    // The track last asked for (kept after it ends); empty when stopped.
    const std::string& music() const { return m_music; }
    bool IsMusicPlaying() const;

    // Plays an effect on an object's audio source. Refused (false) while muted, for an empty name, or when
    // the object is missing or inactive. With maxCopies > 0 at most that many of this name play on the
    // object: the oldest stop to make room. Sounds on an object stop when it is deactivated or destroyed.
    bool PlayEffect(SceneObject* owner, std::string_view name, int maxCopies = 0, bool loop = false);
    // A clip made from samples, played once on an object for its length in seconds (recorded as an effect
    // under the clip's name).
    bool PlayClip(SceneObject* owner, std::string_view name, double seconds);
    // An interface sound; `owner` (optional) is only recorded, the sound is not tied to it.
    bool PlayUI(std::string_view name, SceneObject* owner = nullptr);
    // Stops every effect playing on the object.
    void Stop(SceneObject* owner);
    // Stops only the copies of one effect on the object; other sounds on it go on.
    void Stop(SceneObject* owner, std::string_view name);
    // Stops every effect whose name is not in `keep` (interface sounds and music go on).
    void StopAllEffectsExcept(const std::vector<std::string>& keep);

    // Whether anything (or this name) is playing on the object.
    bool IsPlaying(const SceneObject* owner) const;
    bool IsPlaying(const SceneObject* owner, std::string_view name) const;
    int PlayingCount(const SceneObject* owner, std::string_view name) const;
    // Whether an interface sound of this name is playing.
    bool IsPlayingUI(std::string_view name) const;

    void lengthLookup(LengthLookup lookup) { m_lengthLookup = std::move(lookup); }
    double LengthOf(std::string_view name) const;

    bool mute() const { return m_mute; }
    void mute(bool value) { m_mute = value; }

    const std::vector<Entry>& record() const { return m_record; }
    void ClearRecord() { m_record.clear(); }

private:
    struct Voice {
        uint64_t id;
        Kind kind;  // Effect or UI
        std::string name;
        Ref<SceneObject> owner;
        double start;
        double length;
        bool loop;
    };

    double Now() const;
    bool Alive(const Voice& voice, double now) const;
    void Prune();
    void Record(Kind kind, std::string name, const SceneObject* owner, bool loop = false);

    Runtime& m_runtime;
    int m_hook = 0;
    bool m_mute = false;
    LengthLookup m_lengthLookup;
    std::string m_music;
    bool m_musicLoop = false;
    double m_musicStart = 0;
    double m_musicLength = 0;
    std::vector<Voice> m_voices;
    uint64_t m_nextVoice = 1;
    std::vector<Entry> m_record;
};

}  // namespace Engine
