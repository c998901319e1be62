/*
 * Builds a world from one character-info message, then asks the reward helpers about heroes and
 * equipment. Names, qualities and parsed rows are expected from the config rows, while counts come
 * from what the message delivered, so the notification has to be sent before the first helper
 * call.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "framework/net/CommandName.h"
#include "hero/model/HeroData.h"
#include "protocol/proto/login.pb.h"
#include "tests/hero/model/HeroTestWorld.h"
#include "ui/component/GameResUtil.h"

namespace {

using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::UI::GameResUtil;
namespace P = Zel::Protocol;

// Heroes and equipment as rewards: the view helpers read the hero model's rows and what the player owns.
TEST(HeroResSources, RewardHelpersReadHeroAndEquipmentRowsAndOwnership) {
    HeroTest::HeroWorld world;
    P::LOBBY2CLIENT_CharInfo msg;
    msg.set_charid(9);
    msg.set_charlevel(30);
    // Piece 70001 is listed twice, on the hero and again in the bag: one piece seen from both
    // sides, not two.
    P::ClientHeroInfo guanYu = HeroTest::HeroRecord(101, 1);
    *guanYu.add_equipnewlist() = HeroTest::PieceRecord(3001, 70001, 5, 2);
    *msg.add_herobag() = guanYu;
    *msg.add_equipnewbag() = HeroTest::PieceRecord(3001, 70001, 5, 2);
    *msg.add_equipnewbag() = HeroTest::PieceRecord(3002, 70002);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF), msg);
    world.Step(4);

    const GameResData owned(EGameResType::HERO, 101, 1), other(EGameResType::HERO, 102, 1);
    EXPECT_EQ(GameResUtil::GetGameResName(owned), "Guan Yu");
    EXPECT_EQ(GameResUtil::GetGameResQuality(owned), 5u);
    EXPECT_EQ(GameResUtil::GetGameResCount(owned), 1u);
    EXPECT_EQ(GameResUtil::GetGameResCount(other), 0u);
    // any_cast throws unless the stored type matches exactly, so the const inside the shared_ptr
    // is part of what is checked.
    auto row =
        std::any_cast<std::shared_ptr<const Zel::Hero::Model::HeroData>>(GameResUtil::GetParseResData(owned));
    EXPECT_EQ(row->id, 101u);
    EXPECT_EQ(GameResUtil::GetGameResColorName(owned), row->NameWithColor());
    EXPECT_EQ(GameResUtil::GetGameResName(GameResData(EGameResType::HERO, 999, 1)), "");

    // The worn piece of 3001 can't be spent; the bag's 3002 can.
    EXPECT_EQ(GameResUtil::GetGameResCount(GameResData(EGameResType::EQUIP, 3001, 1)), 0u);
    EXPECT_EQ(GameResUtil::GetGameResCount(GameResData(EGameResType::EQUIP, 3002, 1)), 1u);
    EXPECT_EQ(GameResUtil::GetGameResQuality(GameResData(EGameResType::EQUIP, 3001, 1)), 4u);
    // An id without a row must give an empty any; one holding a null pointer would still report
    // has_value().
    EXPECT_FALSE(GameResUtil::GetParseResData(GameResData(EGameResType::EQUIP, 9999, 1)).has_value());
}

}  // namespace
