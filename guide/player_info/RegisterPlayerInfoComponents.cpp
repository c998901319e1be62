#include "guide/player_info/RegisterPlayerInfoComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/player_info/ChangeNameView.h"
#include "guide/player_info/PlayerInfoTemplate.h"
#include "guide/player_info/PlayerInfoView.h"

namespace Zel::PlayerInfoMsg {

void RegisterPlayerInfoComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::PlayerInfoView>();
    ComponentRegistry::Register<View::PlayerInfoTemplate>();
    ComponentRegistry::Register<View::ChangeNameView>();
}

}  // namespace Zel::PlayerInfoMsg
