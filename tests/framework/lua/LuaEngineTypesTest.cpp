// What the scripts see of the engine beside the scene object and time: components found by their type name,
// read and set through the bridge, and the device's screen, input and quality.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/QualitySettings.h"
#include "engine/camera/Screen.h"
#include "engine/effects/Light.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UITexture.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaValue.h"

namespace {

using Engine::SceneObject;
using GameBase::Core::LuaError;
using GameBase::Core::LuaInterpreter;
using GameBase::Core::LuaValue;

// Runs Lua snippets against a real scene object and checks the effect from C++. The interpreter is
// one shared instance, so it is shut down before and after each test to keep globals from leaking
// between them.
class LuaEngineTypes : public ::testing::Test {
protected:
    void SetUp() override { LuaInterpreter::Shutdown(); }
    void TearDown() override {
        if (object)
            SceneObject::DestroyImmediate(object);
        LuaInterpreter::Shutdown();
    }
    // Runs `body` as a function of the object `o`; its results.
    GameBase::Core::LuaResults Run(const std::string& body) {
        // Creates the interpreter on first use; later calls in the same test share its state and
        // only redefine the global `probe`. A LuaError from compiling or running the snippet
        // passes through to the caller, which the EXPECT_THROW checks rely on.
        LuaInterpreter* lua = &LuaInterpreter::GetOrCreate();
        lua->DoString("function probe(o) " + body + " end", "probe");
        return lua->Call("probe", {LuaValue::Object(object)});
    }

    // Members are initialised in declaration order, so the runtime must stay above `object`, whose
    // initialiser already creates a scene object.
    Engine::Runtime runtime;
    SceneObject* object = SceneObject::Create("Thing");
};

// The components are attached in C++, one script reads and changes them, and the same C++ pointers
// are then inspected, which proves that the bridge works on the real objects and not on copies.
TEST_F(LuaEngineTypes, ComponentsAreFoundByTypeAndTheirStateIsReadAndSet) {
    // Camera.main finds its camera by this tag.
    object->tag("MainCamera");
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* light = object->AddComponent<Engine::Light>();
    auto* box = object->AddComponent<Engine::BoxCollider>();
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    auto* renderer = object->AddComponent<Engine::Renderer>();
    renderer->sharedMaterial(std::make_shared<Engine::Material>("hero_body", "Unlit/Texture"));
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Started here so that the script sees isPlaying as true before it calls Stop; the particles
    // must be stopped afterwards.
    particles->Play();
    auto* texture = object->AddComponent<Engine::UITexture>();
    texture->mainTexture("texture/bg", 256, 128);

    auto results = Run(R"(
        local cam = o:GetComponent("Camera")
        cam.fieldOfView = 40
        cam.orthographic = true
        local light = o:GetComponent("Light")
        light.intensity = 2.5
        light:SetColor(1, 0.5, 0)
        o:GetComponent("BoxCollider"):SetSize(3, 4, 5)
        o:GetComponent("BoxCollider").isTrigger = true
        o:GetComponent("CapsuleCollider").height = 6
        local r = o:GetComponent("Renderer")
        r.sortingOrder = 12
        r.sortingLayerName = "Effects"
        r.material:SetColor(1, 0, 0, 0.5)
        r.material:SetFloat("_GrayValue", 1)
        local ps = o:GetComponent("ParticleSystem")
        local wasPlaying = ps.isPlaying
        ps:Stop()
        local tex = o:GetComponent("UITexture")
        o.layer = 5
        o:SetLocalScale(2, 2, 2)
        return Camera.main == cam, r.sharedMaterial.name, wasPlaying, tex.mainTexture, tex.textureWidth,
               cam.gameObject.name, o:GetComponent("Animator")
    )");
    // The count includes the final nil: a missing Animator still takes a place in the results.
    ASSERT_EQ(results.size(), 7u);
    EXPECT_TRUE(results[0].AsBool()) << "Camera.main is the tagged camera";
    EXPECT_EQ(results[1].AsString(), "hero_body");
    EXPECT_TRUE(results[2].AsBool());
    EXPECT_EQ(results[3].AsString(), "texture/bg");
    EXPECT_EQ(results[4].AsInteger(), 256);
    EXPECT_EQ(results[5].AsString(), "Thing");
    EXPECT_TRUE(results[6].IsNil()) << "a type the object does not carry reads nil";

    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(light->intensity, 2.5f);
    EXPECT_FLOAT_EQ(light->color.g, 0.5f);
    EXPECT_FLOAT_EQ(light->color.a, 1.0f) << "an alpha left out is 1";
    EXPECT_FLOAT_EQ(box->size.z, 5);
    EXPECT_FLOAT_EQ(capsule->height, 6);
    EXPECT_EQ(renderer->sortingOrder, 12);
    EXPECT_EQ(renderer->sortingLayerName, "Effects");
    EXPECT_TRUE(box->isTrigger) << "a field of the collider base";
    ASSERT_TRUE(renderer->hasOwnMaterial()) << "the renderer's own material is made on first use";
    // The script set alpha 0.5 through `material`, which gives the renderer its own copy. The
    // shared material, which other renderers could use too, must keep alpha 1.
    EXPECT_FLOAT_EQ(renderer->drawnMaterial()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(renderer->drawnMaterial()->GetFloat("_GrayValue"), 1);
    EXPECT_EQ(renderer->sharedMaterial()->color.a, 1.0f) << "the shared material is left as it was";
    EXPECT_TRUE(particles->isStopped());
    EXPECT_EQ(object->layer(), 5);
    EXPECT_FLOAT_EQ(object->localScale().x, 2);
}

// A refused quality level returns false and changes nothing: after setting 1 and then 99 the level
// is still 1.
TEST_F(LuaEngineTypes, ScreenInputAndQualityAreTheDevicesAndBadValuesAreRefused) {
    Engine::Screen::SetResolution(1024, 768);
    auto results = Run(R"(
        local ok = QualitySettings.SetQualityLevel(1)
        local refused = QualitySettings.SetQualityLevel(99)
        return Screen.width, Screen.height, Input.touchCount, ok, refused, QualitySettings.GetQualityLevel(),
               #QualitySettings.names
    )");
    ASSERT_EQ(results.size(), 7u);
    EXPECT_EQ(results[0].AsInteger(), 1024);
    EXPECT_EQ(results[1].AsInteger(), 768);
    EXPECT_EQ(results[2].AsInteger(), 0);
    EXPECT_TRUE(results[3].AsBool());
    EXPECT_FALSE(results[4].AsBool());
    EXPECT_EQ(results[5].AsInteger(), 1);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    // Compared with the engine's own list instead of a fixed number, so adding a quality level
    // does not break the test.
    EXPECT_EQ(results[6].AsInteger(), static_cast<int64_t>(Engine::QualitySettings::names().size()));
    // A type name the bridge does not know is an error, unlike a known type the object merely
    // lacks, which reads nil as the Animator does above.
    EXPECT_THROW(Run("o:GetComponent(\"Lightmap\")"), LuaError);
    object->AddComponent<Engine::Light>();
    // A number outside the light types is refused on assignment instead of being stored.
    EXPECT_THROW(Run("o:GetComponent(\"Light\").type = 7"), LuaError);
}

// The script keeps the component in the global `kept` across calls, so its handle can outlive the
// component. Reading it afterwards must raise a LuaError rather than touch freed memory.
TEST_F(LuaEngineTypes, AComponentDestroyedUnderTheScriptRaisesAnErrorInsteadOfBeingRead) {
    object->AddComponent<Engine::Light>();
    LuaInterpreter* lua = &LuaInterpreter::GetOrCreate();
    lua->DoString(
        "function keep(o) kept = o:GetComponent(\"Light\") end function readKept() return kept.intensity end",
        "probe");
    lua->Call("keep", {LuaValue::Object(object)});
    // The read works while the component lives, so the error below can only come from the
    // destruction.
    EXPECT_FLOAT_EQ(static_cast<float>(lua->Call("readKept", {})[0].AsNumber()), 1.0f);
    SceneObject::DestroyImmediate(object);
    // TearDown destroys `object` if it is set, and it is already gone here.
    object = nullptr;
    EXPECT_THROW(lua->Call("readKept", {}), LuaError);
}

}  // namespace
