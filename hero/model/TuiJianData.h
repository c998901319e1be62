#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "hero/model/HeroData.h"

namespace Zel::Hero::Model {

// A row of "config/tuijian": a recommended line-up of one country.
class TuiJianData {
public:
    static constexpr const char* PATH = "config/tuijian";
    static constexpr const char* KEY = "ID";

    static std::shared_ptr<const TuiJianData> GetTuiJianData(uint32_t id);
    // The line-ups of each country, in table order.
    static std::map<ECountry, std::vector<std::shared_ptr<const TuiJianData>>> CountryDataDic();
    static const Game::CSVBindings<TuiJianData>& Bindings();

    uint32_t id = 0;                     // ID
    ECountry eCountry = ECountry::Null;  // Country
    uint32_t arrayNameWordsID = 0;       // ArrayNameWordsID
    uint32_t arrayDesWordsID = 0;        // ArrayDesWordsID
    std::vector<uint32_t> heroArr;       // HeroArr: hero config ids
};

}  // namespace Zel::Hero::Model
