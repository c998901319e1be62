// Treasure feeding: the hand choice through the resource selection dialog, the automatic filling, the
// preview, the request and the experience animation after the reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/AudioSink.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/ITabInfo.h"
#include "hero/equip/EquipNewController.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTreasureStrengthenView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/GameResSelectView.h"
#include "heroscreens/equipview/GameResTemplate.h"
#include "protocol/proto/hero.pb.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResBigView.h"

namespace {

using EquipNewTest::EquipWorld;
using GameBase::Language::Language;
using Zel::EquipNew::View::EquipNewTreasureStrengthenView;
using Zel::EquipNew::View::EquipNewView;
using Zel::EquipNew::View::GameResSelectView;
using Zel::Game::EBaseResType;
namespace P = Zel::Protocol;

// Treasures: 5001 horse (quality 4, gives 10), 5002 horse (quality 7, gives 50), 5004 jewel (quality 4,
// gives 5), 5005 jewel (quality 5, gives 30), 5006 jewel (gives nothing).
const char* kTreasures =
    "NewEquipID,EquipName,EquipQuality,EquipPart,StrengCostID,StrengProperty,Experience\n"
    "5001,14821008,4,5,1,5:10:1:0:0,10\n"
    "5002,14821009,7,5,1,5:10:1:0:0,50\n"
    "5004,14821010,4,6,1,5:10:2:0:0,5\n"
    "5005,14821011,5,6,1,5:10:2:0:0,30\n"
    "5006,14821012,4,6,1,5:10:2:0:0,0\n";
// Quality 4 needs 10, 15, 20 for levels 1, 2, 3.
const char* kTreasureExp = "Level,quality,treasureexp\n1,4,10;20\n2,4,15;30\n3,4,20;40\n";
// Both functions open at level 1. Function 135 gates the treasure tab, so a higher level here
// could close tab 1, which is the tab these tests work on.
const char* kFunctions =
    "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
    "WordsID,Words,Reward,SDKID\n"
    "67,1,0,main,i,9067,0,1,0,0,,,\n"
    "135,1,0,main,i,9135,0,1,0,0,,,\n";

// Opens the detail screen on one treasure, a quality 4 horse with guid 1. Tests add their other
// pieces and gold through the base world; the level or experience of the treasure itself is set
// before Open, so that the first drawing already shows it.
struct Treasures : EquipWorld {
    EquipNewTreasureStrengthenView* panel = nullptr;
    std::shared_ptr<Zel::Hero::Model::EquipNewInfo> treasure;

    // The tables go in first, so the controller and the piece find their rows when they are
    // created.
    Treasures() {
        Table(Zel::Hero::Model::EquipNewData::PATH, kTreasures);
        Table("config/treasureexp", kTreasureExp);
        Table("config/function", kFunctions);
        Globals({});
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Step();
        treasure = Piece(1, 5001);
    }
    // A null hero opens the screen as from the bag, and 1 asks for the treasure tab. The step
    // comes before the panel is looked up, so the screen has had a frame to build its contents.
    void Open() {
        auto* view = ui->Open<EquipNewView>(EquipNewView::PATH);
        view->OpenUI(nullptr, treasure, 1);
        Step();
        panel = dynamic_cast<EquipNewTreasureStrengthenView*>(view->equipControlView->Panel(1));
    }
    std::string Label(const std::string& path) const {
        return Text(EquipNewView::PATH, "core/equipControlView/contents/treasurePanel/" + path);
    }
};

// Five candidates are turned down, each for a reason of its own, and two fresh ones remain: piece
// 2 gives 5 and piece 8 gives 10. The sum of 15 drives the later figures: the gain of one level,
// the cost of 15 gold and the two materials in the request.
TEST(EquipNewTreasureStrengthenView, AutoFillTakesFreshPiecesUpToPurpleIntoTheFreeSlots) {
    Treasures world;
    world.Piece(2, 5004);             // fresh, quality 4
    world.Piece(3, 5004, 1, 0);       // strengthened: kept
    world.Piece(4, 5004, 0, 1);       // refined: kept
    world.Piece(5, 5005);             // Orange: only when special
    world.Piece(6, 5006);             // gives nothing
    world.Piece(7, 5001, 0, 0, 101);  // worn
    world.Piece(8, 5001);
    world.Open();
    ASSERT_TRUE(world.panel);
    ASSERT_EQ(world.panel->needRes.size(), 5u);
    // The attribute labels are the panel's own, gathered into the lists that Init rebuilds.
    for (const char* path : {"property1", "property2", "propertyTitle1", "propertyTitle2"})
        ASSERT_TRUE(world.panel->gameObject()->Find(path)) << path;
    // Does no null check of its own: the loop above has already asserted that each of these paths
    // exists.
    const auto at = [&](const char* path) {
        return world.panel->gameObject()->Find(path)->GetComponent<Engine::UILabel>();
    };
    EXPECT_EQ(world.panel->property2.get(), at("property2"));
    EXPECT_EQ(world.panel->propertyTitle1.get(), at("propertyTitle1"));
    ASSERT_EQ(world.panel->strengthenLabelList.size(), 2u);
    EXPECT_EQ(world.panel->strengthenLabelList[0].get(), world.panel->property1.get());
    ASSERT_EQ(world.panel->propertyTitleLabelList.size(), 2u);
    EXPECT_EQ(world.panel->propertyTitleLabelList[1].get(), world.panel->propertyTitle2.get());
    EXPECT_TRUE(world.panel->isInit);
    world.panel->ClickAutoAdd();
    std::vector<uint64_t> chosen = world.panel->selectEquipGUID;
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<uint64_t>{2, 8}));
    EXPECT_EQ(world.panel->totalAddExp, 15u);
    // 0 + 15 passes level 1 (10) but not level 2 (10 + 15): one level and the gain lines.
    EXPECT_EQ(world.Label("futureRefineLevel"),
              Language::GetLanguageById(EquipNewTreasureStrengthenView::WordGain, 1));
    EXPECT_NE(world.Label("propertyAdd1"), "");
    // With no gold held, the cost of 15 is written in the short form; once 15 gold is there the
    // same label shows the bare number.
    EXPECT_EQ(world.Label("consumeCount"),
              Language::GetLanguageById(EquipNewTreasureStrengthenView::WordShort, 15));
    // Short of gold: refused; with exactly the cost: sent.
    world.panel->ClickStrengTreasure();
    world.Step();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_StrengTreasure_Req>().empty());
    world.Res(EBaseResType::Gold, 15);
    world.panel->SetNeedRes();
    EXPECT_EQ(world.Label("consumeCount"), "15");
    world.panel->ClickStrengTreasure();
    auto sent = world.Sent<P::CLIENT2LOBBY_StrengTreasure_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->treasureid(), 1u);
    EXPECT_EQ(sent[0]->materialid_size(), 2);
    // Nothing more to fill: the property word.
    world.panel->ClickAutoAdd();
    world.Step();
    EXPECT_EQ(world.panel->selectEquipGUID.size(), 2u);
}

// The same Orange piece is tried under two settings. While 5005 is on the special list it is
// filled in automatically and raises no question; once the list is empty again, the piece already
// chosen counts as high quality and feeding it opens a question first.
TEST(EquipNewTreasureStrengthenView, AnOrangePieceAsksFirstUnlessItIsSpecial) {
    Treasures world;
    world.Piece(5, 5005);
    world.Res(EBaseResType::Gold, 1000);
    auto data = std::make_unique<Zel::Game::GameData>();
    data->specialtreasureList = {5005};
    Zel::Game::GameData::SetGameData(std::move(data));
    world.Open();
    world.panel->ClickAutoAdd();  // special: taken though Orange
    ASSERT_EQ(world.panel->selectEquipGUID, (std::vector<uint64_t>{5}));
    EXPECT_FALSE(world.panel->CheckHaveHighQuality());
    // Replaces the settings and with them the special list; the selection made under the old list
    // is kept, which is what lets the next check judge the same piece differently.
    world.Globals({});
    EXPECT_TRUE(world.panel->CheckHaveHighQuality());
    world.panel->ClickStrengTreasure();
    world.Step();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_StrengTreasure_Req>().empty());
    EXPECT_TRUE(world.ui->Get(Zel::UI::SelectView::PATH));
}

// The preview of a choice, by the treasure's level and experience and the experience chosen (N = 3 rows:
// 10, 15, 20 for quality 4).
TEST(EquipNewTreasureStrengthenView, ThePreviewShowsTheLevelsTheGainsAndTheBarOfAChoice) {
    // One row is a treasure at a given level and experience, the piece fed to it and what the
    // panel should then show. The bar and the experience text are checked before the choice, the
    // remaining expectations after it.
    struct Case {
        const char* name;
        uint32_t level, exp;
        uint32_t piece;  // config id fed: 5004 gives 5, 5001 gives 10, 5002 gives 50; 0 chooses nothing
        // Compared only when levels is 0; a row with levels above 0 builds its text from the gain
        // word, and "gain" just marks that.
        const char* levelText;  // futureRefineLevel: "" or the gain word's levels
        // From level 0 with no experience, 50 covers 10 + 15 + 20 = 45, so three levels. From
        // level 1 it covers 15 + 20 = 35, so two.
        uint32_t levels;
        // Width of the blinking part, where 180 is the full bar. At 2 of 10 with 5 more it is 7/10
        // of 180 = 126; with 3 of 15 and nothing chosen it is 3/15 of 180 = 36. A gain of levels
        // fills the bar.
        int width;
        bool gains, blink;
        const char* expText;  // sliderValue, as "exp/need"
        // The solid bar shows only what the treasure already holds: 2/10 and 3/15 both give 0.2.
        // At the last level the text reads 7/7 while the bar stays at 0.
        float bar;
    };
    const Case cases[] = {
        {"at the last level", 3, 7, 5004, "", 0, 0, false, true, "7/7", 0},
        {"covering every level left", 0, 0, 5002, "gain", 3, 180, true, true, "0/10", 0},
        {"within the level", 0, 2, 5004, "", 0, 126, false, true, "2/10", 0.2f},
        {"one level exactly", 1, 0, 5002, "gain", 2, 180, true, true, "0/15", 0},
        {"nothing chosen", 1, 3, 0, "", 0, 36, false, false, "3/15", 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Treasures world;
        // The screen is handed this same object, so the values must be in place before Open draws
        // it.
        world.treasure->equipStrengthenLevel = c.level;
        world.treasure->treasureStrengthenrExp = c.exp;
        world.Open();
        ASSERT_TRUE(world.panel);
        std::string exp(c.expText);
        const auto slash = exp.find('/');
        EXPECT_EQ(world.Label("sliderValue"),
                  Language::GetLanguageById(EquipNewTreasureStrengthenView::WordExp,
                                            static_cast<uint32_t>(std::stoul(exp.substr(0, slash))),
                                            static_cast<uint32_t>(std::stoul(exp.substr(slash + 1)))));
        EXPECT_FLOAT_EQ(world.panel->slider->value(), c.bar);
        if (c.piece != 0) {
            EquipNewTreasureStrengthenView::Selection pick;
            pick[0] = world.Piece(9, c.piece);
            world.panel->SelectItemCallBack(pick);
        }
        EXPECT_EQ(world.Label("futureRefineLevel"),
                  c.levels ? Language::GetLanguageById(EquipNewTreasureStrengthenView::WordGain, c.levels)
                           : std::string(c.levelText));
        // A computed width of 0 comes out as 2 on the widget, so rows expecting 0 are compared
        // with 2.
        EXPECT_EQ(world.panel->sliderBlink->width(), std::max(c.width, 2)) << "a widget is at least 2 wide";
        EXPECT_EQ(world.panel->sliderBlink->gameObject()->activeSelf(), c.blink);
        EXPECT_EQ(world.Label("propertyAdd1") != "", c.gains);
        EXPECT_EQ(world.Label("propertyAdd2"), "") << "the fixture's treasures grow one attribute";
    }
}

// The hand choice offers only fresh, unworn pieces that give experience, never the treasure itself.
TEST(EquipNewTreasureStrengthenView, TheHandChoiceOffersOnlyFreshUnwornPiecesAndSaysWhenThereIsNone) {
    // At first the treasure and four unusable pieces are all there is, one for each ground of
    // refusal, so the tap must end in the word and not in an empty dialog.
    Treasures world;
    world.Piece(3, 5004, 1, 0);       // strengthened
    world.Piece(4, 5004, 0, 1);       // refined
    world.Piece(6, 5006);             // gives nothing
    world.Piece(7, 5001, 0, 0, 101);  // worn
    world.Open();
    world.panel->ClickRes(world.panel->needRes[0].get());
    world.Step();
    EXPECT_FALSE(world.ui->Get(GameResSelectView::PATH));
    EXPECT_EQ(world.FlyTexts().back(),
              Language::GetLanguageById(EquipNewTreasureStrengthenView::WordNoCandidate));
    // Quality 5 is offered here without being special, unlike in the automatic filling: the choice
    // by hand leaves Orange pieces to the player.
    world.Piece(2, 5005);
    world.Piece(8, 5004);
    world.panel->ClickRes(world.panel->needRes[2].get());
    world.Step();
    auto* dialog = world.ui->Get<GameResSelectView>(GameResSelectView::PATH);
    ASSERT_TRUE(dialog);
    std::vector<uint64_t> offered;
    for (const auto& row : dialog->templateList) offered.push_back(row->ObjInfo()->GetItemIdentity());
    EXPECT_EQ(offered, (std::vector<uint64_t>{2, 8})) << "higher quality first";
}

// Empty slots and chosen pieces show their icon at the sprite's own size.
TEST(EquipNewTreasureStrengthenView, SlotIconsTakeTheirSpritesOwnSize) {
    Treasures world;
    // The atlas entry has to exist before the panel opens, since the slots take their icon size
    // from it. At 64 by 48 the sprite is not square, so a swapped width and height would show.
    world.Table("uiatlas/main", "<atlas><sprite name=\"bg_add\" width=\"64\" height=\"48\"/></atlas>");
    world.Open();
    ASSERT_FALSE(world.panel->needRes.empty());
    Zel::UI::GameResBigView* slot = world.panel->needRes[0].get();
    ASSERT_TRUE(slot->icon);
    EXPECT_EQ(slot->icon->width(), 64);
    EXPECT_EQ(slot->icon->height(), 48);
    EXPECT_FLOAT_EQ(slot->gameObject()->localScale().x, EquipNewTreasureStrengthenView::SlotScale);
}

// Slot 1 is taken by piece 5 and the last slot, 4, is tapped. The first pick goes to 4, the next
// wraps round to 0, and unpicking frees 0 again. What remains on closing, pieces 5 and 2 at 5
// experience each, is what the panel receives.
TEST(GameResSelectView, PicksFillTheTappedSlotThenTheNextFreeOnesAndReturnWhenClosed) {
    Treasures world;
    for (uint64_t g = 2; g <= 5; ++g) world.Piece(g, 5004);
    world.Open();
    // Slot 1 already holds piece 5: its key stays reserved.
    EquipNewTreasureStrengthenView::Selection current;
    current[1] = world.equips->GetEquipInfo(5);
    world.panel->SelectItemCallBack(current);
    world.panel->ClickRes(world.panel->needRes[4].get());
    world.Step();
    auto* dialog = world.ui->Get<GameResSelectView>(GameResSelectView::PATH);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->templateList.size(), 4u);
    const auto row = [&](uint64_t guid) {
        for (const auto& r : dialog->templateList)
            if (r->ObjInfo()->GetItemIdentity() == guid)
                return r.get();
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // needs; a bare nullptr would not compile.
        return static_cast<Zel::EquipNew::View::GameResTemplate*>(nullptr);
    };
    EXPECT_TRUE(row(5)->Selected());
    row(2)->ClickRes();
    row(3)->ClickRes();
    EXPECT_EQ(dialog->currSelectResDic.at(4)->GetItemIdentity(), 2u);  // the tapped slot first
    EXPECT_EQ(dialog->currSelectResDic.at(0)->GetItemIdentity(), 3u);  // then wrapping past the last slot
    row(3)->ClickRes();                                                // unpicked
    EXPECT_FALSE(dialog->currSelectResDic.contains(0));
    EXPECT_FALSE(row(3)->Selected());
    EXPECT_EQ(world.Text(GameResSelectView::PATH, "core/currGet"),
              Language::GetLanguageById(GameResSelectView::WordGet, 10));
    dialog->RealClose();
    world.Step();
    EXPECT_EQ(world.panel->selectEquipGUID.size(), 2u);
    EXPECT_EQ(world.panel->totalAddExp, 10u);
}

// With one slot, occupied by piece 2, unpicking piece 2 empties the selection yet does not hand
// the slot to others. Piece 3 is then refused: its row stays unmarked, the selection stays empty
// and the word for a full choice flies with the limit of 1.
TEST(GameResSelectView, APickWithoutAFreeSlotIsNeitherMarkedNorTaken) {
    Treasures world;
    world.Piece(2, 5004);
    world.Piece(3, 5004);
    world.Open();
    auto* dialog = world.ui->Open<GameResSelectView>(GameResSelectView::PATH);
    GameResSelectView::Selection current;
    current[0] = world.equips->GetEquipInfo(2);
    std::vector<GameResSelectView::Entry> entries{world.equips->GetEquipInfo(2),
                                                  world.equips->GetEquipInfo(3)};
    dialog->Init(entries, "t", nullptr, {}, 0, current, 1, 10, false);
    world.Step();
    // The only slot is the opener's: once its piece is unpicked, the other piece still has no slot.
    dialog->templateList[0]->ClickRes();
    EXPECT_TRUE(dialog->currSelectResDic.empty());
    dialog->templateList[1]->ClickRes();
    world.Step();
    EXPECT_FALSE(dialog->templateList[1]->Selected());
    EXPECT_TRUE(dialog->currSelectResDic.empty());
    EXPECT_EQ(world.FlyTexts().back(), Language::GetLanguageById(GameResSelectView::WordFull, 1));
}

// A bag tab that answers only its row style.
struct StyledTab final : Zel::BagNew::Model::ITabInfo {
    using Entry = Zel::BagNew::Model::Entry;
    // The one answer a test varies; the dialog reads it through UIStyle to lay out its rows. The
    // other overrides return fixed, empty or zero values or do nothing.
    uint8_t style;
    explicit StyledTab(uint8_t s) : style(s) {}
    uint8_t UIStyle() const override { return style; }
    std::string TabLabel() const override { return {}; }
    Zel::Game::EBagNewTabType TabType() const override { return Zel::Game::EBagNewTabType::Treasure; }
    void ActionSell(const std::vector<uint64_t>&, const std::vector<uint32_t>&) override {}
    void ActionGoGet(const Entry&) override {}
    void ActionCombine(const Entry&) override {}
    void Sort(Zel::BagNew::Model::EntryList&) override {}
    void SortOnSell(Zel::BagNew::Model::EntryList&) override {}
    bool CheckReminder() const override { return false; }
    uint32_t ShouldAlertWhenSell(const std::vector<uint64_t>&) const override { return 0; }
    Zel::Game::GameResData GetDefaultSellPriceUnit() const override { return {}; }
    uint8_t IconActionInNewBag(const Entry&) override { return 0; }
    uint8_t BgActionInNewBag(const Entry&) override { return 0; }
    void Rebuild() override {}
};

// The feeding hands the dialog the bag's treasure tab; the tab's row style picks each row's layout, and a
// dialog handed no tab shows the main layout.
TEST(GameResSelectView, TheRowsTakeTheLayoutOfTheBagTabTheOpenerHandsIn) {
    Treasures world;
    world.Piece(2, 5004);
    world.Open();
    // The hook is static and outlives the test, and the lambdas put into it refer to locals of one
    // loop pass. Restoring it at the end keeps a later test from calling into them.
    TestSupport::Restore keep{EquipNewTreasureStrengthenView::treasureTab};
    for (uint8_t style : {uint8_t{2}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(style));
        StyledTab tab{style};
        int asked = 0;
        EquipNewTreasureStrengthenView::treasureTab = [&]() -> Zel::BagNew::Model::ITabInfo* {
            ++asked;
            return &tab;
        };
        world.panel->ClickRes(world.panel->needRes[0].get());
        world.Step();
        auto* dialog = world.ui->Get<GameResSelectView>(GameResSelectView::PATH);
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->templateList.size(), 1u);
        EXPECT_EQ(asked, 1);
        auto* row = dialog->templateList[0].get();
        const bool chip = style == Zel::EquipNew::View::GameResTemplate::ChipStyle;
        EXPECT_EQ(row->goChipNode->activeSelf(), chip);
        EXPECT_EQ(row->goMainDescNode->activeSelf(), !chip);
        EXPECT_EQ((chip ? row->lbCount : row->lbItemProps)->text(), row->ObjInfo()->GetProps());
        // Closing between the passes makes the next tap build a new dialog, so the second style is
        // not judged on rows laid out for the first.
        dialog->RealClose();
        world.Step();
    }
    auto* dialog = world.ui->Open<GameResSelectView>(GameResSelectView::PATH);
    dialog->Init({world.equips->GetEquipInfo(2)}, "t", nullptr, {}, 0, {}, 1, 10, false);
    world.Step();
    ASSERT_EQ(dialog->templateList.size(), 1u);
    EXPECT_FALSE(dialog->templateList[0]->goChipNode->activeSelf());
    EXPECT_TRUE(dialog->templateList[0]->goMainDescNode->activeSelf());
}

// Two pieces at 5 experience each give the 10 that quality 4 needs for level 1, hence a reply of
// level 1 with experience 0. The sound, the effect and the flying gain come with the reply; the
// level text and the cleared selection are checked once the clock has moved on.
TEST(EquipNewTreasureStrengthenView, TheReplyAnimatesTheBarAndEndsInARedrawAlsoWithoutExperience) {
    Treasures world;
    world.Piece(2, 5004);
    world.Piece(3, 5004);
    world.Res(EBaseResType::Gold, 100);
    auto data = std::make_unique<Zel::Game::GameData>();
    data->soundTreasureStrengthen = "/ui/treasure_up";
    Zel::Game::GameData::SetGameData(std::move(data));
    // The effect is built from this template. The factory calls its object fx, yet the test finds
    // it below the panel's effect node under the effect's own name.
    Engine::Resources::Get().RegisterTemplate(
        std::string("effuinew/") + EquipNewTreasureStrengthenView::EFFECT,
        [](Engine::SceneObject* p) { return Engine::SceneObject::Create("fx", p); });
    world.Open();
    world.panel->ClickAutoAdd();
    world.panel->ClickStrengTreasure();
    EXPECT_FALSE(world.panel->effect->activeSelf());
    P::LOBBY2CLIENT_StrengTreasure_Ret ret;
    ret.set_ret(0);
    ret.set_treasureid(1);
    ret.add_materialid(2);
    ret.add_materialid(3);
    ret.set_strenglevel(1);
    ret.set_strengexp(0);  // exactly one level: nothing within the new level
    world.Deliver(P::LOBBY2CLIENT_STRENG_TREASURE_RET, ret);
    EXPECT_TRUE(Engine::AudioSink::Get().IsPlaying(world.panel->gameObject(), "sound/ui/treasure_up"));
    EXPECT_TRUE(world.panel->effect->activeSelf());
    EXPECT_TRUE(world.panel->effect->FindChild(EquipNewTreasureStrengthenView::EFFECT));
    EXPECT_FALSE(world.panel->sliderBlink->gameObject()->activeSelf());
    // The gain flies as the equipment screens' gains do: size 24, yellow-green, black outline.
    const Zel::UI::FlyWord* gain = nullptr;
    // Keeps the last flying word among the root's children, so the style checks look at that one
    // if several are in the air.
    for (const auto& child : world.ui->Root()->children())
        if (auto* word = child->GetComponent<Zel::UI::FlyWord>())
            gain = word;
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->text, Language::GetLanguageById(EquipNewTreasureStrengthenView::WordExpGained, 0));
    EXPECT_EQ(gain->fontSize, 24);
    EXPECT_EQ(gain->color, Engine::Color(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1));
    EXPECT_EQ(gain->effectColor, Engine::Color(0, 0, 0, 1));
    world.Step();
    EXPECT_FALSE(world.equips->GetEquipInfo(2));
    world.Step(1.2);
    world.Step(0.1, 5);
    // The animation has handed over to the redraw: level 1, 0 of 15, selection cleared.
    EXPECT_EQ(world.Label("currRefineLevel"),
              Language::GetLanguageById(EquipNewTreasureStrengthenView::WordLevel, 1));
    EXPECT_EQ(world.Label("sliderValue"),
              Language::GetLanguageById(EquipNewTreasureStrengthenView::WordExp, 0, 15));
    EXPECT_TRUE(world.panel->selectEquipGUID.empty());
    EXPECT_FALSE(world.panel->IsCoroutineRunning("WaiByScrollExp"));
    // A need of 0 (a row without this quality) gives an empty bar.
    world.Table("config/treasureexp", "Level,quality,treasureexp\n1,9,10\n2,9,15\n3,9,20\n");
    // Parsed tables are cached, so replacing the text alone would leave the old rows in use.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.panel->Equip(world.treasure);
    // With no row for quality 4 the need is 0, and the bar must come out as 0 instead of the
    // result of a division by zero.
    EXPECT_FLOAT_EQ(world.panel->slider->value(), 0.0f);
}

}  // namespace

namespace {

// The dialog works from the selection it was handed: the opener redrawing its own selection meanwhile moves
// no reserved slot, and the dialog hands back what it holds.
TEST(GameResSelectView, KeepsTheSelectionItWasHandedWhileTheOpenerChangesItsOwn) {
    Treasures world;
    for (uint64_t g = 2; g <= 4; ++g) world.Piece(g, 5004);
    world.Open();
    EquipNewTreasureStrengthenView::Selection current;
    current[0] = world.equips->GetEquipInfo(2);
    world.panel->SelectItemCallBack(current);
    // Taps the slot that already holds piece 2, so the dialog starts with its own slot occupied
    // and the next pick has to go elsewhere.
    world.panel->ClickRes(world.panel->needRes[0].get());
    world.Step();
    auto* dialog = world.ui->Get<GameResSelectView>(GameResSelectView::PATH);
    ASSERT_TRUE(dialog);
    world.panel->SelectItemCallBack({});  // the opener empties its own selection
    for (const auto& row : dialog->templateList)
        if (row->ObjInfo()->GetItemIdentity() == 3)
            row->ClickRes();
    // Slot 0 stays the handed-in piece's: the new pick takes slot 1.
    ASSERT_TRUE(dialog->currSelectResDic.contains(0));
    EXPECT_EQ(dialog->currSelectResDic.at(0)->GetItemIdentity(), 2u);
    ASSERT_TRUE(dialog->currSelectResDic.contains(1));
    EXPECT_EQ(dialog->currSelectResDic.at(1)->GetItemIdentity(), 3u);
    dialog->CloseHandler();
    world.Step(1.0);
    EXPECT_FALSE(world.ui->Get(GameResSelectView::PATH));
    // Compared unsorted: the guids come back in slot order, piece 2 from slot 0 and piece 3 from
    // slot 1, and they replace the selection the opener had emptied.
    EXPECT_EQ(world.panel->selectEquipGUID, (std::vector<uint64_t>{2, 3}));
}

}  // namespace
