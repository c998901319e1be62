#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The new-player guide's progress on the dev server: the step each account resumes at, sent in the
// character message and stored from every progress request. Reads the key "guide":
//   "newAccount": the progress of an account created in the run (0: the tutorial from its start),
//   "accounts": {"uid": progress} (2147483647: the guide is done; the default of the accounts the data
//   prepares with a character),
//   "notices": {"uid": {"firstWeapon": level, "heroGift": level}}: once the account's character has that
//   level, its first login of the run gets the first-weapon notice / the hero-gift progress notice (0 or
//   absent: never).
class GuideFeature final : public DevFeature {
public:
    static constexpr uint32_t kDone = 0x7fffffff;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    uint32_t ProgressOf(const DevAccount& account) const;

private:
    uint32_t m_newAccount = 0;
    std::map<std::string, uint32_t> m_progress;  // by platform user id
    std::map<std::string, uint32_t> m_leavePoint;
    struct Notices {
        uint32_t firstWeapon = 0, heroGift = 0;
        bool sent = false;
    };
    std::map<std::string, Notices> m_notices;  // by platform user id
};

}  // namespace Zel::DevServer
