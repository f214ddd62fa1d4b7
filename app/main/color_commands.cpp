/*
 * Builds the colour commands. Each one opens the colour chooser at a fixed starting colour, turns
 * the chosen 16-bit channels into bytes and passes them to one GenomePage colour setter through a
 * member pointer. Every entry needs a page and asks for a redraw only when a colour was chosen.
 */
#include "app/main/command_table.h"

#include "platform/four_char_code.h"
#include "platform/handler_status.h"
#include "platform/services.h"
#include "view/genome/genome_page.h"

namespace {

// All the colour setters share this signature, so one lambda serves every entry.
typedef void (GenomePage::*ColorSetter)(const unsigned char& red, const unsigned char& green,
                                        const unsigned char& blue);

// A channel of the chooser, 0 to 65535, as the byte the setters take.
unsigned char channel_byte(uint16_t channel)
{
    // Scales with truncation: 65535 gives 255, 32896 gives 127 (8388480 / 65535 is just under
    // 128), and 0 gives 0. The product fits in 32 bits.
    return static_cast<unsigned char>(uint32_t(channel) * 255 / 65535);
}

// The chooser starts from the same colour whatever the current one is.
CommandEntry color_command(const char (&id)[5], Color16 start, ColorSetter setter)
{
    return CommandEntry{four_char_code(id), Requires::page, Redraw::nonzero, [start, setter](CommandContext& c) {
                            // Handled is set before the chooser opens, so a cancelled choice still
                            // counts as handled but returns 0, which skips the redraw.
                            c.status = handled;
                            const std::optional<Color16> chosen = color_chooser().choose(start);
                            if (!chosen)
                                return 0;
                            (c.page().*setter)(channel_byte(chosen->red), channel_byte(chosen->green),
                                               channel_byte(chosen->blue));
                            return 1;
                        }};
}

} // namespace

std::vector<CommandEntry> ColorCommands()
{
    return {
        color_command("cbak", {65535, 65535, 65535}, &GenomePage::set_background_color),
        color_command("csel", {65535, 65535, 0}, &GenomePage::set_selection_color),
        color_command("ctxt", {0, 0, 0}, &GenomePage::set_text_color),
        color_command("cgne", {65535, 0, 0}, &GenomePage::set_gene_color),
        color_command("cpgn", {65535, 0, 65535}, &GenomePage::set_pseudo_gene_color),
        color_command("ccds", {0, 32896, 0}, &GenomePage::set_cds_color),
        color_command("cann", {0, 0, 32896}, &GenomePage::set_annotation_color),
        color_command("crna", {0, 0, 0}, &GenomePage::set_rna_color),
        color_command("cint", {32896, 32896, 32896}, &GenomePage::set_intergenic_color),
        color_command("ccst", {32896, 32896, 32896}, &GenomePage::set_custom_color),
    };
}
