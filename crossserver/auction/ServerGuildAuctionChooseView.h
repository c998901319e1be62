#pragma once

#include <array>
#include <cstdint>

#include "crossserver/auction/AuctionHouseGoods.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::ServerGuildAuction::View {

// The auction house's first screen ("ui/server_guild_auction/server_guild_auction_choose"): whether the world
// auction (panel 0) and the guild auction (panel 1) are open, their countdowns, and the way into each.
class ServerGuildAuctionChooseView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionChooseView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild_auction/server_guild_auction_choose";
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core;
    Engine::Ref<Engine::UITexture> bg;
    std::array<Engine::Ref<Engine::UITexture>, 3> heroTextures, heroBgTextures;
    std::array<Engine::Ref<Engine::UILabel>, 3> isOpenLable;
    std::array<Engine::Ref<Engine::UILabel>, 2> spriteLable, titleLable, timeLable;
    Engine::Ref<Engine::UIButton> guildAuction, worldAuction;
    Model::GuildAuctionNotOpenType guildType = Model::GuildAuctionNotOpenType::Null;

    void InitData(Model::GuildAuctionNotOpenType type);
    void OpenAuctionView(Model::AuctionType type);
    void OpenGuildAuction();
    void OpenWorldAuction();
    void ClickHelpBtn();
    void CloseHandler();
    void RealClose();
    // One countdown run; public for the tests that step it.
    void Tick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenPanel(size_t i);
};

}  // namespace Zel::ServerGuildAuction::View
