/*
 * Maps the front page's display and melting parameters to the Options window's five sliders and
 * back; beside each slider is a static text label at OPTN id + 5. UpdateOptionsDialog sets the
 * positions from the page. AttachOptionsSliders gives each slider a live action, so
 * OptionsSliderAction passes each new position to the page's setter, relabels from the value the
 * page then holds, and redraws the record. Font scale, salt and strand concentration are converted
 * to positions here, while the two window sizes serve as positions directly.
 */
#include "app/dialogs/options_window.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

#include "app/dialogs/control_helpers.h"
#include "app/main/dialog_windows.h"
#include "app/main/main_window_data.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "view/genome/genome_page.h"

namespace {

const uint32_t OPTN = four_char_code("OPTN");
const ControlID kOptionsFontScale{OPTN, 1};
const ControlID kOptionsGCWindow{OPTN, 2};
const ControlID kOptionsTmWindow{OPTN, 3};
const ControlID kOptionsSalt{OPTN, 4};
const ControlID kOptionsStrand{OPTN, 5};
const int LABEL_OFFSET = 5;   // the label of slider n is OPTN n + 5

// The position of a concentration on a logarithmic slider from low (1) to
// high (nearly 100): the logarithms of the bounds rounded to single
// precision, the denominator formed in single precision, the whole
// truncated toward zero.
int log_position(float c, float low, float high)
{
    const float ln_low = float(std::log(double(low)));
    const float ln_high = float(std::log(double(high)));
    const float span = ln_high - ln_low;
    // Worked case: SaltPosition(0.1) over 0.001 to 10 gives (ln 0.1 - ln 0.001) * 99 / (ln 10 - ln
    // 0.001) = 4.605 * 99 / 9.210 = 49.5; adding 1 gives 50.5, truncated to 50.
    return int((std::log(double(c)) - ln_low) * 99 / span + 1);
}

// Each slider's label, from the page's value after the setter.
std::string label_of(const GenomePage& page, ControlID slider)
{
    switch (slider.id) {
    case 1: return FixedLabel(page.m_font_scale);
    case 2: return std::to_string(page.m_gc_window);
    case 3: return std::to_string(page.m_tm_window);
    case 4: return ShortLabel(page.m_salt);
    case 5: return ShortLabel(page.m_strand_concentration);
    }
    // Any other id gives an empty label.
    return std::string();
}

void show_label(const GenomePage& page, ControlID slider)
{
    // The label sits at slider id + 5, so salt slider OPTN 4 is labelled by OPTN 9; when the label
    // control is missing, SetStaticTextConrol returns -50, and that result is ignored here.
    SetStaticTextConrol(gOptionsWindow->control(ControlID{OPTN, slider.id + LABEL_OFFSET}),
                        label_of(page, slider), true);
}

void set_slider(ControlID slider, int position)
{
    gOptionsWindow->control(slider).set_value(position);
}

} // namespace

int FontScalePosition(float scale)
{
    // Linear, from scale 0.5 at position 1 to 5.0 at position 100; 2.75 gives 0.5 * 99 + 1 = 50.5,
    // truncated to 50.
    return int(std::fma((scale - 0.5f) / 4.5f, 99.0f, 1.0f));
}

int SaltPosition(float salt)
{
    return log_position(salt, 0.001f, 10.0f);
}

int StrandPosition(float strand)
{
    return log_position(strand, 1e-12f, 0.001f);
}

std::string FixedLabel(float value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // The classic locale keeps a decimal point in every country: 1.5 prints as "1.500000".
    text << std::fixed << std::setprecision(6) << value;
    return text.str();
}

std::string ShortLabel(float value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Three significant digits in default notation: 0.05 prints as "0.05", 1e-9 as "1e-09".
    text << std::setprecision(3) << value;
    return text.str();
}

void UpdateOptionsDialog(MainWindowData* record)
{
    if (!record || !gOptionsWindow)
        return;
    const GenomePage& page = record->page;
    set_slider(kOptionsFontScale, FontScalePosition(page.m_font_scale));
    set_slider(kOptionsGCWindow, int(page.m_gc_window));
    set_slider(kOptionsTmWindow, int(page.m_tm_window));
    set_slider(kOptionsSalt, SaltPosition(page.m_salt));
    set_slider(kOptionsStrand, StrandPosition(page.m_strand_concentration));
    for (ControlID slider : {kOptionsFontScale, kOptionsGCWindow, kOptionsTmWindow, kOptionsSalt, kOptionsStrand})
        show_label(page, slider);
}

void OptionsSliderAction(ControlID slider)
{
    MainWindowData* record = GetMainWindowData(nullptr);
    if (!record || !gOptionsWindow || slider.signature != OPTN)
        return;
    const Control control = gOptionsWindow->control(slider);
    if (!control)
        return;
    const int value = control.value();
    GenomePage& page = record->page;
    switch (slider.id) {
    // Each setter gets the raw slider position and does its own conversion.
    case 1: page.set_font_scale(value); break;
    case 2: page.set_gc_window(unsigned(value)); break;
    case 3: page.set_tm_window(unsigned(value)); break;
    case 4: page.set_salt(value); break;
    case 5: page.set_strand_concentration(value); break;
    default: return;
    }
    // The label is built after the setter, so it shows the value the page kept.
    show_label(page, slider);
    record->redraw();
}

void AttachOptionsSliders()
{
    if (!gOptionsWindow)
        return;
    for (ControlID slider : {kOptionsFontScale, kOptionsGCWindow, kOptionsTmWindow, kOptionsSalt, kOptionsStrand})
        gOptionsWindow->control(slider).set_live_action([slider](ControlPart) { OptionsSliderAction(slider); });
}
