#pragma once

#include <memory>

#include "campaign/mapnew/MapInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MapNew::View {

// One stage row of the stage picker: its name, a tick that writes the stage into the current choice at once,
// and a grey box when the stage cannot be chosen in the current mode. Children "Button/chapter",
// "Button/sp_gou", "Button/sp_bg".
class ChapterAchievableSelectTemplate final : public Engine::Component {
    ZEL_COMPONENT(ChapterAchievableSelectTemplate)

public:
    void SetInfo(std::shared_ptr<Model::MapInfo> stage, bool ticked);
    void select_this(bool flag);
    void click_this();
    void update_select_data();
    bool Ticked() const;
    bool CanSelect() const { return canSelect; }

    Engine::Ref<Engine::SceneObject> sp_gou, sp_bg;
    std::shared_ptr<Model::MapInfo> mi;
    bool canSelect = true;

protected:
    void Awake() override;
};

}  // namespace Zel::MapNew::View
