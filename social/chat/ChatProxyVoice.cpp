#include "social/chat/ChatProxy.h"

namespace Zel::Chat::Model {

void ChatProxy::StartVoice() {}
void ChatProxy::StopVoice() {}
bool ChatProxy::CanStartSaveSound() {
    return false;
}
void ChatProxy::CanSendSound(uint32_t, const std::string&) {}
int64_t ChatProxy::GetOnlineInterval() const {
    return 0;
}
void ChatProxy::LoadAndPlay(const std::string&, int32_t) {}
void ChatProxy::StopOtherSoundCartton() {
    soundCarttonStopHandler.Invoke();
}
std::string ChatProxy::NewVoiceFileName() {
    return {};
}

}  // namespace Zel::Chat::Model
