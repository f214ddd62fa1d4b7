#include "view/draw/frame_context.h"

float gRowSpan = 1;
float gZoom = 1;
int gEPSExport = 0;

float pixels_to_bases(int32_t pixel_x, int32_t view_width, uint32_t zoom)
{
    if (view_width <= 0)
        return 0;
    return 2.0f * float(zoom) * float(pixel_x) / float(view_width);
}
