#pragma once

namespace Zel::Activity {

// Registers the activity pages and rows that layouts name.
void RegisterActivityViews();

}  // namespace Zel::Activity
