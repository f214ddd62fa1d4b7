/*
 * Tests load_custom_color_gbk, which reads an RGBA: value of four channels from 0 to 255 into an
 * annotation's color, and custom_color_text, which writes four floats back as such a value. A
 * value that fails its check throws a C string and leaves the color as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/custom_color.h"

TEST(CustomColor, EveryChannelValueComesBackExactly)
{
    for (int v = 0; v <= 255; ++v) {
        GeneAnnotation a;
        // Every channel value, paired with 255 − v, must come back as exactly the same text.
        const std::string text = "RGBA:" + std::to_string(v) + "," + std::to_string(255 - v) + ",0,255";
        load_custom_color_gbk(a, text);
        ASSERT_TRUE(a.color);
        EXPECT_EQ(custom_color_text(a.color.get()), text);
    }
}

TEST(CustomColor, AnySeparatorsAndMissingChannels)
{
    GeneAnnotation a;
    // Text before the prefix is ignored, and any non-digit separates channels, so the minus sign
    // is dropped. The missing fourth channel becomes 0.
    load_custom_color_gbk(a, "x RGBA: 12 -34;56");
    ASSERT_TRUE(a.color);
    EXPECT_EQ(custom_color_text(a.color.get()), "RGBA:12,34,56,0");
}

TEST(CustomColor, WithoutThePrefixNothingChanges)
{
    GeneAnnotation a;
    load_custom_color_gbk(a, "rgba:1,2,3,4");
    EXPECT_FALSE(a.color);
}

TEST(CustomColor, FailedCheckKeepsTheOldColour)
{
    GeneAnnotation a;
    load_custom_color_gbk(a, "RGBA:1,2,3,4");
    EXPECT_THROW(load_custom_color_gbk(a, "RGBA:1,2,3,256"), const char*);
    EXPECT_EQ(custom_color_text(a.color.get()), "RGBA:1,2,3,4");
}

TEST(CustomColor, TextTruncatesTowardZero)
{
    const float color[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    // 0.5 gives 127 and not 128, since 0.5 × 255 = 127.5 is truncated.
    EXPECT_EQ(custom_color_text(color), "RGBA:255,127,0,255");
}
