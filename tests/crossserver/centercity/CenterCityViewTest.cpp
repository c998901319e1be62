// The city war's screens: the extension offered by hold length, the tab picker's boxes, the dominating guild
// of a page, the detail screen's take, attack and extension, and the map's own hold running out.
#include <gtest/gtest.h>

#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityView.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace CrossServerTest;
using Zel::CenterCity::View::CenterCityDetailView;
using Zel::CenterCity::View::CenterCityView;
using Zel::CenterCity::View::DominatingGuild;
using Zel::CenterCity::View::TabBoxes;

TEST(CenterCityDetailView, AnExtensionIsOfferedBelowTheLongestHold) {
    struct Case {
        uint32_t total, hold, add;
        std::optional<uint32_t> step;
    };
    for (const Case& c : {Case{100, 100, 50, 1}, Case{120, 100, 50, 1}, Case{90, 100, 50, 1},
                          Case{150, 100, 50, 2}, Case{170, 100, 50, 2}, Case{200, 100, 50, std::nullopt},
                          Case{260, 100, 50, std::nullopt}, Case{0, 0, 0, std::nullopt}})
        EXPECT_EQ(CenterCityDetailView::ExtensionStep(c.total, c.hold, c.add), c.step) << c.total;
}

TEST(TabBoxes, TheBoxesShiftByFiveAndASmallLastTabStillStartsAtOne) {
    TabBoxes boxes;
    EXPECT_EQ(boxes.SetInfo(1, 12), 1u);
    EXPECT_EQ(boxes.SetInfo(boxes.curFirstIndex + 5, 12), 6u);
    EXPECT_EQ(boxes.SetInfo(boxes.curFirstIndex + 5, 12), 8u) << "the last five";
    EXPECT_EQ(boxes.SetInfo(int64_t{boxes.curFirstIndex} - 5, 12), 3u);
    EXPECT_EQ(boxes.SetInfo(7, 12), 3u) << "7 already shows in 3 to 7";
    EXPECT_EQ(boxes.SetInfo(int64_t{boxes.curFirstIndex} - 5, 12), 1u);
    TabBoxes few;
    EXPECT_EQ(few.SetInfo(1, 3), 1u);
    EXPECT_EQ(few.SetInfo(3, 3), 1u);
    TabBoxes none;
    EXPECT_EQ(none.SetInfo(5, 0), 1u);
}

TEST(DominatingGuild, MoreThanThreeCitiesOfOneGuildDominateThePage) {
    CrossServerWorld w;
    auto city = [](uint32_t id, uint32_t server, uint32_t guild) {
        auto m = CrossServerWorld::Master(id, server, guild);
        return std::make_shared<Zel::CenterCity::Model::CenterCityInfo>(101, &m);
    };
    std::vector<Zel::CenterCity::Model::CityPtr> page = {city(1, 1, 4), city(2, 1, 4), city(3, 1, 4),
                                                         city(4, 2, 4), city(5, 0, 0), city(6, 0, 0)};
    EXPECT_EQ(DominatingGuild::Of(page).num, 0u) << "three of server 1 and one of server 2";
    page[3] = city(4, 1, 4);
    const DominatingGuild d = DominatingGuild::Of(page);
    EXPECT_EQ(d.num, 4u);
    EXPECT_EQ(d.name, "g4");
    page = {city(1, 0, 0), city(2, 0, 0), city(3, 0, 0), city(4, 0, 0)};
    EXPECT_EQ(DominatingGuild::Of(page).num, 0u) << "guildless holders never dominate";
}

CenterCityDetailView* Detail(CrossServerWorld& w, uint32_t city) {
    auto* view = w.ui->Open<CenterCityDetailView>(CenterCityDetailView::m_strPrefabPath);
    if (view)
        view->SetInfo(w.cities->CityInfoDic().at(city), 0);
    w.Step();
    return view;
}

TEST(CenterCityDetailView, AnEmptyCityIsTakenAndAHeldOneAttackedWithinTheLevelLimits) {
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.Settings().serverCityCostDivisor = 150;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 10);
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    auto mine = std::make_shared<Zel::Guild::Model::GuildInfo>();
    mine->id = 5;
    guilds->SetMyGuildInfo(mine);
    w.CityList({w.City(102, w.Master(77, 2, 5, CrossServerWorld::Noon - 1800, 3600))});
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Shows("core/master"));
    EXPECT_FALSE(view->Shows("core/detect"));
    EXPECT_TRUE(view->Shows("core/hold"));
    EXPECT_EQ(view->Text("core/hold/cost"), "3");
    EXPECT_EQ(view->Text("core/holdTime"), Zel::UI::TimeUtil::FormatTimeToHMS(0));
    EXPECT_EQ(view->Sprite("core/chests/chest0/pic"), "icon_baoxiang_guan1");
    view->ClickHoldBtn();
    ASSERT_EQ(w.Sent<P::Client2Lobby_HoldCity_Req>().size(), 1u);

    view->SetInfo(w.cities->CityInfoDic().at(102), 20);
    EXPECT_FLOAT_EQ(view->HarvestCount(), 120.f);
    EXPECT_TRUE(view->Shows("core/detect"));
    view->ClickHoldBtn();
    ASSERT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
    EXPECT_TRUE(w.cities->IsAttackSameGuildMember) << "a guild mate's city may be attacked";

    // City 201 wants level 20 to 60.
    view->SetInfo(w.cities->CityInfoDic().at(201), 0);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordBelowLimit) + "20");
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 61);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordAboveLimit) + "60");
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 2);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordLacking));
    EXPECT_EQ(w.Sent<P::Client2Lobby_HoldCity_Req>().size(), 1u);
    guilds->SetMyGuildInfo(nullptr);
}

TEST(CenterCityDetailView, MyCityOffersEachExtensionInTurnThenOnlyTheGiveUp) {
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    // Straight into the model: the map, which would end this hold at once, is not open.
    w.cities->RefreshCenterCityInfo(
        w.City(101, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 3600, 3600)));
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Shows("core/holded/extend"));
    EXPECT_EQ(view->Sprite("core/chests/chest0/pic"), "icon_baoxiang_kai1")
        << "opens exactly at its threshold";
    EXPECT_EQ(view->Sprite("core/chests/chest1/pic"), "icon_baoxiang_guan2");
    view->ClickExtendBtn();
    P::Lobby2Client_AddHoldTime_Ret extended;
    extended.set_ret(0);
    extended.set_total_time(5400);
    w.Deliver(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, extended);
    EXPECT_TRUE(view->Shows("core/holded/extend"));
    view->ClickExtendBtn();
    extended.set_total_time(7200);
    w.Deliver(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, extended);
    EXPECT_FALSE(view->Shows("core/holded/extend"));
    view->ClickExtendBtn();
    auto asks = w.Sent<P::Client2Lobby_AddHoldTime_Req>();
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0]->add_times(), 1u);
    EXPECT_EQ(asks[1]->add_times(), 2u);
    view->ClickGiveUpHoldBtn();
    EXPECT_EQ(w.Sent<P::Client2Lobby_DropCity_Req>().size(), 1u);
}

TEST(CenterCityView, MyHoldRunningOutEmptiesMyCityWithoutAServerMessage) {
    CrossServerWorld w;
    w.CityList({w.City(201, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 50, 60))});
    auto* map = w.ui->Open<CenterCityView>(CenterCityView::m_strPrefabPath);
    ASSERT_TRUE(map);
    w.Step();
    EXPECT_EQ(map->CurrentTab(), 2u) << "the page of my city first";
    EXPECT_EQ(map->StateText(), Zel::UI::TimeUtil::FormatTimeToHMS(10));
    ASSERT_TRUE(map->Slot(1));
    EXPECT_EQ(map->Slot(1)->City()->CityId(), 201u);
    w.game->SetServerTime(CrossServerWorld::Noon + 20);
    w.Step();
    EXPECT_FALSE(w.cities->MyCity());
    EXPECT_EQ(map->StateText(), w.Word(19380002));
    EXPECT_TRUE(w.sent.empty());
    map->ClickPageLeft();
    EXPECT_EQ(map->CurrentTab(), 1u);
    map->ClickPageLeft();
    EXPECT_EQ(map->CurrentTab(), 1u);
}

}  // namespace
