#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/IFacade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/INotifier.h"
#include "framework/hub/IObserver.h"

namespace Observers {

// The notification hub. Callbacks are registered per name and called in the order of their first
// registration. A delivery walks a copy of the name's list taken under the hub's lock and calls the callbacks
// outside it, so a callback may publish or change registrations (its own included); such changes apply from
// the next publication.
class Facade final : public Engine::Component, public IFacade, public INotifier {
    ZEL_COMPONENT(Facade)

public:
    Facade() = default;
    Facade(const Facade& other);

    // The hub of this client; null before it exists and after it is destroyed.
    static thread_local IFacade* instance;
    static IFacade* Instance() { return instance; }
    // The same hub seen as the publisher; null without a hub.
    static INotifier* Notifier() { return dynamic_cast<INotifier*>(instance); }

    void SendNotification(const std::string& notificationName) override;
    void SendNotification(const std::string& notificationName, NotificationBody body) override;
    void SendNotification(const std::string& notificationName, NotificationBody body,
                          std::string type) override;
    // An error raised by a callback ends this delivery and reaches the publisher.
    void NotifyObservers(INotification* notification) override;
    void RegisterObserver(const std::string& notificationName, NotifyCallback notifyFunction) override;
    void RemoveObserver(const std::string& notificationName, const NotifyCallback& notifyFunction) override;
    void RemoveAllObserver() override;
    bool HasObserver(const std::string& notificationName) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::mutex _staticSyncRoot;
    std::mutex _syncRoot;
    // No name maps to an empty list, and no list holds two equal callbacks.
    std::unordered_map<std::string, std::vector<std::shared_ptr<IObserver>>> _observerMap;
};

}  // namespace Observers
