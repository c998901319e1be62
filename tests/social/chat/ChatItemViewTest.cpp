// The rich chat text block: pieces, rows, faces, carried tags and the bubble's height.
#include <gtest/gtest.h>

#include "engine/ui/UILayout.h"
#include "engine/ui/UISprite.h"
#include "social/chat/ChatItemView.h"
#include "tests/social/chat/ChatWorld.h"

namespace {

using namespace ChatTest;
using Zel::Chat::View::ChatItemView;

// A block 200 units wide whose 20-point labels advance 10 units a glyph: 19 glyphs fit the first row after
// the 10-unit margin.
struct Block {
    ChatWorld world;
    ChatItemView* view = nullptr;
    Block() {
        Engine::SceneObject* built = Engine::UILayout::Build(R"(<layout><object name="block"><ChatItemView/>
            <object name="back"><UISprite width="200" height="24" pivot="TopLeft"/></object>
            <object name="Label"><UILabel text="" fontSize="20" overflow="ResizeFreely" pivot="Left"/></object>
            <object name="face"><UISprite atlas="uiatlas/chat" width="32" height="32" pivot="Left"/></object>
            </object></layout>)",
                                                             world.root, "block");
        view = built->GetComponent<ChatItemView>();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (auto* label : view->LabelCur()) out.push_back(label->text());
        return out;
    }
};

TEST(ChatItemView, TheEmptyTextLeavesAnEmptyBubbleOfOneRow) {
    Block b;
    b.view->text("");
    EXPECT_EQ(b.view->Rows(), 1);
    EXPECT_TRUE(b.view->LabelCur().empty());
}

TEST(ChatItemView, ALongTextWrapsRowByRowAndTheBubbleGrows) {
    Block b;
    b.view->BbCode(false);
    b.view->text(std::string(50, 'a'));
    // 19 on the first row, then 19 on each full row (the margin stays 10).
    EXPECT_EQ(b.Rows(),
              (std::vector<std::string>{std::string(19, 'a'), std::string(19, 'a'), std::string(12, 'a')}));
    EXPECT_EQ(b.view->Rows(), 3);
}

TEST(ChatItemView, FacesBecomeSpritesAndAnUnknownTokenStaysText) {
    Block b;
    b.view->BbCode(false);
    b.view->text("hi@01@zz@hb");
    ASSERT_EQ(b.view->Faces().size(), 2u);
    EXPECT_EQ(b.view->Faces()[0]->spriteName(), "@01");
    EXPECT_EQ(b.view->Faces()[1]->spriteName(), "@hb");
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"hi", "@zz"}));
    EXPECT_EQ(b.view->Rows(), 1);
}

TEST(ChatItemView, AFaceThatDoesNotFitStartsARowAndOneEndingAtTheEdgeStays) {
    Block b;
    b.view->BbCode(false);
    // 10 + 15 glyphs = 160, + 32 = 192 fits; a second face needs a new row.
    b.view->text(std::string(15, 'x') + "@01@02");
    ASSERT_EQ(b.view->Faces().size(), 2u);
    EXPECT_EQ(b.view->Faces()[0]->gameObject()->localPosition().y, 0);
    EXPECT_EQ(b.view->Faces()[1]->gameObject()->localPosition().y, -24);
    EXPECT_EQ(b.view->Faces()[1]->gameObject()->localPosition().x, 10);
    EXPECT_EQ(b.view->Rows(), 2);
    // A face ending exactly at the row's width stays: 10 + 150 + 32 = 192.
    b.view->MaxLineWidth = 192;
    b.view->text(std::string(15, 'x') + "@01");
    EXPECT_EQ(b.view->Rows(), 1);
    b.view->MaxLineWidth = 191;
    b.view->text(std::string(15, 'x') + "@01");
    EXPECT_EQ(b.view->Rows(), 2);
}

TEST(ChatItemView, TextAfterAFaceWrapsInTheRestOfTheRowThenOnTheFullWidth) {
    Block b;
    b.view->BbCode(false);
    b.view->text("@01" + std::string(30, 'b'));
    // 10 + 32 = 42: 15 glyphs fit, then 19.
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{std::string(15, 'b'), std::string(15, 'b')}));
    EXPECT_EQ(b.view->LabelCur()[1]->gameObject()->localPosition().x, 10);
}

TEST(ChatItemView, ColourAndUnderlineOpenAtARowsEndAreCarriedToTheNext) {
    Block b;
    b.view->BbCode(true);
    b.view->TextColor(Engine::Color(80 / 255.0f, 37 / 255.0f, 7 / 255.0f, 1));
    b.view->text("open sesame  [ee5563][u]goooooooooooooooo[/u][-]");
    const auto rows = b.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "[502507]open sesame[-]");
    EXPECT_EQ(rows[1], "[502507][ee5563][u]goooooooooooooooo[/u][-][-]");
}

TEST(ChatItemView, TheTagsOfTheFirstRowOpenTheSecondWhenTheirClosingIsLater) {
    Block b;
    b.view->BbCode(true);
    b.view->text("[ee5563][u]" + std::string(25, 'g') + "[/u][-]");
    const auto rows = b.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "[ffffff][ee5563][u]" + std::string(19, 'g') + "[-]");
    // The row's last tag "[u]" and both carried tags open it; the underline repair adds one more "[u]" since
    // the rest closes an underline it does not open.
    EXPECT_EQ(rows[1], "[ffffff][u][ee5563][u][u]" + std::string(6, 'g') + "[/u][-][-]");
}

TEST(ChatItemView, WithBbCodeOffBracketsShowAsTypedInTheTextColour) {
    Block b;
    b.view->BbCode(false);
    b.view->TextColor(Engine::Color(1, 0, 0, 1));
    b.view->text("[b]x");
    ASSERT_EQ(b.Rows(), (std::vector<std::string>{"[b]x"}));
    EXPECT_FALSE(b.view->LabelCur()[0]->supportEncoding());
    EXPECT_EQ(b.view->LabelCur()[0]->color().r, 1);
    EXPECT_EQ(b.view->LabelCur()[0]->color().g, 0);
}

TEST(ChatItemView, ANewTextReplacesEveryPieceOfTheLast) {
    Block b;
    b.view->text(std::string(50, 'a') + "@01");
    b.view->text("x");
    EXPECT_EQ(b.view->LabelCur().size(), 1u);
    EXPECT_TRUE(b.view->Faces().empty());
    EXPECT_EQ(b.view->Rows(), 1);
}

}  // namespace
