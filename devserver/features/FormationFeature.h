#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// Answers formation changes (100005) and keeps each account's formation, sending it again with the login
// bundle. A change is refused, with a word the client shows, when it names a hero the account doesn't own,
// repeats a hero, has more than six seats a side, or leaves the sortie empty.
class FormationFeature final : public DevFeature {
public:
    static constexpr uint32_t WordEmptySortie = 10170031;
    static constexpr uint32_t WordNotOwned = 10170060;
    static constexpr uint32_t WordRepeated = 10170061;

    // "formation": {"refuseWord": n} makes every change fail with word n (0 or absent: judge each change).
    void Configure(const nlohmann::json& file) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    // The word that refuses a change, or 0 to accept it.
    static uint32_t Judge(const DevAccount& account, const std::vector<uint32_t>& sortie,
                          const std::vector<uint32_t>& support);

private:
    struct Kept {
        std::vector<uint32_t> sortie, support;
    };
    std::map<uint32_t, Kept> m_kept;  // by account id
    uint32_t m_refuseWord = 0;
};

}  // namespace Zel::DevServer
