/*
 * Declares a ranking screen that is filled after it is opened, either from a centre-rank reply
 * message or from a ServerRewardGodRankInfo the caller already holds.
 * ServerGuildGodsListRewardView takes the second way: it opens the screen through UIMgr by PATH,
 * then calls CreateUIToggle on the returned view. The tabs live in a list, with one more reference
 * beside it for a single tab.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Engine {
class SceneObject;
}
namespace Zel::ServerGuildGodList::Model {
// Taken only by reference here, so a forward declaration is enough; code that reads its members
// needs the full header.
class ServerRewardGodRankInfo;
}

namespace Zel::ServerGuildGodList::View {

class ServerGuildGodsLiatRankToggleTempleteView;

// The guild god-list ranking screen ("ui/server_guild_gods_list/server_guild_gods_list_rank_view"): the
// players' ranking of a competition (a tab per competition of today), the players' score ranking, or the
// guilds' ranking of a ranked competition.
class ServerGuildGodsListRankView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListRankView)

public:
    static constexpr const char* PATH = "ui/server_guild_gods_list/server_guild_gods_list_rank_view";

    Engine::Ref<Engine::SceneObject> Core, m_ScrollView, m_Grid, Guild_Grid, itemTemplate, itemTemplate3,
        myrank, myvalue, tag_Grid, tagTemplate, GuildScoreObj, GuildScore;
    std::vector<Engine::Ref<ServerGuildGodsLiatRankToggleTempleteView>> Toggles;
    Engine::Ref<ServerGuildGodsLiatRankToggleTempleteView> lastToggles;

    void CreateUIToggleList(const Protocol::Lobby2Client_GetCenterRank_Ret& m);
    void CreateItems(const google::protobuf::RepeatedPtrField<Protocol::CGCenterRankInfo>& entries,
                     uint32_t godRankType, uint32_t captionWord, uint32_t ownRank);
    // captionWord is a language id, not a text: the reward screen passes the competition's
    // describe, which it also looks up through Language for its own label.
    void CreateUIToggle(const Model::ServerRewardGodRankInfo& ranking, uint32_t captionWord);
    void CreateItems(const Model::ServerRewardGodRankInfo& ranking, uint32_t captionWord);
    void ClickToggle(ServerGuildGodsLiatRankToggleTempleteView* tab);
    void CloseHandler();
    void RealClose();

    std::vector<ServerGuildGodsLiatRankToggleTempleteView*> Tabs() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ServerGuildGodsLiatRankToggleTempleteView* NewTab(int32_t type, uint32_t captionWord, bool chosen);
};

}  // namespace Zel::ServerGuildGodList::View
