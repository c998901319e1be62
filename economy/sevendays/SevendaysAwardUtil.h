#pragma once

#include "economy/sevendays/SevendaysAwardInfo.h"

namespace Zel::SevendaysAward {

class SevendaysAwardUtil {
public:
    // The goal list's order: claimable first, claimed last, each group by ascending id; -1, 0 or 1.
    static int SortingAwardItems(const Model::SevendaysAwardInfo& x, const Model::SevendaysAwardInfo& y);
};

}  // namespace Zel::SevendaysAward
