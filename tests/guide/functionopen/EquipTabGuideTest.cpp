// The awake and evolve guides (built without a starter): the main hero chosen on the hero screen, the detail
// screen's growth tab with the callback and radio group it lends, and the replies that end them.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "guide/functionopen/StepEquipNewAwake.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::EquipTabGuide;
using Zel::NewHand::Controller::StepEquipNewAwake;
using Zel::NewHand::Controller::StepEvolveWeapon;

// Owned heroes 101 and 102; the main heroes of the two genders are the ids given.
struct EquipTabWorld : FunctionOpenWorld {
    Zel::Hero::Model::HeroProxy* heroes = nullptr;

    explicit EquipTabWorld(const std::string& mainHeroes = "102;103") {
        Zel::Game::GameData::SetGameData(
            Zel::Game::GameData::Parse("UseNewHand,1\nFirstBattle,1\nCreatPlayerID," + mainHeroes + "\n"));
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        for (uint32_t id : {101u, 102u}) {
            Zel::Protocol::ClientHeroInfo* r = bag.Add();
            r->set_templateid(id);
            r->set_instanceid(id);
            r->set_level(1);
        }
        heroes->InitHeroList(bag);
        game->SetFormation({101, 102});
        ui->Open(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
    template <class T>
    T* Start() {
        newhand->OpenNewHandView();
        T* guide = this->guide->AddComponent<T>();
        Step();
        return guide;
    }
    Engine::UIToggle* Tab(int32_t index) const {
        auto* detail = ui->Get<Zel::EquipNew::View::EquipNewView>(EquipTabGuide::DETAIL_VIEW);
        auto* panels = detail ? detail->equipControlView.get() : nullptr;
        return panels ? panels->toggleList.at(static_cast<size_t>(index)).get() : nullptr;
    }
};

// The hero bar's avatar whose hero is an owned main hero is selected (its guid is compared with the main
// hero's guid); without one nothing is; the first slot is pointed at either way.
TEST(EquipTabGuides, TheHeroScreenSelectsTheMainHeroAndPointsAtTheFirstSlot) {
    struct Case {
        const char* mainHeroes;
        int selected;  // the avatar's index, -1 for none
    };
    // The bar's own default is its first avatar (hero 102); the second (101) is selected only as the main
    // hero.
    for (const Case& c : {Case{"101;103", 1}, Case{"103;101", 1}, Case{"104;105", -1}}) {
        SCOPED_TRACE(c.mainHeroes);
        EquipTabWorld world(c.mainHeroes);
        world.Start<StepEvolveWeapon>();
        ASSERT_TRUE(world.EndStory());
        EXPECT_EQ(
            world.Target(),
            world.ui->Get<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath)->Widget("btnHero"));
        auto* screen = world.ui->Open<Zel::Hero::View::HeroView>(EquipTabGuide::HERO_VIEW);
        ASSERT_NE(screen, nullptr);
        world.Step(1.0 / 30, 3);
        Zel::Hero::View::HeroBarView* bar = screen->Bar();
        ASSERT_NE(bar, nullptr);
        const auto& avatars = bar->HeroAvatarViewList();
        ASSERT_GE(avatars.size(), 2u);
        ASSERT_TRUE(avatars[1]->HeroInfo());
        ASSERT_EQ(avatars[1]->HeroInfo()->guid, 101u) << "the bar lists 102 first";
        auto* second = avatars[1]->gameObject()->GetComponent<Engine::UIToggle>();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->startsActive, c.selected == 1);
        ASSERT_NE(screen->equip.get(), nullptr);
        EXPECT_EQ(world.Target(), screen->equip->heroEquipList.at(0)->gameObject());
    }
}

// Each guide takes the container's own tab (evolve 3, awake 4); the real tab calls the guide back and leaves
// its radio group while the guide lives, and gets both back when the guide ends, is skipped or destroyed.
TEST(EquipTabGuides, TheLentTabIsGivenBackWhenTheGuideGoes) {
    enum class End { Reply, Destroyed, MaterialsMissing };
    struct Case {
        bool awake;
        End end;
    };
    for (const Case& c : {Case{true, End::Reply}, Case{false, End::Reply}, Case{true, End::Destroyed},
                          Case{false, End::Destroyed}, Case{false, End::MaterialsMissing}}) {
        SCOPED_TRACE(std::string(c.awake ? "awake" : "evolve") + " " + std::to_string(int(c.end)));
        EquipTabWorld world;
        EquipTabGuide* guide = c.awake ? static_cast<EquipTabGuide*>(world.Start<StepEquipNewAwake>())
                                       : world.Start<StepEvolveWeapon>();
        const int32_t tabIndex = c.awake ? 4 : 3;
        const std::string className(guide->ClassName());
        world.ui->Open(EquipTabGuide::DETAIL_VIEW);
        Engine::UIToggle* tab = world.Tab(tabIndex);
        ASSERT_NE(tab, nullptr);
        const int group = 7;  // a layout whose tabs form a radio group
        tab->group = group;
        const size_t handlers = tab->onChange.Count();
        // The detail screen was opened while the guide ran: the tab is lent at the end of the frame.
        world.Step();
        EXPECT_EQ(world.Target(), tab->gameObject());
        EXPECT_EQ(tab->group, 0);
        EXPECT_EQ(tab->onChange.Count(), handlers + 1);
        // Another tab's notice is not the guide's; the other guide's reply does not end it.
        const std::string toggle = "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE";
        world.Notify(toggle, "", std::make_shared<int32_t>(c.awake ? 3 : 4));
        world.Notify(c.awake ? "100681" : "100683", "");
        world.Step();
        EXPECT_TRUE(world.HasComponent(className));
        switch (c.end) {
            case End::Reply:
                world.Notify(c.awake ? "100683" : "100681", "");
                break;
            case End::Destroyed:
                world.proxy->FinishNewHand();
                break;
            case End::MaterialsMissing: {
                // A shown material cell without enough ends the guide on its tab's notice.
                auto* detail = world.ui->Get<Zel::EquipNew::View::EquipNewView>(EquipTabGuide::DETAIL_VIEW);
                Engine::SceneObject* panel = detail->equipControlView->contentsList.at(3).get();
                ASSERT_NE(panel, nullptr);
                world.Notify(toggle, "", std::make_shared<int32_t>(3));
                break;
            }
        }
        world.Step();
        world.Step();
        EXPECT_FALSE(world.HasComponent(className));
        EXPECT_EQ(tab->group, group);
        EXPECT_EQ(tab->onChange.Count(), handlers);
    }
}

// Each guide holds its callbacks as its own members (the shared road only does their work), so its
// registrations and the lent tab's change list name that guide's own callback.
template <class Guide>
void ExpectOwnCallbacks() {
    using N = Zel::NewHand::Controller::StepBaseParallel::Note;
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::PlayStory1Complate), void (Guide::*)()>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::OpenedHeroView), bool (Guide::*)(N*)>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::OpenedEquipNewStrengthenRefineView), bool (Guide::*)(N*)>));
    EXPECT_TRUE(
        (std::is_same_v<decltype(&Guide::EquipNewStrengthenRefineViewChangeToggle), bool (Guide::*)(N*)>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::EquipNewStrengthenRefineViewChangeToggleSimulate),
                                void (Guide::*)()>));
}

TEST(EquipTabGuides, EachGuideHoldsItsOwnCallbacks) {
    ExpectOwnCallbacks<StepEquipNewAwake>();
    ExpectOwnCallbacks<StepEvolveWeapon>();
}

// The evolve guide's materials: only shown cells count, and no cell is enough.
TEST(EquipTabGuides, EvolveMaterialsCountOnlyShownCells) {
    EquipTabWorld world;
    Engine::SceneObject* holder = Engine::SceneObject::Create("cells", world.root);
    auto cell = [&](bool shown) {
        Engine::SceneObject* o = Engine::SceneObject::Create("cell", holder);
        auto* need = o->AddComponent<Zel::Equip::View::NeedResView>();  // shows no resource: never enough
        o->SetActive(shown);
        return Engine::Ref<Zel::Equip::View::NeedResView>(need);
    };
    EXPECT_TRUE(StepEvolveWeapon::ObtainedEnoughMaterial({}));
    EXPECT_TRUE(StepEvolveWeapon::ObtainedEnoughMaterial({cell(false)}));
    EXPECT_FALSE(StepEvolveWeapon::ObtainedEnoughMaterial({cell(false), cell(true)}));
}

// Leaving the hero screen points at the campaign button with its talk; the hub's opening reopens the overlay
// and points at the campaign card.
TEST(EquipTabGuides, LeavingTheHeroScreenLeadsTheEvolveGuideToTheCampaign) {
    EquipTabWorld world;
    world.Start<StepEvolveWeapon>();
    ASSERT_TRUE(world.EndStory());
    world.ui->Open(EquipTabGuide::HERO_VIEW);
    world.Step(1.0 / 30, 3);
    world.ui->Close(EquipTabGuide::HERO_VIEW);
    world.Step();
    auto* main = world.ui->Get<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath);
    EXPECT_EQ(world.Target(), main->Widget("btnCopy"));
    ASSERT_NE(world.View(), nullptr);
    EXPECT_TRUE(world.View()->guiderObj->activeSelf());
    world.newhand->CloseNewHandView();
    world.ui->Open(StepEvolveWeapon::HUB);
    world.Step();
    ASSERT_NE(world.View(), nullptr);
    EXPECT_EQ(world.Target(), HubCard(13));
    EXPECT_TRUE(world.HasComponent("StepEvolveWeapon"));
}

}  // namespace
