#pragma once

#include <memory>

namespace Zel::Protocol {
class ClientActivity;
}

namespace Zel::Activity::Model {

// The activity model owns the records; views receive them read-only.
using ClientActivityPtr = std::shared_ptr<Protocol::ClientActivity>;
using ConstClientActivityPtr = std::shared_ptr<const Protocol::ClientActivity>;

}  // namespace Zel::Activity::Model
