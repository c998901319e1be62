#pragma once

namespace Zel::Battle::View {

// Makes the cut-in components known to the layout loader (idempotent).
void RegisterCutInViews();

}  // namespace Zel::Battle::View
