#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::ServerGuild::View {

// The flag background chooser of the founding panel ("ui/server_guild/server_guild_flag_view"). Closing it
// without confirming goes back to the background held when it opened.
class ServerGuildChooseFlagBG final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildChooseFlagBG)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild/server_guild_flag_view";
    static constexpr size_t BackgroundCount = 4;

    Engine::Ref<Engine::SceneObject> m_goCore;
    Engine::Ref<Engine::UILabel> titleLabel, confirmLabel;
    std::vector<Engine::Ref<Engine::UISprite>> bgList, flagList;
    std::vector<Engine::Ref<Engine::UILabel>> flagNameList;
    std::vector<Engine::Ref<Engine::SceneObject>> gouList;
    uint32_t _BGid = 0;

    void ClickChooseBGBtn(uint32_t n);
    void ClickConfirm();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowChoice(uint32_t n);
};

}  // namespace Zel::ServerGuild::View
