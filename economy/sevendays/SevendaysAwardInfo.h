#pragma once

#include <memory>

#include "economy/sevendays/SevendaysAwardData.h"

namespace Zel::SevendaysAward::Model {

// A goal row prepared for the goal list: whether it was claimed when the list was built.
class SevendaysAwardInfo {
public:
    explicit SevendaysAwardInfo(std::shared_ptr<const SevendaysAwardData> data);

    bool IsFinish() const { return _isFinish; }
    const std::shared_ptr<const SevendaysAwardData>& Data() const { return _data; }

private:
    bool _isFinish = false;
    std::shared_ptr<const SevendaysAwardData> _data;
};

}  // namespace Zel::SevendaysAward::Model
