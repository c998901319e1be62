#pragma once

namespace Zel::Lottery {

// Registers the recruitment model, controller and views by class name.
void RegisterLotteryComponents();

}  // namespace Zel::Lottery
