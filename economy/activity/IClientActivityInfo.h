#pragma once

#include <any>
#include <vector>

namespace Zel::Protocol {
class ClientActivity;
}

namespace Zel::Activity::Model {

// A per-activity record that the model keeps beside an activity of some kinds (discounts, auction lots). The
// values of the two updates are the reply's fields in the order the controller passes them.
class IClientActivityInfo {
public:
    virtual ~IClientActivityInfo() = default;
    virtual void InitInfo(const Protocol::ClientActivity& ca) = 0;
    virtual void UpdateInfo(const std::vector<std::any>& values) = 0;
    virtual void UpdateSpecificItem(const std::vector<std::any>& values) = 0;
};

}  // namespace Zel::Activity::Model
