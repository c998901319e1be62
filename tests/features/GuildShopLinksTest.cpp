#include <gtest/gtest.h>

#include "economy/shop/ShopData.h"
#include "economy/shop/ShopView.h"
#include "engine/ui/UILabel.h"
#include "features/ShopLinks.h"
#include "heroscreens/equipview/ResDropView.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/economy/shop/ShopWorld.h"

namespace {

namespace P = Zel::Protocol;
using ShopTest::ShopWorld;
using Zel::Game::FunctionType;

constexpr uint32_t GuildShopType = 5;

// The shops beside the guild, wired as the client wires them, with a guild shop whose one once-ever good
// needs guild level 2.
struct GuildShopWorld : ShopWorld {
    GuildShopWorld() {
        Zel::Guild::AddGuildComponents(root);
        Zel::Features::LinkShop();
        Step(0.0);
        P::ClientShopInfo shop = Shop(GuildShopType, {{{2, 5001, 1}, {{1, ShopTest::Diamond, 20}}, 254, 0}});
        auto* restrict = shop.mutable_goodslist(0)->add_restrict();
        restrict->set_type(P::eItemUseRestrict_GuildLevel);
        restrict->set_value(2);
        DeliverShops({shop});
    }

    void GuildNotice(uint32_t level) {
        P::LOBBY2CLIENT_GuildInfo_Ntf ntf;
        P::GuildInfo* info = ntf.mutable_info()->mutable_info();
        info->set_id(7);
        info->set_level(level);
        info->set_name("Owls");
        ntf.mutable_info()->set_myjob(4);
        Deliver(P::LOBBY2CLIENT_GUILDINFO_NTF, ntf);
    }
    void RitualNotice(uint32_t level) {
        P::LOBBY2CLIENT_GuildRitual_Ntf ntf;
        ntf.mutable_data()->set_guildlevel(level);
        Deliver(P::LOBBY2CLIENT_GUILDRITUAL_NTF, ntf);
    }
    bool GuildShopDot() const { return shops->CheckReminder(FunctionType::GuildShop); }
};

// The guild shop's goods and red point follow the player's guild without the shop screen being opened:
// joining, a guild notice with a new level and a ritual notice with a new level each recompute them.
TEST(GuildShopLinks, JoiningAndEveryGuildLevelChangeRecomputeTheGuildShop) {
    GuildShopWorld w;
    EXPECT_FALSE(w.GuildShopDot()) << "no guild: the guild shop shows no dot";
    w.GuildNotice(2);
    EXPECT_TRUE(w.GuildShopDot()) << "joined at level 2: the good is within reach";
    w.RitualNotice(1);
    EXPECT_FALSE(w.GuildShopDot()) << "the ritual notice brought the guild to level 1";
    w.GuildNotice(2);
    EXPECT_TRUE(w.GuildShopDot()) << "a guild notice with level 2 again";
    // Experience alone changes no level: the dot is left as it stands.
    w.RitualNotice(2);
    EXPECT_TRUE(w.GuildShopDot());
}

}  // namespace

namespace {

// The older equipment's shop drop line, wired as the client wires it: it names its shop by the shop table's
// word and its go button opens the general shop.
TEST(ShopDropLine, NamesItsShopAndOpensTheGeneralShop) {
    ShopWorld w;
    Engine::SceneObject* line = Engine::SceneObject::Create("line", w.root);
    Engine::SceneObject::Create("describe", line)->AddComponent<Engine::UILabel>();
    auto* view = line->AddComponent<Zel::Equip::View::ResDropView>();
    using Zel::Equip::View::ResDropView;
    view->Data({ResDropView::EDropType::Shop, 1});
    EXPECT_EQ(line->Find("describe")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(10151001));
    // The line keeps the shop's row; a line of another kind keeps none.
    ASSERT_TRUE(view->ShopRow());
    EXPECT_EQ(view->ShopRow(), Zel::Shop::Model::ShopData::GetShopData(1));
    view->ClickGetWayHandler();
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(Zel::Shop::View::ShopView::PrefabPath));
    // A shop the table lacks names nothing.
    view->Data({ResDropView::EDropType::Shop, 999});
    EXPECT_EQ(line->Find("describe")->GetComponent<Engine::UILabel>()->text(), "");
    EXPECT_FALSE(view->ShopRow());
    view->Data({ResDropView::EDropType::Shop, 1});
    view->Data({ResDropView::EDropType::Words, 10151001});
    EXPECT_FALSE(view->ShopRow());
}

}  // namespace
