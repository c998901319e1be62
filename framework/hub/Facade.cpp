/*
 * Delivers named notifications to the callbacks registered under that name. The SendNotification
 * overloads build a notification on the stack and pass it to NotifyObservers, which copies the
 * name's list under _syncRoot and walks the copy with the lock released. Registration, removal and
 * lookup take the same lock, while _staticSyncRoot guards claiming and releasing the instance
 * pointer.
 */
#include "framework/hub/Facade.h"

#include <algorithm>

#include "framework/hub/Notification.h"
#include "framework/hub/Observer.h"

namespace Observers {

thread_local IFacade* Facade::instance = nullptr;
std::mutex Facade::_staticSyncRoot;

// Copies just the component base: the new hub starts with an empty map and its own mutex, which
// could not be copied anyway.
Facade::Facade(const Facade& other) : Engine::Component(other), IFacade(), INotifier() {}

void Facade::Awake() {
    std::lock_guard<std::mutex> lock(_staticSyncRoot);
    Engine::ClaimSingleton<IFacade>(instance, this, "Facade must be singleton");
}

void Facade::OnDestroy() {
    {
        // The inner scope frees _syncRoot before _staticSyncRoot is taken, so this method holds
        // one lock at a time.
        std::lock_guard<std::mutex> lock(_syncRoot);
        _observerMap.clear();
    }
    std::lock_guard<std::mutex> lock(_staticSyncRoot);
    Engine::ReleaseSingleton<IFacade>(instance, this);
}

void Facade::SendNotification(const std::string& notificationName) {
    // The notification dies with this call, so a callback must not keep the pointer after it
    // returns.
    Notification notification(notificationName);
    NotifyObservers(&notification);
}

void Facade::SendNotification(const std::string& notificationName, NotificationBody body) {
    Notification notification(notificationName, std::move(body));
    NotifyObservers(&notification);
}

void Facade::SendNotification(const std::string& notificationName, NotificationBody body, std::string type) {
    Notification notification(notificationName, std::move(body), std::move(type));
    NotifyObservers(&notification);
}

void Facade::NotifyObservers(INotification* notification) {
    std::vector<std::shared_ptr<IObserver>> snapshot;
    {
        std::lock_guard<std::mutex> lock(_syncRoot);
        auto it = _observerMap.find(notification->Name());
        if (it == _observerMap.end())
            return;
        // The copied shared_ptrs keep the observers alive until the loop ends, even one that a
        // callback unregisters meanwhile.
        snapshot = it->second;
    }
    for (const auto& observer : snapshot) observer->NotifyObserver(notification);
}

void Facade::RegisterObserver(const std::string& notificationName, NotifyCallback notifyFunction) {
    std::lock_guard<std::mutex> lock(_syncRoot);
    auto& list = _observerMap[notificationName];
    // A callback whose receiver id is 0 equals nothing, so registering it twice adds it twice.
    for (const auto& observer : list)
        if (observer->CompareNotifyFunction(notifyFunction))
            return;
    list.push_back(std::make_shared<Observer>(std::move(notifyFunction)));
}

void Facade::RemoveObserver(const std::string& notificationName, const NotifyCallback& notifyFunction) {
    std::lock_guard<std::mutex> lock(_syncRoot);
    auto it = _observerMap.find(notificationName);
    if (it == _observerMap.end())
        return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& observer) {
        return observer->CompareNotifyFunction(notifyFunction);
    });
    if (found != list.end())
        list.erase(found);
    // HasObserver tests for the key alone, so an emptied list left here would make it answer true.
    if (list.empty())
        _observerMap.erase(it);
}

void Facade::RemoveAllObserver() {
    std::lock_guard<std::mutex> lock(_syncRoot);
    _observerMap.clear();
}

bool Facade::HasObserver(const std::string& notificationName) {
    std::lock_guard<std::mutex> lock(_syncRoot);
    return _observerMap.find(notificationName) != _observerMap.end();
}

}  // namespace Observers
