#pragma once

namespace Zel::Hero::Model {

// The hero model's types the scripts read (HeroProxy, HeroInfo, HeroData, PropertyData and the hero
// enumerations), added to every interpreter created afterwards. Called at start-up with the features'
// registrations.
void RegisterHeroScriptTypes();

}  // namespace Zel::Hero::Model
