#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::ServerGuild::View {

// The applications to my guild ("ui/server_guild/server_guild_members_manage_view"): agree or refuse one or
// all, and the automatic agreement with its minimum power, sent when the screen closes.
class ServerGuildManageView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildManageView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild/server_guild_members_manage_view";

    Engine::Ref<Engine::SceneObject> m_goCore, grid, membersTemplate, autoAgree;
    Engine::Ref<Engine::UILabel> lbTitle, lbName, lbLevel, lbFight, lbRight, lbAllAgree, lbAllDismiss,
        autoAgreeEffect, lbAutoAgree1, lbAutoAgree2;
    Engine::Ref<Engine::UIScrollView> scrollViewMembers;
    Engine::Ref<Engine::UIInput> effectInput;
    bool isAuto = false;
    bool isChange = false;

    // What closing sends about the automatic agreement: (on, minimum), or nothing.
    struct AutoAgreeChange {
        bool on = false;
        uint64_t effect = 0;
        bool operator==(const AutoAgreeChange&) const = default;
    };
    static std::optional<AutoAgreeChange> ChangeOnClose(bool guildAuto, bool isAuto, bool isChange,
                                                        std::string_view input);

    void refreshApplyList(uint64_t charID, bool isAgree);
    void ClickAuto();
    void EffectChange();
    void ClickAllAgree();
    void ClickAllDismiss();
    void ClickClose();
    void RealClose();
    size_t RowCount() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RelayOut();
};

}  // namespace Zel::ServerGuild::View
