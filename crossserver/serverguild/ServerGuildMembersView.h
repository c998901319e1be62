#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::ServerGuild::Model {
class ServerGuildMemberInfo;
}

namespace Zel::ServerGuild::View {

// The member tab of the guild's main screen: rebuilt each time it is chosen and on a leadership hand-over,
// patched in between by job changes, expulsions and new members.
class ServerGuildMembersView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildMembersView)

public:
    using MemberPtr = std::shared_ptr<Model::ServerGuildMemberInfo>;

    Engine::Ref<Engine::UILabel> lbName, lbJob, lbLevel, lbCont, lbEffect, lbTime, lbRight;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> grid, memberTemplate;

    void SetInfo();
    void InitMemberInfoList();
    void refreshMemberList(MemberPtr member, uint64_t charID);
    void AddMembersList(const std::vector<MemberPtr>& members);
    // The live rows, in grid order.
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddRow(const Model::ServerGuildMemberInfo& info);
    void RelayOut();
};

}  // namespace Zel::ServerGuild::View
