#pragma once

#include <array>
#include <cstdint>

#include "engine/Object.h"
#include "protocol/proto/guild.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The member screen ("ui/guild/guild_member_info_view") of another member: the member's card and the job
// operations the player's own job allows, each behind a confirm but the line-up.
class GuildMemberInfoView final : public UI::BaseView {
    ZEL_COMPONENT(GuildMemberInfoView)

public:
    enum Button : size_t { Promote = 0, Demote = 1, Abdicate = 2, Remove = 3, AddFriend = 4, LineUp = 5, Count = 6 };

    Engine::Ref<Engine::UISprite> spHead, spVipTens, spVipUnits;
    Engine::Ref<Engine::SceneObject> vipNode;
    Engine::Ref<Engine::UILabel> lbName, lbPower, lbArenaRank, lbDailyDevote;
    std::array<Engine::Ref<Engine::UILabel>, Count> lbBtns;
    std::array<Engine::Ref<Engine::UIButton>, Count> btnList;

    void SetData(const Protocol::ClientGuildMember& member);
    void ShowButtonsByMyPosition();
    void ClickButton(size_t index);

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void CloseSelf();
    void Confirm(std::string text, uint32_t operation);

    Protocol::ClientGuildMember _info;
};

}  // namespace Zel::Guild::View
