// The farm's screens: the overlay's buttons and counts, the seed bag, the friends' farms, the notice board
// and the well.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemResSource.h"
#include "modes/plant/PlantBagView.h"
#include "modes/plant/PlantFriendView.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantNoticeView.h"
#include "modes/plant/PlantUIView.h"
#include "modes/plant/PlantWellView.h"
#include "social/friend/EFriendType.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildModifyText.h"
#include "social/guild/GuildProxy.h"
#include "tests/modes/plant/PlantWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using namespace PlantTest;
using Zel::Plant::View::PlantBagView;
using Zel::Plant::View::PlantFriendView;
using Zel::Plant::View::PlantNoticeView;
using Zel::Plant::View::PlantUIView;
using Zel::Plant::View::PlantWellView;

// Reads the text of the label at a path inside an opened view. A missing object or a missing label
// gives a marker string with the path in it, so a wrong path fails the caller's comparison with a
// readable message instead of a null dereference.
std::string Text(PlantWorld& w, const std::string& view, const std::string& path) {
    Engine::SceneObject* o = w.In(view, path);
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string("<no label at " + path + ">");
}

// Opens the overlay and runs one frame, so that the view has started, and bound its buttons,
// before a test calls it. The result is null if the view does not open.
PlantUIView* OpenOverlay(PlantWorld& w) {
    auto* view = w.ui->Open<PlantUIView>(PlantUIView::PrefabPath);
    w.Step();
    return view;
}

// Pins a strict comparison. Seed 1 grows for 60 s: a ground sown exactly 60 s ago is refused by
// one-key harvest and one sown 61 s ago is sent, although the scene already marks the 60 s ground
// as ripe.
TEST(PlantUIView, OneKeyHarvestNeedsMoreThanTheGrowingTime) {
    struct Case {
        uint32_t elapsed;
        bool sent;
    };
    // Each case gets its own world, because Sent and FlyTexts add up over a world's life: a
    // request or a text from the first case would otherwise count in the second.
    for (const Case& c : {Case{60, false}, Case{61, true}}) {
        PlantWorld w;
        w.Farm({PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow - c.elapsed)},
               PlantWorld::Well(1, 50));
        PlantUIView* view = OpenOverlay(w);
        ASSERT_TRUE(view);
        view->BtnYijinashouhuo();
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_OneKeyHarvest_Req>().size(), c.sent ? 1u : 0u) << c.elapsed;
        if (!c.sent) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordNothingRipe));
        }
    }
}

// A started step is charged whole. Seed 2 grows for 120 s, so 59 s after sowing 61 s are left and
// cost 2 steps. Together with the 1 step of ground 1001 and nothing for the ripe 1003, ripening
// all costs 1 + 2 + 0 = 3.
TEST(PlantUIView, RipeningCostsWholeStepsAndRipeAllCountsOnlyGrowingGrounds) {
    PlantWorld w;
    // 1001: 30 s left (1 step); 1002: 61 s left (2 steps); 1003: exactly ripe (none).
    w.Farm({PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow - 30),
            PlantWorld::Ground(1002, true, 2, PlantWorld::ServerNow - 59),
            PlantWorld::Ground(1003, true, 1, PlantWorld::ServerNow - 60)},
           PlantWorld::Well(1, 50));
    PlantUIView* view = OpenOverlay(w);
    view->BtnQuanbuchengshu();
    // The expected text is built from the same word id with the cost filled in, so the comparison
    // holds whatever the wording is, and fails if either the word or the number differs.
    EXPECT_EQ(w.ConfirmText(),
              GameBase::Language::Language::GetLanguageById(PlantUIView::WordRipeAllCost, 3.0));
    // Both questions use the same dialog path. The first is closed without confirming, so the next
    // ConfirmText reads the question about the single ground and not the one about all grounds.
    w.ui->Close("ui/alert/select_view");
    w.Step();
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1002));
    view->BtnLijichengshu();
    EXPECT_EQ(w.ConfirmText(), GameBase::Language::Language::GetLanguageById(PlantUIView::WordRipeCost, 2.0));
    // The menu hides as soon as the question is asked, not when it is confirmed. The ground it was
    // opened for must outlive the hiding, because the request sent after the confirmation still
    // names 1002.
    EXPECT_FALSE(view->BottomMenuShown());
    w.ui->Get<Zel::UI::SelectView>("ui/alert/select_view")->Confirm();
    w.Step();
    // Sent covers everything since the world was made, so a size of 1 also shows that the ripe-all
    // question, closed unconfirmed, sent no such request.
    auto sent = w.Sent<P::CLIENT2LOBBY_RipeImmediately_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->groundid(), 1002u);
}

// The check compares the well with the price of one watering, 10, even when five are asked for.
// With 9 water the request is refused; with 10 it goes out with times = 5, although five full
// waterings would take 50.
TEST(PlantUIView, WateringNeedsOneWateringOfWaterEvenForFive) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true, 2, PlantWorld::ServerNow)}, PlantWorld::Well(1, 9));
    PlantUIView* view = OpenOverlay(w);
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    view->BtnJiaoshuiwuci();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordLowWater));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_WaterGround_Req>().empty());
    // The farm is delivered again with one more unit of water. The menu is then opened with the
    // record the proxy holds now, not with one fetched before the delivery.
    w.Farm({PlantWorld::Ground(1001, true, 2, PlantWorld::ServerNow)}, PlantWorld::Well(1, 10));
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    view->BtnJiaoshuiwuci();
    auto sent = w.Sent<P::CLIENT2LOBBY_WaterGround_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->times(), 5u);
    // Unlike ripening a single ground, which hides the menu, watering leaves it open, so the
    // player can water the same ground again.
    EXPECT_TRUE(view->BottomMenuShown()) << "the bottom menu stays open";
}

// The overlay's ten buttons are bound by the view when it starts: a tap on each runs its handler once.
TEST(PlantUIView, ATapOnEachOfTheTenButtonsRunsItsHandlerOnce) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow - 30)}, PlantWorld::Well(1, 50));
    PlantUIView* view = OpenOverlay(w);
    ASSERT_TRUE(view);
    const std::string V = PlantUIView::PrefabPath;
    // Pairs the path of each button in the prefab with the handler expected on it. The member
    // pointers let the loop check the binding without running anything; the handlers run later,
    // through real taps.
    const std::pair<const char*, void (PlantUIView::*)()> bound[] = {
        {"Core/Right/Button Arrow", &PlantUIView::ClickArrow},
        {"Core/Right/btnRightList/btnyijianzhongzhi", &PlantUIView::BtnYijinazhongzhi},
        {"Core/Right/btnRightList/btnyijianshouhuo", &PlantUIView::BtnYijinashouhuo},
        {"Core/Right/btnRightList/btnzidongzhongzhi", &PlantUIView::BtnZidongzhongzhi},
        {"Core/Right/btnRightList/btnzhongzibaoguo", &PlantUIView::Btnzhongzibaoguo},
        {"Core/Right/btnRightList/btnfriends", &PlantUIView::BtnFriengs},
        {"Core/Bottom/btnBottomList/btnlijichengshu", &PlantUIView::BtnLijichengshu},
        {"Core/Bottom/btnBottomList/btnquanbuchengshu", &PlantUIView::BtnQuanbuchengshu},
        {"Core/Bottom/btnBottomList/btnzijiaoshuiyici", &PlantUIView::BtnJiaoshuiyici},
        {"Core/Bottom/btnBottomList/btnjiaoshuiwuci", &PlantUIView::BtnJiaoshuiwuci},
    };
    // All bindings are checked before the first tap, so a wrong path is reported by name. Contains
    // cannot tell one binding from two; the taps below do that by counting what each handler
    // leaves behind.
    for (const auto& [path, handler] : bound) {
        Engine::SceneObject* o = w.In(V, path);
        auto* button = o ? o->GetComponent<Engine::UIButton>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->onClick.Contains(view, handler)) << path << " is bound by the view";
    }
    // The starting state is read and not assumed. A handler bound twice would fold and unfold in a
    // single tap and leave the state as it was, which the comparison after the first tap would
    // catch.
    const bool menu = view->MenuShown();
    EXPECT_TRUE(w.Tap(V, "Core/Right/Button Arrow"));
    EXPECT_NE(view->MenuShown(), menu) << "folded or unfolded once";
    EXPECT_TRUE(w.Tap(V, "Core/Right/Button Arrow"));
    EXPECT_EQ(view->MenuShown(), menu);
    if (!view->MenuShown())
        w.Tap(V, "Core/Right/Button Arrow");
    // The next five buttons belong to the right-hand list, so the menu has to be unfolded before
    // they are tapped.
    ASSERT_TRUE(view->MenuShown());

    // The number of texts is taken before each tap. Looking at the last text alone would miss a
    // handler that ran twice, since both runs would show the same words.
    size_t flies = w.FlyTexts().size();
    EXPECT_TRUE(w.Tap(V, "Core/Right/btnRightList/btnyijianzhongzhi"));
    ASSERT_EQ(w.FlyTexts().size(), flies + 1) << "one-key plant ran once";
    EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordNoSeeds));
    // Ground 1001 is 30 s into its 60 s, so one-key harvest has nothing to take and must answer
    // with its refusal text.
    flies = w.FlyTexts().size();
    EXPECT_TRUE(w.Tap(V, "Core/Right/btnRightList/btnyijianshouhuo"));
    ASSERT_EQ(w.FlyTexts().size(), flies + 1) << "one-key harvest ran once";
    EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordNothingRipe));
    // Auto plant may either send a request or show a refusal. Adding both counts makes the check
    // independent of which one happens, while a second run would still raise the sum by 2.
    const size_t autoBefore = w.Sent<P::CLIENT2LOBBY_AutoPlant_Req>().size() + w.FlyTexts().size();
    EXPECT_TRUE(w.Tap(V, "Core/Right/btnRightList/btnzidongzhongzhi"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AutoPlant_Req>().size() + w.FlyTexts().size(), autoBefore + 1)
        << "auto plant: one request or one refusal";
    EXPECT_TRUE(w.Tap(V, "Core/Right/btnRightList/btnzhongzibaoguo"));
    w.Step();
    EXPECT_NE(w.ui->Get(PlantBagView::PrefabPath), nullptr) << "the seed bag";
    w.ui->Close(PlantBagView::PrefabPath);
    w.Step();
    // The friends button is judged by the request it sends, which asks whose wells can take water.
    // No reply is delivered here, so nothing is expected of the friends' view.
    const size_t friends = w.Sent<P::CLIENT2LOBBY_CanAddWater_Req>().size();
    EXPECT_TRUE(w.Tap(V, "Core/Right/btnRightList/btnfriends"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CanAddWater_Req>().size(), friends + 1);

    // The bottom menu acts on the ground it was opened for, so it is opened for 1001 again before
    // each of its buttons is tapped. That keeps each tap independent of whether the handler before
    // it hid the menu.
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    w.Step();
    EXPECT_TRUE(w.Tap(V, "Core/Bottom/btnBottomList/btnzijiaoshuiyici"));
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    w.Step();
    EXPECT_TRUE(w.Tap(V, "Core/Bottom/btnBottomList/btnjiaoshuiwuci"));
    // Both waterings are read together: index 0 is the single one and index 1 the five, in the
    // order of the taps. A handler bound twice would make the size 3 or 4.
    auto water = w.Sent<P::CLIENT2LOBBY_WaterGround_Req>();
    ASSERT_EQ(water.size(), 2u);
    EXPECT_EQ(water[0]->times(), 1u);
    EXPECT_EQ(water[1]->times(), 5u);
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    w.Step();
    EXPECT_TRUE(w.Tap(V, "Core/Bottom/btnBottomList/btnlijichengshu"));
    w.Step();
    EXPECT_EQ(w.ConfirmText(), GameBase::Language::Language::GetLanguageById(PlantUIView::WordRipeCost, 1.0));
    w.ui->Close("ui/alert/select_view");
    w.Step();
    // Needed here, since asking about the single ground has hidden the menu. With one growing
    // ground, 30 s from ripe, ripening all costs the same 1 step as ripening that ground.
    view->ShowBottomMenu(w.proxy->GetFarmInfo(1001));
    w.Step();
    EXPECT_TRUE(w.Tap(V, "Core/Bottom/btnBottomList/btnquanbuchengshu"));
    w.Step();
    EXPECT_EQ(w.ConfirmText(),
              GameBase::Language::Language::GetLanguageById(PlantUIView::WordRipeAllCost, 1.0));
}

// Walks the checks in their order. At first both seeds and an empty ground are lacking, and the
// text names the seeds. With seeds in stock the text names the ground. Once a reclaimed, unsown
// ground exists, the request is sent.
TEST(PlantUIView, OneKeyPlantChecksSeedsThenAnEmptyGround) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow)}, PlantWorld::Well(1, 50));
    PlantUIView* view = OpenOverlay(w);
    view->BtnYijinazhongzhi();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordNoSeeds));
    w.Seeds({{1, 2}});
    view->BtnYijinazhongzhi();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantUIView::WordNoEmptyGround));
    w.Farm({PlantWorld::Ground(1002, true)}, PlantWorld::Well(1, 50));
    view->BtnYijinazhongzhi();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_OneKeyPlant_Req>().size(), 1u);
    // Auto plant starts, or cancels when it runs.
    view->BtnZidongzhongzhi();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AutoPlant_Req>().size(), 1u);
    // The running state is set on the proxy directly, without a server reply. The same button
    // reads it at the tap and sends the cancel request in place of the start request.
    w.proxy->isAutoPlant = true;
    view->BtnZidongzhongzhi();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_CancelAutoPlant_Req>().size(), 1u);
}

// The overlay switches between two layouts. The reply to a visit hides the player's own menus and
// shows the way back, and the return button restores them at once, without another reply from the
// server.
TEST(PlantUIView, TheVisitHidesTheOwnMenusAndShowsTheWayBack) {
    PlantWorld w;
    PlantUIView* view = OpenOverlay(w);
    // A missing object counts as not shown. For the right menu and the return button this cannot
    // hide a misspelt path, because each of them is also expected to be shown at some point.
    // activeSelf is the object's own flag and ignores hidden parents.
    auto shown = [&](const char* path) {
        Engine::SceneObject* o = w.In(PlantUIView::PrefabPath, path);
        return o && o->activeSelf();
    };
    EXPECT_TRUE(shown("Core/Right"));
    EXPECT_FALSE(shown("Core/btnReturnMyPlant"));
    P::LOBBY2CLIENT_OtherPlayerFarm_Ret visit;
    visit.set_ret(0);
    *visit.mutable_otherfarm()->mutable_well() = PlantWorld::Well(1, 20);
    // No frame runs between the delivery and the checks, so the overlay has to change its layout
    // while the reply is being handled.
    w.Deliver(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET, visit);
    EXPECT_FALSE(shown("Core/Right"));
    EXPECT_FALSE(shown("Core/TopLeft"));
    EXPECT_TRUE(shown("Core/btnReturnMyPlant"));
    view->BtnReturnMyPlant();
    EXPECT_TRUE(shown("Core/Right"));
    EXPECT_FALSE(shown("Core/btnReturnMyPlant"));
}

// The first place holds the leading digit. VIP 12 shows 12 / 10 = 1 there and its second digit in
// the unit place; VIP 7 has one digit, which takes the first place while the unit object is
// hidden.
TEST(PlantUIView, TheVipDigitsAndTheAutoPlantingsLeft) {
    struct Case {
        uint32_t vip;
        std::string decade;
        bool unitShown;
    };
    for (const Case& c : {Case{12, Zel::UI::UIUtil::GetBaseVipResIcon(1), true},
                          Case{7, Zel::UI::UIUtil::GetBaseVipResIcon(7), false}}) {
        PlantWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, c.vip);
        OpenOverlay(w);
        auto* decade = w.In(PlantUIView::PrefabPath, "Core/TopLeft/vip/decade");
        auto* unit = w.In(PlantUIView::PrefabPath, "Core/TopLeft/vip/unit");
        ASSERT_TRUE(decade && unit);
        EXPECT_EQ(decade->GetComponent<Engine::UISprite>()->spriteName(), c.decade);
        EXPECT_EQ(unit->activeSelf(), c.unitShown);
    }
    // A count used above the allowance shows none left, not a wrapped number.
    PlantWorld w;
    OpenOverlay(w);
    // The subtraction needs a guard because the counts are unsigned: an allowance of 2 less 3 used
    // would be 4294967295 in 32 bits, where the label has to say 0.
    w.game->SetRefreshCount(Zel::Game::ERefershType::PlantAutoPlantTimes, 3);
    EXPECT_EQ(Text(w, PlantUIView::PrefabPath, "Core/Right/autoEffect/times"), "0");
}

// The name shows in the main hero's star colour: a change of that hero's stars renames the player, another
// hero's does not.
TEST(PlantUIView, TheMainHerosStarsRenameThePlayer) {
    PlantWorld w;
    auto* heroes = w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
    w.root->AddComponent<Zel::Hero::Controller::HeroController>();
    // The two ids are the heroes a player can start with, one per gender. With gender 1 the main
    // hero is 101, the first of them. All of this is set before the overlay opens, since the name
    // is already expected in its first text.
    Zel::Game::GameData::GetGameData().createPlayerId = {101, 105};
    w.game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender, 1);
    // Both heroes get the same level and stars, so the one thing that decides whether a star
    // change renames the player is which of them is the main hero.
    for (uint32_t id : {101u, 102u}) {
        P::ClientHeroInfo record;
        record.set_templateid(id);
        record.set_instanceid(id);
        record.set_level(1);
        record.set_evolutionlevel(3);
        heroes->UpdateHeroInfo(record);
    }
    OpenOverlay(w);
    const std::string name = "Core/TopLeft/name/label";
    const std::string before = Text(w, PlantUIView::PrefabPath, name);
    EXPECT_EQ(before, heroes->GetHero(101)->ColorName());
    ASSERT_FALSE(before.empty());
    // The other hero changes first, while the label still holds the original text. After the main
    // hero's change that text could no longer serve as the reference.
    heroes->SetStarLevel(102, 5);
    EXPECT_EQ(Text(w, PlantUIView::PrefabPath, name), before) << "not the main hero";
    heroes->SetStarLevel(101, 5);
    // Two checks are needed: the text must differ from the old one, which shows that the star
    // change alters the colour at all, and it must equal the hero's current coloured name.
    EXPECT_NE(Text(w, PlantUIView::PrefabPath, name), before);
    EXPECT_EQ(Text(w, PlantUIView::PrefabPath, name), heroes->GetHero(101)->ColorName());
    // The name's background follows the printed name.
    auto* label = w.In(PlantUIView::PrefabPath, name)->GetComponent<Engine::UILabel>();
    auto* bg = w.In(PlantUIView::PrefabPath, "Core/TopLeft/name/bg")->GetComponent<Engine::UISprite>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bg, nullptr);
    EXPECT_GT(label->printedSize().x, 0.0f);
    // The width is rounded up before the margin of 24 is added, so the background is never
    // narrower than the text. A printed width of 80.3 gives 81 + 24 = 105.
    EXPECT_EQ(bg->width(), static_cast<int>(std::ceil(label->printedSize().x)) + 24);
}

TEST(PlantBagView, AnEmptyBagShowsItsWordAndNoCells) {
    PlantWorld w;
    auto* bag = w.ui->Open<PlantBagView>(PlantBagView::PrefabPath);
    w.Step();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->currShowItemObjectList.empty());
    EXPECT_FALSE(bag->DetailShown());
    EXPECT_EQ(Text(w, PlantBagView::PrefabPath, "noSeed"), w.Word(PlantBagView::WordNoSeeds));
    // Without a selected seed there is no detail panel, and the core part of the bag then stands
    // at x = -195.
    EXPECT_FLOAT_EQ(w.In(PlantBagView::PrefabPath, "core")->localPosition().x, -195.0f);
}

// The counts 4, 1 and 9 would give the order 3, 1, 2 if they came first. The expected order 2, 1,
// 3 is the exact reverse, so quality must outrank count.
TEST(PlantBagView, SeedsSortByQualityThenCountAndUseFindsTheFirstEmptyGround) {
    PlantWorld w;
    // Seed 2 has the highest quality; 1 and 3 are quality 2 and 1.
    w.Seeds({{1, 4}, {2, 1}, {3, 9}});
    // Ground 1001 is already sown and has to be skipped. 1004 is listed before 1002, so a search
    // by rising id would pick the wrong ground.
    w.Farm({PlantWorld::Ground(1001, true, 1, 0), PlantWorld::Ground(1004, true),
            PlantWorld::Ground(1002, true)},
           PlantWorld::Well(1, 50));
    auto* bag = w.ui->Open<PlantBagView>(PlantBagView::PrefabPath);
    w.Step();
    ASSERT_EQ(bag->currPageItemListTemp.size(), 3u);
    EXPECT_EQ(bag->currPageItemListTemp[0]->SeedId(), 2u);
    EXPECT_EQ(bag->currPageItemListTemp[1]->SeedId(), 1u);
    EXPECT_EQ(bag->currPageItemListTemp[2]->SeedId(), 3u);
    EXPECT_EQ(bag->currShowItemObjectList.size(), 3u);
    // The first seed of the sorted list is selected on opening, so the use button works without a
    // tap on a cell. The request below therefore carries seed 2.
    EXPECT_EQ(bag->m_uiSelectItemID, 2u);
    EXPECT_TRUE(bag->DetailShown());
    bag->ClickUseBtn();
    auto sent = w.Sent<P::CLIENT2LOBBY_PlantGround_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->groundid(), 1004u) << "the model's order: the server's grounds first";
    EXPECT_EQ(sent[0]->seedid(), 2u);
    // The bag closes itself after a successful use, and one frame is run before that is checked.
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(PlantBagView::PrefabPath));
}

// The list of stock and the list of cells are separate: all 50 seeds are kept in the page list,
// while the number of cell objects stops at MaxCells, which is 35.
TEST(PlantBagView, FiftySeedsMakeAtMostThirtyFiveCells) {
    PlantWorld w;
    std::string table =
        "ID,WordsID,DesWordsID,Icon,CollectiveDrawings,Quality,model,Icon2,CollectiveDrawings2,HoldLimit,"
        "time,"
        "gain,Restrict\n";
    std::vector<std::pair<uint32_t, uint32_t>> seeds;
    // Each row fills the 13 columns of the header, most of them with nothing. All seeds have
    // quality 1, and seed n is held n times, so no two stocks are equal in both sort keys.
    for (uint32_t id = 1; id <= 50; ++id) {
        table += std::to_string(id) + ",0,0,,,1,,,,1,10,1,\n";
        seeds.emplace_back(id, id);
    }
    w.memory->Put("config/farmseed", table);
    // The parsed seed table is cached, so it must be cleared after the new text is stored and
    // before the seeds are handed out. Otherwise seeds could still be looked up in the world's
    // own, shorter table.
    Zel::Plant::Model::SeedData::Clear();
    w.Seeds(seeds);
    auto* bag = w.ui->Open<PlantBagView>(PlantBagView::PrefabPath);
    w.Step();
    EXPECT_EQ(bag->currPageItemListTemp.size(), 50u);
    EXPECT_EQ(bag->currShowItemObjectList.size(), PlantBagView::MaxCells);
}

// The 35 cells stand for all 50 seeds: scrolling to the end refills the first rows' cells with the last
// seeds, five to a row.
TEST(PlantBagView, ScrollingTheBagReachesEverySeed) {
    PlantWorld w;
    std::string table =
        "ID,WordsID,DesWordsID,Icon,CollectiveDrawings,Quality,model,Icon2,CollectiveDrawings2,HoldLimit,"
        "time,"
        "gain,Restrict\n";
    std::vector<std::pair<uint32_t, uint32_t>> seeds;
    for (uint32_t id = 1; id <= 50; ++id) {
        table += std::to_string(id) + ",0,0,,,1,,,,1,10,1,\n";
        seeds.emplace_back(id, id);  // the larger count first: seed 50 leads, seed 1 ends the list
    }
    w.memory->Put("config/farmseed", table);
    Zel::Plant::Model::SeedData::Clear();
    w.Seeds(seeds);
    auto* bag = w.ui->Open<PlantBagView>(PlantBagView::PrefabPath);
    w.Step();
    ASSERT_TRUE(bag);
    // Collects the seed ids of the visible cells. Because the result is a set, a size of 35 also
    // proves that no seed is shown in two cells. Inactive cells are left out, since they may still
    // carry an old id.
    auto shown = [bag] {
        std::set<uint32_t> ids;
        for (const auto& cell : bag->currShowItemObjectList)
            if (cell && cell->activeSelf())
                ids.insert(cell->GetComponent<Zel::UI::ItemBtnView>()->m_uiItemCfgId);
        return ids;
    };
    // Larger counts come first, so the cell at place p shows seed 51 - p. The 35 cells start with
    // seed 50 and end with seed 16, and seed 15 is the first one without a cell.
    std::set<uint32_t> ids = shown();
    EXPECT_EQ(ids.size(), 35u);
    EXPECT_TRUE(ids.contains(50u));
    EXPECT_TRUE(ids.contains(16u)) << "the 35th seed";
    EXPECT_FALSE(ids.contains(15u));
    auto* scroll = w.In(PlantBagView::PrefabPath, "core/list")->GetComponent<Engine::UIScrollView>();
    ASSERT_TRUE(scroll);
    // The list is moved by 60 units forty times, 2400 in all, with a frame after each move, so the
    // cells can be refilled gradually as they would be during a drag.
    for (int i = 0; i < 40; ++i) {
        scroll->MoveRelative({0, 60, 0});
        w.Step();
    }
    ids = shown();
    EXPECT_EQ(bag->currShowItemObjectList.size(), PlantBagView::MaxCells) << "no cell is added";
    EXPECT_TRUE(ids.contains(1u)) << "the last seed reached";
    EXPECT_FALSE(ids.contains(50u)) << "the first row's cells were reused";
    // A refilled cell is the seed it shows: tapping it selects that seed.
    for (const auto& cell : bag->currShowItemObjectList) {
        auto* view = cell->GetComponent<Zel::UI::ItemBtnView>();
        if (cell->activeSelf()) {
            EXPECT_TRUE(view->seedInfo && view->seedInfo->SeedId() == view->m_uiItemCfgId)
                << "the cell holds the seed stock it shows";
        }
        // Seed 1 had no cell at first, so its cell must be a refilled one. The earlier check that
        // seed 1 is visible guarantees that this branch is reached.
        if (cell->activeSelf() && view->m_uiItemCfgId == 1u) {
            bag->ClickItemBtn(view);
            EXPECT_EQ(bag->m_uiSelectItemID, 1u);
        }
    }
}

// Covers the board without notices, then a single notice and its thanks. The empty case uses the
// place of the first row, notice0, for its text, so the same path serves both halves.
TEST(PlantNoticeView, NoNoticesShowOneEmptyRowAndAThankSendsOnce) {
    PlantWorld w;
    w.ui->Open(PlantNoticeView::PrefabPath);
    w.Step();
    EXPECT_EQ(Text(w, PlantNoticeView::PrefabPath, "core/list/grid/notice0/title"),
              w.Word(Zel::Plant::View::NoticeView::WordNoNotice));
    EXPECT_EQ(Text(w, PlantNoticeView::PrefabPath, "core/signature"),
              w.Word(PlantNoticeView::WordNoSignature));
    w.ui->Close(PlantNoticeView::PrefabPath, true);
    w.Step();
    P::LOBBY2CLIENT_FarmNotice_Ntf ntf;
    ntf.set_signature("");
    // The pointer belongs to ntf and stays valid as long as ntf does. It is read again below,
    // where the server's answer is built from the same notice.
    auto* n = ntf.add_notice();
    n->set_id(11);
    n->set_time(1741338300);  // 2025-03-07 09:05 UTC
    n->set_charid(2001);
    n->set_charname("Bea");
    n->set_type(P::FarmNoticeType_AddWaterFromFriend);
    n->set_status(P::FarmNoticeStatus_Think);
    w.Deliver(P::LOBBY2CLIENT_FARMNOTICE_NTF, ntf);
    auto* board = w.ui->Open<PlantNoticeView>(PlantNoticeView::PrefabPath);
    w.Step();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->Rows().size(), 1u);
    EXPECT_EQ(Text(w, PlantNoticeView::PrefabPath, "core/list/grid/notice0/title"),
              GameBase::Language::Language::GetLanguageById(Zel::Plant::View::NoticeView::WordWatered,
                                                            std::string("Bea")));
    // Rows are keyed by notice id, here 11. The pointer is borrowed from the board and used again
    // after the reply, so the test relies on the reply updating this row in place and not building
    // a new one.
    Zel::Plant::View::NoticeView* row = board->Rows().at(11).get();
    row->BtnThank();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_ThinkTo_Req>().size(), 1u);
    P::LOBBY2CLIENT_ThinkTo_Ret thanked;
    thanked.set_ret(0);
    *thanked.mutable_notice() = *n;
    // The answer repeats the notice with nothing but its status changed. The unchanged id leads
    // the update to the right row, whose button then shows that the friend has been thanked.
    thanked.mutable_notice()->set_status(P::FarmNoticeStatus_IsThinked);
    w.Deliver(P::LOBBY2CLIENT_THINKTO_RET, thanked);
    EXPECT_EQ(Text(w, PlantNoticeView::PrefabPath, "core/list/grid/notice0/btnThank/Label"),
              w.Word(Zel::Plant::View::NoticeView::WordIsThanked));
    row->BtnThank();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ThinkTo_Req>().size(), 1u) << "a thanked notice sends nothing";
}

// Submitting sends the text; the new signature appears and the editor hides once the server's
// reply has arrived. The reply is therefore built by hand and delivered before those two checks.
TEST(PlantNoticeView, TheSignatureEditorSendsTheBoardAndClosesOnTheReply) {
    PlantWorld w;
    auto* board = w.ui->Open<PlantNoticeView>(PlantNoticeView::PrefabPath);
    w.Step();
    board->ChangeSignatureBtn();
    Engine::SceneObject* editor = w.In(PlantNoticeView::PrefabPath, "core/modifyText");
    ASSERT_TRUE(editor && editor->activeSelf());
    auto* input =
        w.In(PlantNoticeView::PrefabPath, "core/modifyText/insideObj/input")->GetComponent<Engine::UIInput>();
    // With no signature saved, the editor starts with the same placeholder word as the board and
    // not with an empty field.
    EXPECT_EQ(input->value(), w.Word(PlantNoticeView::WordNoSignature));
    input->value("Hello");
    editor->GetComponent<Zel::Guild::View::GuildModifyText>()->ClickSubmit();
    auto sent = w.Sent<P::CLIENT2LOBBY_UpdateSignature_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->signature(), "Hello");
    P::LOBBY2CLIENT_UpdateSignature_Ret ok;
    ok.set_ret(0);
    ok.set_signature("Hello");
    w.Deliver(P::LOBBY2CLIENT_UPDATESIGNATURE_RET, ok);
    EXPECT_EQ(Text(w, PlantNoticeView::PrefabPath, "core/signature"), "Hello");
    EXPECT_FALSE(editor->activeSelf());
}

// A saved board hides any shown text panel, a guild notice's among them.
TEST(PlantNoticeView, ASavedBoardAlsoHidesAGuildNoticePanel) {
    PlantWorld w;
    w.ui->Open<PlantNoticeView>(PlantNoticeView::PrefabPath);
    w.Step();
    Engine::SceneObject* editor = w.In(PlantNoticeView::PrefabPath, "core/modifyText");
    ASSERT_TRUE(editor);
    // The second panel is a copy of the board's editor under the same parent. It is shown through
    // SetType as a guild text, so it did not come from the board's own signature button.
    Engine::SceneObject* other = Engine::SceneObject::Instantiate(editor, editor->parent());
    auto* notice = other->GetComponent<Zel::Guild::View::GuildModifyText>();
    ASSERT_TRUE(notice);
    notice->SetType(1, "Our notice");
    w.Step();
    ASSERT_TRUE(notice->Shown());
    P::LOBBY2CLIENT_UpdateSignature_Ret ok;
    ok.set_ret(0);
    ok.set_signature("Hello");
    w.Deliver(P::LOBBY2CLIENT_UPDATESIGNATURE_RET, ok);
    EXPECT_FALSE(notice->Shown());
    // Hidden, it no longer follows: showing it again and a refused save leave it shown.
    notice->SetType(2, "Our manifesto");
    P::LOBBY2CLIENT_UpdateSignature_Ret refused;
    // A ret other than 0 is a refusal. The panels must then stay open, so the player does not lose
    // the text.
    refused.set_ret(12);
    w.Deliver(P::LOBBY2CLIENT_UPDATESIGNATURE_RET, refused);
    EXPECT_TRUE(notice->Shown());
}

// A visited farm's board shows only the friend's signature, the title word standing in for a missing one;
// its close button closes it at the end of the closing animation.
TEST(FriendNoticeView, TheFriendsSignatureOrTheTitleWordAndTheCloseButtonClosesIt) {
    using Zel::Plant::View::FriendNoticeView;
    PlantWorld w;
    // Both signatures run in the same world, so the second opening must draw the new string and
    // keep nothing of the first. The string is put on the proxy before the view opens.
    for (const std::string signature : {"", "Hi from Bea"}) {
        w.proxy->friendsBoardString = signature;
        ASSERT_TRUE(w.ui->Open<FriendNoticeView>(FriendNoticeView::PrefabPath));
        w.Step();
        const std::string title = w.Word(PlantNoticeView::WordTitle);
        EXPECT_EQ(Text(w, FriendNoticeView::PrefabPath, "core/title"), title);
        EXPECT_EQ(Text(w, FriendNoticeView::PrefabPath, "core/content"),
                  signature.empty() ? title : signature);
        ASSERT_TRUE(w.Tap(FriendNoticeView::PrefabPath, "core/btnClose")) << "the close button takes the tap";
        // The closing animation takes a number of frames that the test does not fix. The limit of
        // 240 turns a view that never closes into a failed check instead of an endless loop.
        for (int frame = 0; frame < 240 && w.ui->IsOpening(FriendNoticeView::PrefabPath); ++frame) w.Step();
        EXPECT_FALSE(w.ui->IsOpening(FriendNoticeView::PrefabPath)) << "closed once its animation ended";
    }
}

// The friends' farms: each tab holds exactly its own players' rows, the guild tab leaves the player out and
// its rows ignore the friend feature's refreshes, the wells that can take water carry a red point, and the
// waterings left are the VIP allowance less what was used today.
TEST(PlantFriendView, EachTabShowsOnlyItsPlayersWithTheRedPointsOfTheWellsThatTakeWater) {
    PlantWorld w;
    // The VIP row allows 5 helps given and 3 received. With 2 given, 5 - 2 = 3 are left. With 4
    // received the difference would be below zero, and the view has to show 0.
    w.memory->Put("config/vip", "VipLv,Helpwatertimes,Behelpedwatertimes\n0,5,3\n");
    // Parsed tables are cached, so they are dropped after the new VIP text is stored and before
    // the view reads its allowances.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.game->SetRefreshCount(Zel::Game::ERefershType::PlantHelpWaterTimes, 2);
    w.game->SetRefreshCount(Zel::Game::ERefershType::PlantBeHelpWaterTimes, 4);  // above the allowance
    auto* friends = w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    for (uint64_t id : {2001u, 2002u}) {
        P::ClientFriendInfo f;
        f.set_charid(id);
        f.set_charname("f" + std::to_string(id));
        f.set_charlevel(20);
        f.set_photo(101);
        friends->AddFriend(f, Zel::Game::EFriendType::Friend);
    }
    auto* guild = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    Zel::Guild::Model::GuildProxy::MemberList members;
    for (uint64_t id : {900u, 2002u, 3001u}) {  // 900 is the player
        P::ClientGuildMember m;
        m.set_charid(id);
        m.set_name("g" + std::to_string(id));
        m.set_photo(101);
        m.set_level(20);
        m.set_vip(0);
        m.set_effect(100);
        members.push_back(m);
    }
    guild->SetGuildMemberList(members);
    // Player 2002 is both a friend and a guild member, so the same red point has to appear in both
    // tabs, while 2001 and 3001 show that the others get none.
    w.proxy->canAddWaterList = {2002};

    auto* view = w.ui->Open<PlantFriendView>(PlantFriendView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    const std::string path = PlantFriendView::PrefabPath;
    EXPECT_EQ(Text(w, path, "core/helpWater"),
              GameBase::Language::Language::GetLanguageById(PlantFriendView::WordHelpLeft, 3u));
    EXPECT_EQ(Text(w, path, "core/beHelpWater"),
              GameBase::Language::Language::GetLanguageById(PlantFriendView::WordBeHelpedLeft, 0u));

    auto ids = [&] {
        std::vector<uint64_t> out;
        for (const auto& [id, row] : view->Rows()) out.push_back(id);
        return out;
    };
    // Counts the visible children of the grid itself, independently of the view's own map. A row
    // left over from the other tab is caught even if the map has already forgotten it.
    auto gridRows = [&] {
        size_t n = 0;
        for (const auto& child : w.In(path, "core/list/grid")->children())
            if (child->activeSelf())
                ++n;
        return n;
    };
    struct Step {
        bool guildTab;
        std::vector<uint64_t> rows;
        bool highlightFriends;
    };
    // Each tab is entered twice, so a return to a tab must rebuild its rows as well as the first
    // visit did. The sequence ends on the guild tab, because the farm button tapped below belongs
    // to 3001, who is not a friend.
    for (const Step& s : {Step{false, {2001, 2002}, true}, Step{true, {2002, 3001}, false},
                          Step{false, {2001, 2002}, true}, Step{true, {2002, 3001}, false}}) {
        if (s.guildTab)
            view->GuildFriendTabClick();
        else
            view->FriendTabClick();
        w.Step();
        EXPECT_EQ(ids(), s.rows) << (s.guildTab ? "guild" : "friends");
        EXPECT_EQ(gridRows(), s.rows.size()) << "no row of the other tab is left in the grid";
        EXPECT_FALSE(view->NobodyShown());
        EXPECT_EQ(w.In(path, "core/tabFriend/highlight")->activeSelf(), s.highlightFriends);
        EXPECT_EQ(w.In(path, "core/tabGuild/highlight")->activeSelf(), !s.highlightFriends);
        for (uint64_t id : s.rows) {
            Engine::SceneObject* row = view->Rows().at(id).get();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Find("reminder")->activeSelf(), id == 2002) << id;
            EXPECT_EQ(row->GetComponent<Zel::Friend::View::FriendInfoTemplate>()->needRefresh, !s.guildTab)
                << id;
        }
    }
    // A row's button visits that player's farm.
    ASSERT_TRUE(w.Tap(path, "core/list/grid/3001/btnFarm"));
    auto visits = w.Sent<P::CLIENT2LOBBY_OtherPlayerFarm_Req>();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0]->charid(), 3001u);
}

// Nobody in a tab shows the empty panel; a guild of the player alone shows no row but has a member list.
TEST(PlantFriendView, AnEmptyTabShowsTheNobodyPanel) {
    PlantWorld w;
    w.root->AddComponent<Zel::Friend::Model::FriendProxy>();
    auto* guild = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    auto* view = w.ui->Open<PlantFriendView>(PlantFriendView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.Step();
    EXPECT_TRUE(view->NobodyShown()) << "no friends";
    EXPECT_EQ(Text(w, PlantFriendView::PrefabPath, "core/noFriend/Label"),
              w.Word(PlantFriendView::WordNobody));
    view->GuildFriendTabClick();
    EXPECT_TRUE(view->NobodyShown()) << "no member list";
    // 900 is the player's own id. The list then has one member but yields no row, which separates
    // the two conditions: the empty panel depends on the member list and not on the number of
    // rows.
    P::ClientGuildMember me;
    me.set_charid(900);
    me.set_name("Ann");
    me.set_photo(101);
    me.set_level(12);
    me.set_vip(0);
    me.set_effect(1);
    guild->SetGuildMemberList({me});
    view->GuildFriendTabClick();
    w.Step();
    EXPECT_TRUE(view->Rows().empty());
    EXPECT_FALSE(view->NobodyShown());
}

// The number of uses is the smallest of three: those needed to fill the level, rounded up; those
// the gold pays for at 100 each; and the cost items held. With 0 of 100 filled, 200 gold and 9
// items that is min(4, 2, 9) = 2.
TEST(PlantWellView, OneKeyUseAsksForTheUsesThatFillTheLevelOrTheMostAffordable) {
    struct Case {
        uint32_t exp, gold, flowers, sent;  // sent 0: refused
    };
    const Case cases[] = {
        {90, 1000, 9, 1},   // 10 left, 25 a use
        {0, 1000, 9, 4},    // 100 left
        {0, 200, 9, 2},     // gold for two
        {0, 1000, 0, 0},    // none of the cost item
        {100, 1000, 9, 0},  // full
    };
    for (const Case& c : cases) {
        PlantWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, c.gold);
        Zel::Item::Model::InstallItemResSource();
        auto* items = w.root->AddComponent<Zel::Item::Model::ItemProxy>();
        items->InitAllItems({Zel::Item::Model::ItemInfo(5001, c.flowers)});
        w.proxy->RefreshWell(PlantWorld::Well(1, 50, c.exp));
        auto* well = w.ui->Open<PlantWellView>(PlantWellView::PrefabPath);
        w.Step();
        well->useOneKeyUpdateBtn();
        auto sent = w.Sent<P::CLIENT2LOBBY_UpWater_Req>();
        if (c.sent == 0) {
            EXPECT_TRUE(sent.empty()) << c.exp << "/" << c.gold << "/" << c.flowers;
            // Both refusals show the same word: a level that is already full is answered like a
            // missing cost item.
            EXPECT_EQ(w.FlyTexts().back(), w.Word(PlantWellView::WordLackItem));
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.exp << "/" << c.gold << "/" << c.flowers;
            EXPECT_EQ(sent[0]->times(), c.sent);
        }
    }
}

// One use checks the costs in their order and stops at the first that is short; the figures that are short
// turn red.
TEST(PlantWellView, OneUseIsRefusedForTheFirstShortCost) {
    struct Case {
        uint32_t gold, flowers, word;  // word 0: sent
    };
    const Case cases[] = {
        {1000, 9, 0},
        {99, 9, PlantWellView::WordLackGold},
        {99, 0, PlantWellView::WordLackGold},  // gold is checked first
        {1000, 0, PlantWellView::WordLackItem},
    };
    for (const Case& c : cases) {
        PlantWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, c.gold);
        Zel::Item::Model::InstallItemResSource();
        // With no flowers the item list is never filled, so the cost item is absent and not
        // present with a count of 0. The view must treat that as none and still print 0.
        auto* items = w.root->AddComponent<Zel::Item::Model::ItemProxy>();
        if (c.flowers > 0)
            items->InitAllItems({Zel::Item::Model::ItemInfo(5001, c.flowers)});
        w.proxy->RefreshWell(PlantWorld::Well(1, 50, 0));
        ASSERT_NE(w.ui->Open<PlantWellView>(PlantWellView::PrefabPath), nullptr);
        w.Step();
        ASSERT_TRUE(w.Tap(PlantWellView::PrefabPath, "core/btnUse"));
        auto sent = w.Sent<P::CLIENT2LOBBY_UpWater_Req>();
        if (c.word == 0) {
            ASSERT_EQ(sent.size(), 1u) << c.gold << "/" << c.flowers;
            EXPECT_EQ(sent[0]->times(), 1u);
        } else {
            EXPECT_TRUE(sent.empty()) << c.gold << "/" << c.flowers;
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << c.gold << "/" << c.flowers;
        }
        // The text names the first short cost, but the colours judge each cost on its own. With 99
        // gold and no flowers the message speaks of gold alone, while both figures are red.
        const Engine::Color red(1, 0, 0, 1);
        auto color = [&](const char* part) {
            return w.In(PlantWellView::PrefabPath, part)->GetComponent<Engine::UILabel>()->color();
        };
        EXPECT_EQ(color("core/needGold") == red, c.gold < 100) << c.gold << "/" << c.flowers;
        EXPECT_EQ(color("core/cost/count") == red, c.flowers < 1) << c.gold << "/" << c.flowers;
        EXPECT_EQ(Text(w, PlantWellView::PrefabPath, "core/cost/count"), std::to_string(c.flowers));
    }
}

// Level 3 is the last, so there is no next speed-up to compare with. The view repeats the current
// one, 30s, in the place of the new one and does not read past the end of the table.
TEST(PlantWellView, TheLastLevelShowsTheSameSpeedUpTwice) {
    PlantWorld w;
    w.proxy->RefreshWell(PlantWorld::Well(3, 50, 10));
    w.ui->Open<PlantWellView>(PlantWellView::PrefabPath);
    w.Step();
    EXPECT_EQ(Text(w, PlantWellView::PrefabPath, "core/oldTime"), "30s");
    EXPECT_EQ(Text(w, PlantWellView::PrefabPath, "core/newTime"), "30s");
    EXPECT_EQ(Text(w, PlantWellView::PrefabPath, "core/level"), "3/3");
    EXPECT_EQ(Text(w, PlantWellView::PrefabPath, "core/expLabel"), "10/300");
    // The cost item shows its own icon, without name or count.
    Engine::SceneObject* holder = w.In(PlantWellView::PrefabPath, "core/cost/icon");
    ASSERT_NE(holder, nullptr);
    const auto icons = holder->GetComponentsInChildren<Zel::UI::GameResBigView>(true);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->GameResData().eGameResType, Zel::Game::EGameResType::ITEM);
    EXPECT_EQ(icons[0]->GameResData().subId, 5001u);
    EXPECT_FALSE(icons[0]->nameLabel->gameObject()->activeSelf());
    EXPECT_FALSE(icons[0]->count->gameObject()->activeSelf());
    EXPECT_EQ(icons[0]->icon->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(icons[0]->GameResData()));
    // A redraw reuses it.
    w.proxy->RefreshWell(PlantWorld::Well(3, 50, 20));
    w.plant->refreshUpWaterWellDelegate.Invoke();
    w.Step();
    EXPECT_EQ(holder->GetComponentsInChildren<Zel::UI::GameResBigView>(true).size(), 1u);
}

}  // namespace
