/*
 * Implements DrawnPage: it sets the page up in the offscreen context, maps world coordinates to
 * pixel columns and rows, and writes the context's pixels as a PNG. write_png gathers raw RGB
 * scanlines, wraps them in a zlib stream of stored blocks, and writes the signature and the IHDR,
 * IDAT and IEND chunks, each followed by its CRC-32.
 */
#include "drawn_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "view/draw/glyph_font.h"

DrawnPage::DrawnPage(int width, int height) : gl(width, height)
{
    page.init_gl();
    build_glyph_font(page.m_glyph_advance);
    page.resize(width, height);
}

Rgba DrawnPage::lit(float r, float g, float b)
{
    // A channel is scaled by 1.2, clamped at 1 and rounded to a byte: 0.5 gives 0.6 * 255 = 153.
    auto channel = [](float c) { return uint8_t(std::lround(std::min(1.0f, 1.2f * c) * 255)); };
    return {channel(r), channel(g), channel(b), 255};
}

int DrawnPage::column(float x) const
{
    // The window spans 2 * zoom bases: at zoom 400 on 200 pixels, x 200 gives 200 / 800 * 200 =
    // 50.
    return int(std::floor(x / (2.0f * page.m_zoom) * float(gl.width())));
}

int DrawnPage::row(float y) const
{
    // Rows count up from m_bottom, so row 0 is the bottom of the world.
    return int(std::floor((y - page.m_bottom) / (page.m_top - page.m_bottom) * float(gl.height())));
}

Rgba DrawnPage::at(float x, float y) const
{
    return gl.pixel(column(x), row(y));
}

bool near(Rgba a, Rgba b)
{
    // Only r, g and b are compared; alpha is ignored.
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

namespace {

uint32_t crc32_of(const std::vector<uint8_t>& bytes, size_t from)
{
    // Bitwise CRC-32 as PNG chunks use it, starting from all ones and inverted at the end.
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void chunk(std::ofstream& file, const char* type, const std::vector<uint8_t>& data)
{
    // The CRC covers the type and the data but not the length field.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::vector<uint8_t> out;
    put32(out, uint32_t(data.size()));
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32_of(body, 0));
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

// A zlib stream of stored (uncompressed) blocks.
std::vector<uint8_t> stored_zlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out = {0x78, 0x01};
    // Adler-32 of the raw data, appended big-endian after the blocks, as zlib requires.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    size_t at = 0;
    // The do-while writes one final block even for empty input.
    do {
        // A stored block holds at most 65535 bytes.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + n == raw.size() ? 1 : 0);
        // The length goes little-endian, followed by its ones' complement.
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    put32(out, (b << 16) | a);
    return out;
}

}

void DrawnPage::write_png(const std::string& path) const
{
    std::vector<uint8_t> raw;
    // PNG lists rows top first, while pixel row 0 is the bottom, so y counts down.
    for (int y = gl.height() - 1; y >= 0; --y) {
        // Filter type 0 (none) opens each scanline.
        raw.push_back(0);
        for (int x = 0; x < gl.width(); ++x) {
            const Rgba p = gl.pixel(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b});
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<uint8_t> header;
    put32(header, uint32_t(gl.width()));
    put32(header, uint32_t(gl.height()));
    // Bit depth 8 and colour type 2 (RGB), then default compression and filter, and no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", stored_zlib(raw));
    chunk(file, "IEND", {});
}
