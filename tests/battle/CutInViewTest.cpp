#include "ComboTestWorld.h"
#include "battle/ComboSkillEff1.h"
#include "battle/ComboSkillEff1_1.h"
#include "battle/ComboSkillEff1_2.h"
#include "battle/ComboSkillEff2.h"
#include "battle/CutInViews.h"
#include "battle/DaZhaoSkillEff.h"
#include "battle/DaZhaoSkillEff1_1.h"
#include "battle/SoldierHeadView.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/ConfigCacheRegistry.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"

using namespace ComboTest;
using Zel::Battle::Controller::ComboSkillInfo;
using Zel::Battle::View::ComboSkillEff1;
using Zel::Battle::View::ComboSkillEff2;
using Zel::Battle::View::DaZhaoSkillEff;

namespace {

int Avatars(Engine::SceneObject* view, const char* parent) {
    Engine::SceneObject* p = view->Find(parent);
    return p ? p->childCount() : -1;
}

std::shared_ptr<ComboSkillInfo> Combo(uint32_t id) {
    auto info = std::make_shared<ComboSkillInfo>();
    info->data = Zel::Hero::Model::ComboSkillData::GetComboSkillData(id);
    return info;
}

}  // namespace

// The ultimate cut-in from the director: the battle stays frozen for the cut-in's own animation (1.45 s of
// real time), the hero's picture shows after 0.2 s, and only then does the ultimate play.
TEST(CutInView, TheUltimateCutInHoldsTheFreezeForItsAnimation) {
    StrongSkillWorld world(true);
    world.OpenWith(201, {StrongSkillWorld::StrongHero(104, 0)}, true, false);
    ASSERT_TRUE(world.StepUntil([&] { return world.director->IsPlayingDaZhaoSkillAni(); }));
    Engine::SceneObject* view = world.ui->Get(DaZhaoSkillEff::PATH);
    ASSERT_NE(view, nullptr);
    SoldierInstance* hero = world.battle->MySoldierList().front();
    EXPECT_FLOAT_EQ(hero->gameObject()->localScale().x, 1.2f);  // BattleSkillEnlarge
    double opened = Engine::Time::realtimeSinceStartup();
    double avatarAt = -1;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
            if (avatarAt < 0 && Avatars(view, "daZhaoSkillEff1_1/avatarParent") == 1)
                avatarAt = Engine::Time::realtimeSinceStartup() - opened;
            return !world.director->IsPlayingDaZhaoSkillAni();
        },
        30 * 5));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - opened, 1.45, 0.05);
    EXPECT_GT(avatarAt, 0.2);
    EXPECT_LT(avatarAt, 0.3);
    EXPECT_EQ(hero->EStrongSkillType(), EStrongSkillType::DaZhao);
    world.Step(1.0 / 30);
    EXPECT_EQ(world.ui->Get(DaZhaoSkillEff::PATH), nullptr);  // closed by its end
}

// Without skill data the ultimate cut-in reports its end at once (and closes).
TEST(CutInView, AnUltimateWithoutSkillDataEndsAtOnce) {
    StrongSkillWorld world(true);
    auto* eff = world.ui->Open<DaZhaoSkillEff>(DaZhaoSkillEff::PATH);
    ASSERT_NE(eff, nullptr);
    int ended = 0;
    eff->onEndAction.Add(&ended, [&] { ++ended; });
    eff->PlayDaZhaoSkill(nullptr, 104);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(world.ui->IsOpening(DaZhaoSkillEff::PATH));
}

// Each band's avatar row is the layout's grid itself, bound when the band wakes.
TEST(CutInView, EachBandHoldsItsAvatarRowAsTheLayoutsGrid) {
    StrongSkillWorld world(true);
    Zel::Battle::View::RegisterCutInViews();
    auto gridAt = [](Engine::SceneObject* view, const char* path) {
        Engine::SceneObject* o = view->Find(path);
        return o ? o->GetComponent<Engine::UIGrid>() : nullptr;
    };
    auto* ultimate = world.ui->Open<DaZhaoSkillEff>(DaZhaoSkillEff::PATH);
    ASSERT_TRUE(ultimate && ultimate->daZhaoSkillEff1_1);
    ultimate->daZhaoSkillEff1_1->gameObject()->SetActive(true);  // a band wakes when it is first shown
    Engine::UIGrid* row = ultimate->daZhaoSkillEff1_1->avatarParent.get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, gridAt(ultimate->gameObject(), "daZhaoSkillEff1_1/avatarParent"));
    auto* combo = world.ui->Open<ComboSkillEff1>(ComboSkillEff1::PATH);
    ASSERT_TRUE(combo && combo->comboSkillEff1_1 && combo->comboSkillEff1_2);
    combo->comboSkillEff1_1->gameObject()->SetActive(true);
    combo->comboSkillEff1_2->gameObject()->SetActive(true);
    const std::pair<Engine::UIGrid*, const char*> rows[] = {
        {combo->comboSkillEff1_1->avatarParent.get(), "comboSkillEff1_1/avatarParent"},
        {combo->comboSkillEff1_2->topAvatarParent.get(), "comboSkillEff1_2/topGo/topAvatarParent"},
        {combo->comboSkillEff1_2->bottomAvatarParent.get(), "comboSkillEff1_2/bottomGo/bottomAvatarParent"},
    };
    for (const auto& [grid, path] : rows) {
        EXPECT_NE(grid, nullptr) << path;
        EXPECT_EQ(grid, gridAt(combo->gameObject(), path)) << path;
    }
}

// The combination cut-in: three heroes appear one by one just after 0.2, 0.4 and 0.6 s of real time whatever
// the battle's speed; two combinations show two bands with every avatar at once; zero or three end at once.
TEST(CutInView, CombinationCutInShowsItsBandsAndEnds) {
    StrongSkillWorld world(true);
    Zel::Battle::View::RegisterCutInViews();
    {
        auto* eff = world.ui->Open<ComboSkillEff1>(ComboSkillEff1::PATH);
        ASSERT_NE(eff, nullptr);
        auto three = std::make_shared<ComboSkillInfo>();
        auto row = std::make_shared<Zel::Hero::Model::ComboSkillData>(
            *Zel::Hero::Model::ComboSkillData::GetComboSkillData(801));
        row->heroArr = {101, 102, 103};
        three->data = row;
        int ended = 0;
        eff->onEndAction.Add(&ended, [&] { ++ended; });
        Engine::Time::timeScale(0);
        eff->PlayComboSkill({three});
        std::vector<double> shown;  // real time after the cut-in opened at which each avatar showed
        double opened = Engine::Time::realtimeSinceStartup();
        for (int f = 1; f <= 30 && ended == 0; ++f) {
            int before = Avatars(eff->gameObject(), "comboSkillEff1_1/avatarParent");
            world.Step(1.0 / 30);
            if (Avatars(eff->gameObject(), "comboSkillEff1_1/avatarParent") > before)
                shown.push_back(Engine::Time::realtimeSinceStartup() - opened);
        }
        ASSERT_EQ(shown.size(), 3u);
        // Each avatar waits for more than 0.2 s after the previous one, at frame granularity.
        double last = 0;
        for (double t : shown) {
            EXPECT_GT(t - last, 0.2);
            EXPECT_LT(t - last, 0.2 + 2.0 / 30);
            last = t;
        }
        ASSERT_TRUE(world.StepUntil([&] { return ended == 1; }, 30 * 3));
        Engine::Time::timeScale(1);
        world.Step(1.0 / 30);
        EXPECT_FALSE(world.ui->IsOpening(ComboSkillEff1::PATH));
    }
    {
        auto* eff = world.ui->Open<ComboSkillEff1>(ComboSkillEff1::PATH);
        eff->PlayComboSkill({Combo(801), Combo(901)});
        Engine::SceneObject* two = eff->gameObject()->Find("comboSkillEff1_2");
        EXPECT_TRUE(two->activeSelf());
        EXPECT_FALSE(eff->gameObject()->Find("comboSkillEff1_1")->activeSelf());
        EXPECT_EQ(Avatars(eff->gameObject(), "comboSkillEff1_2/topGo/topAvatarParent"), 2);
        EXPECT_EQ(Avatars(eff->gameObject(), "comboSkillEff1_2/bottomGo/bottomAvatarParent"), 1);
        // Each avatar shows its hero's half-body picture under "ani", on the avatar's layer.
        int pictures = 0;
        for (const auto& avatar :
             eff->gameObject()->Find("comboSkillEff1_2/topGo/topAvatarParent")->children()) {
            if (!avatar->name().starts_with("avatar_"))
                continue;
            const uint32_t heroId = static_cast<uint32_t>(std::stoul(avatar->name().substr(7)));
            auto hero = Zel::Hero::Model::HeroData::GetHeroData(heroId);
            ASSERT_TRUE(hero && !hero->halfBody.empty()) << heroId;
            Engine::SceneObject* ani = avatar->Find("ani");
            ASSERT_NE(ani, nullptr);
            auto* picture = ani->GetComponentInChildren<Engine::UITexture>(true);
            ASSERT_NE(picture, nullptr) << heroId;
            EXPECT_EQ(picture->mainTexture(), "texture_hero/" + hero->halfBody + "/b2");
            EXPECT_EQ(picture->gameObject()->layer(), avatar->layer());
            ++pictures;
        }
        EXPECT_EQ(pictures, 2);
        world.ui->Close(ComboSkillEff1::PATH, true);
    }
    for (size_t count : {0u, 3u}) {
        SCOPED_TRACE(count);
        auto* eff = world.ui->Open<ComboSkillEff1>(ComboSkillEff1::PATH);
        int ended = 0;
        eff->onEndAction.Add(&ended, [&] { ++ended; });
        ComboSkillEff1::ComboList list;
        for (size_t i = 0; i < count; ++i) list.push_back(Combo(901));
        eff->PlayComboSkill(list);
        EXPECT_EQ(ended, 1);
        world.Step(1.0 / 30);
        EXPECT_FALSE(world.ui->IsOpening(ComboSkillEff1::PATH));
    }
}

// The 3-D stage shows the decoration of one combination or of two.
TEST(CutInView, ComboStageDecorationFollowsTheCount) {
    StrongSkillWorld world(true);
    Zel::Battle::View::RegisterCutInViews();
    Engine::SceneObject* stage = Engine::Resources::Get().Instantiate(ComboSkillEff2::PATH, nullptr);
    ASSERT_NE(stage, nullptr);
    auto* eff = stage->GetComponent<ComboSkillEff2>();
    ASSERT_NE(eff, nullptr);
    struct Case {
        int32_t n;
        bool one, two;
    };
    for (const Case& c :
         {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}, Case{0, false, false}}) {
        eff->ComboNum(c.n);
        EXPECT_EQ(eff->comboOneEff->activeSelf(), c.one) << c.n;
        EXPECT_EQ(eff->comboTwoEff->activeSelf(), c.two) << c.n;
    }
}

// With the 3-D stage on, a player combination plays its cut-in, then the stage (display bodies of the
// senders, the battle camera off), then the skill; the freeze lasts until the combination ends.
TEST(CutInView, CombinationRunsCutInThenStageThenSkill) {
    StrongSkillWorld world(true);
    world.OpenWith(201, {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1)}, true,
                   true);
    world.director->showComboAni = true;
    world.battle->CurrentSpeed(2);  // the freeze's end must restore the chosen speed, not 1
    ASSERT_TRUE(world.StepUntil([&] { return world.director->IsPlayingComboSkill(); }));
    EXPECT_TRUE(world.ui->IsOpening(ComboSkillEff1::PATH));
    ASSERT_TRUE(world.StepUntil([&] { return !world.ui->IsOpening(ComboSkillEff1::PATH); }, 30 * 3));
    // The stage stands under the battle's effects with one display body per sender.
    world.Step(1.0 / 30);
    Engine::SceneObject* stage = world.battle->effectRoot->FindDeep("comboskilleff2");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Find("heroModelParent1_1")->childCount(), 2);
    EXPECT_FALSE(world.camera->battleCamera->enabled());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    int stopped = 0;
    world.director->stopComboSkillActoin.Add(&stopped, [&] { ++stopped; });
    ASSERT_TRUE(world.StepUntil([&] { return stopped >= 2; }, 30 * 10));  // stage end, then the skill's end
    EXPECT_TRUE(world.camera->battleCamera->enabled());
    EXPECT_FALSE(world.director->IsPlayingComboSkill());
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
}

// The 3-D stage shows the combination's effect under its parent, on real time while the battle is frozen, and
// the senders as display bodies in a row two units apart, with neither hp bar nor name over their heads.
TEST(CutInView, TheStagesEffectPlaysOnRealTimeAndItsBodiesShowNoHeads) {
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    assets->Put("config/comboskill",
                "ComboSkillID,SkillID,NameWordID,PriorityLV,HeroArr,ComEffectRes,LordHeroID\n"
                "801,6801,0,5,101;102,combo_spark,0\n");
    assets->Put("eff/combo_spark", R"({"kind": "effect", "duration": 5, "particles": [{"name": "spark"}]})",
                ".json");
    StrongSkillWorld world(true);
    Engine::InstallMotionLoaders();                // effects are descriptors
    Engine::Resources::Get().AddProvider(assets);  // in front of the world's fixtures
    struct Restore {
        const ZelTest::MemoryProvider* p;
        ~Restore() {
            Engine::Resources::Get().RemoveProvider(p);
            Zel::Game::ConfigCacheRegistry::ClearAll();
        }
    } restore{assets.get()};
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.OpenWith(201, {StrongSkillWorld::StrongHero(101, 0), StrongSkillWorld::StrongHero(102, 1)}, true,
                   true);
    world.director->showComboAni = true;
    ASSERT_TRUE(world.StepUntil([&] { return world.director->IsPlayingComboSkill(); }));
    ASSERT_TRUE(world.StepUntil([&] { return !world.ui->IsOpening(ComboSkillEff1::PATH); }, 30 * 3));
    world.Step(1.0 / 30);
    ASSERT_TRUE(world.battle->effectRoot);
    Engine::SceneObject* stage = world.battle->effectRoot->FindDeep("comboskilleff2");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Engine::SceneObject* fxParent = stage->Find("configEffParent1_1");
    ASSERT_EQ(fxParent->childCount(), 1);
    auto sparks = fxParent->GetComponentsInChildren<Engine::ParticleSystem>(true);
    ASSERT_FALSE(sparks.empty());
    for (Engine::ParticleSystem* p : sparks) EXPECT_TRUE(p->useUnscaledTime);
    Engine::SceneObject* bodies = stage->Find("heroModelParent1_1");
    ASSERT_EQ(bodies->childCount(), 2);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        auto* body = bodies->GetChild(j)->GetComponent<SoldierInstance>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->Position().x, j == 0 ? -1.0f : 1.0f);
        Zel::Battle::View::SoldierHeadView* head = body->SoldierHeadView();
        ASSERT_NE(head, nullptr);
        ASSERT_TRUE(head->nameLabel);
        EXPECT_FALSE(head->nameLabel->gameObject()->activeSelf());
        ASSERT_TRUE(head->hpBar);
        EXPECT_FALSE(head->hpBar->gameObject()->activeSelf());
    }
}
