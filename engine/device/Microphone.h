#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A clip of float samples in [-1, 1], one or more channels interleaved.
struct AudioClip {
    std::string name;
    int channels = 1;
    int frequency = 0;
    std::vector<float> samples;  // the clip's whole length; unrecorded samples stay 0
};

// The microphone stand-in (a per-client service). Nothing is captured: a test or the console names the
// devices and feeds sample arrays, which land in the clip of the running recording at its record position. A
// recording that is not looping ends by itself when its clip is full.
class Microphone {
public:
    static Microphone& Get();

    std::vector<std::string> devices;  // empty: the device has no microphone

    // Starts recording into a new clip of `lengthSec` seconds at `frequency` (the default device for an
    // empty name); null without a microphone.
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    void End(const std::string& device);
    bool IsRecording(const std::string& device) const;
    // Samples recorded so far into the running clip.
    size_t GetPosition(const std::string& device) const;
    // Appends samples to the running recording; ignored when none runs.
    void Feed(const std::vector<float>& samples);

private:
    std::shared_ptr<AudioClip> m_clip;
    size_t m_position = 0;
    bool m_recording = false;
    bool m_loop = false;
};

}  // namespace Engine
