// View layouts: any text is built into a widget tree or refused with a reason.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayout.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZelFuzz::QuietLog();
    static Engine::Runtime runtime;
    std::string error;
    Engine::SceneObject* built = Engine::UILayout::Build(
        std::string_view(reinterpret_cast<const char*>(data), size), nullptr, "fuzz", &error);
    if (!built) {
        if (error.empty())
            std::abort();
        return 0;
    }
    Engine::SceneObject::DestroyImmediate(built);
    return 0;
}
