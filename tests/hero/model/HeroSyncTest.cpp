/*
 * Feeds server messages through the notification hub and checks what the hero and equipment models
 * make of them: stored state, raised handlers, computed attributes and log lines. Each test gets
 * its own world, and all but the player-name and backup-formation tests begin with the same login
 * bundle, so their expected numbers build on that starting state. Handlers are registered after
 * the login, which keeps its own changes out of the recorded lists. Heroes and pieces refer to
 * each other, so many tests change one side and read the result from the other.
 */
#include <gtest/gtest.h>

#include "framework/net/CommandName.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/hero/model/HeroTestWorld.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::HeroRecord;
using HeroTest::PieceRecord;
namespace P = Zel::Protocol;

// The character message of a player with Guan Yu (wearing piece 70001) and Zhang Fei, and piece 70002 in the
// bag.
P::LOBBY2CLIENT_CharInfo CharInfo() {
    // Both heroes stand in the formation, which the expected fate bonuses depend on. Changing a
    // level, a piece or the formation here shifts the attribute numbers in several tests.
    P::LOBBY2CLIENT_CharInfo msg;
    msg.set_charid(9);
    msg.set_charname("Tester");
    msg.set_charlevel(30);
    msg.add_formation(101);
    msg.add_formation(102);
    // Piece 70001 is listed twice on purpose, in the hero's own record and in the bag, with equal
    // values, so that a login can show the two records end as one piece. The local record must be
    // complete before it is copied into the message.
    P::ClientHeroInfo guanYu = HeroRecord(101, 1);
    *guanYu.add_equipnewlist() = PieceRecord(3001, 70001, 5, 2);
    *msg.add_herobag() = guanYu;
    *msg.add_herobag() = HeroRecord(102, 3);
    *msg.add_equipnewbag() = PieceRecord(3001, 70001, 5, 2);
    *msg.add_equipnewbag() = PieceRecord(3002, 70002);
    return msg;
}

class HeroSyncTest : public ::testing::Test {
protected:
    // Must stay declared before the two references: members are initialised in declaration order,
    // and both references read pointers that the world's constructor fills.
    HeroTest::HeroWorld world;
    HeroProxy& heroes = *world.heroes;
    EquipNewProxy& equips = *world.equips;

    // Sends the bundle and then runs four frames, so tests read the model after the frame updates
    // and not straight after the notification.
    void Login() {
        world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF), CharInfo());
        world.Step(4);
    }
};

TEST_F(HeroSyncTest, LoginBundleFillsHeroesAndEquipmentWithComputedAttributes) {
    Login();
    // An assertion that stops the test, since the later checks would mean little with the wrong
    // heroes loaded.
    ASSERT_EQ(heroes.Count(), 2u);
    EXPECT_EQ(heroes.GetHeroeIDsList(), (std::vector<uint32_t>{101, 102}));
    auto guanYu = heroes.GetHero(101);
    ASSERT_TRUE(guanYu);
    EXPECT_EQ(guanYu->guid, 101u);
    EXPECT_EQ(guanYu->RealName(), "Guan Yu");

    ASSERT_EQ(equips.Count(), 2u) << "the worn piece is the bag's piece, not a second one";
    // Stops the test on an empty list, because the next line reads element 0.
    ASSERT_EQ(guanYu->EquipNewList().size(), 1u);
    EXPECT_EQ(guanYu->EquipNewList()[0], equips.GetEquipInfo(70001)) << "hero and bag share the piece";
    // The wearer is recorded on the piece as a hero id, and 0 stands for a piece nobody wears, as
    // with 70002 below.
    EXPECT_EQ(equips.GetEquipInfo(70001)->EquippedOnHeroId(), 101u);
    EXPECT_EQ(equips.GetEquipInfo(70002)->EquippedOnHeroId(), 0u);
    EXPECT_EQ(equips.EquipList().front()->guid, 70001u) << "worn pieces first";

    // Formation 101 + 102: fate 701 (+10 attack, +5 % hp); piece 3001 at 5/2: +20 attack, +120 hp; fate 703
    // +50 hp and +10 % attack.
    ASSERT_TRUE(guanYu->HeroPD());
    // Flat bonuses are summed before the percentage applies: 1000 base + 120 from the piece + 50
    // from fate 703 = 1170, times 1.05 = 1228.5.
    EXPECT_FLOAT_EQ(guanYu->HeroPD()->hpMax, (1000 + 120 + 50) * 1.05f);
    // The same order for attack: 100 base + 20 from the piece + 10 from fate 701 = 130, times 1.10
    // = 143.
    EXPECT_FLOAT_EQ(guanYu->HeroPD()->basePhyAtk, (100 + 20 + 10) * 1.10f);
}

TEST_F(HeroSyncTest, UpdateNotificationReplacesOrAddsHeroesAndDeleteRemovesThem) {
    Login();
    std::vector<uint32_t> added;
    std::vector<uint64_t> removed;
    // Records template ids in the order the handler is raised, so the later comparison checks
    // order as well as content.
    heroes.addHeroHandler.Add(&added, [&](HeroProxy::Hero h) { added.push_back(h->TemplateId()); });
    heroes.removeHeroHandler.Add(&removed, [&](uint64_t guid) { removed.push_back(guid); });

    // One message covers both paths: 101 is already owned and gets replaced, while 103 is new.
    P::LOBBY2CLIENT_HeroInfoUpdate update;
    *update.add_heroinfo() = HeroRecord(101, 20);  // takes its piece off
    *update.add_heroinfo() = HeroRecord(103, 5);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROINFO_UPDATE), update);

    // The add handler is raised for the replaced hero too, so a listener can't take it to mean
    // that the count grew.
    EXPECT_EQ(added, (std::vector<uint32_t>{101, 103}));
    // Two heroes from the login plus 103; replacing 101 adds none.
    EXPECT_EQ(heroes.Count(), 3u);
    EXPECT_EQ(heroes.GetHero(101)->level, 20);
    EXPECT_TRUE(heroes.GetHero(101)->EquipNewList().empty());
    EXPECT_EQ(equips.GetEquipInfo(70001)->EquippedOnHeroId(), 0u)
        << "a piece the new record no longer lists is free";
    // Level 20 gives 20000 base hp against 1000 at level 1. With piece 3001 off, its 120 hp and
    // the 50 of fate 703 are gone, while the 5 % of fate 701 stays because 102 is still in the
    // formation: 21000 in all.
    EXPECT_FLOAT_EQ(heroes.GetHero(101)->HeroPD()->hpMax, 20000 * 1.05f)
        << "the replaced hero is valued again";

    P::LOBBY2CLIENT_HeroDelete_Ntf del;
    del.add_id(102);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERODELETE_NTF), del);
    // The handler passes the guid; it reads 102 here because the test records use one number for
    // both guid and template id.
    EXPECT_EQ(removed, (std::vector<uint64_t>{102}));
    EXPECT_FALSE(heroes.IsAlreadyHaveHero(102));

    // Sent with a body that lists no heroes, unlike a notification that has no body.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROINFO_UPDATE),
                 P::LOBBY2CLIENT_HeroInfoUpdate());
    EXPECT_EQ(heroes.Count(), 2u) << "an empty update changes nothing";
}

TEST_F(HeroSyncTest, GivenThingsAddHeroesAndPiecesToTheModel) {
    Login();
    std::vector<uint32_t> added;
    heroes.addHeroHandler.Add(&added, [&](HeroProxy::Hero h) { added.push_back(h->TemplateId()); });
    P::LOBBY2CLIENT_SendThings given;
    // The given hero's record and the given equipment both list piece 70003, the same double
    // listing as in the login bundle. It shares template 3002 with the bag's 70002, so the two
    // differ by guid alone.
    P::ClientHeroInfo zhaoYun = HeroRecord(103, 7);
    *zhaoYun.add_equipnewlist() = PieceRecord(3002, 70003);
    *given.add_heros() = zhaoYun;
    *given.add_equipnew() = PieceRecord(3002, 70003);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SEND_THINGS_NTF), given);

    EXPECT_EQ(added, (std::vector<uint32_t>{103}));
    ASSERT_TRUE(heroes.GetHero(103));
    EXPECT_EQ(heroes.GetHero(103)->level, 7);
    ASSERT_TRUE(heroes.GetHero(103)->HeroPD()) << "a given hero is valued like any other";
    ASSERT_TRUE(equips.GetEquipInfo(70003));
    EXPECT_EQ(equips.GetEquipInfo(70003)->EquippedOnHeroId(), 103u) << "the given hero wears the given piece";
    // Two pieces from the login plus 70003, which counts once although the message lists it twice.
    EXPECT_EQ(equips.Count(), 3u);
    EXPECT_EQ(heroes.Count(), 3u);
}

TEST_F(HeroSyncTest, ChangeRepliesRaiseDelegatesWithTheOldCopy) {
    Login();
    // One row per raised handler. The last field is read from the copy passed along, so it can be
    // compared with the old value given as a number.
    struct Change {
        uint64_t guid;
        uint32_t oldValue, newValue, copyValue;
    };
    std::vector<Change> levels, strengthens;
    // The copy is read inside the handler, which fixes its value at the moment of the call.
    heroes.setLevelHandler.Add(&levels, [&](uint64_t g, uint32_t o, uint32_t n, HeroProxy::OldCopy c) {
        levels.push_back({g, o, n, c->level});
    });
    heroes.setStrengthenLevelHandler.Add(&strengthens,
                                         [&](uint64_t g, uint32_t o, uint32_t n, HeroProxy::OldCopy c) {
                                             strengthens.push_back({g, o, n, c->StrengthenLevel()});
                                         });

    P::LOBBY2CLIENT_UseExpItemRet train;
    // A result of 0 marks an accepted reply; the refused case further down uses 77.
    train.set_ret(0);
    train.set_heroid(102);
    train.set_newlevel(7);
    train.set_newexp(33);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_USE_EXPITEM_RET), train);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].guid, 102u);
    // Hero 102 logged in at level 3, so the change must be reported as 3 to 7.
    EXPECT_EQ(levels[0].oldValue, 3u);
    EXPECT_EQ(levels[0].newValue, 7u);
    EXPECT_EQ(levels[0].copyValue, 3u) << "the copy is the hero before the change";
    EXPECT_EQ(heroes.GetHero(102)->exp, 33u);

    P::LOBBY2CLIENT_HeroForce_Ret force;
    force.set_ret(0);
    // This reply names its hero by template id, where the training reply uses a hero id.
    force.set_templateid(101);
    force.set_newlevel(1);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_FORCE_RET), force);
    ASSERT_EQ(strengthens.size(), 1u);
    EXPECT_EQ(strengthens[0].newValue, 1u);
    EXPECT_EQ(heroes.GetHero(101)->GetSkillInfoList().size(), 2u) << "strengthen 1 unlocks the second skill";

    // The same message is sent again with a non-zero result and a level of 9. The level has to
    // differ from the current 1, or an applied refusal would go unnoticed.
    force.set_ret(77);
    force.set_newlevel(9);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_FORCE_RET), force);
    EXPECT_EQ(heroes.GetHero(101)->StrengthenLevel(), 1) << "a refused reply changes nothing";
    // Still the one entry from the accepted reply, so the refusal raised no handler either.
    EXPECT_EQ(strengthens.size(), 1u);
}

// Every hero notification and reply that names a hero the player does not own is logged and changes nothing.
TEST_F(HeroSyncTest, NotificationsForHeroesNotOwnedAreLoggedAndIgnored) {
    Login();
    // Starts after the login, so the expected lines have to come from the notifications below.
    GameTest::LogCapture log;
    // Shared by the level and remove handlers: a single call of either makes the final check for 0
    // fail.
    int raised = 0;
    heroes.setLevelHandler.Add(&raised, [&](uint64_t, uint32_t, uint32_t, HeroProxy::OldCopy) { ++raised; });
    heroes.removeHeroHandler.Add(&raised, [&](uint64_t) { ++raised; });

    P::LOBBY2CLIENT_HeroDelete_Ntf del;
    del.add_id(555);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERODELETE_NTF), del);
    P::LOBBY2CLIENT_UseExpItemRet train;
    train.set_ret(0);
    train.set_heroid(555);
    train.set_newlevel(9);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_USE_EXPITEM_RET), train);
    P::LOBBY2CLIENT_HeroEvolution_Ret star;
    star.set_ret(0);
    star.set_templateid(555);
    star.set_newlevel(6);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_EVOLUTION_RET), star);
    P::LOBBY2CLIENT_HeroWake_Ret wake;
    wake.set_ret(0);
    wake.set_templateid(555);
    wake.set_newwakelevel(1);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_WAKE_RET), wake);
    P::LOBBY2CLIENT_Equip_Ret wear;
    wear.set_ret(0);
    wear.set_heroid(555);
    // The piece is owned and free while the hero is unknown, so the check further down can show
    // that the piece was not marked as worn by 555.
    wear.set_equipid(70002);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_RET), wear);
    P::LOBBY2CLIENT_StrengEquip_Ret streng;
    streng.set_ret(0);
    // The reverse case, with a piece guid that the player does not own.
    auto* e = streng.add_equips();
    e->set_equipid(99999);
    e->set_strenglevel(3);
    e->set_strengtimes(1);
    e->set_crittimes(0);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_STRENG_EQUIP_RET), streng);

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(heroes.Count(), 2u);
    EXPECT_EQ(equips.GetEquipInfo(70002)->EquippedOnHeroId(), 0u);
    EXPECT_TRUE(log.Contains("RemoveHero: hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("SetLevel: hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("SetStarLevel: hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("SetHeroAwakeLevel: hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("AddHeroEquipDic: hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("SetEquipStrengLevel: equipment 99999 is not owned"));

    // Sent through the hub directly, since the Notify helper always attaches a message. The
    // handler has to log the absent body before reading from it.
    world.hub->SendNotification(
        Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROINFO_UPDATE));  // no body at all
    EXPECT_TRUE(log.Contains("notification 200011 without its message"));
}

TEST_F(HeroSyncTest, EquipmentRepliesMovePiecesAndRevalueTheWearer) {
    Login();
    // Pairs of hero id and piece guid, one for each handler call.
    std::vector<std::pair<uint64_t, uint64_t>> fitted, removed;
    equips.setEquipFitOutHandler.Add(&fitted, [&](uint64_t h, EquipNewProxy::Piece p) {
        fitted.push_back({h, p->guid});
    });
    equips.setUnEquipHandler.Add(&removed, [&](uint64_t h, EquipNewProxy::Piece p) {
        removed.push_back({h, p->guid});
    });

    // 70002 is a weapon like the worn 70001: it takes the slot and 70001 comes off.
    P::LOBBY2CLIENT_Equip_Ret wear;
    wear.set_ret(0);
    wear.set_heroid(101);
    wear.set_equipid(70002);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_RET), wear);
    // A single reply raises both handlers: one for the piece put on and one for the piece it
    // pushes out of the slot.
    EXPECT_EQ(fitted, (std::vector<std::pair<uint64_t, uint64_t>>{{101, 70002}}));
    EXPECT_EQ(removed, (std::vector<std::pair<uint64_t, uint64_t>>{{101, 70001}}));
    auto guanYu = heroes.GetHero(101);
    ASSERT_EQ(guanYu->EquipNewList().size(), 1u);
    EXPECT_EQ(guanYu->EquipNewList()[0]->guid, 70002u);
    EXPECT_EQ(equips.GetEquipInfo(70001)->EquippedOnHeroId(), 0u);
    // 3002 at level 0: +30 attack; without 3001 fate 703 is gone.
    EXPECT_FLOAT_EQ(guanYu->HeroPD()->basePhyAtk, 100 + 30 + 10);
    // The 120 hp of piece 3001 and the 50 of fate 703 left with the piece, so fate 701's 5 %
    // applies to the bare 1000: 1050.
    EXPECT_FLOAT_EQ(guanYu->HeroPD()->hpMax, 1000 * 1.05f);

    // Old and new level are pushed one after the other, so one call leaves two entries.
    std::vector<uint32_t> levels;
    equips.setEquipStrengLevelHandler.Add(&levels, [&](uint64_t, uint32_t o, uint32_t n, uint32_t, uint32_t) {
        levels.push_back(o);
        levels.push_back(n);
    });
    P::LOBBY2CLIENT_StrengEquip_Ret streng;
    streng.set_ret(0);
    auto* e = streng.add_equips();
    e->set_equipid(70002);
    e->set_strenglevel(4);
    e->set_strengtimes(4);
    e->set_crittimes(1);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_STRENG_EQUIP_RET), streng);
    EXPECT_EQ(levels, (std::vector<uint32_t>{0, 4}));
    // Each strengthen level of this piece adds 3 attack: 100 + 30 + 3 * 4 + 10 = 152. The hero
    // pointer fetched earlier still shows the new value, so the wearer is revalued in place.
    EXPECT_FLOAT_EQ(guanYu->HeroPD()->basePhyAtk, 100 + 30 + 3 * 4 + 10);

    P::LOBBY2CLIENT_UnEquip_Ret off;
    off.set_ret(0);
    off.set_heroid(101);
    off.set_equipid(70002);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_UNEQUIP_RET), off);
    EXPECT_TRUE(guanYu->EquipNewList().empty());
    // With nothing worn, the lookup by hero still gives a list that can be dereferenced, and it is
    // empty.
    EXPECT_EQ(equips.GetEquipNewByHeroID(101)->size(), 0u);

    P::LOBBY2CLIENT_SaleEquip_Ret sale;
    sale.set_ret(0);
    // 70001 is free by now, having lost its slot to 70002. Selling it leaves 70002 as the one
    // remaining piece.
    sale.add_equipid(70001);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_EQUIP_RET), sale);
    EXPECT_FALSE(equips.GetEquipInfo(70001));
    EXPECT_EQ(equips.Count(), 1u);
}

}  // namespace

namespace {

// The player's names come from the owned main hero: the first created-player id for a man, the second for a
// woman.
TEST_F(HeroSyncTest, PlayerNamesAreThoseOfTheOwnedMainHero) {
    // Set before the login is sent. With gender 1 the main hero is 102, which the bundle contains;
    // with gender 2 it is 103, which it lacks.
    Zel::Game::GameData::GetGameData().createPlayerId = {102, 103};
    P::LOBBY2CLIENT_CharInfo man = CharInfo();
    man.set_gender(1);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF), man);
    world.Step(4);
    const Zel::Game::PlayerInfo* player = world.game->playerInfo();
    ASSERT_TRUE(player);
    ASSERT_TRUE(heroes.GetHero(102));
    EXPECT_EQ(player->FullName(), heroes.GetHero(102)->FullName());
    EXPECT_EQ(player->ColorName(), heroes.GetHero(102)->ColorName());
    EXPECT_FALSE(player->ColorName().empty());

    P::LOBBY2CLIENT_CharInfo woman = CharInfo();  // her main hero, 103, is not owned
    woman.set_gender(2);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF), woman);
    world.Step(4);
    // Fetched again after the second login, so the test does not depend on the earlier PlayerInfo
    // object still being in use.
    player = world.game->playerInfo();
    ASSERT_TRUE(player);
    // Without an owned main hero both names are empty strings.
    EXPECT_EQ(player->FullName(), "");
    EXPECT_EQ(player->ColorName(), "");
}

}  // namespace

namespace {

// The backup list: owned heroes in neither formation, main hero first, then higher level.
TEST_F(HeroSyncTest, BackupFormationIsTheOwnedHeroesOutsideBothFormations) {
    // With gender 1 this makes 104 the main hero. Its level of 2 is the lowest in the backup list,
    // so coming first can't be explained by level.
    Zel::Game::GameData::GetGameData().createPlayerId = {104, 105};
    P::LOBBY2CLIENT_CharInfo msg = CharInfo();  // 101 and 102 in the sortie formation
    msg.set_gender(1);
    *msg.add_herobag() = HeroRecord(103, 9);
    *msg.add_herobag() = HeroRecord(104, 2);
    *msg.add_herobag() = HeroRecord(106, 20);
    *msg.add_herobag() = HeroRecord(107, 5);
    // Puts 107 into the support formation, which has to keep it off the backup list just as the
    // sortie formation does for 101 and 102.
    P::ClientAssistFormation* support = msg.add_assistfor();
    support->set_type(1);
    support->add_heroid(107);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHARACTER_INFO_NTF), msg);
    world.Step(4);
    ASSERT_EQ(heroes.Count(), 6u);
    // Of the six owned heroes, 101, 102 and 107 are in formations. That leaves 104 as main hero,
    // then 106 at level 20 and 103 at level 9.
    EXPECT_EQ(world.game->GetBackupFormation(), (std::vector<uint32_t>{104, 106, 103}));
}

}  // namespace
