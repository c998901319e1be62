// The player cards: the profile reply opens the short or the detailed card, the detailed card shows the
// formation's figures (as many as it has places for) and opens one hero with its equipment and fates.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/FateDetailView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "home/HomeCameraController.h"
#include "home/HomePlayerInfo.h"
#include "modes/pk/RegisterPKComponents.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/FriendHeroInfoView.h"
#include "social/friend/FriendInfoView.h"
#include "tests/social/friend/FriendWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Restore.h"
#include "tests/support/TestProviders.h"
#include "ui/effect/RenderChanger.h"

namespace {

using namespace FriendTest;
using Zel::Friend::View::FriendDetailInfoView;
using Zel::Friend::View::FriendHeroInfoView;
using Zel::Friend::View::FriendInfoView;

// Builds a successful profile reply (ret 0) for one player, with a formation hero per entry of
// heroes in the given order. The template number doubles as the instance id, so the tests can name
// a hero by one number, as in ClickModel(101), and expect it back as its guid. Heroes carry no
// equipment, and the friend and blocked flags stay unset; a test that depends on them sets them on
// the returned message before delivering it.
P::LOBBY2CLIENTGetTargetUserInfoRet Profile(uint64_t id, const std::vector<uint32_t>& heroes) {
    P::LOBBY2CLIENTGetTargetUserInfoRet ret;
    ret.set_ret(0);
    ret.set_dstcharid(id);
    ret.set_charname("Bea");
    ret.set_charlevel(20);
    ret.set_viplevel(15);
    ret.set_effect(15200);
    ret.set_guildname("");
    for (uint32_t t : heroes) {
        P::ClientHeroInfo* h = ret.add_formationhero();
        h->set_templateid(t);
        h->set_instanceid(t);
        h->set_level(12);
        h->set_exp(0);
        h->set_evolutionlevel(0x103);  // the low byte is the star
        h->set_forcelevel(3);
    }
    return ret;
}

std::string Text(FriendWorld& w, const char* view, const char* path) {
    Engine::SceneObject* o = w.In(view, path);
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : "<none>";
}

// Counts direct children only, and of those only the ones carrying a SoldierInstance, so an effect
// or a helper node beside a figure does not count. The node must exist, since it is used without a
// null check.
size_t Figures(Engine::SceneObject* under) {
    size_t n = 0;
    for (const auto& c : under->children())
        if (c->GetComponent<Zel::Battle::Soldier::SoldierInstance>())
            ++n;
    return n;
}

TEST(FriendCards, TheDetailedCardShowsTheFormationsFiguresAndOpensOneHero) {
    FriendWorld w;
    // The request has to come before the reply: its look type is kept and decides which card the
    // reply opens. The same Profile message opens the short card after LookInfo and the detailed
    // one after LookDetail.
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {102, 101}));
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(w, FriendDetailInfoView::m_strPrefabPath, "core/id"), "Id: 2001");
    EXPECT_EQ(Text(w, FriendDetailInfoView::m_strPrefabPath, "core/power"), "Power: 15200");
    // The heroes are sent as 102, 101, out of numeric order, so finding 102 at index 0 shows that
    // the formation keeps the order of the reply and is not sorted.
    ASSERT_EQ(card->Formation().size(), 2u);
    EXPECT_EQ(card->Formation()[0]->guid, 102u);
    // The evolution level sent is 0x103, which is 259; its low byte gives star 3. Taking the whole
    // number as the star would give 259 here.
    EXPECT_EQ(card->Formation()[0]->StarLevel(), 3u);
    EXPECT_EQ(card->Formation()[0]->StrengthenLevel(), 3u);
    // The figures come one frame after the fill, each under its own place.
    EXPECT_EQ(card->FigureCount(), 0u);
    // The hero records are there as soon as the reply is delivered, the figures are not. A check
    // on figures must let frames pass first, while a tap by hero id needs only the records and can
    // follow the delivery directly, as the next test does.
    w.Step();
    w.Step();
    EXPECT_EQ(card->FigureCount(), 2u);
    // The total of 2 would also hold if both figures stood in one container. Counting per
    // container, 1 + 1 + 0, shows that each hero gets its own place and the third place stays
    // empty.
    EXPECT_EQ(Figures(w.In(FriendDetailInfoView::m_strPrefabPath, "core/models/container0")), 1u);
    EXPECT_EQ(Figures(w.In(FriendDetailInfoView::m_strPrefabPath, "core/models/container1")), 1u);
    EXPECT_EQ(Figures(w.In(FriendDetailInfoView::m_strPrefabPath, "core/models/container2")), 0u);
    // A tap on the second figure opens that hero.
    card->ClickModel(101);
    w.Step();
    auto* hero = w.ui->Get<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->OtherHeroInfo(), nullptr);
    EXPECT_EQ(hero->OtherHeroInfo()->guid, 101u);
    EXPECT_EQ(Figures(w.In(FriendHeroInfoView::PrefabPath, "core/modelContainer")), 1u);
    // The detailed card stays under it.
    EXPECT_NE(w.ui->Get(FriendDetailInfoView::m_strPrefabPath), nullptr);
}

// Another player's hero stands as a turnable show figure drawn behind the view's widgets, on the UI layer,
// with its weapon effect and without its name.
TEST(FriendCards, AnotherPlayersHeroStandsAsATurnableFigureBehindTheView) {
    FriendWorld w;
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {102, 101}));
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    // The hero is found by its id in the formation, not by its figure, so no frame is needed
    // between the delivery and this tap. The frame after it lets the hero view set itself up.
    card->ClickModel(102);
    w.Step();
    auto* view = w.ui->Get<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    ASSERT_TRUE(view && view->modelContainer && view->parentPanel);
    ASSERT_EQ(Figures(view->modelContainer.get()), 1u);
    // The figure is taken as the first child of its container. The count above only proves that
    // one child is a figure, so a helper node added in front of it would make the component checks
    // below fail.
    Engine::SceneObject* figure = view->modelContainer->children().front().get();
    auto* si = figure->GetComponent<Zel::Battle::Soldier::SoldierInstance>();
    ASSERT_NE(si, nullptr);
    EXPECT_TRUE(si->ShowWeaponEff());
    auto* head = si->SoldierHeadView();
    // The name label must exist and be inactive: the name is hidden on the figure, not removed
    // from it.
    ASSERT_TRUE(head && head->nameLabel);
    EXPECT_FALSE(head->nameLabel->gameObject()->activeSelf());
    auto* order = figure->GetComponent<Zel::UI::RenderChanger>();
    ASSERT_NE(order, nullptr);
    // The figure's order is derived from the panel's, one below it: with the panel at 10 the
    // figure gets 9, so the widgets are drawn over it. A fixed number would break as soon as the
    // panel's own order changed.
    EXPECT_EQ(order->sortingOrder, view->parentPanel->sortingOrder() - 1);
    auto* turn = figure->GetComponent<Zel::Hero::View::HeroPlayAniAndRotate>();
    ASSERT_NE(turn, nullptr);
    EXPECT_TRUE(turn->isDrag);
    EXPECT_TRUE(turn->isUI);
    EXPECT_EQ(figure->layer(), Zel::Hero::View::HeroFigure::UILayer());
    // Each object has its own layer, so the figure's parts are checked as well as the figure: a
    // part left on another layer would not go with the rest of the UI.
    for (const auto& child : figure->children())
        EXPECT_EQ(child->layer(), Zel::Hero::View::HeroFigure::UILayer()) << child->name();
}

// The hero card's background comes through the language loader, over the background effect.
TEST(FriendCards, AnotherPlayersHeroShowsItsShippedBackgroundOverItsEffect) {
    FriendWorld w;
    auto memory = std::make_shared<ZelTest::MemoryProvider>();
    // The provider must be registered and filled before the view opens, because the view asks for
    // its background while it sets itself up.
    Engine::Resources::Get().AddProvider(memory);
    memory->Put("texture/wujiang_bg", "png", ".png");
    w.ui->Open<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    w.Step();
    auto* bg = w.In(FriendHeroInfoView::PrefabPath, "core/bg")->GetComponent<Engine::UITexture>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->mainTexture(), "texture/wujiang_bg");
    EXPECT_FALSE(w.In(FriendHeroInfoView::PrefabPath, "core/effectNode")->children().empty());
    // The view keeps its parts: the background, the effect's node, the figure's place and panel, the fates.
    auto* view = w.ui->Get<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bg1.get(), bg);
    EXPECT_EQ(view->effectNode.get(), w.In(FriendHeroInfoView::PrefabPath, "core/effectNode"));
    EXPECT_EQ(view->modelContainer.get(), w.In(FriendHeroInfoView::PrefabPath, "core/modelContainer"));
    EXPECT_EQ(view->core.get(), w.In(FriendHeroInfoView::PrefabPath, "core"));
    EXPECT_NE(view->parentPanel.get(), nullptr);
    EXPECT_NE(view->equip.get(), nullptr);
    EXPECT_FALSE(view->fateNameList.empty());
    // The view is closed while its texture's provider is still registered. The provider is then
    // removed because Engine::Resources is shared by the whole process, and a later test would
    // otherwise find this texture too.
    w.ui->Close(FriendHeroInfoView::PrefabPath);
    Engine::Resources::Get().RemoveProvider(memory.get());
}

// The detailed card's background comes through the language loader: shown when the bundles hold it, left
// empty when they do not.
TEST(FriendCards, TheDetailedCardsBackgroundFollowsTheBundles) {
    // The provider is registered in both turns and merely stays empty in the second, so the
    // presence of the texture is the one difference between them. The trace names the turn in
    // which a check fails.
    for (const bool shipped : {true, false}) {
        SCOPED_TRACE(shipped);
        FriendWorld w;
        auto memory = std::make_shared<ZelTest::MemoryProvider>();
        if (shipped)
            memory->Put("texture/main_bg_2", "png", ".png");
        Engine::Resources::Get().AddProvider(memory);
        w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
        w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {101}));
        w.Step();
        auto* bg = w.In(FriendDetailInfoView::m_strPrefabPath, "core/bg")->GetComponent<Engine::UITexture>();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->mainTexture(), shipped ? "texture/main_bg_2" : "");
        w.ui->Close(FriendDetailInfoView::m_strPrefabPath);
        Engine::Resources::Get().RemoveProvider(memory.get());
    }
}

// Another player's hero wears its pieces in the equipment panel's slots, one per part; a piece of a part
// without a slot is left out, and the player's own equipment changes leave the panel as it is.
TEST(FriendCards, AnotherPlayersHeroShowsItsPiecesInTheEquipmentSlots) {
    FriendWorld w;
    // The player's own equipment proxy is added before any card opens, so that the panel could
    // subscribe to it. The end of the test raises its event to show that a panel holding another
    // player's hero does not react.
    auto* ownEquipment = w.root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
    P::LOBBY2CLIENTGetTargetUserInfoRet profile = Profile(2001, {101});
    // Each pair is a template and an instance id. The instance ids 71 to 73 are unlike the
    // templates, so a slot filled from the wrong field would show up in the comparison below.
    for (auto [piece, id] : {std::pair<uint32_t, uint64_t>{3201, 71}, {3203, 72}, {3207, 73}}) {
        P::HeroEquipNew* e = profile.mutable_formationhero(0)->add_equipnewlist();
        e->set_templateid(piece);
        e->set_instanceid(id);
        e->set_strenglevel(1);
        e->set_refinelevel(0);
    }
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, profile);
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    w.Step();
    w.Step();
    card->ClickModel(101);
    w.Step();
    Engine::SceneObject* equip = w.In(FriendHeroInfoView::PrefabPath, "core/equip");
    ASSERT_NE(equip, nullptr);
    auto* panel = equip->GetComponent<Zel::Hero::View::HeroViewNewEquip>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->heroEquipList.size(), 6u);
    // Reads the panel afresh at every call, giving one template number per slot and 0 for an empty
    // one, so the same expectation can be checked before and after the events. Part p sits at
    // index p - 1: part 1 at index 0, part 3 at index 2, while part 7 would need index 6, past the
    // six slots.
    auto worn = [&]() {
        std::vector<uint32_t> out;
        for (const auto& slot : panel->heroEquipList)
            out.push_back(slot && slot->info ? slot->info->TemplateId() : 0);
        return out;
    };
    // Parts 1 and 3; the part-7 piece has no slot here.
    EXPECT_EQ(worn(), (std::vector<uint32_t>{3201, 0, 3203, 0, 0, 0}));
    EXPECT_EQ(Text(w, FriendHeroInfoView::PrefabPath, "core/equip/slot0/equipName"), w.Word(14830101));
    EXPECT_EQ(panel->CurrentHeroInfo(), nullptr) << "nothing of the player's own is shown";
    // The event is raised once with a nonzero id and once with 0, both times without a piece. A
    // frame passes before the second reading, so that a redraw put off to the next frame would be
    // noticed as well.
    ownEquipment->setEquipFitOutHandler.Invoke(555, nullptr);
    ownEquipment->setEquipFitOutHandler.Invoke(0, nullptr);
    w.Step();
    EXPECT_EQ(worn(), (std::vector<uint32_t>{3201, 0, 3203, 0, 0, 0}));
}

// A profile's empty equipment slots (template 0) are no pieces: the hero keeps the others in their order.
TEST(FriendCards, AProfileHerosEmptyEquipmentSlotsAreLeftOut) {
    FriendWorld w;
    P::LOBBY2CLIENTGetTargetUserInfoRet profile = Profile(2001, {101});
    // Each pair is a template and a strengthening level. The third entry has template 0 but level
    // 2, and every entry gets a nonzero instance id (0 + 1 = 1 for the empty ones), so the
    // template alone decides whether a slot counts as empty. The four entries shrink to 3203 and
    // then 3201, in the order sent and not in numeric order.
    for (auto [piece, level] : {std::pair<uint32_t, uint32_t>{0, 0}, {3203, 4}, {0, 2}, {3201, 1}}) {
        P::HeroEquipNew* e = profile.mutable_formationhero(0)->add_equipnewlist();
        e->set_templateid(piece);
        e->set_instanceid(piece + 1);
        e->set_strenglevel(level);
        e->set_refinelevel(0);
    }
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, profile);
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->Formation().size(), 1u);
    const auto& pieces = card->Formation()[0]->EquipNewList();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->TemplateId(), 3203u);
    EXPECT_EQ(pieces[1]->TemplateId(), 3201u);
}

// The fate labels: active fates first in the active style, at most seven collected, then the inactive ones
// met before the walk stopped; labels beyond both are blank. Without the player's heroes a hero fate is
// inactive, the weapon fate 703 is active while hero 101 wears piece 3001.
TEST(FriendCards, AnotherPlayersHeroListsActiveFatesFirstAndStopsAtSeven) {
    FriendWorld w;
    // The words belong to the fates by position: oath to 701, tigers to 702, blade to 703. An
    // active fate is the same word wrapped in the green colour tag, and an inactive one is the
    // bare word.
    const std::string oath = w.Word(10100911), tigers = w.Word(10100912), blade = w.Word(10100913);
    const std::string activeBlade = "[00ff00]" + blade + "[-]";
    // Builds hero 101 with a chosen list of fates. The fate list sits in the HeroData the hero
    // points to, so the record is copied and the copy changed; writing through the pointer would
    // alter it for whoever else holds that record. The worn blade is tied both ways, in the hero's
    // list and by the hero id on the piece.
    auto hero = [](bool wearsBlade, std::vector<uint32_t> fates) {
        auto h = std::make_shared<Zel::Hero::Model::HeroInfo>(101u);
        if (wearsBlade) {
            auto piece = std::make_shared<Zel::Hero::Model::EquipNewInfo>(3001u);
            piece->guid = 1;
            piece->isEquippedOnHeroId = 101;
            h->equipNewList.push_back(piece);
        }
        auto data = std::make_shared<Zel::Hero::Model::HeroData>(*h->data);
        data->fateIDArr = std::move(fates);
        h->data = data;
        return h;
    };
    struct Case {
        const char* name;
        std::shared_ptr<Zel::Hero::Model::HeroInfo> hero;
        std::vector<std::string> labels;
    };
    const std::vector<uint32_t> eightBlades(8, 703);
    // The list is 701, eight times 703, then 702. The walk puts 701 among the inactive, collects
    // seven active blades and stops at the eighth, so 702 is never met. The ten labels are
    // therefore seven blades, the oath and two blanks.
    std::vector<uint32_t> walk = {701};
    walk.insert(walk.end(), eightBlades.begin(), eightBlades.end());
    walk.push_back(702);
    const std::vector<Case> cases = {
        {"the eighth active and all after it are not collected",
         hero(true, walk),
         {activeBlade, activeBlade, activeBlade, activeBlade, activeBlade, activeBlade, activeBlade, oath, "",
          ""}},
        {"active ones move before the inactive met earlier",
         hero(true, {701, 703, 702}),
         {activeBlade, oath, tigers, "", "", "", "", "", "", ""}},
        {"no active fate: plain text in config order",
         hero(false, {703, 702, 701}),
         {blade, tigers, oath, "", "", "", "", "", "", ""}},
        {"no fates: every label empty", hero(true, {}), std::vector<std::string>(10)},
    };
    // FateTexts works without an open view: it takes the hero and the number of labels and returns
    // exactly that many texts, padded with empty ones. Each expected list therefore has ten
    // entries.
    for (const Case& c : cases) EXPECT_EQ(FriendHeroInfoView::FateTexts(*c.hero, 10), c.labels) << c.name;

    // The view writes its six labels; the fate button previews that hero, the close button closes through the
    // full-screen animation and leaves nothing behind.
    auto* view = w.ui->Open<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    ASSERT_NE(view, nullptr);
    // The second case gives three texts and then blanks, so the six labels of the view check both
    // the filled ones and those that must be cleared. The first six of the ten expected texts are
    // enough, since the order does not depend on the number of labels here.
    view->SetInfo(cases[1].hero, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Text(w, FriendHeroInfoView::PrefabPath, ("core/fates/fate" + std::to_string(i)).c_str()),
                  cases[1].labels[static_cast<size_t>(i)])
            << i;
    view->ClickFateDetail();
    EXPECT_NE(w.ui->Get(Zel::Map::View::FateDetailView::PrefabPath), nullptr);
    // The preview is closed first, so that the wait below concerns the hero view alone.
    w.ui->Close(Zel::Map::View::FateDetailView::PrefabPath);
    view->CloseHandler();
    EXPECT_NE(w.ui->Get(FriendHeroInfoView::PrefabPath), nullptr) << "still playing its close animation";
    // CloseHandler only starts the closing, so the view is still found right after it. The loop
    // gives the animation at most 40 frames of 0.05, two seconds of game time, and ends early once
    // the view is gone; a view that never closes fails the check after it instead of hanging the
    // test.
    for (int i = 0; i < 40 && w.ui->Get(FriendHeroInfoView::PrefabPath); ++i) w.Step(0.05);
    EXPECT_EQ(w.ui->Get(FriendHeroInfoView::PrefabPath), nullptr);
}

// Both cards draw the VIP level with two digit sprites; 20 to 29 keep their tens digit.
TEST(FriendCards, BothCardsDrawEveryDigitOfTheVipLevel) {
    struct Case {
        uint32_t vip;
        const char* decade;
        const char* unit;  // null: hidden
    };
    // A one-digit level goes into the decade sprite and hides the unit: 9 shows vip_9 alone. From
    // 10 on the decade sprite takes the tens and the unit sprite the rest, so 20 gives vip_2 and
    // vip_0. The values lie on both sides of each change of the tens digit.
    const Case cases[] = {{9, "vip_9", nullptr},
                          {10, "vip_1", "vip_0"},
                          {19, "vip_1", "vip_9"},
                          {20, "vip_2", "vip_0"},
                          {29, "vip_2", "vip_9"}};
    for (auto look : {Zel::Game::EFriendLookType::LookInfo, Zel::Game::EFriendLookType::LookDetail}) {
        const char* path = look == Zel::Game::EFriendLookType::LookInfo
                               ? FriendInfoView::m_strPrefabPath
                               : FriendDetailInfoView::m_strPrefabPath;
        for (const Case& c : cases) {
            // A fresh world for each look and level means that each card is newly opened and
            // cannot keep a sprite or a hidden unit from the case before.
            FriendWorld w;
            P::LOBBY2CLIENTGetTargetUserInfoRet profile = Profile(2001, {});
            profile.set_viplevel(c.vip);
            w.fc->RequestTargetUserInfo(2001, look);
            w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, profile);
            w.Step();
            Engine::SceneObject* decade = w.In(path, "core/vip/decade");
            Engine::SceneObject* unit = w.In(path, "core/vip/unit");
            ASSERT_TRUE(decade && unit) << path;
            EXPECT_EQ(decade->GetComponent<Engine::UISprite>()->spriteName(), c.decade)
                << path << " " << c.vip;
            EXPECT_EQ(unit->activeSelf(), c.unit != nullptr) << path << " " << c.vip;
            // The expected unit is null for a one-digit level, and comparing a string with a null
            // pointer is undefined, so the sprite's name is read only when the digit is expected
            // to show.
            if (c.unit) {
                EXPECT_EQ(unit->GetComponent<Engine::UISprite>()->spriteName(), c.unit)
                    << path << " " << c.vip;
            }
        }
    }
}

// A ranked player's card (war or ghost ranking) names each figure by the hero's full name, even a main hero,
// and leaves the card's name colour alone.
TEST(FriendCards, ARankingEntrysFiguresCarryTheHeroesFullNames) {
    FriendWorld w;
    auto& mains = Zel::Game::GameData::GetGameData().createPlayerId;
    // The list of main heroes lives in the shared GameData, so it is handed to keepMains before it
    // is overwritten; in the reverse order only the test's own values would be there to keep. Hero
    // 101 is now a main hero and 105 is not, which covers both kinds of name.
    TestSupport::Restore keepMains(mains);
    mains = {101, 102};
    P::ClientBattlePlayer player;
    player.set_charid(3001);
    player.set_charname("Eve");
    player.set_charlevel(30);
    player.set_photo(0);
    player.set_effect(900);
    player.set_viplevel(0);
    player.set_position(1);
    player.set_isrobot(0);
    for (uint32_t id : {101u, 105u}) {
        P::ClientBattleHero* h = player.add_hero();
        h->set_templateid(id);
        h->set_level(20);
        h->set_evolutionlevel(2);
        h->set_forcelevel(0);
        h->set_effect(100);
        h->add_skilllevel(7);
        for (uint32_t piece : {0u, 3201u}) {
            P::HeroEquipNew* e = h->add_equipnew();
            e->set_templateid(piece);
            e->set_instanceid(piece + 1);
            e->set_strenglevel(2);
            e->set_refinelevel(1);
        }
    }
    // The war entry holds its own copy of the player, so it is filled only once the heroes and
    // their pieces are complete; anything added to player afterwards would be missing from the war
    // ranking's turn.
    P::ClientServerWarPlayer warEntry;
    *warEntry.mutable_battle_player() = player;
    for (const bool war : {false, true}) {
        SCOPED_TRACE(war ? "war ranking" : "ghost ranking");
        // The card is opened directly and filled through CreateFormationHeros, which has an
        // overload for each kind of ranking entry. No profile request takes part on this path.
        auto* card = w.ui->Open<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
        ASSERT_NE(card, nullptr);
        w.Step();
        auto* name =
            w.In(FriendDetailInfoView::m_strPrefabPath, "core/name")->GetComponent<Engine::UILabel>();
        // The colour is read after the card has had its first frame and before the heroes are
        // filled in, so any later difference comes from the filling.
        const Engine::Color before = name->color();
        if (war)
            card->CreateFormationHeros(warEntry);
        else
            card->CreateFormationHeros(player);
        w.Step();
        w.Step();
        ASSERT_EQ(card->FigureCount(), 2u);
        for (int i = 0; i < 2; ++i) {
            Engine::SceneObject* place =
                w.In(FriendDetailInfoView::m_strPrefabPath, "core/models/container" + std::to_string(i));
            auto* head = place->GetComponentInChildren<Zel::Battle::View::SoldierHeadView>();
            ASSERT_NE(head, nullptr) << i;
            ASSERT_TRUE(head->nameLabel) << i;
            EXPECT_EQ(head->nameLabel->text(), card->Formation()[i]->FullName()) << i;
        }
        EXPECT_EQ(name->color(), before) << "a main hero does not recolour the card's name here";
        // The record is the template with the battle record's levels; a piece without a template is left out.
        const auto& first = *card->Formation()[0];
        // Skill level 7 was sent for the hero but is not taken into the record, whereas the level
        // 20 is. Of the two pieces sent, templates 0 and 3201, only the second remains.
        EXPECT_TRUE(first.skillLevels.empty());
        ASSERT_EQ(first.EquipNewList().size(), 1u);
        EXPECT_EQ(first.EquipNewList()[0]->TemplateId(), 3201u);
        EXPECT_EQ(first.level, 20u);
        // Both turns share one world, so the card is closed and a frame passes before the next
        // turn opens it again; otherwise the war ranking could meet the ghost ranking's figures.
        w.ui->Close(FriendDetailInfoView::m_strPrefabPath);
        w.Step();
    }
}

TEST(FriendCards, TheDetailedCardsVipBadgeHidesInAnEditionWithoutVip) {
    FriendWorld w;
    w.game->ShowVip(false);
    P::LOBBY2CLIENTGetTargetUserInfoRet profile = Profile(2001, {});
    // The level is nonzero, so the badge has something to show and it is the edition's setting,
    // made before the card opens, that hides it.
    profile.set_viplevel(5);
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, profile);
    w.Step();
    EXPECT_FALSE(w.In(FriendDetailInfoView::m_strPrefabPath, "core/vip")->activeSelf());
}

TEST(FriendCards, MoreFormationHeroesThanPlacesShowWhatFitsAndSaySo) {
    FriendWorld w;
    // The capture starts before the reply is delivered, so that the message about the missing
    // places is caught whenever the card writes it.
    ZelTest::LogCapture log;
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET,
              Profile(2001, {101, 102, 105, 101, 102, 105, 101, 102}));
    auto* card = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    w.Step();
    w.Step();
    // Only the figures are cut to the six places; the formation keeps all eight records. The eight
    // entries hold just three different ids, so six figures also show that repeated heroes are not
    // merged.
    EXPECT_EQ(card->Formation().size(), 8u);
    EXPECT_EQ(card->FigureCount(), 6u);
    EXPECT_TRUE(log.Contains("8 formation heroes, 6 places"));
    // A tap naming a hero the formation does not hold leaves the hero view empty.
    card->ClickModel(999);
    w.Step();
    auto* hero = w.ui->Get<FriendHeroInfoView>(FriendHeroInfoView::PrefabPath);
    ASSERT_NE(hero, nullptr);
    // The view opens even when the id is unknown, with a null hero, so code in it that uses
    // OtherHeroInfo() has to allow for null.
    EXPECT_EQ(hero->OtherHeroInfo(), nullptr);
}

TEST(FriendCards, TheShortCardFromAProfileShowsThePlayerAndActsOnHim) {
    FriendWorld w;
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookInfo);
    P::LOBBY2CLIENTGetTargetUserInfoRet ret = Profile(2001, {});
    // The two flags choose the captions of the buttons: not a friend gives "Add friend", already
    // blocked gives "Unblock".
    ret.set_bfriend(false);
    ret.set_black(true);
    ret.set_effect(2500000);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, ret);
    auto* card = w.ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    w.Step();
    const char* path = FriendInfoView::m_strPrefabPath;
    EXPECT_EQ(Text(w, path, "core/name"), "Bea");
    EXPECT_EQ(Text(w, path, "core/power"), "Power: 2500000") << "the power in full, however large";
    EXPECT_EQ(Text(w, path, "core/guild"), "Guild: None");
    EXPECT_EQ(Text(w, path, "core/btnFriend/Label"), "Add friend");
    EXPECT_EQ(Text(w, path, "core/btnBlack/Label"), "Unblock");
    // VIP 15: the tens sprite shows 1, the units sprite 5.
    EXPECT_TRUE(w.In(path, "core/vip/unit")->activeSelf());
    card->ClickBlack();
    auto black = w.Sent<P::CLIENT2LOBBY_AddBlackList_Req>();
    ASSERT_EQ(black.size(), 1u);
    // The same button blocks and unblocks, depending on the flag in the profile. For this blocked
    // player it sends operation type 2, and the card closes by the next frame.
    EXPECT_EQ(black[0]->optype(), 2u);
    w.Step();
    EXPECT_EQ(w.ui->Get(path), nullptr);
}

// Both cards keep their parts as their own members, bound to the layout's widgets, and fill them.
TEST(FriendCards, BothCardsKeepTheirPartsAsMembersAndFillThem) {
    FriendWorld w;
    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookInfo);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {}));
    auto* card = w.ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    const char* path = FriendInfoView::m_strPrefabPath;
    // The members are compared with the widgets by address, so a member bound to a different
    // widget of the same type fails even if its text happens to match.
    EXPECT_EQ(card->core.get(), w.In(path, "core"));
    ASSERT_TRUE(card->m_nameLabel && card->m_lvLabel && card->m_powerLabel && card->m_guildLabel);
    EXPECT_EQ(card->m_nameLabel->gameObject(), w.In(path, "core/name"));
    EXPECT_EQ(card->m_nameLabel->text(), "Bea");
    EXPECT_EQ(card->m_lvLabel->text(), "20");
    EXPECT_EQ(card->m_guildLabel->text(), "Guild: None");
    ASSERT_TRUE(card->m_vipSprite && card->vipLevelDecade && card->vipLevelUnit && card->m_photoSprite);
    EXPECT_EQ(card->m_vipSprite->gameObject(), w.In(path, "core/vip"));
    EXPECT_TRUE(card->vipLevelUnit->gameObject()->activeSelf()) << "VIP 15 shows both digits";
    EXPECT_EQ(card->m_photoSprite->gameObject(), w.In(path, "core/photo"));

    w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookDetail);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {}));
    auto* detail = w.ui->Get<FriendDetailInfoView>(FriendDetailInfoView::m_strPrefabPath);
    ASSERT_NE(detail, nullptr);
    const char* dpath = FriendDetailInfoView::m_strPrefabPath;
    EXPECT_EQ(detail->core.get(), w.In(dpath, "core"));
    ASSERT_TRUE(detail->m_idLabel && detail->m_nameLabel && detail->m_lvLabel && detail->nameBg &&
                detail->bg);
    EXPECT_EQ(detail->m_idLabel->gameObject(), w.In(dpath, "core/id"));
    EXPECT_EQ(detail->m_nameLabel->text(), "Bea");
    EXPECT_EQ(detail->m_lvLabel->text(), "20");
    // The background is as wide as the wider of the two labels plus 20: with widths of 90 and 60
    // it becomes 110. It has to be computed after both texts are set, because the widths follow
    // the texts.
    EXPECT_EQ(detail->nameBg->width(),
              std::max(detail->m_idLabel->width(), detail->m_nameLabel->width()) + 20);
    EXPECT_EQ(detail->bg->gameObject(), w.In(dpath, "core/bg"));
    ASSERT_TRUE(detail->m_vipSprite && detail->vipLevelDecade && detail->vipLevelUnit &&
                detail->m_photoSprite);
    EXPECT_EQ(detail->vipLevelUnit->gameObject(), w.In(dpath, "core/vip/unit"));
}

// The card's battle button challenges the player through the duel as the client wires it (the duel's own
// link); without the duel it logs that the duel was not started.
TEST(FriendCards, TheBattleButtonChallengesThePlayerThroughTheDuel) {
    for (bool duel : {true, false}) {
        FriendWorld w;
        if (duel)
            Zel::PK::AddPKComponents(w.root);
        // A frame passes before the card is asked for, so that the duel's components, when added,
        // have started by the time the button is pressed.
        w.Step();
        w.fc->RequestTargetUserInfo(2001, Zel::Game::EFriendLookType::LookInfo);
        w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(2001, {}));
        auto* card = w.ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath);
        ASSERT_NE(card, nullptr);
        // The capture begins just before the tap, so that the message found below comes from the
        // button and not from setting up the card.
        ZelTest::LogCapture log;
        card->ClickBattle();
        auto asked = w.Sent<P::CLIENT2LOBBY_GetPKBattlePlayer_Req>();
        if (duel) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0]->charid(), 2001u);
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_TRUE(log.Contains("friends: duel with 2001 not started"));
        }
        w.Step();
        EXPECT_EQ(w.ui->Get(FriendInfoView::m_strPrefabPath), nullptr) << "the card closes either way";
    }
}

TEST(FriendCards, ChatWithOneselfIsRefusedAndTheCardStaysOpen) {
    FriendWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
    // The player's own id is used as the target, and the card opens for it like any other; the
    // refusal comes only when a button is pressed.
    w.fc->RequestTargetUserInfo(ChatTest::ChatWorld::Me, Zel::Game::EFriendLookType::LookInfo);
    w.Deliver(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET, Profile(ChatTest::ChatWorld::Me, {}));
    auto* card = w.ui->Get<FriendInfoView>(FriendInfoView::m_strPrefabPath);
    ASSERT_NE(card, nullptr);
    card->ClickChat();
    w.Step();
    EXPECT_EQ(w.FlyTexts().back(), "You cannot chat with yourself");
    EXPECT_NE(w.ui->Get(FriendInfoView::m_strPrefabPath), nullptr);
    // Blocking oneself does nothing either.
    card->ClickBlack();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_AddBlackList_Req>().empty());
}

TEST(FriendCards, AHomeTownPlayersCardShowsHisRecordAndItsLookButtonAsksForTheDetails) {
    FriendWorld w;
    auto* card = w.ui->Open<FriendInfoView>(FriendInfoView::m_strPrefabPath);
    Zel::Home::Model::HomePlayerInfo player;
    // The id is 2^33 + 1, more than 32 bits can hold. Cut to 32 bits anywhere between the record,
    // the card and the request it would become 1, so the checks on CharId() and on the sent
    // message both guard the full width.
    player.guid = 8589934593ull;
    player.playerName = "Eve";
    player.level = 25;
    player.armyGroup = "Owls";
    player.isFriend = true;
    card->SetData(&player);
    // The cast picks the overload that takes a home town player. A null record is ignored, so the
    // card keeps the player set just before.
    card->SetData(static_cast<const Zel::Home::Model::HomePlayerInfo*>(nullptr));  // unchanged
    EXPECT_EQ(card->CharId(), 8589934593ull);
    EXPECT_EQ(Text(w, FriendInfoView::m_strPrefabPath, "core/guild"), "Guild: Owls");
    EXPECT_EQ(Text(w, FriendInfoView::m_strPrefabPath, "core/btnFriend/Label"), "Remove friend");
    // The home town's tap fills the card through the hook the friends install.
    Zel::Home::Model::HomePlayerInfo other;
    other.guid = 2002;
    other.playerName = "Cid";
    // The hook is a static callable that the home town calls without knowing the friend card. It
    // is checked before use, since nothing would be behind it had the friends not installed it.
    ASSERT_TRUE(Zel::Home::Controller::HomeCameraController::fillPlayerCard);
    Zel::Home::Controller::HomeCameraController::fillPlayerCard(card->gameObject(), other);
    EXPECT_EQ(card->CharId(), 2002u);
    // The first player is put back, so that the look request has to follow the card's current
    // player: it must carry his id and not 2002, which the hook had set.
    card->SetData(&player);
    card->ClickLook();
    auto look = w.Sent<P::CLIENT2LOBBYGetTargetUserinfoReq>();
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0]->dstcharid(), 8589934593ull);
    // The button also switches the remembered look type, so the reply to this request will open
    // the detailed card and not the short one again.
    EXPECT_EQ(w.fc->m_type, Zel::Game::EFriendLookType::LookDetail);
}

}  // namespace
