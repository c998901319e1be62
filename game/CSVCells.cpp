/*
 * Cuts the text of config cells into pieces and turns them into rewards, number pairs or strings.
 * Split does the cutting for all the list readers and drops empty pieces, while Parse from the
 * header converts each number and throws on a bad one. One bad entry therefore refuses the whole
 * cell instead of giving a shortened list.
 */
#include "game/CSVCells.h"

namespace Zel::Game {

// The pieces are views into text and are valid only as long as its characters are. Each separator
// character counts by itself: "a;;b" split at ";" gives "a" and "b".
std::vector<std::string_view> CSVCells::Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string_view CSVCells::Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<GameResData> CSVCells::ParseGameResData(std::string_view cell, std::vector<uint32_t>* fourth) {
    std::vector<GameResData> result;
    // Cleared before the early return, so a "0" cell leaves no values from an earlier call.
    if (fourth)
        fourth->clear();
    if (Trim(cell) == "0")
        return result;
    for (std::string_view entry : Split(cell, ";")) {
        std::vector<std::string_view> fields = Split(entry, ":");
        // Empty fields are already gone, so "1::5" has two fields and is refused.
        if (fields.size() < 3)
            throw std::invalid_argument("reward \"" + std::string(entry) + "\" is not type:subId:count");
        GameResData res(static_cast<EGameResType>(Parse<int32_t>(fields[0])), Parse<uint32_t>(fields[1]),
                        Parse<uint32_t>(fields[2]));
        // Keeps *fourth in step with the result: "1:2:3;1:2:3:9" gives 0 and 9. Fields after the
        // fourth are ignored.
        const uint32_t extra = fields.size() > 3 ? Parse<uint32_t>(fields[3]) : 0;
        if (fourth)
            fourth->push_back(extra);
        result.push_back(std::move(res));
    }
    return result;
}

std::vector<std::vector<GameResData>> CSVCells::ParseGameResDataList(std::string_view cell,
                                                                     std::string_view groupSeparators,
                                                                     std::string_view entrySeparators) {
    std::vector<std::vector<GameResData>> result;
    // An empty group is dropped and moves later groups forward, but a group "0" stays as an empty
    // list and keeps its position.
    for (std::string_view group : Split(cell, groupSeparators)) {
        std::vector<GameResData> entries;
        for (std::string_view entry : Split(group, entrySeparators)) {
            std::vector<GameResData> one = ParseGameResData(entry);
            entries.insert(entries.end(), one.begin(), one.end());
        }
        result.push_back(std::move(entries));
    }
    return result;
}

std::vector<std::string> CSVCells::GetStrArrayByString(std::string_view text, std::string_view separators) {
    std::vector<std::string> result;
    for (std::string_view piece : Split(text, separators)) result.emplace_back(piece);
    return result;
}

std::vector<std::pair<uint32_t, uint32_t>> CSVCells::GetPairArrayByString(std::string_view text) {
    std::vector<std::pair<uint32_t, uint32_t>> result;
    for (std::string_view entry : Split(text, ";")) {
        // Only the first colon divides the entry, so "3:4:5" throws when "4:5" is parsed.
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("pair \"" + std::string(entry) + "\" has no ':'");
        result.emplace_back(Parse<uint32_t>(entry.substr(0, colon)),
                            Parse<uint32_t>(entry.substr(colon + 1)));
    }
    return result;
}

}  // namespace Zel::Game
