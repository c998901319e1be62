#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/sound/EUISoundType.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// Music and sound effects through the device's audio sink. Sound paths are given without the "sound" folder
// prefix ("/ui/err" plays "sound/ui/err").
class SoundMgr {
public:
    static constexpr const char* PREFIX = "sound";
    // The interface click ("sound" + this).
    static constexpr const char* UI_ON_SOUND = "/ui/on";

    // Whether background music plays; switching it off stops the music, switching it on again restarts the
    // last track asked for.
    static bool BgEnable();
    static void BgEnable(bool value);
    // Whether sound effects play.
    static bool EffEnable();
    static void EffEnable(bool value);

    // Plays "sound" + path as background music; an empty path, or one whose sound is missing, stops it.
    static void PlayBG(std::string_view path, bool loop = true);
    // Plays "sound" + path on the object's audio source; with limit > 0 at most that many of the path play on
    // the object (the oldest stops). False when effects are off, the object is missing or inactive, or the
    // path is empty.
    static bool PlayEff(Engine::SceneObject* owner, std::string_view path, int limit = 0, bool loop = false);
    // An interface sound of a control.
    static bool PlayUI(Engine::SceneObject* owner, EUISoundType type);
    // An interface sound by path (the error sound of the flying errors).
    static bool PlayUISound(std::string_view path, Engine::SceneObject* owner = nullptr);
    // Stops the copies of "sound" + path playing on the object, and nothing else.
    static void StopEff(Engine::SceneObject* owner, std::string_view path);
    // Stops every effect sound except the paths given.
    static void ClearAllEffExcept(const std::vector<std::string>& paths);
    static void ClearAllEff();

    static std::string FullName(std::string_view path) { return std::string(PREFIX) + std::string(path); }
};

}  // namespace Zel::UI
