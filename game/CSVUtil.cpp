#include "game/CSVUtil.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Zel::Game {

namespace {

// Surrounding blanks are accepted, as the table reader of the original runtime accepted them.
uint32_t ParseUInt32(std::string_view piece) {
    size_t first = piece.find_first_not_of(" \t");
    size_t last = piece.find_last_not_of(" \t");
    std::string_view digits =
        first == std::string_view::npos ? std::string_view() : piece.substr(first, last - first + 1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("number too large for uint32: \"" + std::string(piece) + "\"");
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("not an unsigned number: \"" + std::string(piece) + "\"");
    return value;
}

}  // namespace

std::vector<Story::StoryDialog> CSVUtil::ParesDialogData(std::string_view cell) {
    std::vector<Story::StoryDialog> dialogs;
    for (std::string_view entry : CSVCells::Split(cell, SYMBOL_FIRST)) {
        if (CSVCells::Trim(entry).empty())
            continue;
        const std::vector<std::string_view> fields = CSVCells::Split(entry, SYMBOL_SECOND);
        if (fields.size() != 3)
            throw std::invalid_argument("story line \"" + std::string(entry) + "\" is not hero:side:word");
        Story::StoryDialog dialog;
        dialog.uiHeroID = CSVCells::Parse<uint32_t>(fields[0]);
        dialog.eDirection = static_cast<Story::EStoryDirection>(CSVCells::Parse<uint32_t>(fields[1]));
        dialog.uiLanguageID = CSVCells::Parse<uint32_t>(fields[2]);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

std::vector<uint32_t> CSVUtil::GetArrayByString(std::string_view str, std::string_view symbol) {
    std::vector<uint32_t> result;
    size_t start = 0;
    while (start <= str.size()) {
        size_t end = str.find_first_of(symbol, start);
        if (end == std::string_view::npos)
            end = str.size();
        if (end > start)
            result.push_back(ParseUInt32(str.substr(start, end - start)));
        start = end + 1;
    }
    return result;
}

}  // namespace Zel::Game
