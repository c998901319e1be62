#pragma once

namespace Zel::Features {

// Registers every component class of the features that a layout names, feature by feature (hero screens,
// battle, cut-ins, team battle, formation, battle hub, campaign map, homes). Controllers and models are added
// by code. Called explicitly at start-up, after the core's registration; repeating it is harmless.
void RegisterFeatureComponents();

}  // namespace Zel::Features
