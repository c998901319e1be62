#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace ZelApp {

// What the client needs to know before its first frame.
struct ClientSetup {
    std::string data;       // the client's own files
    std::string content;    // the built-in content pack
    std::string user;       // platform user id
    std::string loginHost;  // empty: the content's own login server
    int loginPort = 0;
};

// Registers every library's components, installs the scenes and the start scene with the features'
// singletons, and loads the start scene on a runtime of `clock`. Null, with the reason, when the content
// cannot be pointed at the login server. Once a process.
std::unique_ptr<Engine::Runtime> SetUpClient(const ClientSetup& setup, std::unique_ptr<Engine::Clock> clock,
                                             std::string* error);

// One malloc arena for every thread of the process, to be called before the first thread starts. The
// connection, download and packing threads would each get an arena of their own, whose pages stay resident
// beside the main heap; their allocations are few, so sharing the main one costs them little.
void ShareOneMallocArena();

// The platform layer's side of each new start scene: the edition (with the voucher balance of the voucher
// editions), then the player's login.
inline constexpr const char* kStandInVoucherBalance = "120";
class PlatformLogin {
public:
    PlatformLogin(int edition, std::string user) : m_edition(edition), m_user(std::move(user)) {}
    // After each frame.
    void Poll();

private:
    int m_edition;
    std::string m_user;
    uint64_t m_startup = 0;  // by identity: a restarted start-up may reuse the freed one's address
};

}  // namespace ZelApp
