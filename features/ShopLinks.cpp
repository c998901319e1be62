#include "features/ShopLinks.h"

#include "economy/shop/GoodsInfo.h"
#include "protocol/proto/enums.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"

namespace Zel::Features {

void LinkShop() {
    Shop::Model::GoodsInfo::standingReader = [](uint32_t kind) -> uint32_t {
        if (kind != Protocol::eItemUseRestrict_GuildLevel)
            return 0;
        const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
        const auto& mine = guilds ? guilds->MyGuildInfo() : nullptr;
        return mine ? mine->level : 0;
    };
}

}  // namespace Zel::Features
