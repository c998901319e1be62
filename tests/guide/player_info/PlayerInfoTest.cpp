// The profile window and the rename window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guide/player_info/ChangeNameView.h"
#include "guide/player_info/PlayerInfoView.h"
#include "guide/player_info/RegisterPlayerInfoComponents.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/social.pb.h"
#include "tests/guide/task/TaskWorld.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace TaskTest;
using Zel::PlayerInfoMsg::View::ChangeNameView;
using Zel::PlayerInfoMsg::View::PlayerInfoView;

// Registers the windows, opens the rename window and gives it two frames before looking it up. The
// result can be null, so callers check it first. It may be called again in the same world, as the
// rename test does to see the next price.
ChangeNameView* OpenRename(TaskWorld& w) {
    Zel::PlayerInfoMsg::RegisterPlayerInfoComponents();
    w.ui->Open(ChangeNameView::PATH);
    w.Step();
    w.Step();
    return w.ui->Get<ChangeNameView>(ChangeNameView::PATH);
}

// Writes the value straight into the input component, with no key events, so the text reaches the
// window's own checks exactly as given.
void Type(TaskWorld& w, const std::string& name) {
    w.In(ChangeNameView::PATH, "core/m_inputLabel")->GetComponent<Engine::UIInput>()->value(name);
}

// The held total of the rename item.
void GiveRenameItems(uint32_t count) {
    google::protobuf::RepeatedPtrField<P::ItemInfo> records;
    P::ItemInfo* r = records.Add();
    r->set_templateid(ChangeNameView::RenameItem);
    // The record carries a total and not an increase: a call with 4 followed by one with 5 stands
    // for five held, not nine.
    r->set_totalnum(count);
    Zel::Item::Model::ItemProxy::Instance()->AddItem(records);
}

TEST(ChangeNameView, NamesAreMeasuredInUtf8BytesAndByEdition) {
    // Columns: name, the edition, the word of the refusal (0: sent).
    struct Case {
        const char* name;
        std::string text;
        int32_t edition;
        // The cases pin both ends of each range. In edition 1, 3 bytes are refused as too short, 4
        // and 18 pass and 19 is too long. In edition 1073, 14 pass and 15 are too long. The
        // six-character name has 18 bytes, so a limit counted in characters would show up only
        // through the byte cases beside it.
        uint32_t refusal;
    } cases[] = {
        {"three bytes", "abc", 1, 10220051},
        {"four bytes", "abcd", 1, 0},
        {"six three-byte characters are 18 bytes",
         "\xe5\x90\x8d\xe5\xad\x97\xe5\x90\x8d\xe5\xad\x97\xe5\x90\x8d\xe5\xad\x97", 1, 0},
        {"nineteen bytes", std::string(19, 'a'), 1, 10220052},
        {"fifteen bytes in edition 1073", std::string(15, 'a'), 1073, 10220052},
        {"fourteen bytes in edition 1073", std::string(14, 'a'), 1073, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so the sent requests and fly texts counted below come from
        // this case alone.
        TaskWorld w;
        // The edition is set before the window opens, so it holds both for the window's start and
        // for the check on the click.
        w.game->baseConfigVO.sdkSign = c.edition;
        ChangeNameView* view = OpenRename(w);
        ASSERT_NE(view, nullptr) << c.name;
        // At price 0 no rename items are needed, which leaves the name's length as the one reason
        // for a refusal.
        EXPECT_EQ(view->Price(), 0u) << c.name << ": the first rename is free";
        Type(w, c.text);
        view->ClickBuy();
        const auto sent = w.Sent<P::CLIENT2LOBBY_ChangeNameReq>();
        if (c.refusal == 0) {
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0]->newname(), c.text) << c.name;
        } else {
            EXPECT_TRUE(sent.empty()) << c.name;
            ASSERT_EQ(w.FlyTexts().size(), 1u) << c.name;
            EXPECT_EQ(w.FlyTexts()[0], TaskWorld::Word(c.refusal)) << c.name;
        }
    }
}

TEST(ChangeNameView, ShortOfTheRenameItemsOpensTheLackPromptAndSendsNothing) {
    TaskWorld w;
    // The number of renames already made picks the price: 0 gives 0 and 1 gives 1 in the test
    // below, while 9 lies beyond the list and takes its last entry, 5.
    w.game->SetRefreshCount(Zel::Game::ERefershType::ChangeName, 9);
    ChangeNameView* view = OpenRename(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Price(), 5u) << "past the end of the price list: the last price";
    GiveRenameItems(4);
    // Six bytes are within the length limits, so a request held back here is held back by the
    // price: 4 items against 5.
    Type(w, "Hannah");
    view->ClickBuy();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_ChangeNameReq>().empty());
    // The same window is clicked again without reopening, so the held count has to be read at the
    // click and not remembered from opening. Exactly 5 is enough.
    GiveRenameItems(5);
    view->ClickBuy();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_ChangeNameReq>().size(), 1u) << "five held: sent";
}

TEST(ChangeNameView, ASuccessfulRenameSetsTheNameAndTheNextPrice) {
    TaskWorld w;
    ChangeNameView* view = OpenRename(w);
    ASSERT_NE(view, nullptr);
    std::string renamed;
    w.game->setPlayerNameHendler.Add(&w, [&](const std::string&, const std::string& now) { renamed = now; });
    Type(w, "Hannah");
    view->ClickBuy();
    // The reply built here has a result and a count but no name, so the name that gets set must be
    // the one the window asked for.
    P::LOBBY2CLIENT_ChangeNameRet ret;
    ret.set_ret(0);
    ret.set_times(1);
    w.Deliver(P::LOBBY2CLIENT_CHANGENAME_RET, ret);
    EXPECT_EQ(renamed, "Hannah");
    EXPECT_EQ(w.game->playerInfo()->playerName, "Hannah");
    // The reply's count is stored as the rename count, and that count selects the price of 1 when
    // the window opens again.
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::ChangeName), 1u);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(ChangeNameView::PATH));
    view = OpenRename(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Price(), 1u) << "the reopened window shows the next price";
}

// The first sprite shows the leading digit, not always the tens. Below 10 it holds the level
// itself and the second sprite is hidden; from 10 on the level is split, so 23 gives 2 and 3, and
// 10 still shows its 0.
TEST(PlayerInfoView, VipDigitsCoverTwoDigitLevels) {
    TaskWorld w;
    Engine::SceneObject* parent = Engine::SceneObject::Create("vip", w.root);
    auto* decade = Engine::SceneObject::Create("decade", parent)->AddComponent<Engine::UISprite>();
    auto* unit = Engine::SceneObject::Create("unit", parent)->AddComponent<Engine::UISprite>();
    struct Case {
        uint32_t level;
        uint32_t tens;
        bool unitShown;
        uint32_t units;
    } cases[] = {{0, 0, false, 0}, {9, 9, false, 0}, {10, 1, true, 0}, {19, 1, true, 9}, {23, 2, true, 3}};
    for (const Case& c : cases) {
        PlayerInfoView::SetVIPLevelSprite(c.level, decade, unit);
        EXPECT_EQ(decade->spriteName(), Zel::UI::UIUtil::GetBaseVipResIcon(c.tens)) << c.level;
        EXPECT_EQ(unit->gameObject()->activeSelf(), c.unitShown) << c.level;
        if (c.unitShown) {
            EXPECT_EQ(unit->spriteName(), Zel::UI::UIUtil::GetBaseVipResIcon(c.units)) << c.level;
        }
    }
}

// The demo function table without its nationality row (192).
std::string FunctionsWithoutNationality() {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/content/config/function.csv");
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("192,", 0) != 0)
            text += line + "\n";
    return text;
}

TEST(PlayerInfoView, TheProfileFollowsARenameAndHidesTheNationalityWithoutItsRow) {
    TaskWorld w;
    w.memory->Put("config/function", FunctionsWithoutNationality());
    // The cached tables are dropped after the new text is stored, so the next read parses the
    // table without the row and not an earlier copy.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::PlayerInfoMsg::RegisterPlayerInfoComponents();
    // The pool is set to its cap, 60 of 60, which is what makes the timer row show the word for
    // full in place of a time.
    w.game->SetBaseRes(EBaseResType::TiLiMax, 60);
    w.game->SetBaseRes(EBaseResType::TiLi, 60);
    w.ui->Open(PlayerInfoView::PATH);
    w.Step();
    w.Step();
    ASSERT_NE(w.ui->Get<PlayerInfoView>(PlayerInfoView::PATH), nullptr);
    EXPECT_FALSE(w.In(PlayerInfoView::PATH, "core/btnNational")->activeSelf())
        << "a function table without row 192";
    EXPECT_EQ(w.Text(PlayerInfoView::PATH, "core/m_scrollView/m_grid/row0/m_contentLabel"),
              GameBase::Language::Language::GetLanguageById(13390007, "60/60"));
    EXPECT_EQ(w.Text(PlayerInfoView::PATH, "core/m_scrollView/m_grid/row1/m_contentLabel"),
              GameBase::Language::Language::GetLanguageById(13390008, TaskWorld::Word(13390031)))
        << "at the cap the timer rows say full";
    ASSERT_TRUE(w.Tap(PlayerInfoView::PATH, "core/btnChangeName"));
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(ChangeNameView::PATH));
}

// Below its cap a timer row counts down to its end each second; an end already passed shows the zero time,
// and a pool change is shown at once.
TEST(PlayerInfoView, TimerRowsCountDownBelowTheCapAndStopAtZero) {
    using GameBase::Language::Language;
    using Zel::UI::TimeUtil;
    TaskWorld w;
    Zel::PlayerInfoMsg::RegisterPlayerInfoComponents();
    const uint32_t now = w.game->ServerTimeTicksSEC();
    w.game->SetBaseRes(EBaseResType::TiLiMax, 60);
    // One below the cap, with the end of the wait 125 seconds ahead of the server clock; this is
    // what switches the row from the word for full to a countdown.
    w.game->SetBaseRes(EBaseResType::TiLi, 59, now + 125);
    w.ui->Open(PlayerInfoView::PATH);
    w.Step();
    w.Step();
    const std::string rows = "core/m_scrollView/m_grid/row";
    auto row = [&](int i) {
        return w.Text(PlayerInfoView::PATH, rows + std::to_string(i) + "/m_contentLabel");
    };
    EXPECT_EQ(row(0), Language::GetLanguageById(13390007, "59/60"));
    EXPECT_EQ(row(1), Language::GetLanguageById(13390008, TimeUtil::FormatTimeToHMS(125)));
    EXPECT_EQ(row(2), Language::GetLanguageById(13390009, TimeUtil::FormatTimeToHMS(0)))
        << "a full-time end that is not set counts as passed";
    w.Step(1.0);
    w.Step(1.0);
    // The remaining time is worked out from the clock as it now stands. If two seconds have passed
    // it is 123, but the test does not depend on that exact number, only on the clock having
    // moved.
    const int64_t left = static_cast<int64_t>(now) + 125 - w.game->ServerTimeTicksSEC();
    ASSERT_LT(left, 125) << "the clock moved";
    EXPECT_EQ(row(1), Language::GetLanguageById(13390008, TimeUtil::FormatTimeToHMS(left))) << "the repeat";
    // The end lies 10 seconds in the past, where a plain subtraction would give -10; the row has
    // to stop at zero. No step follows, so the redraw must come from the pool change itself and
    // not from the next tick.
    w.game->SetBaseRes(EBaseResType::TiLi, 58, now - 10);
    EXPECT_EQ(row(0), Language::GetLanguageById(13390007, "58/60")) << "a pool change refreshes at once";
    EXPECT_EQ(row(1), Language::GetLanguageById(13390008, TimeUtil::FormatTimeToHMS(0)));
}

// The name line follows a rename and the main hero's stars, and no other hero's.
TEST(PlayerInfoView, TheNameLineFollowsARenameAndTheMainHerosStarsOnly) {
    TaskWorld w;
    Zel::PlayerInfoMsg::RegisterPlayerInfoComponents();
    w.ui->Open(PlayerInfoView::PATH);
    w.Step();
    w.Step();
    const std::string drawn = w.Text(PlayerInfoView::PATH, "core/m_nameLabel");
    auto* label = w.In(PlayerInfoView::PATH, "core/m_nameLabel")->GetComponent<Engine::UILabel>();
    ASSERT_NE(label, nullptr);
    auto* heroes = Zel::Hero::Model::HeroProxy::instance;
    ASSERT_NE(heroes, nullptr);
    const uint64_t mainHero = Zel::UI::GameUtil::GetMainHeroId();
    // A marker text makes a redraw visible: it stays if the handler ignores the event and gives
    // way to the original line if the handler redraws.
    label->text("stale");
    // The id after the main hero's stands for some other hero; the rest of the arguments match the
    // next call, so the id alone decides.
    heroes->setStarLevelHandler.Invoke(mainHero + 1, 1, 2, nullptr);
    EXPECT_EQ(label->text(), "stale") << "another hero's stars";
    heroes->setStarLevelHandler.Invoke(mainHero, 1, 2, nullptr);
    EXPECT_EQ(label->text(), drawn) << "the main hero's stars";
    label->text("stale");
    // Only the event is raised and the stored player name is left alone. The line returning to its
    // first text shows that it is rebuilt from the game's data and not from the names passed here.
    w.game->setPlayerNameHendler.Invoke("Ann", "Bea");
    EXPECT_EQ(label->text(), drawn) << "a rename";
    w.ui->Close(PlayerInfoView::PATH);
    w.Step();
    // Raised after the window has closed. There is nothing to compare; the handlers have to be
    // gone by now, or these calls would reach a view that no longer exists.
    heroes->setStarLevelHandler.Invoke(mainHero, 2, 3, nullptr);
    w.game->setPlayerNameHendler.Invoke("Bea", "Cid");
}

}  // namespace
