#ifndef ORRELIN_VIEW_DRAW_FRAME_CONTEXT_H
#define ORRELIN_VIEW_DRAW_FRAME_CONTEXT_H

// What every layer of a frame shares: the row span and zoom of the page
// being drawn, the EPS-export flag and the text scale.
//
// The projection matrix is the only matrix in use: every translation,
// scaling, push and pop of a layer acts on it, and no layer nests two
// pushes (OpenGL promises only two entries on that stack).

#include <cstdint>

// Written at the start of every frame: m_top - m_bottom of the page, and
// its m_zoom.
extern float gRowSpan;
extern float gZoom;
// 1 while an EPS export draws: translucent colours are then mixed with the
// background in advance, as the file keeps no opacity.
extern int gEPSExport;

// Sets the current colour of a translucent layer, (r, g, b) at alpha over
// the background: as it is on the screen, and in an EPS frame, whose file
// keeps no opacity, mixed with the background in advance and opaque.
void apply_translucent_color(const float* rgb, float alpha, const float* background);
// That mix: (1 - alpha) × background + alpha × colour, alpha 1.
void mix_with_background(const float* rgb, float alpha, const float* background, float* out);

// The scale of one em of a row's text, across and up, for a font scale:
// 1.5 % of the window's width and 3 % of its height per unit of scale.
inline float text_scale_x(float font_scale) { return gZoom * font_scale * 0.03f; }
inline float text_scale_y(float font_scale) { return font_scale * 0.03f * gRowSpan; }

// x in bases of a pointer x in pixels, on a window 2 × zoom bases wide; 0
// for a window of no width.
float pixels_to_bases(int32_t pixel_x, int32_t view_width, uint32_t zoom);

#endif
