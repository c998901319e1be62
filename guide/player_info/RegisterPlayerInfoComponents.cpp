/*
 * Enters the profile windows and their repeated row types in the component registry.
 */
#include "guide/player_info/RegisterPlayerInfoComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/player_info/ChangeNameView.h"
#include "guide/player_info/ChangePhotoView.h"
#include "guide/player_info/ConfirmNationalView.h"
#include "guide/player_info/NationalTemplate.h"
#include "guide/player_info/PlayerInfoTemplate.h"
#include "guide/player_info/PlayerInfoView.h"
#include "guide/player_info/PlayerPhotoTemplate.h"
#include "guide/player_info/SelectNationalView.h"

namespace Zel::PlayerInfoMsg {

void RegisterPlayerInfoComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::PlayerInfoView>();
    ComponentRegistry::Register<View::PlayerInfoTemplate>();
    ComponentRegistry::Register<View::ChangeNameView>();
    ComponentRegistry::Register<View::ChangePhotoView>();
    // Its tap handler looks for a ChangePhotoView among its parents, so the two types work as a
    // pair.
    ComponentRegistry::Register<View::PlayerPhotoTemplate>();
    ComponentRegistry::Register<View::SelectNationalView>();
    // SelectNationalView fetches this type from its layout's row template and from each copy;
    // without it the list stays empty.
    ComponentRegistry::Register<View::NationalTemplate>();
    ComponentRegistry::Register<View::ConfirmNationalView>();
}

}  // namespace Zel::PlayerInfoMsg
