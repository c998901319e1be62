#include "engine/device/Microphone.h"

namespace Engine {

Microphone& Microphone::Get() {
    static thread_local Microphone microphone;
    return microphone;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec,
                                             int frequency) {
    (void)device;
    if (devices.empty() || lengthSec <= 0 || frequency <= 0)
        return nullptr;
    m_clip = std::make_shared<AudioClip>();
    m_clip->name = "Microphone";
    m_clip->frequency = frequency;
    m_clip->samples.assign(static_cast<size_t>(lengthSec) * static_cast<size_t>(frequency), 0.0f);
    m_position = 0;
    m_recording = true;
    m_loop = loop;
    return m_clip;
}

void Microphone::End(const std::string& device) {
    (void)device;
    m_recording = false;
}

bool Microphone::IsRecording(const std::string& device) const {
    (void)device;
    return m_recording;
}

size_t Microphone::GetPosition(const std::string& device) const {
    (void)device;
    return m_position;
}

void Microphone::Feed(const std::vector<float>& samples) {
    if (!m_recording || !m_clip || m_clip->samples.empty())
        return;
    for (float s : samples) {
        if (m_position >= m_clip->samples.size()) {
            if (!m_loop) {
                m_recording = false;
                return;
            }
            m_position = 0;
        }
        m_clip->samples[m_position++] = s;
    }
    if (!m_loop && m_position >= m_clip->samples.size())
        m_recording = false;
}

}  // namespace Engine
