#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
class SceneObject;
}  // namespace Engine

namespace Zel::MapNew::View {

// One star chest of the chapter page's star bar: locked (too few stars), openable, or taken. Its children
// "chestPic", "lbRequireStar" and "canOpenEffect" are its picture, required stars and effect mount.
class ChapterChestSubView final : public Engine::Component {
    ZEL_COMPONENT(ChapterChestSubView)

public:
    static constexpr uint8_t StatLocked = 0;
    static constexpr uint8_t StatCanOpen = 1;
    static constexpr uint8_t StatTaken = 2;
    static constexpr const char* CAN_OPEN_EFFECT = "ui_kelingbaoxiang";
    static constexpr const char* CHAPTER_INFO_VIEW = "ui/map_new/chapter_info_view";

    void SetData(int32_t index, int32_t gotStar, int32_t requireStar, bool taken);
    int32_t Index() const { return _index; }
    uint8_t Stat() const { return _stat; }

    Engine::Ref<Engine::UISprite> chestPic;
    Engine::Ref<Engine::UILabel> lbRequireStar;
    Engine::Ref<Engine::SceneObject> canOpenEffect;

protected:
    void Awake() override;

private:
    int32_t _index = 0;
    uint8_t _stat = StatLocked;
};

}  // namespace Zel::MapNew::View
