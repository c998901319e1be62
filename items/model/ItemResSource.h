#pragma once

namespace Zel::Item::Model {

// Tells the reward widgets the names, icons, qualities and held counts of items.
void InstallItemResSource();

}  // namespace Zel::Item::Model
