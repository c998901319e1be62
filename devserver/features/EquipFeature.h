#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class HeroEquipNew;
}

namespace Zel::DevServer {

// The equipment and treasure pieces on the dev server, one store per account that the recycling reads and
// changes too: the pieces sent at login (in the bag or worn by a hero), wearing, taking off and replacing
// (one piece, or one piece a part at once), strengthening (one piece or a hero's set), refining, treasure
// feeding, evolving and stars. Reads the key "equip":
//   "pieces": [{"guid": g, "id": config id, "part": part type, "streng": level, "refine": level, "star": n,
//              "hero": template id of the wearer (0 or absent: in the bag), "exp": treasure experience}],
//   "owned": {"<user>": [piece as above, ...]}   pieces only that account holds, besides "pieces";
//   a piece without a part takes the "EquipPart" column of the content's config/equipnew.csv.
//   "strengGold": [gold of strengthen level 1, 2, ...] (the last entry for every higher level),
//   "strengLimit": highest strengthen level, "refineLimit": highest refine level,
//   "refineGold": gold per treasure refine level, "treasureExp": experience one material piece gives,
//   "experience": {"config id": experience the piece gives when fed} (when present, in place of treasureExp;
//   a piece not listed cannot be fed), "treasureLevelExp": experience per treasure level (up to strengLimit),
//   "treasureLevels": [experience to reach treasure level 1, 2, ...] (when present, in place of
//   treasureLevelExp; the last entry is the highest level), "evolve": {"config id": next config id},
//   "starLimit": highest star level, "crit": every n-th strengthening counts twice (0: none).
class EquipFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoPiece = 10410063;
    static constexpr uint32_t kAtLimit = 10410014;
    static constexpr uint32_t kNoGold = 136000006;
    static constexpr uint32_t kCannotEvolve = 10410013;

    void ReadContent(const std::string& contentDir) override;
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    struct Piece {
        uint64_t guid = 0;
        uint32_t id = 0, streng = 0, refine = 0, star = 0, exp = 0;
        uint32_t hero = 0;
        uint32_t part = 0;  // a replacement takes off the wearer's piece of the same part
    };
    using Pieces = std::map<uint64_t, Piece>;
    // The account's pieces by guid, taken from the data file on first use.
    Pieces& PiecesOf(const DevAccount& account);
    // A new piece of that config in the account's bag, under a guid above every other; its part from the
    // content's table.
    const Piece& Add(const DevAccount& account, uint32_t id);
    static void Fill(const Piece& piece, Protocol::HeroEquipNew& record);

private:
    uint32_t StrengGold(uint32_t level) const;
    uint32_t FeedExp(const Piece& piece) const;
    // The experience from level - 1 to level; 0 past the highest level.
    uint32_t TreasureLevelExp(uint32_t level) const;
    void Strengthen(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Refine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void RefineTreasure(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void FeedTreasure(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Evolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Star(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Wear(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void TakeOff(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Replace(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void OneKeyChange(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Say(const std::string& line) const {
        if (event)
            event("equip: " + line);
    }

    std::vector<Piece> m_pieces;
    std::map<std::string, std::vector<Piece>> m_owned;  // by user
    std::map<uint32_t, uint32_t> m_contentParts;        // part by config id
    std::vector<uint32_t> m_strengGold;
    uint32_t m_strengLimit = 0, m_refineLimit = 0, m_refineGold = 0, m_treasureExp = 0,
             m_treasureLevelExp = 0;
    uint32_t m_starLimit = 0, m_crit = 0;
    std::map<uint32_t, uint32_t> m_evolve;
    std::map<uint32_t, uint32_t> m_experience;
    std::vector<uint32_t> m_treasureLevels;
    std::map<uint32_t, Pieces> m_states;
};

}  // namespace Zel::DevServer
