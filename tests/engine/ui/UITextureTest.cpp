/*
 * Checks that a texture's picture size is read from the leading bytes of a PNG, with malformed or
 * out-of-range headers refused, and that a texture widget takes its size from the picture only
 * when that size is known.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UITexture.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

// Builds just the signature and the header chunk's length, type and fields, with no checksum or
// image data, so the parser must not depend on those.
std::string Png(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first: 260 becomes 00 00 01 04.
    for (uint32_t n : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((n >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(UITexture, APngHeaderGivesThePictureSizeAndAnythingElseNone) {
    EXPECT_EQ(UITexture::PictureSize(Png(260, 380)), (std::pair<int, int>{260, 380}));
    EXPECT_EQ(UITexture::PictureSize(Png(65536, 1)), (std::pair<int, int>{65536, 1}));
    std::string wrongChunk = Png(10, 10);
    // Byte 12 is the first letter of the chunk type, after the 8-byte signature and the 4-byte
    // length.
    wrongChunk[12] = 'X';
    // The size fields end at byte 24, so 23 bytes are one too few. Zero sides are refused, and
    // 65536 is the largest side accepted.
    const std::string refused[] = {"",
                                   Png(10, 10).substr(0, 23),
                                   "GIF89a" + Png(10, 10),
                                   wrongChunk,
                                   Png(0, 10),
                                   Png(10, 0),
                                   Png(65537, 10),
                                   Png(0xffffffffu, 0xffffffffu)};
    for (const std::string& bytes : refused)
        EXPECT_EQ(UITexture::PictureSize(bytes), std::nullopt) << bytes.size();
}

class TextureTest : public UITest {};

TEST_F(TextureTest, PixelPerfectTakesTheKnownSizeAndKeepsTheLayoutsOtherwise) {
    auto* texture = SceneObject::Create("bg", root)->AddComponent<UITexture>();
    texture->SetDimensions(100, 50);
    texture->mainTexture("texture/none");
    texture->MakePixelPerfect();
    // No size is known for this path, so the 100 by 50 set earlier must survive.
    EXPECT_EQ(texture->width(), 100);
    EXPECT_EQ(texture->height(), 50);
    texture->mainTexture("texture/bg", 260, 380);
    texture->MakePixelPerfect();
    EXPECT_EQ(texture->width(), 260);
    EXPECT_EQ(texture->height(), 380);
}

}  // namespace
}  // namespace Engine::UITests
