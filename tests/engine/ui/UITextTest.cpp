/*
 * Checks the text pipeline from plain measurement up to labels in a UI tree. Two tables of cases
 * feed UIText directly, one for printed size and one for line breaking, and need no runtime or
 * scene. The label tests then build real labels under the fixture's root and check how each
 * overflow mode turns the same rules into a size, a processed text or a font size. The rest covers
 * what surrounds a label: its collider, its background sprite, the alpha it inherits and colour
 * codes.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/motion/IAlphaTarget.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

// Printed size: half the font size per glyph, the full size for wide glyphs, tags take no room.
struct MeasureCase {
    const char* name;
    const char* text;
    int fontSize;
    // True reads bracketed tags as markup; false prints them as ordinary glyphs.
    bool encoding;
    float width;
    float height;
};

class TextMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(TextMeasure, PrintedSizeFollowsTheTextModel) {
    const MeasureCase& c = GetParam();
    UIText::Settings s;
    s.fontSize = c.fontSize;
    s.encoding = c.encoding;
    // Line spacing and region width stay at their defaults, so the height is just the line count
    // times the font size.
    Vector2 size = UIText::Measure(c.text, s);
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, c.height);
}

// Worked sizes: "Hello" at 20 is 5 glyphs of 10, so 50 wide. The wide_glyphs case is 24 + 24 + 12
// = 60. "[zz]" is no valid tag, so its 4 characters count as 4 glyphs of 5. In the lines case the
// widest line gives 40, and the trailing newline opens a third, empty line, so the height is 60
// rather than 40. Empty text has no line at all and measures 0 by 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TextMeasure,
    ::testing::Values(
        //           name             text                              size  tags  width  height
        MeasureCase{"plain", "Hello", 20, true, 50, 20}, MeasureCase{"empty", "", 20, true, 0, 0},
        MeasureCase{"colour_tags", "[ff0000]Hi[-] there", 20, true, 80, 20},
        MeasureCase{"tags_shown_as_typed", "[ff0000]Hi[-]", 20, false, 130, 20},
        MeasureCase{"underline_and_alpha", "[u]ab[/u][80]c", 10, true, 15, 10},
        MeasureCase{"not_a_tag", "[zz]", 10, true, 20, 10},
        MeasureCase{"wide_glyphs", "\xe4\xbd\xa0\xe5\xa5\xbd!", 24, true, 60, 24},
        MeasureCase{"lines", "ab\nabcd\n", 20, true, 40, 60}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    int maxLines;
    const char* wrapped;
    // What Wrap returns: false when the line limit made it drop text, true otherwise, even if a
    // word had to be cut.
    bool fits;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksAtSpacesWideGlyphsOrInsideLongWords) {
    const WrapCase& c = GetParam();
    UIText::Settings s;
    s.fontSize = 20;  // 10 units per narrow glyph
    // Leaving regionWidth untouched relies on its default meaning an unlimited width.
    if (c.width > 0)
        s.regionWidth = c.width;  // 0: no wrapping
    s.maxLines = c.maxLines;
    std::string out;
    EXPECT_EQ(UIText::Wrap(c.text, s, out), c.fits);
    EXPECT_EQ(out, c.wrapped);
}

// At 10 units per glyph, "one two" takes 70 of 80 units and "three" no longer fits, so the space
// between them becomes the newline. A word longer than the line is cut at the edge: 10 letters in
// 40 units give 4, 4 and 2. With a limit of 2 lines the output keeps "aa\nbb" and reports false. A
// region narrower than one glyph still places one glyph per line, so wrapping always advances.
INSTANTIATE_TEST_SUITE_P(Table, TextWrap,
                         ::testing::Values(
                             //        name               text                 width  lines  wrapped fits
                             WrapCase{"fits", "one two", 100, 0, "one two", true},
                             WrapCase{"at_space", "one two three", 80, 0, "one two\nthree", true},
                             WrapCase{"space_at_edge_dropped", "abcd efgh", 40, 0, "abcd\nefgh", true},
                             WrapCase{"long_word_cut", "abcdefghij", 40, 0, "abcd\nefgh\nij", true},
                             WrapCase{"line_limit", "aa bb cc dd", 20, 2, "aa\nbb", false},
                             WrapCase{"tags_kept_no_room", "[ff0000]aa bb[-]", 20, 0, "[ff0000]aa\nbb[-]",
                                      true},
                             WrapCase{"wide_breaks_anywhere", "\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97", 40, 0,
                                      "\xe4\xbd\xa0\xe5\xa5\xbd\n\xe5\x90\x97", true},
                             WrapCase{"newline_kept", "ab\ncd", 100, 0, "ab\ncd", true},
                             WrapCase{"no_width_no_wrap", "one two three", 0, 0, "one two three", true},
                             WrapCase{"narrower_than_a_glyph", "abc", 5, 0, "a\nb\nc", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LabelTest : public UITest {
protected:
    // Leaves the text for the test to set last, so the size, font and overflow mode are already in
    // place when the label lays it out.
    UILabel* MakeLabel(UILabel::Overflow overflow, int width, int height) {
        auto* l = SceneObject::Create("label", root)->AddComponent<UILabel>();
        l->fontSize(20);
        l->SetDimensions(width, height);
        l->overflowMethod(overflow);
        return l;
    }
};

TEST_F(LabelTest, ResizeFreelyTakesThePrintedSize) {
    UILabel* l = MakeLabel(UILabel::Overflow::ResizeFreely, 10, 10);
    l->text("[ffffff]Level[-] 12");
    // The tags take no room, so "Level 12" is 8 glyphs of 10 and replaces the 10 by 10 size set at
    // creation.
    EXPECT_EQ(l->width(), 80);
    EXPECT_EQ(l->height(), 20);
    EXPECT_EQ(l->processedText(), "[ffffff]Level[-] 12");
    l->text("a\nbb");
    EXPECT_EQ(l->width(), 20);
    EXPECT_EQ(l->height(), 40);
}

TEST_F(LabelTest, ResizeHeightWrapsInItsWidthAndGrows) {
    UILabel* l = MakeLabel(UILabel::Overflow::ResizeHeight, 105, 40);
    l->spacingY(4);
    l->text("Blue Dragon Sword");
    // "Blue Dragon" would need 110 units and "Dragon Sword" 120, both over 105, so each word gets
    // its own line.
    EXPECT_EQ(l->processedText(), "Blue\nDragon\nSword");
    EXPECT_EQ(l->width(), 105);
    EXPECT_EQ(l->height(), 68);  // 3 lines of 20 and 2 gaps of 4
    // The printed width is that of "Dragon", 6 glyphs of 10, while the widget keeps its full 105.
    EXPECT_FLOAT_EQ(l->printedSize().x, 60);
}

TEST_F(LabelTest, ClampCutsWhatDoesNotFitAndShrinkMakesItFit) {
    UILabel* clamp = MakeLabel(UILabel::Overflow::ClampContent, 40, 40);
    clamp->text("aa bb cc dd");
    // "aa bb" needs 50 of the 40 units, so it breaks, and two lines of 20 use up the height of 40.
    // The rest is dropped and fits() turns false.
    EXPECT_EQ(clamp->processedText(), "aa\nbb");
    EXPECT_FALSE(clamp->fits());

    UILabel* shrink = MakeLabel(UILabel::Overflow::ShrinkContent, 40, 20);
    shrink->text("abcdefgh");
    // At 20 the 8 glyphs would be 80 wide; at 10 they are 5 each and exactly fill the 40 units on
    // one line.
    EXPECT_EQ(shrink->finalFontSize(), 10);
    EXPECT_EQ(shrink->processedText(), "abcdefgh");
    EXPECT_TRUE(shrink->fits());

    UILabel* limited = MakeLabel(UILabel::Overflow::ResizeHeight, 40, 20);
    limited->maxLineCount(1);
    limited->text("aa bb");
    // The line limit wins over growing in height: the second line is cut instead of making the
    // label taller.
    EXPECT_EQ(limited->processedText(), "aa");
}

TEST_F(LabelTest, ColliderFitsThePrintedTextByPivot) {
    UILabel* l = MakeLabel(UILabel::Overflow::ClampContent, 200, 40);
    l->rawPivot(UIPivot::Left);
    l->text("Skip");
    auto* c = l->gameObject()->AddComponent<UIBoxCollider>();
    c->FitToLabel(*l);
    // The box follows the 4 printed glyphs, not the 200 by 40 widget, so empty label space takes
    // no touches.
    EXPECT_FLOAT_EQ(c->size.x, 40);
    EXPECT_FLOAT_EQ(c->size.y, 20);
    EXPECT_FLOAT_EQ(c->center.x, 20);  // left-aligned text starts at the pivot
    EXPECT_FLOAT_EQ(c->center.y, 0);
}

TEST_F(LabelTest, LabelWithSpriteSizesItsBackgroundToTheText) {
    SceneObject* o = SceneObject::Create("bubble", root);
    auto* bg = o->AddComponent<UISprite>();
    auto* l = SceneObject::Create("text", o)->AddComponent<UILabel>();
    l->overflowMethod(UILabel::Overflow::ResizeFreely);
    auto* ls = o->AddComponent<UILabelWithUISprite>();
    ls->label = l;
    ls->sprite = bg;
    ls->paddingX = 12;
    ls->paddingY = 6;
    ls->text("Tap here");
    EXPECT_EQ(ls->text(), "Tap here");
    // Padding counts on both sides: 12 twice across and 6 twice down, added to a printed size of
    // 80 by 20.
    EXPECT_EQ(bg->width(), 80 + 24);
    EXPECT_EQ(bg->height(), 20 + 12);
}

TEST_F(LabelTest, AlphaFadesThroughPanelsAndParentWidgets) {
    SceneObject* hud = SceneObject::Create("hud", root);
    hud->AddComponent<UIPanel>();
    SceneObject* box = SceneObject::Create("box", hud);
    box->AddComponent<UISprite>()->alpha(0.5f);
    UILabel* l = SceneObject::Create("label", box)->AddComponent<UILabel>();
    IAlphaTarget* fade = hud->GetComponent<IAlphaTarget>();  // what an alpha tween drives
    ASSERT_NE(fade, nullptr);
    fade->alpha(0.5f);
    // The panel's 0.5 multiplies the parent sprite's 0.5. The label's own alpha stays 1, so a fade
    // never overwrites what was set on the label.
    EXPECT_FLOAT_EQ(l->finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(l->alpha(), 1.0f);
}

TEST(ColorCodeTest, ParsesAndPrintsTheColourCode) {
    // Six digits give an opaque colour, eight add alpha, and a leading # is accepted. A wrong
    // length or a non-hex digit yields no value rather than a default colour.
    EXPECT_EQ(Color::ParseHex("ee5563"), Color::FromBytes(0xee, 0x55, 0x63));
    EXPECT_EQ(Color::ParseHex("#FF000080"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_FALSE(Color::ParseHex("ee556").has_value());
    EXPECT_FALSE(Color::ParseHex("gg0000").has_value());
    EXPECT_EQ(Color::FromBytes(237, 237, 21).ToHex(), "eded15");
    // Channels are rounded to bytes: 0.92941177 x 255 is 237, or ed. Below, an alpha of 0.5 gives
    // 127.5, which prints as 80, so it rounds up.
    EXPECT_EQ(Color(0.92941177f, 0.92941177f, 0.08235294f, 1).ToHex(), "eded15");
    EXPECT_EQ(Color(1, 0, 0, 0.5f).ToHex(true), "ff000080");
    EXPECT_NE(Color(0, 1, 1, 1), Color::white());
}

}  // namespace
}  // namespace Engine::UITests
