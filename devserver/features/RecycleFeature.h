#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "devserver/features/EquipFeature.h"

namespace Zel::DevServer {

// Recycling and composing on the dev server. Reads the key "recycle" of the data file:
//   "returns":   {"<resolve type>": [[type, id, count], ...]}   what one unit of a resolve item gives
//   "compose":   {"<recipe id>": {"gold": n, "cost": [[type, id, count], ...], "target": [type, id, count]}}
// A look answers what a resolve would give; a resolve takes the named things and gives the returns; a
// compose takes the gold and the costs (items and unworked pieces) and gives the target. Anything not held
// is refused and changes nothing. The equipment pieces are the equip feature's store (`store`; without one
// the account holds none); only pieces in the bag, worn by no hero, count as held.
class RecycleFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotHeld = 10710090;
    static constexpr uint32_t kUnknownRecipe = 10710091;
    static constexpr uint32_t kShort = 13921026;

    struct Res {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Recipe {
        uint32_t gold = 0;
        std::vector<Res> cost;
        Res target;
    };

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    // The store of equipment pieces, shared with the equip feature.
    EquipFeature* store = nullptr;

private:
    // The account's piece of that guid in the bag, or null.
    EquipFeature::Piece* BagPiece(const DevAccount& account, uint64_t guid);
    void Look(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Resolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Compose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    // What the items would give; 0, or the refusal when something is not held.
    template <class Request>
    uint32_t Returns(DevAccount& account, const Request& req, std::vector<Res>& out);
    void Give(DevAccount& account, const std::vector<Res>& gains, const Reply& reply);

    std::map<uint32_t, std::vector<Res>> m_returns;
    std::map<uint32_t, Recipe> m_recipes;
};

}  // namespace Zel::DevServer
