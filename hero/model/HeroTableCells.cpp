/*
 * Turns text cells into attribute sets and resource lists. Attributes are written as type:value
 * pairs joined by semicolons, and two readers treat them differently: ParseProperty throws on a
 * malformed entry and adds up repeated types, while ParseAttributeText logs and skips it and lets
 * the last value win. The local helpers serve the second reader, CSVCells the first.
 */
#include "hero/model/HeroTableCells.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"

using GameBase::MDebug;

namespace Zel::Hero::Model {

namespace {

// Empty pieces are kept: "a;;b" gives three and an empty text gives one. The pieces are views, so
// the text must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos)
            break;
        start = p + 1;
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// True only if the whole trimmed text is a number that fits T. With "12x" the result is false
// although out already holds 12, so out must not be used after a failure.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    s = Trim(s);
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

using Game::CSVCells;
using Game::PropertyData;

PropertyData HeroTableCells::ParseProperty(std::string_view cell) {
    PropertyData data;
    std::string_view trimmed = CSVCells::Trim(cell);
    if (trimmed.empty() || trimmed == "0")
        return data;
    for (std::string_view entry : CSVCells::Split(trimmed, ";")) {
        auto parts = CSVCells::Split(entry, ":");
        if (parts.size() != 2)
            throw std::invalid_argument("\"" + std::string(entry) + "\" is not type:value");
        const auto type = CSVCells::Parse<uint32_t>(parts[0]);
        if (!PropertyData::IsAttribute(type))
            throw std::invalid_argument(std::to_string(type) + " is no attribute");
        const auto t = static_cast<Game::EPropertyType>(type);
        // Adds to what is there: two entries of 10 and 5 for one type give 15.
        data.SetProperty(t, data.GetProperty(t) + CSVCells::Parse<float>(parts[1]));
    }
    return data;
}

std::vector<PropertyData> HeroTableCells::ParsePropertyGroups(std::string_view cell) {
    std::vector<PropertyData> groups;
    // A group of "0" still yields an empty set, so the later groups keep their positions.
    for (std::string_view group : CSVCells::Split(cell, "|")) groups.push_back(ParseProperty(group));
    return groups;
}

std::vector<std::vector<Game::GameResData>> HeroTableCells::ParseResGroups(std::string_view cell) {
    return CSVCells::ParseGameResDataList(cell, "|", ";");
}

Game::PropertyData HeroTableCells::ParseAttributeText(std::string_view text) {
    Game::PropertyData pd;
    text = Trim(text);
    if (text.empty() || text == "0")
        return pd;
    for (auto item : Split(text, ';')) {
        std::vector<std::string_view> kv = Split(item, ':');
        uint32_t type = 0;
        float value = 0;
        if (kv.size() != 2 || !ParseNumber(kv[0], type) || !ParseNumber(kv[1], value) ||
            !Game::PropertyData::IsAttribute(type)) {
            // An empty piece, as after a closing semicolon, is skipped without a warning.
            if (!Trim(item).empty())
                MDebug::LogWarning("attribute text: item skipped: " + std::string(item));
            continue;
        }
        pd.SetProperty(static_cast<Game::EPropertyType>(type), value);
    }
    return pd;
}

}  // namespace Zel::Hero::Model
