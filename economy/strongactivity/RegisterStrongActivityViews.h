#pragma once

namespace Zel::StrongActivity {

// Names the pack's window for its layout.
void RegisterStrongActivityViews();

}  // namespace Zel::StrongActivity
