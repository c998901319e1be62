// Messages of the platform layer (JSON): any text is applied or refused with a log line.
#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzSupport.h"
#include "platform/SdkBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    static Engine::Runtime runtime;
    static Zel::Platform::SdkBase* sdk = [] {
        Engine::SceneObject* root = Engine::SceneObject::Create("Main");
        auto* added = root->AddComponent<Zel::Platform::SdkBase>();
        runtime.Step(0.0);
        return added;
    }();
    sdk->OnBridgeMessage(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
