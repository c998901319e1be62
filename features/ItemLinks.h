#pragma once

namespace Zel::Features {

// Connects the items, rewards and hero screens to the features above them or beside them: the guide's forced
// item and main-line state, the title model, the crusade's highest level, the task model's dots and the
// recycle screen's rebirth part.
void LinkItems();

}  // namespace Zel::Features
