#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gif_image.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/export/frame_pixels.h"
#include "view/export/gif_file.h"
#include "view/export/gif_palette.h"

namespace {

// A block of pixels, bottom row first, as OpenGL reads them.
struct Pixels {
    int width, height;
    std::vector<uint8_t> rgb;
    Pixels(int w, int h) : width(w), height(h), rgb(size_t(w) * h * 3) {}
    void set(int x, int y, uint32_t color)
    {
        uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = color & 0xff;
        p[1] = color >> 8 & 0xff;
        p[2] = color >> 16 & 0xff;
    }
};

uint32_t gray(int level) { return uint32_t(level) * 0x010101u; }

}

TEST(FramePalette, TakesBlackThenColoursColumnByColumnFromTheBottom)
{
    // Bottom row: A B; top row: C A.
    const uint32_t A = 0x0000ff, B = 0x00ff00, C = 0xff0000;
    Pixels block(2, 2);
    block.set(0, 0, A);
    block.set(1, 0, B);
    block.set(0, 1, C);
    block.set(1, 1, A);
    const FramePalette palette = frame_palette(block.rgb.data(), 2, 2);
    EXPECT_EQ(palette.colors, (std::vector<uint32_t>{0, A, C, B}));
    EXPECT_EQ(palette.pixel_colors, (std::vector<uint32_t>{1, 3, 2, 1}));

    // Black keeps its place at the head when the frame shows it later.
    block.set(1, 1, 0);
    EXPECT_EQ(frame_palette(block.rgb.data(), 2, 2).colors, (std::vector<uint32_t>{0, A, C, B}));
}

TEST(GifFile, WritesAFrameOfFewColoursWithoutLossAndUpright)
{
    // 255 grey levels, black among them, and red: 256 colours. The top row
    // is red, and the first row of the image.
    const int width = 255;
    Pixels block(width, 3);
    for (int x = 0; x < width; ++x) {
        block.set(x, 0, gray(x));
        block.set(x, 1, gray(254 - x));
        block.set(x, 2, 0x0000ff);
    }
    TempDir dir;
    const std::string path = dir.file("grey.gif");
    write_gif(block.rgb.data(), width, 3, path);
    const GifImage image = read_gif(path);
    EXPECT_EQ(image.width, width);
    ASSERT_EQ(image.height, 3);
    for (int x = 0; x < width; ++x) {
        EXPECT_EQ(image.at(x, 0), 0x0000ffu) << x;
        EXPECT_EQ(image.at(x, 1), gray(254 - x)) << x;
        EXPECT_EQ(image.at(x, 2), gray(x)) << x;
    }
}

// 300 colours: black and the first 255 met keep their own entries; each
// later one is drawn in the nearest of those.
TEST(GifFile, KeepsBlackAndTheFirstColoursOfAFrameOfMore)
{
    Pixels block(300, 1);
    for (int x = 0; x < 300; ++x)
        block.set(x, 0, x < 150 ? uint32_t(x + 1) << 16 | 0x40 : uint32_t(x - 149) << 8);
    TempDir dir;
    const std::string path = dir.file("many.gif");
    write_gif(block.rgb.data(), 300, 1, path);
    const GifImage image = read_gif(path);
    ASSERT_EQ(image.width, 300);
    EXPECT_EQ(image.palette_size, 256);
    EXPECT_EQ(image.at(0, 0), 0x010040u);
    for (int x = 0; x < 255; ++x)
        EXPECT_EQ(image.at(x, 0), packed_color(&block.rgb[3 * x])) << x;
    // Greens 106 to 150 come after the palette is full; the nearest entry
    // is the last green that has one, 105.
    for (int x = 255; x < 300; ++x)
        EXPECT_EQ(image.at(x, 0), 105u << 8) << x;
    // Black came first, though the frame never shows it.
    EXPECT_EQ(image.palette[0], 0u);
}

TEST(GifFile, AFolderThatCannotBeWrittenGivesTheMessageAndNoFile)
{
    Pixels block(4, 4);
    TempDir dir;
    const std::string path = dir.file("no/such/folder.gif");
    EXPECT_EQ(thrown_message([&] { write_gif(block.rgb.data(), 4, 4, path); }),
              "Unable to open gif file for writing!");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(GifFile, AFullDiskIsReportedAndTheDeviceStays)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    Pixels block(64, 64);
    EXPECT_EQ(thrown_message([&] { write_gif(block.rgb.data(), 64, 64, "/dev/full"); }), "Unable to write gif file!");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// A disk that fills up part way: the picture the file held stays byte for
// byte, and a new file is not left half written; the folder holds nothing
// else afterwards.
TEST(GifFile, AFailedWriteLeavesTheFolderAsItWas)
{
    Pixels block(64, 64);
    for (int x = 0; x < 64; ++x)
        block.set(x, x, gray(x + 1));
    TempDir dir;
    const std::string kept = dir.file("kept.gif"), fresh = dir.file("fresh.gif");
    const std::string old = "GIF89a the user's picture";
    std::ofstream(kept) << old;
    {
        const FileSizeLimit full(100);
        for (const std::string& path : {kept, fresh})
            EXPECT_EQ(thrown_message([&] { write_gif(block.rgb.data(), 64, 64, path); }), "Unable to write gif file!")
                << path;
    }
    EXPECT_EQ(read_file(kept), old);
    EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"kept.gif"});
}

TEST(FramePixels, ReadsTheFrameBottomRowFirstWithoutGaps)
{
    // 5 pixels of 3 bytes: rows that a 4-byte alignment would pad.
    OffscreenGL gl(5, 3);
    glViewport(0, 0, 5, 3);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 5, 0, 3, -1, 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glRectf(0, 0, 5, 1);
    const std::vector<uint8_t> rgb = read_frame_pixels(5, 3);
    ASSERT_EQ(rgb.size(), 45u);
    EXPECT_EQ(packed_color(&rgb[3 * 4]), 0x0000ffu);        // bottom row, last pixel
    EXPECT_EQ(packed_color(&rgb[3 * 5]), 0xff0000u);        // next row, first pixel
    EXPECT_EQ(packed_color(&rgb[3 * 14]), 0xff0000u);
    GLint alignment = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
}
