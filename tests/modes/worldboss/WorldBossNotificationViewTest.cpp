// The found-boss pop-up in its dragon-search form: the step's battle-map boss and its name, a row without a
// map, attacking now once (the dragon search's boss panel opens) and the dragon search opening it for a
// full step.
#include <gtest/gtest.h>

#include "battle/MapData.h"
#include "modes/searchdragongetgold/RegisterSearchDragonGetGoldViews.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldController.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "modes/worldboss/RegisterWorldBossViews.h"
#include "modes/worldboss/WorldBossNotificationView.h"
#include "tests/modes/arena/ArenaWorld.h"

namespace {

using namespace ArenaTest;
using Zel::SearchDragonGetGold::Model::SearchDragonGetGoldProxy;
using Zel::SearchDragonGetGold::Model::XunLongData;
using Zel::SearchDragonGetGold::View::SearchDragonGetGoldView;
using Zel::WorldBoss::View::WorldBossNotificationView;

// The arena's client with the dragon search of content/ (chapter 1: steps of 30 and 40, fought on map
// 990000101, whose boss is monster 3003) and the world boss's views.
struct NoticeWorld : ArenaWorld {
    // Looked up by the constructor, not owned here, and valid while this world lives.
    SearchDragonGetGoldProxy* search = nullptr;
    // The arena's client is already built when this body runs. The views and the components have
    // to be in place before Instance() is asked for the proxy, and the last step lets the new
    // components start.
    NoticeWorld() {
        Zel::SearchDragonGetGold::RegisterSearchDragonGetGoldViews();
        Zel::WorldBoss::RegisterWorldBossViews();
        Zel::SearchDragonGetGold::AddSearchDragonGetGoldComponents(root);
        search = SearchDragonGetGoldProxy::Instance();
        Step();
    }
    // openBossNotice is static and would outlive this world. Clearing it keeps a callback set
    // during one test from being called in the next.
    ~NoticeWorld() { SearchDragonGetGoldView::openBossNotice = nullptr; }
    // Delivers the server's state of chapter 1: the step reached and the progress within it. With
    // step 1 needing 30, a rate of 30 is a full step and 20 falls short. The reply also brings up
    // the search view, which the tests fetch right after it.
    void Info(uint32_t step, uint32_t rate) {
        P::LOBBY2CLIENT_GetSearchTombInfo_Ntf msg;
        msg.set_ret(0);
        msg.set_max_tomb_id(1);
        *msg.mutable_self() = Player("Ann");
        P::TombImp* r = msg.add_tomb_imp();
        r->set_id(1);
        r->set_step(step);
        r->set_rate(rate);
        r->set_event(0);
        msg.set_isnewday(false);
        Deliver(P::LOBBY2CLIENT_GETSEARCHTOMBINFO_NTF, msg);
        Step();
    }
    // Gives null while the pop-up is not open, which the tests use to check that it has not come
    // yet or has closed.
    WorldBossNotificationView* Notice() {
        return ui->Get<WorldBossNotificationView>(WorldBossNotificationView::PATH);
    }
    SearchDragonGetGoldView* Search() {
        return ui->Get<SearchDragonGetGoldView>(SearchDragonGetGoldView::PrefabPath);
    }
};

TEST(WorldBossNotificationView, TheDragonSearchFormShowsTheStepsMapBossAndItsName) {
    NoticeWorld w;
    // Chapter 1, step 1. The row names the battle map, and the map in turn names the boss, so both
    // lookups must succeed before the texts can be checked.
    auto row = XunLongData::GetXunLongData(1, 1);
    ASSERT_TRUE(row);
    auto map = Zel::MapNew::Model::MapData::GetMapData(row->mapId);
    ASSERT_TRUE(map);
    auto* notice = w.ui->Open<WorldBossNotificationView>(WorldBossNotificationView::PATH);
    ASSERT_TRUE(notice);
    // Opening alone does not tell the pop-up what was found. SetInfo with a dragon-search row puts
    // it into the form where IsWorldBoss is false.
    notice->SetInfo(row);
    w.Step();
    EXPECT_FALSE(notice->IsWorldBoss());
    EXPECT_EQ(notice->Text("core/title"), w.Word(14900003));
    EXPECT_EQ(notice->Text("core/promptAttackLabel"), w.Word(14900022));
    EXPECT_EQ(notice->Text("core/descritptionLabel"), w.Word(map->bossNameUIWord));
    // The check above compares two lookups and would pass if both gave the same wrong text, so the
    // literal name pins the content down.
    EXPECT_EQ(notice->Text("core/descritptionLabel"), "The Dragon Warden");
    EXPECT_EQ(notice->Text("core/btn_attack_now/attackNowLabel"), w.Word(14100103));
    EXPECT_EQ(notice->Text("core/btnAttackLater/attackLaterLabel"), w.Word(14100102));
    ASSERT_TRUE(notice->Figure()) << "the map's boss monster";
    // Shown again it keeps one figure.
    notice->SetInfo(row);
    // A second SetInfo must not stack another model under the same root. Two children here would
    // mean two figures drawn over each other.
    EXPECT_EQ(
        w.In(WorldBossNotificationView::PATH, "core/bossModelParentPanel/modelRootTransform")->childCount(),
        1);
}

TEST(WorldBossNotificationView, AStepWithoutABattleMapShowsOnlyItsTexts) {
    NoticeWorld w;
    // The row is copied before its map is changed. The table's own row is shared, and a change to
    // it would reach other readers.
    auto row = std::make_shared<XunLongData>(*XunLongData::GetXunLongData(1, 1));
    row->mapId = 12345;
    auto* notice = w.ui->Open<WorldBossNotificationView>(WorldBossNotificationView::PATH);
    ASSERT_TRUE(notice);
    notice->SetInfo(row);
    EXPECT_EQ(notice->Text("core/title"), w.Word(14900003));
    // No map means no boss name and no figure, but the title does not depend on the map and is
    // still set.
    EXPECT_EQ(notice->Text("core/descritptionLabel"), "");
    EXPECT_FALSE(notice->Figure());
    // An empty pointer is accepted as well, and the prompt still shows its text.
    notice->SetInfo(std::shared_ptr<const XunLongData>());
    EXPECT_EQ(notice->Text("core/promptAttackLabel"), w.Word(14900022));
}

TEST(WorldBossNotificationView, AFullStepOpensTheNoticeASecondLaterAndAttackingNowOpensTheBossOnce) {
    NoticeWorld w;
    // Step 1 needs 30 and the progress is 30, so the boss is unlocked and choosing the chapter
    // starts the wait for the notice.
    w.Info(1, 30);
    SearchDragonGetGoldView* search = w.Search();
    ASSERT_TRUE(search);
    search->ClickChapterHandler(1);
    EXPECT_FALSE(search->BossLocked());
    w.Step(0.5, 1);
    EXPECT_FALSE(w.Notice()) << "not before a second";
    // 0.5 + 0.6 = 1.1 seconds since the click, just past the one-second wait; at 0.5 the notice
    // was still missing.
    w.Step(0.6, 1);
    WorldBossNotificationView* notice = w.Notice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Text("core/descritptionLabel"), "The Dragon Warden");
    w.Step(0.3, 2);  // the open animation
    notice->ClickAttackNow();
    EXPECT_EQ(search->ShownPanel(), SearchDragonGetGoldView::Panel::Boss);
    // Going back to the main panel makes a second effect visible: if the next tap worked again,
    // the boss panel would replace it.
    search->OpenMain();
    notice->ClickAttackNow();
    EXPECT_EQ(search->ShownPanel(), SearchDragonGetGoldView::Panel::Main) << "a second tap does nothing";
    // Attacking now starts the closing but does not remove the pop-up at once, so time has to pass
    // before it is gone.
    w.Step(0.5, 10);
    EXPECT_FALSE(w.Notice()) << "closed after its animation";
}

TEST(WorldBossNotificationView, AStepShortOfItsTotalOpensNoNoticeAndAttackingLaterOnlyCloses) {
    NoticeWorld w;
    // 20 of 30 leaves the step unfinished, so the boss stays locked.
    w.Info(1, 20);
    SearchDragonGetGoldView* search = w.Search();
    ASSERT_TRUE(search);
    search->ClickChapterHandler(1);
    EXPECT_TRUE(search->BossLocked());
    // Six steps of 0.5 are well beyond the one-second wait, so a missing notice here is not merely
    // a late one.
    w.Step(0.5, 6);
    EXPECT_FALSE(w.Notice());
    // Since the search did not open the notice, the test opens it by hand to try the other button.
    auto* notice = w.ui->Open<WorldBossNotificationView>(WorldBossNotificationView::PATH);
    notice->SetInfo(XunLongData::GetXunLongData(1, 1));
    w.Step(0.3, 2);  // the open animation
    notice->ClickAttackLater();
    w.Step(0.5, 10);
    EXPECT_FALSE(w.Notice());
    // Attacking later must leave the search view where it was, unlike attacking now, which
    // switches it to the boss panel.
    EXPECT_NE(search->ShownPanel(), SearchDragonGetGoldView::Panel::Boss);
}

}  // namespace
