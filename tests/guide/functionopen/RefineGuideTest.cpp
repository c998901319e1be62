// The equipment and treasure refine guides: one family whose terms tell the twins apart.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "guide/functionopen/StepEquipNewRefine.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "home/mainui/MainUIView.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::RefineGuide;
using Zel::NewHand::Controller::StepEquipNewRefine;
using Zel::NewHand::Controller::StepTreasureRefine;

constexpr const char* kArrange = "ui/hero/hero_arrange_view";
constexpr const char* kDetail = "ui/equipnew/equip_new_view";

// Level 2 opens equipment refining, level 3 treasure refining; hero 101 wears the pieces given.
struct RefineWorld : FunctionOpenWorld {
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::MainUI::MainUIView* main = nullptr;

    explicit RefineWorld(const std::vector<uint32_t>& worn = {}) : FunctionOpenWorld({39, 67}) {
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        Zel::Protocol::ClientHeroInfo* r = bag.Add();
        r->set_templateid(101);
        r->set_instanceid(101);
        r->set_level(1);
        uint64_t id = 900;
        for (uint32_t templateId : worn) {
            auto* piece = r->add_equipnewlist();
            piece->set_templateid(templateId);
            piece->set_instanceid(++id);
            piece->set_strenglevel(0);
            piece->set_refinelevel(0);
        }
        heroes->InitHeroList(bag);
        game->SetFormation({101});
        main =
            ui->Open<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
    Zel::Hero::View::HeroArrangeView* OpenArrange() {
        auto* arrange = ui->Open<Zel::Hero::View::HeroArrangeView>(kArrange);
        if (arrange)
            arrange->CurrentHeroInfo(heroes->GetHero(101));
        Step();
        return arrange;
    }
    Engine::SceneObject* Slot(Zel::Hero::View::HeroArrangeView* arrange, size_t i) const {
        auto* equip = arrange ? arrange->equip.get() : nullptr;
        return equip && i < equip->heroEquipList.size() && equip->heroEquipList[i]
                   ? equip->heroEquipList[i]->gameObject()
                   : nullptr;
    }
};

// The main screen's story, then the hero button; on the arrangement screen the slot of the first part the
// hero wears of those the guide looks for, or the end when it wears none of them.
TEST(RefineGuides, TheTwinsPointAtTheSlotOfTheirPartsOrEndAtOnce) {
    struct Case {
        const char* guide;
        uint32_t level;
        std::vector<uint32_t> worn;  // 3001 weapon, 3006 horse, 3007 jewel
        int slot;                    // -1: the guide ends
        uint32_t mainStory;
    };
    const Case cases[] = {
        {"StepEquipNewRefine", 2, {3001}, 0, 700000025},
        {"StepEquipNewRefine", 2, {3006, 3007}, -1, 700000025},
        {"StepTreasureRefine", 3, {3007, 3006}, 4, 700000059},  // both: the horse
        {"StepTreasureRefine", 3, {3007}, 5, 700000059},
        {"StepTreasureRefine", 3, {3001}, -1, 700000059},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guide) + " slot " + std::to_string(c.slot));
        RefineWorld world(c.worn);
        ASSERT_TRUE(world.LevelUp(c.level));
        ASSERT_TRUE(world.HasComponent(c.guide));
        EXPECT_EQ(world.stories, std::vector<uint32_t>{c.mainStory});
        ASSERT_TRUE(world.EndStory());
        ASSERT_NE(world.main, nullptr);
        EXPECT_EQ(world.Target(), world.main->Widget("btnHero"));
        EXPECT_TRUE(world.MaskShown());
        auto* arrange = world.OpenArrange();
        ASSERT_NE(arrange, nullptr);
        if (c.slot < 0) {
            EXPECT_FALSE(world.HasComponent(c.guide));
            EXPECT_EQ(world.View(), nullptr);
            EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
            // Never again in this run.
            EXPECT_TRUE(world.LevelUp(c.level));
            EXPECT_FALSE(world.HasComponent(c.guide));
            continue;
        }
        ASSERT_NE(world.Slot(arrange, static_cast<size_t>(c.slot)), nullptr);
        EXPECT_EQ(world.Target(), world.Slot(arrange, static_cast<size_t>(c.slot)));
    }
}

// The detail screen's refine tab is pointed at; its copy's tap switches the real tab on. Only the refine
// tab's notice ends the guide, with the twin's own story; the refine request's notice ends it with the
// equipment guide's story in both.
TEST(RefineGuides, TheRefineTabOrTheRequestEndsTheGuideWithTheTwinsStory) {
    struct Case {
        const char* guide;
        uint32_t level;
        bool byClick;
        uint32_t closingStory;
    };
    const Case cases[] = {
        {"StepEquipNewRefine", 2, false, 700000026},
        {"StepEquipNewRefine", 2, true, 700000026},
        {"StepTreasureRefine", 3, false, 700000060},
        {"StepTreasureRefine", 3, true, 700000026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guide) + (c.byClick ? " by the request" : " by the tab"));
        RefineWorld world({3001, 3006});
        ASSERT_TRUE(world.LevelUp(c.level));
        ASSERT_TRUE(world.EndStory());
        world.ui->Open(kDetail);
        world.Step();
        auto* detail = world.ui->Get<Zel::EquipNew::View::EquipNewView>(kDetail);
        ASSERT_NE(detail, nullptr);
        ASSERT_NE(detail->equipControlView.get(), nullptr);
        Engine::UIToggle* refineTab = detail->equipControlView->toggleList.at(2).get();
        ASSERT_NE(refineTab, nullptr);
        EXPECT_EQ(world.Target(), refineTab->gameObject());
        Engine::SceneObject* copy = world.Copy();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<Engine::UIToggle>(), nullptr);
        auto* button = copy->GetComponent<Engine::UIButton>();
        ASSERT_NE(button, nullptr);
        refineTab->Set(false, false);
        button->onClick.Invoke();
        EXPECT_TRUE(refineTab->value());
        // Another tab changes nothing.
        const std::string toggle = "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE";
        world.Notify(toggle, "", std::make_shared<int32_t>(3));
        EXPECT_EQ(world.stories.size(), 1u);
        if (c.byClick)
            world.Notify("NEW_HAND_EQUIPNEW_REFINE_CLICK", "");
        else
            world.Notify(toggle, "", std::make_shared<int32_t>(2));
        EXPECT_EQ(world.stories.back(), c.closingStory);
        EXPECT_FALSE(world.MaskShown());
        EXPECT_TRUE(world.HasComponent(c.guide));
        ASSERT_TRUE(world.EndStory());
        world.Step();
        EXPECT_FALSE(world.HasComponent(c.guide));
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    }
}

// Equipment guide: a screen's opening clears the overlay but does not reopen it; the treasure guide's reopens
// it, so its highlight shows after the player closed the overlay.
TEST(RefineGuides, OnlyTheTreasureGuideReopensTheOverlayOnAScreensOpening) {
    for (const auto& [level, reopens] : {std::pair{2u, false}, std::pair{3u, true}}) {
        SCOPED_TRACE(level);
        RefineWorld world({3001, 3006});
        ASSERT_TRUE(world.LevelUp(level));
        ASSERT_TRUE(world.EndStory());
        world.newhand->CloseNewHandView();
        world.Step();
        world.OpenArrange();
        EXPECT_EQ(world.View() != nullptr, reopens);
        EXPECT_EQ(world.Targets().size(), reopens ? 1u : 0u);
    }
}

// Each twin holds the handlers and callbacks its registrations and its tab copy name as its own members.
template <class Guide>
void ExpectOwnCallbacks() {
    using N = Zel::NewHand::Controller::StepBaseParallel::Note;
    using Handler = bool (Guide::*)(N*);
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::OpenHeroInfoView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::OpenedEquipNewStrengthenRefineView), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::EquipNewStrengthenRefineViewChangeToggle), Handler>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::ClickEquipNewRefineHandler), Handler>));
    EXPECT_TRUE(
        (std::is_same_v<decltype(&Guide::EquipNewStrengthenRefineViewTagsClickHandler), void (Guide::*)()>));
    EXPECT_TRUE((std::is_same_v<decltype(&Guide::UnRegisterStep), void (Guide::*)()>));
}

TEST(RefineGuides, EachTwinHoldsItsOwnCallbacks) {
    ExpectOwnCallbacks<StepEquipNewRefine>();
    ExpectOwnCallbacks<StepTreasureRefine>();
}

}  // namespace

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::RefineGuide;
using Zel::NewHand::Controller::RefineGuideTerms;

// A twin of the refine guides with a row of its own: a jewel before a weapon, other stories.
class ProbeRefine final : public RefineGuide {
    ZEL_COMPONENT(ProbeRefine)

public:
    static inline const RefineGuideTerms TERMS{"", 11, true, {{6, 5}, {1, 0}}, 12, 13};
    const RefineGuideTerms& Terms() const override { return TERMS; }
    // A guide of the family takes the shared road for each of its own callbacks.
    void OpenedMainUIView(Zel::MainUI::MainUIView* view) override { MainScreenOpened(view); }
    bool OpenHeroInfoView(Note* note) override { return ArrangeScreenNote(note); }
    bool OpenedEquipNewStrengthenRefineView(Note* note) override { return DetailScreenNote(note); }
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override { return TabNote(note); }
    bool ClickEquipNewRefineHandler(Note* note) override { return RefineClickNote(note); }
    void EquipNewStrengthenRefineViewTagsClickHandler() override { SwitchRefineTabOn(); }
    void UnRegisterStep() override { RemoveRefineObservers(); }

protected:
    void RegisterStep() override { RegisterRefineObservers(); }
};

// The family follows whatever its row says: the stories, the reopened overlay and the order of the parts.
TEST(RefineGuides, ADifferentRowMakesADifferentGuide) {
    RefineWorld world({3001, 3007});
    world.newhand->OpenNewHandView();
    world.guide->AddComponent<ProbeRefine>();
    world.Step();
    EXPECT_EQ(world.stories, std::vector<uint32_t>{11});
    ASSERT_TRUE(world.EndStory());
    world.newhand->CloseNewHandView();
    world.Step();
    auto* arrange = world.OpenArrange();
    ASSERT_NE(world.View(), nullptr) << "the row reopens the overlay";
    EXPECT_EQ(world.Target(), world.Slot(arrange, 5)) << "the jewel comes first in this row";
    // A notice whose body is not a tab index is ignored.
    const std::string toggle = "NEW_HAND_EQUIPNEW_REFINE_VIEW_CHANGE_TOGGLE";
    world.Notify(toggle, "", std::make_shared<std::string>("2"));
    EXPECT_EQ(world.stories.size(), 1u);
    world.Notify(toggle, "", std::make_shared<int32_t>(2));
    EXPECT_EQ(world.stories.back(), 12u);
    world.Notify("NEW_HAND_EQUIPNEW_REFINE_CLICK", "");
    EXPECT_EQ(world.stories.back(), 13u);
}

}  // namespace
