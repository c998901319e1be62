#pragma once

#include <cstdint>
#include <functional>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The friend duel on the dev server: both sides of a practice battle. The opponent is the account's own team
// under the challenged player's id and name, held to half its hero levels (the dev server keeps no other
// player's team). Reads "duel": {"name": s} (the opponent's name, default "Rival").
class DuelFeature final : public DevFeature {
public:
    static constexpr uint32_t kSelf = 13360013;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    // The official rank of an account, for each side's bonus; 0 when not set.
    std::function<uint32_t(const DevAccount& account)> rankOf;

private:
    std::string m_name = "Rival";
};

}  // namespace Zel::DevServer
