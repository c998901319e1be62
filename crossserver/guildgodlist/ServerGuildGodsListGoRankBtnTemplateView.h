#pragma once

#include <string>

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

// A button of the guild god-list screen to the running (0) or the previous (1) guild ranking.
class ServerGuildGodsListGoRankBtnTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListGoRankBtnTemplateView)

public:
    Engine::Ref<Engine::SceneObject> titleLabel, num, remainTime, Remind, bg;
    bool isLast = false;
    Model::ServerCompareData::Ptr compareData;

    void SetInfo(const Model::ServerCompareData::Ptr& data, bool last);
    void SetTime(const std::string& remainText);
    void SetTips(const std::string& titleText, const std::string& text);
    void ShowReminder(bool show);
    void SetBgTexture(const std::string& name);

protected:
    void Awake() override;

private:
    // The buttons start hidden in the layout: the parts are bound on first use as well as on creation.
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::ServerGuildGodList::View
