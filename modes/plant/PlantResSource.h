#pragma once

namespace Zel::Plant::Model {

// Makes seeds (reward kind 6) known to the reward helpers: names, icons and counts from the seed rows and
// the farm's stock.
void InstallPlantResSource();

}  // namespace Zel::Plant::Model
