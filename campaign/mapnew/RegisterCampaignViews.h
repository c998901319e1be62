#pragma once

namespace Zel::MapNew::View {

// Registers the layout components of the campaign's screens and of the story dialogue by class name.
void RegisterCampaignViews();

}  // namespace Zel::MapNew::View
