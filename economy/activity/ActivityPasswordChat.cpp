/*
 * Clones the hidden template row once per password state held by the proxy, then refills those
 * rows when the proxy announces a change. Each row is named by its list index, and a refresh finds
 * it by that name, so state and row are matched by position and not by password id. Until init has
 * set the container, updateState does nothing; the subscription made in init is undone in
 * OnDestroy.
 */
#include "economy/activity/ActivityPasswordChat.h"

#include "economy/activity/ActivityPasswordChatTemplete.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"

namespace Zel::Activity::View {

void ActivityPasswordChat::Awake() {
    templeteOnePWD = gameObject()->FindDeep("templeteOnePWD");
    if (templeteOnePWD)
        templeteOnePWD->SetActive(false);
}

void ActivityPasswordChat::init() {
    // The container doubles as the built mark, so reopening the panel adds no second set of rows
    // and no second subscription.
    if (container)
        return;
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    container = gameObject()->FindChild("container");
    if (!container || !proxy)
        return;
    if (const auto& states = proxy->getPasswordStates(); states && templeteOnePWD) {
        for (size_t i = 0; i < states->size(); ++i) {
            Engine::SceneObject* row =
                Engine::SceneObject::Instantiate(templeteOnePWD.get(), container.get());
            row->name(std::to_string(i));
            row->SetActive(true);
            row->localScale({1, 1, 1});
            // Rows run downwards from y = -2 in steps of 22: row 0 sits at -2, row 3 at -68.
            row->localPosition({0, -RowStep * static_cast<float>(i) - 2, 0});
            if (auto* t = row->GetComponent<ActivityPasswordChatTemplete>())
                t->setData((*states)[i], static_cast<int32_t>(i));
        }
    }
    proxy->updatePasswordState.Add(this, &ActivityPasswordChat::updateState);
    m_subscribed = true;
}

void ActivityPasswordChat::updateState() {
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    if (!proxy || !container)
        return;
    const auto& states = proxy->getPasswordStates();
    if (!states)
        return;
    // Refills existing rows and creates none: a state whose index has no row is passed over.
    for (size_t i = 0; i < states->size(); ++i)
        if (Engine::SceneObject* row = container->FindChild(std::to_string(i)))
            if (auto* t = row->GetComponent<ActivityPasswordChatTemplete>())
                t->setData((*states)[i], static_cast<int32_t>(i));
}

void ActivityPasswordChat::OnDestroy() {
    if (m_subscribed)
        if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
            proxy->updatePasswordState.Remove(this, &ActivityPasswordChat::updateState);
    templeteOnePWD = nullptr;
    container = nullptr;
}

}  // namespace Zel::Activity::View
