/*
 * Exercises a chapter button from the moment it receives its chapter to what the player sees: open
 * or closed state, grey picture, reason text, pop-in, hero material and unlock reveal. Most tests
 * wrap a festivity row in an ActivityInfo, hand it over with SetTempletValue and read the view's
 * widgets back. Player level and server time are set on the world before that call wherever the
 * result depends on them. Buttons are built by hand except in the template test, which copies one
 * out of the shipped layout. The reveal test passes no chapter and calls PlayUnlockReveal
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/ActivityInfo.h"
#include "campaign/mapnew/ChapterBtnView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/Pictures.h"
#include "ui/util/UIUtil.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterBtnView;

// 4 * 86400 is 345600, midnight UTC four days after Thursday 1970-01-01, and twelve more hours
// give 388800. Noon keeps half a day of margin on both sides, so a modest time zone shift does not
// change the weekday. Adding a multiple of 86400 moves to the same hour of a later day.
constexpr uint32_t MONDAY_NOON = 4 * 86400 + 12 * 3600;  // 1970-01-05 was a Monday

// A chapter button as the list's template has it: hero picture, closed text and the scale-in.
ChapterBtnView* MakeButton(Engine::SceneObject* parent) {
    Engine::SceneObject* button = Engine::SceneObject::Create("chapter_btn", parent);
    // The button stays inactive until its children, tween and view are all in place. The view's
    // fields carry the names of these nodes, so a renamed or late child would leave a field the
    // tests read unfilled.
    button->SetActive(false);
    Engine::SceneObject::Create("m_texHero", button)->AddComponent<Engine::UITexture>();
    Engine::SceneObject::Create("unOpenDescLabel", button)->AddComponent<Engine::UILabel>();
    Engine::SceneObject::Create("m_goGodChallengeEffNode", button);
    Engine::SceneObject::Create("m_goActivityEffNode", button);
    Engine::SceneObject::Create("m_containerActivityInfo", button)->AddComponent<Engine::UIWidget>();
    auto* tween = button->AddComponent<Engine::TweenScale>();
    // The scale starts from zero and takes 0.2 s to grow; the timing in
    // ButtonsPopInOneAfterAnother depends on that duration.
    tween->from = {0, 0, 0};
    tween->duration = 0.2f;
    auto* view = button->AddComponent<ChapterBtnView>();
    button->SetActive(true);
    return view;
}

// Being open and being grey are separate results. Festivity 2 on a Monday reports IsOpening() true
// and still shows grey with a level text, because the player is level 1 and its function needs
// level 5.
TEST(ChapterBtnViewTest, OpenStateFollowsTheWeekdayTheFunctionAndTheKindOfChapter) {
    struct Case {
        uint32_t festivity;
        uint32_t day;  // days after Monday
        bool open;
        std::string text;
        EMapSubType type;
    };
    const std::vector<Case> cases = {
        {1, 0, true, "", EMapSubType::Activity},                  // open on Mondays
        {1, 1, false, "Closed today", EMapSubType::Activity},     // not on Tuesdays
        {2, 0, true, "Opens at level 5", EMapSubType::Activity},  // its function opens at level 5
        {50, 1, true, "", EMapSubType::GodChallenge},             // god challenges are always open
    };
    for (const Case& c : cases) {
        // Festivity times ten plus the day gives each row its own trace number: 10, 11, 20 and
        // 501.
        SCOPED_TRACE(c.festivity * 10 + c.day);
        CampaignViewWorld w;
        w.NewPlayer();
        w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
        // The time has to be set before SetTempletValue, after which the state is read without
        // another step. For day 1 it is 388800 + 86400 = 475200, Tuesday noon.
        w.game->SetServerTime(MONDAY_NOON + c.day * 86400);
        ChapterBtnView* view = MakeButton(w.root);
        w.Step();
        view->SetTempletValue(std::make_shared<Zel::MapNew::Model::ActivityInfo>(
                                  Zel::MapNew::Model::ActivityData::GetActivityData(c.festivity)),
                              0, 0.1f);
        EXPECT_EQ(view->IsOpening(), c.open);
        EXPECT_EQ(view->m_MapSubType, c.type);
        EXPECT_FALSE(view->BIsLocked());
        // Grey follows from the expected text and not from c.open, since the level-locked row is
        // open and grey at once. When no text is expected the label must be hidden, so its content
        // is not compared.
        const bool grey = !c.text.empty();
        EXPECT_EQ(view->unOpenDescLabel->gameObject()->activeSelf(), grey);
        if (grey) {
            EXPECT_EQ(view->unOpenDescLabel->text(), c.text);
        }
        EXPECT_EQ(view->m_texHero->color(),
                  grey ? Zel::UI::UIUtil::BTN_DISABLE_COLOR : Zel::UI::UIUtil::BTN_ENABLE_COLOR);
    }
}

// The second argument is the button's place in the list and the third the delay per place. Place 0
// starts at once and is full size after 0.2 s; place 3 starts after 3 * 0.1 = 0.3 s and is full
// size at 0.5 s.
TEST(ChapterBtnViewTest, ButtonsPopInOneAfterAnother) {
    CampaignViewWorld w;
    w.NewPlayer();
    w.game->SetServerTime(MONDAY_NOON);
    ChapterBtnView* first = MakeButton(w.root);
    ChapterBtnView* fourth = MakeButton(w.root);
    w.Step();
    auto chapter = std::make_shared<Zel::MapNew::Model::ActivityInfo>(
        Zel::MapNew::Model::ActivityData::GetActivityData(1));
    first->SetTempletValue(chapter, 0, 0.1f);
    fourth->SetTempletValue(chapter, 3, 0.1f);
    w.Step(0.1, 3);  // 0.3 s: the first has popped in, the fourth only starts
    EXPECT_GT(first->gameObject()->localScale().x, 0.99f);
    EXPECT_LT(fourth->gameObject()->localScale().x, 0.5f);
    // This brings the total to 0.6 s, past the fourth button's end at 0.5 s.
    w.Step(0.1, 3);
    EXPECT_GT(fourth->gameObject()->localScale().x, 0.99f);
}

}  // namespace

namespace {

// The list's shipped template carries every part the button fills, so a closed chapter shows its text there.
TEST(ChapterBtnViewTest, TheShippedTemplateCarriesEveryPartTheButtonFills) {
    CampaignViewWorld w;
    w.NewPlayer();
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    w.game->SetServerTime(MONDAY_NOON + 86400);  // a Tuesday: chapter 1 is closed
    const char* path = "ui/map_new/select_challenge_chapter_view";
    auto asset = GameBase::Language::Language::Load(path);
    ASSERT_TRUE(asset);
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder", w.root);
    // The whole screen is built under an inactive holder, so nothing in it becomes active in the
    // hierarchy. Only the copy made from its template goes live under the root.
    holder->SetActive(false);
    Engine::SceneObject* list = Engine::UILayout::Build(asset->bytes, holder, path);
    ASSERT_NE(list, nullptr);
    Engine::SceneObject* original = list->Find("core/goChapterTemplate");
    ASSERT_NE(original, nullptr);
    Engine::SceneObject* button = Engine::SceneObject::Instantiate(original, w.root);
    button->SetActive(true);
    auto* view = button->GetComponent<ChapterBtnView>();
    ASSERT_NE(view, nullptr);
    w.Step();
    view->SetTempletValue(std::make_shared<Zel::MapNew::Model::ActivityInfo>(
                              Zel::MapNew::Model::ActivityData::GetActivityData(1)),
                          0, 0.1f);
    w.Step();
    // The parts are checked in groups, so a failure names the group and not the single field. They
    // are EXPECTs, which lets one run report each incomplete group.
    EXPECT_TRUE(view->m_teChapterBg && view->m_texHero && view->m_spChapterNameBG && view->m_spClear);
    EXPECT_TRUE(view->m_lbChapterNo && view->m_lbChapterName && view->m_lbUnlockCondition);
    EXPECT_TRUE(view->m_labelActivityName1 && view->m_labelActivityCondition &&
                view->m_labelActivityNameBG1 && view->m_labelActivityNameBG2);
    EXPECT_TRUE(view->m_spriteHasChestToReceiveReminder && view->effectNodeGod && view->effectNodeActivity &&
                view->m_containerChapterInfo && view->m_containerActivityInfo && view->labelNode);
    EXPECT_TRUE(view->m_teChapterBgFrame && view->m_spLock && view->m_tranChapterModelRoot &&
                view->m_tranLockModelRoot && view->m_wiStarCount && view->m_lbStarCount);
    // Register and Unregister must both cope with a button that has no centring list around it,
    // which is the case directly under the root.
    view->Register();
    view->Unregister();
    EXPECT_EQ(view->m_CenterOnChild.get(), nullptr) << "no list around it";
    // In a list that centres on its children, the button holds the list's centring.
    Engine::SceneObject* grid = Engine::SceneObject::Create("grid", w.root);
    // The centring component has to be on the grid before the copy is made and switched on,
    // because the field is checked right after that without a step in between.
    auto* center = grid->AddComponent<Engine::UICenterOnChild>();
    Engine::SceneObject* listed = Engine::SceneObject::Instantiate(original, grid);
    listed->SetActive(true);
    ASSERT_NE(listed->GetComponent<ChapterBtnView>(), nullptr);
    EXPECT_EQ(listed->GetComponent<ChapterBtnView>()->m_CenterOnChild.get(), center);
    // These two stop the test when a part is absent, as the label is dereferenced below.
    ASSERT_TRUE(view->m_tsChallengeScale);
    ASSERT_TRUE(view->unOpenDescLabel);
    EXPECT_FALSE(view->IsOpening());
    // activeInHierarchy also takes the parents into account, so a label that is on inside a hidden
    // container would fail here.
    EXPECT_TRUE(view->unOpenDescLabel->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->unOpenDescLabel->text(), "Closed today");
    EXPECT_TRUE(view->m_goActivityEffNode->activeSelf());
    EXPECT_FALSE(view->m_goGodChallengeEffNode->activeSelf());
}

// The hero picture is the material of the player's language; a chapter whose picture the content lacks
// shows none.
TEST(ChapterBtnViewTest, TheHeroPictureIsTheLanguagesMaterialOrNone) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        CampaignViewWorld w;
        w.NewPlayer();
        auto row = Zel::MapNew::Model::ActivityData::GetActivityData(1);
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(row->fesIcon.empty());
        // The path leaves out the language folder. The picture is stored below under
        // i18n_default/, yet the widget is expected to report this shorter path.
        const std::string path = "texture_hero/" + row->fesIcon + "/b0_m";
        ZelTest::Pictures pictures;
        if (held)
            pictures.provider->Put("i18n_default/" + path, "mat", ".mat");
        ChapterBtnView* view = MakeButton(w.root);
        w.Step();
        // A material from earlier use is planted first. Without it the pass with no picture would
        // succeed even if the view never touched the widget; with it, the view has to clear the
        // old value.
        view->m_texHero->material("left over");
        view->SetTempletValue(std::make_shared<Zel::MapNew::Model::ActivityInfo>(row), 0, 0.1f);
        EXPECT_EQ(view->m_texHero->material(), held ? path : std::string());
    }
}

// The unlock reveal lays a grey copy of the chapter background over it and wipes it away upwards, 0.055 of it
// every 0.03 s after 0.2 s, lifting the effect node by that share of the height each step.
TEST(ChapterBtnViewTest, TheUnlockRevealWipesAGreyCopyOfTheBackgroundAway) {
    CampaignViewWorld w;
    w.NewPlayer();
    Engine::SceneObject* button = Engine::SceneObject::Create("chapter_btn", w.root);
    button->SetActive(false);
    auto* bg = Engine::SceneObject::Create("m_teChapterBg", button)->AddComponent<Engine::UITexture>();
    // Size, depth, position and colour are set to recognisable values, because the mask is
    // compared with them later: width 100, depth 3 + 1 = 4 so that it draws over the background, x
    // of 5, and the grey colour.
    bg->mainTexture("texture/chapter_bg");
    bg->width(100);
    bg->height(200);
    bg->depth(3);
    bg->gameObject()->localPosition({5, 7, 0});
    // The background begins grey. The reveal hands this colour to the mask and gives the
    // background its normal colour, so the colour shows through as the mask shrinks.
    bg->color(Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    Engine::SceneObject* effect = Engine::SceneObject::Create("effect", button);
    auto* view = button->AddComponent<ChapterBtnView>();
    button->SetActive(true);
    ASSERT_EQ(view->m_teChapterBg.get(), bg);
    w.Step();
    view->PlayUnlockReveal(effect);
    w.Step();
    EXPECT_EQ(bg->color(), Zel::UI::UIUtil::NormalColor);
    Engine::SceneObject* maskObject = button->FindChild("mask");
    ASSERT_NE(maskObject, nullptr);
    auto* mask = maskObject->GetComponent<Engine::UITexture>();
    ASSERT_NE(mask, nullptr) << "a copy of the background texture";
    EXPECT_EQ(mask->mainTexture(), "texture/chapter_bg");
    EXPECT_EQ(mask->color(), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    EXPECT_EQ(mask->type, Engine::UISprite::Type::Filled);
    EXPECT_EQ(mask->fillDirection, Engine::UISprite::FillDirection::Vertical);
    EXPECT_TRUE(mask->invert);
    EXPECT_EQ(mask->depth(), 4);
    EXPECT_EQ(mask->width(), 100);
    EXPECT_FLOAT_EQ(maskObject->localPosition().x, 5);
    EXPECT_FLOAT_EQ(mask->fillAmount(), 1);
    // The step taken right after the reveal began counts as about 0.03 s, and 14 * 0.01 adds 0.14
    // s, which stays below the 0.2 s wait.
    w.Step(0.01, 14);  // 0.17 s since the start: still waiting
    EXPECT_FLOAT_EQ(mask->fillAmount(), 1);
    w.Step(0.01, 4);  // 0.21 s: the first step, the second is due at 0.23 s
    EXPECT_NEAR(mask->fillAmount(), 1 - 0.055f, 1e-4);
    // One step lifts the node by 0.055 * 200 = 11 units, the height being that of the background.
    EXPECT_NEAR(effect->localPosition().y, 11, 1e-3);
    // Two more seconds are ample: the nineteenth step falls at about 0.2 + 18 * 0.03 = 0.74 s.
    w.Step(0.01, 200);
    // Eighteen steps leave 1 - 0.99 = 0.01, so a nineteenth is needed, and the fill stops at 0
    // instead of going negative. The node still takes that last step in full and ends at 209,
    // slightly more than the height of 200.
    EXPECT_FLOAT_EQ(mask->fillAmount(), 0);
    EXPECT_NEAR(effect->localPosition().y, 19 * 11, 1e-2) << "nineteen steps empty the mask";
    EXPECT_NE(button->FindChild("mask"), nullptr) << "the mask stays";
}

}  // namespace
