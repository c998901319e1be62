/*
 * Makes the mail's component types known to the engine's registry and puts the mail proxy and
 * controller on a root object. Registering attaches nothing; only AddMailComponents creates
 * components, and it creates no views.
 */
#include "social/mail/RegisterMailViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "social/mail/MailBtnView.h"
#include "social/mail/MailContentView.h"
#include "social/mail/MailController.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRewardItemView.h"
#include "social/mail/MailView.h"

namespace Zel::Mail {

void RegisterMailViews() {
    using Engine::ComponentRegistry;
    // Registration goes by type, so a new mail component that a layout names needs its own line in
    // this list.
    ComponentRegistry::Register<Model::MailProxy>();
    ComponentRegistry::Register<Controller::MailController>();
    ComponentRegistry::Register<View::MailView>();
    ComponentRegistry::Register<View::MailBtnView>();
    ComponentRegistry::Register<View::MailContentView>();
    ComponentRegistry::Register<View::MailContentTitleTemplate>();
    ComponentRegistry::Register<View::MailContentResTemplate>();
    ComponentRegistry::Register<View::MailContentItemTemplate>();
    ComponentRegistry::Register<View::MailRewardItemView>();
    ComponentRegistry::Register<View::MailRewardMoneyView>();
}

void AddMailComponents(Engine::SceneObject* root) {
    // The proxy goes on first, so it is already on the root when the controller is added.
    root->AddComponent<Model::MailProxy>();
    root->AddComponent<Controller::MailController>();
}

}  // namespace Zel::Mail
