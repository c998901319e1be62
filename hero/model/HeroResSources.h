#pragma once

namespace Zel::Hero::Model {

// Installs what the reward helpers of the views need to know about heroes and equipment as rewards and costs:
// names, descriptions, qualities, icons and owned counts from the hero and equipment rows and models; and the
// hero texts of UIUtil (HeroTexts).
void InstallHeroResSources();
// Takes them away again (the hero controller that installed them goes), so that nothing answers for heroes
// after the hero model's owner is gone.
void RemoveHeroResSources();

}  // namespace Zel::Hero::Model
