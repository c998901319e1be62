/*
 * Makes the cross-server guild, its auction and the gods list known to the engine in two separate
 * steps. The first enters their component types in ComponentRegistry, which creates no object; the
 * second puts the model and controller of each of the three areas on a scene root, so that they
 * exist without a layout asking for them. Views and row templates appear only in the first step. A
 * component that a layout has to name needs a line in the first function, and one that has to live
 * on the root from the start needs a line in the second as well.
 */
#include "crossserver/serverguild/RegisterServerGuildViews.h"

#include "crossserver/auction/ServerGuildAuctiomGoodsTemplate.h"
#include "crossserver/auction/ServerGuildAuctionChangeView.h"
#include "crossserver/auction/ServerGuildAuctionChooseView.h"
#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/auction/ServerGuildAuctionRecordTemplate.h"
#include "crossserver/auction/ServerGuildAuctionRecordView.h"
#include "crossserver/auction/ServerGuildAuctionTipsView.h"
#include "crossserver/auction/ServerGuildAuctionView.h"
#include "crossserver/guildgodlist/RankTemplate3.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsLiatRankToggleTempleteView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListGoRankBtnTemplateView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardTemplateView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListTagToggleTemplateView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListTaskTemplateView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListView.h"
#include "crossserver/serverguild/ServerGuildChatView.h"
#include "crossserver/serverguild/ServerGuildChooseFlagBG.h"
#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildInfoView.h"
#include "crossserver/serverguild/ServerGuildListTemplate.h"
#include "crossserver/serverguild/ServerGuildListView.h"
#include "crossserver/serverguild/ServerGuildManageView.h"
#include "crossserver/serverguild/ServerGuildMembersManageTemplate.h"
#include "crossserver/serverguild/ServerGuildMembersTemplate.h"
#include "crossserver/serverguild/ServerGuildMembersView.h"
#include "crossserver/serverguild/ServerGuildOfferView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/ServerGuildView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::ServerGuild {

// Each line is a template instantiation, so the full type must be visible here; that is why this
// file includes the header of every component it lists. A new view needs both its include and its
// Register line. The namespace qualifiers differ because the auction and gods list types live in
// sibling namespaces of this one.
void RegisterServerGuildViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::ServerGuildProxy>();
    ComponentRegistry::Register<Controller::ServerGuildController>();
    ComponentRegistry::Register<View::ServerGuildListView>();
    ComponentRegistry::Register<View::ServerGuildListTemplate>();
    ComponentRegistry::Register<View::ServerGuildChooseFlagBG>();
    ComponentRegistry::Register<View::ServerGuildManageView>();
    ComponentRegistry::Register<View::ServerGuildMembersManageTemplate>();
    ComponentRegistry::Register<View::ServerGuildOfferView>();
    ComponentRegistry::Register<View::ServerGuildView>();
    ComponentRegistry::Register<View::ServerGuildInfoView>();
    ComponentRegistry::Register<View::ServerGuildMembersView>();
    ComponentRegistry::Register<View::ServerGuildMembersTemplate>();
    ComponentRegistry::Register<View::ServerGuildChatView>();
    // The auction's model and controller are registered apart from its views, which start with the
    // choose view below.
    ComponentRegistry::Register<ServerGuildAuction::Model::ServerGuildAuctionProxy>();
    ComponentRegistry::Register<ServerGuildAuction::Controller::ServerGuildAuctionController>();
    ComponentRegistry::Register<ServerGuildGodList::Controller::ServerCompareController>();
    ComponentRegistry::Register<ServerGuildGodList::Model::ServerCompareProxy>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionChooseView>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionView>();
    // The type itself carries this spelling, as does its header's name, so a different spelling on
    // this line alone would not compile.
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctiomGoodsTemplate>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionChangeView>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionTipsView>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionRecordView>();
    ComponentRegistry::Register<ServerGuildAuction::View::ServerGuildAuctionRecordTemplate>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListTagToggleTemplateView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListTaskTemplateView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListGoRankBtnTemplateView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListRankView>();
    // Here too the spelling is that of the type and its header, and all of them have to change
    // together.
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsLiatRankToggleTempleteView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListRewardView>();
    ComponentRegistry::Register<ServerGuildGodList::View::ServerGuildGodsListRewardTemplateView>();
    ComponentRegistry::Register<ServerGuildGodList::View::RankTemplate3>();
}

// The root must not be null, since it is used without a check. Run this once for a scene root:
// ServerGuildController claims a per-thread singleton slot in Awake, and a second copy would
// compete for it. Within each pair the model is added before its controller.
void AddServerGuildComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::ServerGuildProxy>();
    root->AddComponent<Controller::ServerGuildController>();
    root->AddComponent<ServerGuildAuction::Model::ServerGuildAuctionProxy>();
    root->AddComponent<ServerGuildAuction::Controller::ServerGuildAuctionController>();
    // The gods list pair goes on the root along with the guild's and the auction's.
    root->AddComponent<ServerGuildGodList::Model::ServerCompareProxy>();
    root->AddComponent<ServerGuildGodList::Controller::ServerCompareController>();
}

}  // namespace Zel::ServerGuild
