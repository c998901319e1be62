#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::ServerGuild::View {

// The screen of a player without a cross-server guild ("ui/server_guild/server_guild_create_view"): the
// paged list of guilds to apply to, and the founding panel with the name, the flag's name, picture and
// background and the cost.
class ServerGuildListView final : public UI::BaseView {
    ZEL_COMPONENT(ServerGuildListView)

public:
    static constexpr const char* PrefabPath = "ui/server_guild/server_guild_create_view";
    static constexpr const char* BACKGROUND = "xianyu_background";
    static constexpr const char* FlagViewPath = "ui/server_guild/server_guild_flag_view";
    static constexpr size_t FlagCount = 4;

    Engine::Ref<Engine::UILabel> titleLabel, openCreateViewLabel, openCreateTips, guildName,
        guildNameContentLabel, flagName, flagNameContentLabel, chooseFlagBGLabel, chooseLabel,
        ChooseFlagLabel, lbCost;
    Engine::Ref<Engine::UITexture> m_textureBg;
    Engine::Ref<Engine::UIScrollView> scrollViewGuilds;
    Engine::Ref<Engine::SceneObject> gridGuilds, guildTemplate, ListView, CreateView;
    Engine::Ref<Engine::UIButton> prevButton, nextButton;
    Engine::Ref<Engine::UIInput> guildNameInput, flagNameInput;
    Engine::Ref<Engine::UISprite> spCost;
    std::vector<Engine::Ref<Engine::UISprite>> flagList;
    std::vector<Engine::Ref<Engine::UILabel>> flaglbList;
    std::vector<Engine::Ref<Engine::SceneObject>> flagGouList;
    bool isCreate = false;

    // The founding checks in their order: 0 when all pass, the word of the first failure, or LackCost when
    // the cost is not owned.
    static constexpr uint32_t LackCost = 1;
    static uint32_t FoundingRefusal(const std::string& name, const std::string& flag, uint32_t photo,
                                    uint32_t bg, uint64_t owned);

    void RefreshGuildList();
    void ApplyAnswered(uint32_t guildId, bool applied);
    void ClickCreateBtn();
    void ClickCloseCreateBtn();
    void GuildNameValueChange();
    void FlagNameValueChange();
    void ClickChooseBGBtn(uint32_t n);
    void ClickChooseFlagBG();
    void ClickPrevPage();
    void ClickNextPage();
    void ClickHelpBtn();
    void RealClose() override;
    size_t RowCount() const;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void ResetInputs();
    void ShowFlagNames();
};

}  // namespace Zel::ServerGuild::View
