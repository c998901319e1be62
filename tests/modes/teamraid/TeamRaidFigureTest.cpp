// The figures and backgrounds of the raid lobby's screens: the create screen's boss, each member slot's hero
// and the backgrounds of the lobby, the create screen and the room.
#include <gtest/gtest.h>

#include "battle/soldier/SoldierInstance.h"
#include "engine/anim/Animator.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "heroscreens/view/HeroFigure.h"
#include "modes/teamraid/CreateTeamBattleRoomView.h"
#include "modes/teamraid/TeamBattleMainView.h"
#include "modes/teamraid/TeamBattleRoomView.h"
#include "modes/teamraid/TeamRaidFigure.h"
#include "tests/modes/teamraid/TeamRaidWorld.h"
#include "ui/effect/RenderChanger.h"

namespace {

using namespace TeamRaidTest;
using Zel::Battle::Soldier::SoldierInstance;
using Zel::TeamBattle::View::CreateTeamBattleRoomView;
using Zel::TeamBattle::View::TeamBattleMainView;
using Zel::TeamBattle::View::TeamBattleRoomView;
using Zel::TeamBattle::View::TeamMemberTempletView;

constexpr const char* RoomPath = TeamBattleRoomView::PrefabPath;

// The one figure under an anchor, or null.
SoldierInstance* Figure(Engine::SceneObject* anchor) {
    if (!anchor)
        return nullptr;
    SoldierInstance* found = nullptr;
    int figures = 0;
    for (const auto& child : anchor->children())
        if (auto* si = child->GetComponent<SoldierInstance>()) {
            found = si;
            ++figures;
        }
    EXPECT_LE(figures, 1) << "one figure an anchor";
    return found;
}

// A figure as the world boss screen shows its boss: idle, tappable, on the UI layer, drawn over `order`.
void ExpectShown(SoldierInstance* si, uint32_t hero, int order) {
    ASSERT_TRUE(si);
    EXPECT_EQ(Zel::Hero::View::HeroFigure::HeroId(si), hero);
    EXPECT_TRUE(si->gameObject()->activeInHierarchy());
    auto* animator = si->gameObject()->GetComponentInChildren<Engine::Animator>(true);
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_TRUE(si->gameObject()->GetComponentInChildren<Engine::CapsuleCollider>(true))
        << "its collider shown";
    EXPECT_EQ(si->gameObject()->layer(), Zel::Hero::View::HeroFigure::UILayer());
    auto* order_ = si->gameObject()->GetComponent<Zel::UI::RenderChanger>();
    ASSERT_TRUE(order_);
    // The figure must lie exactly one above the order passed in: above the panel it stands on, but
    // no higher than needed.
    EXPECT_EQ(order_->sortingOrder, order + 1);
}

TEST(CreateTeamBattleRoomView, ShowsEachRaidsBossAsAFigureOverItsBackground) {
    TeamRaidWorld w;
    Engine::InstallMotionLoaders();  // the heroes' models, as the client loads them
    // The two pictures are put in place before the screen opens, so that it finds them when it
    // loads its background and the light behind the boss.
    w.memory->Put("texture/panjun_bg", "png", ".png");
    w.memory->Put("texture/wujiang_light", "png", ".png");
    w.ui->Open(CreateTeamBattleRoomView::PrefabPath);
    w.Step();
    auto* create = w.ui->Get<CreateTeamBattleRoomView>(CreateTeamBattleRoomView::PrefabPath);
    ASSERT_TRUE(create);
    // The anchor stays the same object while the figures under it change, so it is looked up once
    // and used again after the switch to the next raid.
    Engine::SceneObject* anchor = w.In(CreateTeamBattleRoomView::PrefabPath, "core/figure");
    const auto* panel = create->gameObject()->GetComponent<Engine::UIPanel>();
    ASSERT_TRUE(panel);
    // The order comes from the screen's own panel rather than a fixed number, as the figure has to
    // lie over whatever order the panel was given.
    ExpectShown(Figure(anchor), 102, panel->sortingOrder());
    EXPECT_EQ(create->ShownFigure(), 102u);
    // The view holds its four buttons.
    ASSERT_TRUE(create->m_btnLeft && create->m_btnRight && create->m_btnSure && create->m_btnBack);
    EXPECT_EQ(create->m_btnLeft->gameObject(), w.In(CreateTeamBattleRoomView::PrefabPath, "core/btnLeft"));
    EXPECT_EQ(create->m_btnRight->gameObject(), w.In(CreateTeamBattleRoomView::PrefabPath, "core/btnRight"));
    EXPECT_EQ(create->m_btnSure->gameObject(), w.In(CreateTeamBattleRoomView::PrefabPath, "core/btnSure"));
    EXPECT_EQ(create->m_btnBack->gameObject(), w.In(CreateTeamBattleRoomView::PrefabPath, "core/btnBack"));
    // Moves from the first raid to the one at index 1. Looking the figure up again also checks
    // that the old boss is gone, because two under one anchor would be reported.
    create->ClickRightHandler();
    w.Step();
    ASSERT_TRUE(Figure(anchor));
    EXPECT_EQ(create->ShownFigure(),
              Zel::TeamBattle::Model::TeamBattleData::GetTeamBattleDataByIndex(1)->icon)
        << "the next raid's boss replaces the first";
    // Checks first that both textures were set at all, and the lines after the loop then check
    // which picture each one got.
    for (const char* part : {"core/texture_bg", "core/heroLight"}) {
        auto* texture = w.In(CreateTeamBattleRoomView::PrefabPath, part)->GetComponent<Engine::UITexture>();
        EXPECT_FALSE(texture->mainTexture().empty()) << part;
    }
    EXPECT_EQ(w.In(CreateTeamBattleRoomView::PrefabPath, "core/texture_bg")
                  ->GetComponent<Engine::UITexture>()
                  ->mainTexture(),
              "texture/panjun_bg");
    EXPECT_EQ(w.In(CreateTeamBattleRoomView::PrefabPath, "core/heroLight")
                  ->GetComponent<Engine::UITexture>()
                  ->mainTexture(),
              "texture/wujiang_light");
}

TEST(TeamMemberTempletView, EachMemberStandsAsHisHerosFigureAndAnEmptySlotShowsNone) {
    TeamRaidWorld w;
    Engine::InstallMotionLoaders();
    w.memory->Put("texture/panjun_bg", "png", ".png");
    w.ui->Open(TeamBattleMainView::PrefabPath);
    w.Step();
    EXPECT_EQ(w.In(TeamBattleMainView::PrefabPath, "core/texture_bg")
                  ->GetComponent<Engine::UITexture>()
                  ->mainTexture(),
              "texture/panjun_bg");
    // Two members enter: the player himself in slot 0 and member 901 in slot 1, who is given hero
    // 102 below. The different heroes show that each slot reads its own member; the remaining
    // slots stay empty.
    auto room = TeamRaidWorld::Room(Me, {Me, 901});
    *room.mutable_player(1) = TeamRaidWorld::Member(901, 102);
    // The enter notice is what brings up the room's screen; the test does not open it itself.
    w.Notify(TeamRaidWorld::Notice(P::RTN_ENTER, room, Me));
    w.Step();
    ASSERT_TRUE(w.ui->Get(RoomPath));
    EXPECT_EQ(w.In(RoomPath, "core/texture_bg")->GetComponent<Engine::UITexture>()->mainTexture(),
              "texture/panjun_bg");
    // The anchors and slots are looked up afresh on each call, so the checks after a notice do not
    // depend on pointers taken before it.
    auto anchor = [&](int k) { return w.In(RoomPath, "core/grid/slot" + std::to_string(k) + "/figure"); };
    auto slot = [&](int k) {
        return w.In(RoomPath, "core/grid/slot" + std::to_string(k))->GetComponent<TeamMemberTempletView>();
    };
    // In the room the figures are drawn over a fixed order from the slot's class, not over the
    // order of the panel as on the create screen.
    ExpectShown(Figure(anchor(0)), 101, TeamMemberTempletView::FigureEffectOrder);
    ExpectShown(Figure(anchor(1)), 102, TeamMemberTempletView::FigureEffectOrder);
    EXPECT_EQ(slot(1)->ShownFigure(), 102u);
    EXPECT_EQ(slot(2)->ShownFigure(), 0u);
    EXPECT_TRUE(anchor(2)->children().empty());

    // A member who leaves takes his figure along; filling a slot again leaves one figure in it.
    w.Notify(TeamRaidWorld::Notice(P::RTN_PERSON_CANCEL, TeamRaidWorld::Room(Me, {Me}), 901));
    w.Step();
    EXPECT_EQ(slot(1)->ShownFigure(), 0u);
    EXPECT_TRUE(anchor(1)->children().empty());
    // Fills a slot that is already taken, without emptying it first. The old figure must go before
    // or with the new one, or each update of a member would stack another model on the same spot.
    slot(0)->setMemberData(Zel::TeamBattle::Model::TeamBattlePlayerInfo{TeamRaidWorld::Member(Me), {}});
    w.Step();
    EXPECT_EQ(anchor(0)->children().size(), 1u);
}

}  // namespace
