#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

// A scene load in progress. Completes over two frames: the first reports progress 0.9, the load itself is
// carried out at the end of the second.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    Event<> completed;

private:
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 2;
    int sceneIndex_ = -1;
    friend class SceneManager;
};

// Scenes are registered builders, by index and by name. Loading a scene destroys every object that is not
// persistent, then runs the builder. Called inside a frame the load happens at the end of that frame, so that
// the caller's own object is not destroyed under it.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(int index, std::string name, Builder build);
    static bool Has(std::string_view name);
    // False (logged) when no scene has this index or name.
    static bool LoadScene(int index);
    static bool LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

    static int activeSceneIndex();
    static const std::string& activeSceneName();
    // Raised after a scene's builder ran, with its name.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace Engine
