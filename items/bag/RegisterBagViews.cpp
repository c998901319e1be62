#include "items/bag/RegisterBagViews.h"

#include "engine/ComponentRegistry.h"

namespace Zel::BagNew {

void RegisterBagViews() {}

}  // namespace Zel::BagNew
