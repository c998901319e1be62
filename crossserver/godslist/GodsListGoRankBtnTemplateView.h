#pragma once

#include <string>

#include "crossserver/godslist/CompareData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// A button of the god-list screen to the running (0) or the previous (1) ranked competition: a picture, its
// name, two texts and a red point.
class GodsListGoRankBtnTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GodsListGoRankBtnTemplateView)

public:
    Engine::Ref<Engine::SceneObject> titleLabel, num, remainTime, Remind, bg;
    bool isLast = false;
    Model::CompareData::Ptr compareData;

    void SetInfo(const Model::CompareData::Ptr& data, bool last);
    void SetTime(const std::string& numText, const std::string& remainText);
    void ShowReminder(bool show);
    void SetBgTexture(const std::string& name);

protected:
    void Awake() override;

private:
    // The buttons start hidden in the layout: the parts are bound on first use as well as on creation.
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::GodList::View
