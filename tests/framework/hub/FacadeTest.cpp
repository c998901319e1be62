#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/hub/Notification.h"

namespace {

using Observers::Facade;
using Observers::IFacade;
using Observers::INotification;
using Observers::Notification;
using Observers::NotificationBody;
using Observers::NotifyCallback;

struct Listener {
    std::string tag;
    std::vector<std::string>* log;
    std::function<void(INotification*)> action;
    bool On(INotification* n) {
        log->push_back(tag + ":" + n->Name());
        if (action)
            action(n);
        return true;
    }
    bool Other(INotification*) {
        log->push_back(tag + ":other");
        return true;
    }
};

class Hub : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    Facade* facade = root->AddComponent<Facade>();
    IFacade& hub = *Facade::Instance();
    std::vector<std::string> log;

    void Publish(const std::string& name) { Facade::Notifier()->SendNotification(name); }
};

TEST_F(Hub, EqualCallbacksAreRegisteredOncePerName) {
    Listener a{"a", &log, {}};
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::On));
    hub.RegisterObserver("y", NotifyCallback(&a, &Listener::On));
    Publish("x");
    Publish("y");
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "a:y"}));
}

TEST_F(Hub, CallsInOrderOfFirstRegistration) {
    Listener a{"a", &log, {}}, b{"b", &log, {}}, c{"c", &log, {}};
    hub.RegisterObserver("x", NotifyCallback(&b, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&c, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&b, &Listener::On));     // does not move b
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::Other));  // another method is another callback
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x", "c:x", "a:other"}));
}

TEST_F(Hub, RemovingTheLastCallbackDropsTheName) {
    Listener a{"a", &log, {}}, b{"b", &log, {}};
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::On));
    hub.RemoveObserver("x", NotifyCallback(&b, &Listener::On));  // never registered
    hub.RemoveObserver("nope", NotifyCallback(&a, &Listener::On));
    EXPECT_TRUE(hub.HasObserver("x"));
    hub.RemoveObserver("x", NotifyCallback(&a, &Listener::On));  // a fresh callback of the same method
    EXPECT_FALSE(hub.HasObserver("x"));
    Publish("x");  // no observers: nothing happens
    EXPECT_TRUE(log.empty());
}

TEST_F(Hub, ChangesDuringADeliveryApplyFromTheNextOne) {
    Listener late{"late", &log, {}};
    Listener self{"self", &log, {}};
    Listener adder{"adder", &log, {}};
    self.action = [&](INotification*) { hub.RemoveObserver("x", NotifyCallback(&self, &Listener::On)); };
    adder.action = [&](INotification*) { hub.RegisterObserver("x", NotifyCallback(&late, &Listener::On)); };
    hub.RegisterObserver("x", NotifyCallback(&self, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&adder, &Listener::On));
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"self:x", "adder:x"}));
    log.clear();
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"adder:x", "late:x"}));
}

TEST_F(Hub, ObserverRemovedByAnEarlierOneIsStillCalledInThisDelivery) {
    Listener victim{"victim", &log, {}};
    Listener killer{"killer", &log, {}};
    killer.action = [&](INotification*) { hub.RemoveObserver("x", NotifyCallback(&victim, &Listener::On)); };
    hub.RegisterObserver("x", NotifyCallback(&killer, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&victim, &Listener::On));
    Publish("x");
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"killer:x", "victim:x", "killer:x"}));
}

TEST_F(Hub, NestedPublicationRunsDepthFirst) {
    Listener outer{"outer", &log, {}}, inner{"inner", &log, {}}, second{"second", &log, {}};
    outer.action = [&](INotification*) { Publish("y"); };
    hub.RegisterObserver("x", NotifyCallback(&outer, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&second, &Listener::On));
    hub.RegisterObserver("y", NotifyCallback(&inner, &Listener::On));
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"outer:x", "inner:y", "second:x"}));
}

TEST_F(Hub, AThrowingCallbackStopsOnlyItsOwnPublication) {
    Listener a{"a", &log, {}}, bad{"bad", &log, {}}, c{"c", &log, {}};
    bool fail = true;
    bad.action = [&](INotification*) {
        if (fail)
            throw std::runtime_error("handler failed");
    };
    hub.RegisterObserver("x", NotifyCallback(&a, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&bad, &Listener::On));
    hub.RegisterObserver("x", NotifyCallback(&c, &Listener::On));
    EXPECT_THROW(Publish("x"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "bad:x"}));
    log.clear();
    fail = false;
    Publish("x");
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "bad:x", "c:x"}));
}

struct ComponentListener final : Engine::Component {
    ZEL_COMPONENT(ComponentListener)
    int calls = 0;
    bool On(INotification*) {
        ++calls;
        return true;
    }
};

TEST_F(Hub, CallbackOfADestroyedComponentIsSkipped) {
    auto* holder = Engine::SceneObject::Create("holder");
    auto* listener = holder->AddComponent<ComponentListener>();
    Listener after{"after", &log, {}};
    hub.RegisterObserver("x", NotifyCallback(listener, &ComponentListener::On));
    hub.RegisterObserver("x", NotifyCallback(&after, &Listener::On));
    Publish("x");
    EXPECT_EQ(listener->calls, 1);
    Engine::SceneObject::DestroyImmediate(holder);
    Publish("x");  // must not touch the destroyed component, and goes on to the next callback
    EXPECT_EQ(log, (std::vector<std::string>{"after:x", "after:x"}));
}

TEST_F(Hub, NotificationText) {
    EXPECT_EQ(Notification("a").ToString(), "Notification Name: a\nBody:null\nType:null");
    Notification full("200501", NotificationBody(std::make_shared<std::string>("hello")), "open");
    EXPECT_EQ(full.ToString(), "Notification Name: 200501\nBody:hello\nType:open");
}

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int value = 7;
};

TEST_F(Hub, BodyIsSharedAndReadAsItsDynamicType) {
    std::shared_ptr<Base> object = std::make_shared<Derived>();
    NotificationBody body(object);
    ASSERT_NE(body.As<Derived>(), nullptr);
    EXPECT_EQ(body.As<Derived>()->value, 7);
    EXPECT_EQ(body.As<Base>().get(), object.get());  // shared, not copied
    EXPECT_EQ(body.As<std::string>(), nullptr);
    EXPECT_EQ(NotificationBody().As<Derived>(), nullptr);
}

TEST_F(Hub, SecondHubIsRefusedAndTheFirstStays) {
    auto* other = Engine::SceneObject::Create("other");
    try {
        other->AddComponent<Facade>();
        FAIL() << "a second hub was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Facade must be singleton");
    }
    EXPECT_EQ(Facade::Instance(), static_cast<IFacade*>(facade));
}

TEST_F(Hub, DestroyedHubClearsTheInstance) {
    Engine::SceneObject::DestroyImmediate(root);
    EXPECT_EQ(Facade::Instance(), nullptr);
    EXPECT_EQ(Facade::Notifier(), nullptr);
}

}  // namespace
