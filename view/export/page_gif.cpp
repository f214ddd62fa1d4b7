/*
 * Draws the frame first, so that the pixels read back at the view's size are that frame's.
 */
#include <vector>

#include "view/export/frame_pixels.h"
#include "view/export/gif_file.h"
#include "view/genome/genome_page.h"

void GenomePage::export_gif(const std::string& path)
{
    draw_frame(1);
    const std::vector<uint8_t> pixels = read_frame_pixels(m_view_width, m_view_height);
    write_gif(pixels.data(), m_view_width, m_view_height, path);
}
