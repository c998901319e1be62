#include "social/chat/MicroPhoneInput.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/device/AudioSink.h"
#include "engine/device/Microphone.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"

namespace Zel::Chat::View::microphone {

thread_local MicroPhoneInput* MicroPhoneInput::instance = nullptr;

namespace {
constexpr const char* CounterTask = "RecordSeconds";
}

MicroPhoneInput* MicroPhoneInput::getInstance() {
    if (instance)
        return instance;
    Engine::SceneObject* object = Engine::SceneObject::Create("MicObj");
    Engine::SceneObject::DontDestroyOnLoad(object);
    return object->AddComponent<MicroPhoneInput>();
}

void MicroPhoneInput::Awake() {
    instance = this;
    micArray = Engine::Microphone::Get().devices;
}

void MicroPhoneInput::OnDestroy() {
    m_bgHold.Release();
    if (instance == this)
        instance = nullptr;
}

void MicroPhoneInput::StartRecord() {
    // A second start before the stop, or one while a voice line plays, keeps the setting from before.
    BgEnable = m_bgHold.Take();
    StopCoroutine(CounterTask);
    // Recording and playback share one source: a voice line still playing ends here.
    Engine::AudioSink::Get().Stop(gameObject());
    if (!HasMicrophone())
        return;
    m_mute = true;
    m_clip = Engine::Microphone::Get().Start("", false, RECORD_TIME, frequency);
    StartCoroutine(CountSeconds(), CounterTask);
}

Engine::Task MicroPhoneInput::CountSeconds() {
    time = 0;
    while (Engine::Microphone::Get().IsRecording("")) {
        co_await Engine::WaitSeconds(1.0);
        if (!Engine::Microphone::Get().IsRecording(""))
            co_return;
        ++time;
        if (time > RECORD_TIME - 1) {
            UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(WordFull));
            StopRecord();
            co_return;
        }
    }
}

void MicroPhoneInput::StopRecord() {
    m_bgHold.Release();
    if (HasMicrophone() && Engine::Microphone::Get().IsRecording("")) {
        Engine::Microphone::Get().End("");
        Engine::AudioSink::Get().Stop(gameObject());
    }
}

std::optional<std::string> MicroPhoneInput::GetClipData() {
    if (!m_clip || time < 1) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(WordTooShort));
        return std::nullopt;
    }
    std::vector<int16_t> values;
    values.reserve(m_clip->samples.size());
    for (float s : m_clip->samples) values.push_back(static_cast<int16_t>(std::trunc(s * 32767.0f)));
    // The last change of value ends the message; the run of one value after it is the unused rest.
    int64_t k = -1;
    int16_t before = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != before)
            k = static_cast<int64_t>(i);
        before = values[i];
    }
    if (k <= 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(k) * 2);
    for (int64_t i = 0; i < k; ++i) {
        const auto v = static_cast<uint16_t>(values[static_cast<size_t>(i)]);
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    return bytes;
}

void MicroPhoneInput::PlayClipData(const std::vector<int16_t>& samples) {
    if (samples.empty())
        return;
    // Each message gets a clip of its own length, so a longer earlier one never plays its tail again.
    m_clip = std::make_shared<Engine::AudioClip>();
    m_clip->name = PlayClipName;
    m_clip->frequency = frequency;
    m_clip->samples.reserve(samples.size());
    for (int16_t s : samples) m_clip->samples.push_back(static_cast<float>(s) / 32767.0f);
    m_mute = false;
    PlayRecord();
}

void MicroPhoneInput::PlayRecord() {
    if (!m_clip || m_clip->frequency <= 0)
        return;
    m_mute = false;
    Engine::AudioSink::Get().PlayClip(gameObject(), m_clip->name,
                                      static_cast<double>(m_clip->samples.size()) / m_clip->frequency);
}

}  // namespace Zel::Chat::View::microphone
