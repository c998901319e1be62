#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/log/MDebug.h"

namespace Observers {

// One entry of a controller's route table: the notification it answers and the handler that answers it.
template <class C>
struct Route {
    std::string name;
    bool (C::*handler)(INotification*);
};

// The hub registrations of one controller: registered when it starts, removed when it is destroyed. Remove
// takes away only what Register put in, so a controller that never started, or started without a hub, removes
// nothing and cannot take another receiver's callbacks with it. A copy (a cloned component) starts with
// nothing registered: the registrations belong to the original receiver.
class RouteTable {
public:
    RouteTable() = default;
    RouteTable(const RouteTable&) {}
    RouteTable& operator=(const RouteTable&) { return *this; }
    ~RouteTable() = default;

    // Registers every route's handler on `receiver` at the hub; false, with an error naming `owner`, when
    // there is no hub. A second call while registered changes nothing.
    template <class C, class Routes>
    bool Register(C* receiver, const Routes& routes, std::string_view owner) {
        if (!m_entries.empty())
            return true;
        IFacade* hub = Facade::Instance();
        if (!hub) {
            GameBase::MDebug::LogError(std::string(owner) + ": no notification hub; no handlers registered");
            return false;
        }
        for (const Route<C>& route : routes) {
            NotifyCallback callback(receiver, route.handler);
            hub->RegisterObserver(route.name, callback);
            m_entries.emplace_back(route.name, std::move(callback));
        }
        return true;
    }

    // Removes what Register put in from the hub of the moment; nothing without a hub.
    void Remove() {
        if (IFacade* hub = Facade::Instance())
            for (const auto& [name, callback] : m_entries) hub->RemoveObserver(name, callback);
        m_entries.clear();
    }

    bool Registered() const { return !m_entries.empty(); }

private:
    std::vector<std::pair<std::string, NotifyCallback>> m_entries;
};

}  // namespace Observers
