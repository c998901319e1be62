#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "ui/sound/BgMusicHold.h"

namespace Engine {
struct AudioClip;
}

namespace Zel::Chat::View::microphone {

// Recording and playback of voice messages through one audio source on the object "MicObj": a muted
// recording of at most 30 s at 5025 samples a second, counted in whole seconds, and playback of 16-bit
// samples.
class MicroPhoneInput final : public Engine::Component {
    ZEL_COMPONENT(MicroPhoneInput)

public:
    static constexpr int32_t RECORD_TIME = 30;
    static constexpr uint32_t WordFull = 10161022;
    static constexpr uint32_t WordTooShort = 10161023;
    static constexpr const char* PlayClipName = "playRecordClip";

    int32_t frequency = 5025;
    bool BgEnable = false;
    std::vector<std::string> micArray;

    // The one input, made with its object on first use.
    static MicroPhoneInput* getInstance();

    void StartRecord();
    void StopRecord();
    // The recording as 16-bit little-endian samples without its unchanging tail; none (with word 10161023
    // when too short) when there is nothing to send.
    std::optional<std::string> GetClipData();
    void PlayClipData(const std::vector<int16_t>& samples);
    void PlayRecord();
    int32_t Time() const { return time; }
    // Samples of the source's clip (the recording, or the last clip played).
    const std::shared_ptr<Engine::AudioClip>& Clip() const { return m_clip; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task CountSeconds();
    bool HasMicrophone() const { return !micArray.empty(); }

    int32_t time = 0;
    std::shared_ptr<Engine::AudioClip> m_clip;
    bool m_mute = false;
    // Keeps the background music off from the start of a recording to its stop; `BgEnable` is the
    // setting it had.
    UI::BgMusicHold m_bgHold;
    static thread_local MicroPhoneInput* instance;
};

}  // namespace Zel::Chat::View::microphone
