#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/CSVElementAttribute.h"

namespace Zel::Aide::Model {

// A row of "config/aide": one feature the advice may suggest, at its place in the order, with its text, icon
// and caption. The table is read on first use and kept until Clear.
class AideData {
public:
    static constexpr const char* PATH = "config/aide";
    static constexpr const char* KEY = "Order";

    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const AideData>>;
    // The whole table by order.
    static const Map& GetEquipDataDic();
    static std::shared_ptr<const AideData> GetAideData(uint32_t order);
    static uint32_t GetDataCout();
    static void Clear();
    static const Game::CSVBindings<AideData>& Bindings();

    bool isShow() const { return isShowBool; }
    void isShow(uint32_t value) { isShowBool = value == 1; }

    uint32_t id = 0;          // Order, from 1
    int32_t functionID = 0;   // FunctionID: the feature's test and the window the go button opens
    uint32_t wordsID = 0;     // WordsID: the advice text
    std::string iconAtlas;    // IconAtlas
    std::string iconid;       // Iconid: the sprite of the feature icon
    uint32_t iconName = 0;    // IconName: the caption's word
    bool isShowBool = false;  // IsShow: only 1 takes part
};

}  // namespace Zel::Aide::Model
