/*
 * Converts /custom_color values into four float channels, each the reading over 255, and converts
 * those floats back into the same text form.
 */
#include "io/custom_color.h"

#include "io/flat_lines.h"

namespace {

// Each channel's reading is stored as the channel times the float nearest
// to 1/255, so that writing it back (times 255, truncated) gives the same
// number.
const float ONE_255TH = 1.0f / 255.0f;

const char* const OUT_OF_BOUNDS[4] = {
    ":load_custom_color_gbk: red channel out of bounds",
    ":load_custom_color_gbk: green channel out of bounds",
    ":load_custom_color_gbk: blue channel out of bounds",
    ":load_custom_color_gbk: alpha channel out of bounds",
};

} // namespace

void load_custom_color_gbk(GeneAnnotation& annotation, const std::string& value)
{
    const size_t prefix = value.find("RGBA:");
    if (prefix == std::string::npos)
        return;
    // The 5 skips "RGBA:"; any text before that marker is ignored.
    const char* p = value.data() + prefix + 5;
    const char* end = value.data() + value.size();
    uint64_t channel[4] = {0, 0, 0, 0};
    // A channel for which no digit remains keeps its 0.
    for (uint64_t& c : channel)
        if (find_digit(p, end))
            c = read_number(p, end);
    // Every channel is checked before the colour is replaced, so a bad alpha still leaves the old
    // colour whole.
    for (int i = 0; i < 4; ++i)
        if (channel[i] > 255)
            throw OUT_OF_BOUNDS[i];
    annotation.color.reset(new float[4]);
    for (int i = 0; i < 4; ++i)
        annotation.color[i] = float(channel[i]) * ONE_255TH;
}

std::string custom_color_text(const float* color)
{
    std::string text = "RGBA:";
    for (int i = 0; i < 4; ++i) {
        if (i)
            text += ',';
        // For example, a channel read as 128 is stored as 128 times ONE_255TH, and multiplying by
        // 255 here truncates it back to "128".
        text += std::to_string(int(color[i] * 255.0f));
    }
    return text;
}
