// The territory skill rows: locked, opened by the patrol hours, raised to the top level.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "modes/territory/TerritorySkillListView.h"
#include "tests/modes/territory/TerritoryWorld.h"
#include "ui/component/CommonCoinUI.h"

namespace {

using namespace TerritoryTest;
using Zel::Territory::View::TerritorySkillListView;
using Zel::Territory::View::TerritorySkillTemplate;

TEST(TerritorySkills, RowsAreLockedOpenedByHoursAndEndAtTheTopLevel) {
    TerritoryWorld w;
    w.Record(2, {TerritoryWorld::Chapter(1), TerritoryWorld::Chapter(2), TerritoryWorld::Chapter(3)});
    w.ui->Open(TerritorySkillListView::PrefabPath);
    w.Step();
    auto* view = w.ui->Get<TerritorySkillListView>(TerritorySkillListView::PrefabPath);
    ASSERT_TRUE(view);
    TerritorySkillTemplate* first = view->RowAt(0);
    TerritorySkillTemplate* second = view->RowAt(1);
    TerritorySkillTemplate* third = view->RowAt(2);
    ASSERT_TRUE(first && second && third);
    // Manor 1 needs no hours: open with the unlock caption.
    EXPECT_FALSE(first->Locked());
    EXPECT_TRUE(first->ButtonShown());
    EXPECT_EQ(first->Text("btn/label"), w.Word(TerritorySkillTemplate::WordUnlock));
    // The unlock cost is the coin widget with the level's cost.
    auto* coin = first->gameObject()->Find("cost")->GetComponent<Zel::UI::CommonCoinUI>();
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(coin->Shown().subId, 103u);
    EXPECT_EQ(coin->Shown().count, 100u);
    EXPECT_EQ(first->Text("cost/count"), "100");
    EXPECT_FALSE(second->gameObject()->Find("cost")->activeSelf()) << "a sealed row shows no cost";
    // Manor 2 is won but needs 1 hour of patrols: sealed like a locked one, with the hours.
    EXPECT_TRUE(second->Locked());
    EXPECT_FALSE(second->ButtonShown());
    EXPECT_EQ(second->Text("condition"),
              GameBase::Language::Language::GetLanguageById(TerritorySkillTemplate::WordFirstNeeds, 1u));
    // Manor 3 is not won.
    EXPECT_TRUE(third->Locked());
    EXPECT_EQ(third->Text("condition"), w.Word(TerritorySkillTemplate::WordNotObtained));
    // Raised to the top level by the server, the row shows the top-level hint and no button.
    w.controller->TryPromoteSkill(1);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpTerritorySkill_Req>().size(), 1u);
    P::LOBBY2CLIENT_UpTerritorySkill_Ret up;
    up.set_ret(0);
    up.set_id(1);
    up.set_level(2);
    w.Deliver(P::LOBBY2CLIENT_UPTERRITORYSKILL_RET, up);
    EXPECT_FALSE(first->ButtonShown());
    EXPECT_EQ(first->Text("condition"), "");
    EXPECT_EQ(first->Text("stat"),
              GameBase::Language::Language::GetLanguageById(TerritorySkillTemplate::WordLevel, 2u));
    // Too little gold for a level sends nothing.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 10);
    EXPECT_FALSE(w.controller->TryPromoteSkill(2));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_UpTerritorySkill_Req>().size(), 1u);
}

}  // namespace
