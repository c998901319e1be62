#pragma once

namespace Zel::Features {

// A running sacrifice activity multiplies the rewards the sacrifice screen shows until its end.
void LinkSacrifice();

}  // namespace Zel::Features
