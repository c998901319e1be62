#pragma once

#include <memory>

#include "heroscreens/medal/MedalData.h"

namespace Zel::Medal::Model {

// One medal's active flag: tested when made, and afterwards only ever turned on.
class MedalInfo {
public:
    explicit MedalInfo(std::shared_ptr<const MedalData> data)
        : medalData(std::move(data)), isActivate(medalData && medalData->IsActive()) {}

    bool IsActivate() const { return isActivate; }
    void Activate() { isActivate = true; }

    std::shared_ptr<const MedalData> medalData;

private:
    bool isActivate = false;
};

}  // namespace Zel::Medal::Model
