#pragma once

namespace Zel::Features {

// The equipment slots ask the items feature for the ways to get a piece and the campaign whether a stage
// way is locked.
void LinkEquipNew();
// Takes the links away again (for a client that stops, and for tests).
void UnlinkEquipNew();

}  // namespace Zel::Features
