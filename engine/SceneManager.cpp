/*
 * Keeps the registered scenes and carries out requests to load them. Plain and async requests both
 * end in Load, which hands a job to the runtime's scene load queue; the job sets the active scene,
 * runs the builder and raises the loaded event. Async requests wait in one list while their frames
 * are counted down, then in another until the input phase reports them done. All state is a
 * service of the current Runtime, so a scene must be registered under the runtime that loads it.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {
struct Scene {
    int index;
    std::string name;
    SceneManager::Builder build;
};

struct SceneState {
    std::vector<Scene> scenes;
    int active = -1;
    std::string activeName;
    Event<const std::string&> loaded;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending;
    std::vector<std::shared_ptr<SceneLoadOperation>> finishing;
    // Nonzero once the frame hooks are installed; LoadSceneAsync tests it so that they are added
    // once.
    int hook = 0;
};

SceneState& State() {
    return Runtime::Current().Service<SceneState>();
}

const Scene* FindScene(int index) {
    for (auto& s : State().scenes)
        if (s.index == index)
            return &s;
    return nullptr;
}

const Scene* FindScene(std::string_view name) {
    for (auto& s : State().scenes)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Load(int index) {
    Runtime::Current().QueueSceneLoad([index] {
        // Looked up again when the job runs, since Register may have replaced or moved the entry
        // after the request; a scene gone by then is skipped.
        const Scene* s = FindScene(index);
        if (!s)
            return;
        SceneState& st = State();
        st.active = s->index;
        st.activeName = s->name;
        // Builder and name are copied because the builder may call Register, which changes the
        // vector and would leave s dangling.
        SceneManager::Builder build = s->build;
        std::string name = s->name;
        if (build)
            build();
        st.loaded.Invoke(name);
    });
}
}  // namespace

using Builder = SceneManager::Builder;

void SceneManager::Register(int index, std::string name, Builder build) {
    auto& scenes = State().scenes;
    // A clash on either key replaces the old entry: with (1, Home) and (2, Shop) present,
    // registering (2, Home) removes both.
    std::erase_if(scenes, [&](const Scene& s) { return s.index == index || s.name == name; });
    scenes.push_back({index, std::move(name), std::move(build)});
}

bool SceneManager::Has(std::string_view name) {
    return FindScene(name) != nullptr;
}

bool SceneManager::LoadScene(int index) {
    if (!FindScene(index)) {
        Log::Error("no scene with index " + std::to_string(index));
        return false;
    }
    Load(index);
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const Scene* s = FindScene(name);
    if (!s) {
        Log::Error("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    Load(s->index);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    if (!FindScene(index)) {
        Log::Error("no scene with index " + std::to_string(index));
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneIndex_ = index;
    SceneState& st = State();
    st.pending.push_back(op);
    if (!st.hook) {
        Runtime& rt = Runtime::Current();
        // Count frames at each frame's end; the last one queues the load, which the destruction pass of that
        // frame carries out; completion is reported at the start of the next frame.
        st.hook = rt.AddHook(Runtime::Phase::EndOfFrame, [] {
            SceneState& s = State();
            std::vector<std::shared_ptr<SceneLoadOperation>> ready;
            for (auto& p : s.pending) {
                // framesLeft_ starts at 2: the first frame end leaves 1 and shows 0.9, the second
                // leaves 0 and makes the load ready.
                if (--p->framesLeft_ > 0)
                    p->progress_ = 0.9f;
                else
                    ready.push_back(p);
            }
            std::erase_if(s.pending, [](const auto& p) { return p->framesLeft_ <= 0; });
            for (auto& p : ready) {
                Load(p->sceneIndex_);
                s.finishing.push_back(p);
            }
        });
        rt.AddHook(Runtime::Phase::Input, [] {
            SceneState& s = State();
            // Moved out of the shared state first, so handlers of completed run while the loop
            // walks a private list.
            std::vector<std::shared_ptr<SceneLoadOperation>> done = std::move(s.finishing);
            s.finishing.clear();
            for (auto& p : done) {
                p->progress_ = 1;
                p->done_ = true;
                p->completed.Invoke();
            }
        });
    }
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const Scene* s = FindScene(name);
    if (!s) {
        Log::Error("no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return LoadSceneAsync(s->index);
}

int SceneManager::activeSceneIndex() {
    return State().active;
}
const std::string& SceneManager::activeSceneName() {
    return State().activeName;
}
Event<const std::string&>& SceneManager::sceneLoaded() {
    return State().loaded;
}

}  // namespace Engine
