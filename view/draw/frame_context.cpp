/*
 * Holds the per-frame globals and the shared colour mixing and pointer-to-base conversion used by
 * every layer.
 */
#include "view/draw/frame_context.h"

#include <GL/gl.h>

float gRowSpan = 1;
float gZoom = 1;
int gEPSExport = 0;

float pixels_to_bases(int32_t pixel_x, int32_t view_width, uint32_t zoom)
{
    if (view_width <= 0)
        return 0;
    // At pixel 400 on an 800-pixel window at zoom 50, this gives 2 × 50 × 400 / 800 = 50 bases.
    return 2.0f * float(zoom) * float(pixel_x) / float(view_width);
}

void mix_with_background(const float* rgb, float alpha, const float* background, float* out)
{
    for (int i = 0; i < 3; ++i)
        out[i] = (1 - alpha) * background[i] + alpha * rgb[i];
    out[3] = 1;
}

void apply_translucent_color(const float* rgb, float alpha, const float* background)
{
    float color[4] = {rgb[0], rgb[1], rgb[2], alpha};
    if (gEPSExport != 0)
        mix_with_background(rgb, alpha, background, color);
    glColor4fv(color);
}
