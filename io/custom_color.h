#ifndef ORRELIN_IO_CUSTOM_COLOR_H
#define ORRELIN_IO_CUSTOM_COLOR_H

// The program's own GenBank qualifier /custom_color="RGBA:r,g,b,a", which
// gives an annotation its own colour: four whole numbers 0-255.

#include <string>

#include "model/annotation.h"

// Sets the annotation's colour from a /custom_color value; a value without
// "RGBA:" changes nothing. The numbers may be separated by anything; a
// missing one reads as 0. A channel above 255 throws its message and leaves
// the colour as it was.
void load_custom_color_gbk(GeneAnnotation& annotation, const std::string& value);

// The value written for a colour: "RGBA:" and the four channels times 255,
// truncated, separated by commas.
std::string custom_color_text(const float* color);

#endif
