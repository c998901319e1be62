#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/hub/RouteTable.h"
#include "tests/support/LogCapture.h"

namespace {

using Observers::Facade;
using Observers::INotification;
using Observers::Route;
using Observers::RouteTable;

struct Controller {
    std::string tag;
    std::vector<std::string>* log;
    RouteTable routes;
    bool OnA(INotification* n) {
        log->push_back(tag + ":" + n->Name());
        return true;
    }
    bool OnB(INotification* n) {
        log->push_back(tag + ":b " + n->Name());
        return true;
    }
};

const Route<Controller> kRoutes[] = {
    {"100", &Controller::OnA},
    {"200", &Controller::OnB},
};

class RouteTableTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    Facade* facade = root->AddComponent<Facade>();
    std::vector<std::string> log;

    void Publish(const std::string& name) { Facade::Notifier()->SendNotification(name); }
};

TEST_F(RouteTableTest, RegistersEveryRouteOnceAndRemovesThemAll) {
    Controller c{"c", &log, {}};
    EXPECT_TRUE(c.routes.Register(&c, kRoutes, "Controller"));
    EXPECT_TRUE(c.routes.Register(&c, kRoutes, "Controller"));  // already registered: no second callback
    EXPECT_TRUE(c.routes.Registered());
    Publish("100");
    Publish("200");
    EXPECT_EQ(log, (std::vector<std::string>{"c:100", "c:b 200"}));

    c.routes.Remove();
    EXPECT_FALSE(c.routes.Registered());
    EXPECT_FALSE(Facade::Instance()->HasObserver("100"));
    EXPECT_FALSE(Facade::Instance()->HasObserver("200"));
    Publish("100");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RouteTableTest, RemovesOnlyWhatItRegistered) {
    Controller a{"a", &log, {}};
    Controller b{"b", &log, {}};
    ASSERT_TRUE(a.routes.Register(&a, kRoutes, "Controller"));
    b.routes.Remove();           // b never started
    RouteTable copy = a.routes;  // a cloned component starts with nothing registered
    EXPECT_FALSE(copy.Registered());
    copy.Remove();
    Publish("100");
    EXPECT_EQ(log, (std::vector<std::string>{"a:100"}));
}

TEST_F(RouteTableTest, WithoutAHubNothingIsRegisteredAndTheOwnerIsNamed) {
    Controller c{"c", &log, {}};
    Engine::SceneObject::DestroyImmediate(root);
    ASSERT_EQ(Facade::Instance(), nullptr);
    ZelTest::LogCapture capture;
    EXPECT_FALSE(c.routes.Register(&c, kRoutes, "Controller"));
    EXPECT_FALSE(c.routes.Registered());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Controller: no notification hub"));
    c.routes.Remove();  // harmless
}

}  // namespace
