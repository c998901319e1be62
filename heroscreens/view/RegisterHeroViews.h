#pragma once

namespace Zel::Hero::View {

// Registers the hero screens' components that their layouts name.
void RegisterHeroViews();

}  // namespace Zel::Hero::View
