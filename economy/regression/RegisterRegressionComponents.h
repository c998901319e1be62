#pragma once

namespace Zel::Regression {

// Registers the returning-player components by class name (the model and controller are added by the main
// controller when the game starts).
void RegisterRegressionComponents();

}  // namespace Zel::Regression
