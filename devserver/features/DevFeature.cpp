#include "devserver/features/DevFeature.h"

#include <chrono>
#include <stdexcept>

namespace Zel::DevServer {

std::string GameFrame(uint32_t id, const google::protobuf::Message& msg) {
    std::string body;
    Protocol::Encode(msg, &body);
    return FrameServer::EncodeFrame(FrameServer::Framing::Game, id, body);
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

uint32_t DataNumber(const nlohmann::json& j, std::string_view feature, const std::string& what) {
    if (!j.is_number_unsigned())
        throw std::runtime_error(std::string(feature) + ": " + what + " wants a number of 0 or more");
    return j.get<uint32_t>();
}

}  // namespace Zel::DevServer
