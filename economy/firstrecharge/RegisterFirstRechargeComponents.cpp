#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"

#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/RechargeTempView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::FirstRecharge {

void RegisterFirstRechargeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::FirstRechargeOnceView>();
    ComponentRegistry::Register<View::RechargeTempView>();
}

}  // namespace Zel::FirstRecharge
