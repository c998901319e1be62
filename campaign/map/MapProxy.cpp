#include "campaign/map/MapProxy.h"

namespace Zel::Map::Model {

thread_local MapProxy* MapProxy::instance = nullptr;

}  // namespace Zel::Map::Model
