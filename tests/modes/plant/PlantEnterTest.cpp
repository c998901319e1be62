// Entering the farm: the home town goes, the views close, and the scene's bundle is opened before the scene
// loads.
#include <gtest/gtest.h>

#include "modes/plant/PlantControl.h"
#include "tests/framework/res/ResTestSupport.h"

namespace {

using Zel::Plant::Controller::PlantControl;

class PlantEnter : public ResTest::ResClient {
protected:
    void SetUp() override {
        ResClient::SetUp();
        m_mgr->LoadLocalManifest();
    }
};

TEST_F(PlantEnter, TheScenesBundleIsOpenedIntoTheCache) {
    const std::string bytes = ResTest::AssetBundle::Build({{"plant.unity", "scene"}});
    StoreLocal("scenes/plant", bytes);
    m_mgr->localManifest->Set("scenes/plant", ResTest::Entry("scenes/plant", bytes, {"plant"}));
    ASSERT_FALSE(m_mgr->resDic().ContainsKey("scenes/plant"));
    m_ui->Open("ui/plant/plant_ui_view");
    PlantControl::EnterPlant();
    EXPECT_FALSE(m_ui->IsOpening("ui/plant/plant_ui_view"));
    EXPECT_TRUE(m_mgr->resDic().ContainsKey("scenes/plant"));
}

}  // namespace
