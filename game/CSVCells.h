#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Game {

// Reading of config-table cells: splitting at separator characters and strict conversion of the pieces.
// Surrounding blanks (and a carriage return) are accepted around a number; anything else that is not the
// number is an error, so that a bad cell is refused instead of read as 0.
class CSVCells {
public:
    // Splits at any of the separator characters and drops empty pieces.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

    static std::string_view Trim(std::string_view text);

    // The number or bool of a piece; nullopt when it is not one (or does not fit T). A bool is "true"/"false"
    // (any case) or an integer, non-zero meaning true.
    template <class T>
    static std::optional<T> TryParse(std::string_view piece);

    // As TryParse, but throws std::invalid_argument naming the piece.
    template <class T>
    static T Parse(std::string_view piece) {
        if (auto value = TryParse<T>(piece))
            return *value;
        throw std::invalid_argument("\"" + std::string(piece) + "\" is not " + TypeName<T>());
    }

    // Reward cells: entries "type:subId:count" joined by ";" (empty entries dropped); "" and "0" give none.
    // A fourth field of an entry goes to *fourth when asked for (0 for entries without one). An entry with
    // fewer than three fields or a field that is not a number throws std::invalid_argument.
    static std::vector<GameResData> ParseGameResData(std::string_view cell,
                                                     std::vector<uint32_t>* fourth = nullptr);
    // Groups separated by any of `groupSeparators`, each a reward cell whose entries are separated by any of
    // `entrySeparators`.
    static std::vector<std::vector<GameResData>> ParseGameResDataList(std::string_view cell,
                                                                      std::string_view groupSeparators,
                                                                      std::string_view entrySeparators);
    // Pieces as text.
    static std::vector<std::string> GetStrArrayByString(std::string_view text, std::string_view separators);
    // Entries "a:b" joined by ";"; an entry without ":" or with a part that is not a number throws.
    static std::vector<std::pair<uint32_t, uint32_t>> GetPairArrayByString(std::string_view text);

private:
    template <class T>
    static std::string TypeName() {
        if constexpr (std::is_same_v<T, bool>)
            return "a bool";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else if constexpr (std::is_unsigned_v<T>)
            return "an unsigned " + std::to_string(sizeof(T) * 8) + "-bit number";
        else
            return "a signed " + std::to_string(sizeof(T) * 8) + "-bit number";
    }
};

template <class T>
std::optional<T> CSVCells::TryParse(std::string_view piece) {
    std::string_view digits = Trim(piece);
    if (digits.empty())
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        auto equalsNoCase = [](std::string_view a, std::string_view b) {
            if (a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i)
                if ((a[i] | 0x20) != b[i])
                    return false;
            return true;
        };
        if (equalsNoCase(digits, "true"))
            return true;
        if (equalsNoCase(digits, "false"))
            return false;
        auto number = TryParse<int64_t>(digits);
        if (!number)
            return std::nullopt;
        return *number != 0;
    } else {
        static_assert(std::is_arithmetic_v<T>);
        if (digits.front() == '+')
            digits.remove_prefix(1);
        if constexpr (std::is_unsigned_v<T>)
            if (!digits.empty() && digits.front() == '-')
                return std::nullopt;
        if (digits.empty())
            return std::nullopt;
        T value{};
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return value;
    }
}

}  // namespace Zel::Game
