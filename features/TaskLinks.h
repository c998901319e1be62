#pragma once

namespace Zel::Features {

// Connects the task rows' instant finish to the treasure feature's cost confirmation and the profile to the
// official rank's name (features of one rank that may not include each other both ways).
void LinkTask();

}  // namespace Zel::Features
