#ifndef ORRELIN_VIEW_GENOME_GENOME_H
#define ORRELIN_VIEW_GENOME_GENOME_H

// One row of a page: a loaded sequence record with everything the view
// keeps for it (its window of bases, flags, plot switches and parameters,
// user plot, search results and colours).
//
// A row lives in its page's list and is never copied: rows are built in
// place, and the list relinks them when it sorts or takes in new ones, so
// the iterators a row keeps into its own lists stay valid. Whoever must find
// a row or an annotation again later keeps its serial number and looks it
// up: a row or annotation that went away is then simply not found.
//
// The operations are defined in files named after their concern: the
// record's annotations, sideways shifts, the reverse complement, loading,
// colours.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/search_match.h"
#include "io/file_type.h"
#include "model/annotation.h"
#include "view/genome/color_slot.h"
#include "view/genome/draw_mode.h"

class Genome {
public:
    uint32_t m_center = 0;        // may equal m_length after go_to: read it through view_center
    uint32_t m_half_width = 0;    // min(m_length / 2, the page's zoom)
    uint32_t m_length = 0;        // bases of the record's sequence
    DrawMode m_draw_mode = BASES;
    uint32_t m_max_gene_depth = 0;
    uint32_t m_max_all_depth = 0;
    float m_font_scale = 1.0f;
    uint32_t m_gc_half_window = 50;
    uint32_t m_tm_half_window = 8;
    float m_salt = 0.2f;                    // mol/l, for the Tm plot
    float m_strand_concentration = 1e-7f;   // mol/l, for the Tm plot
    float m_scroll_remainder = 0;           // part of a base left over by smooth shifts
    float m_sort_key = 0;                   // written by the page before it sorts its rows
    int32_t m_selected = 0;
    int32_t m_visible = 1;
    int32_t m_show_annotations = 1;
    // Plot switches, in PlotKind order.
    int32_t m_gc_plot = 0;
    int32_t m_at_plot = 0;
    int32_t m_tm_plot = 0;
    int32_t m_gc_skew_plot = 0;
    int32_t m_at_skew_plot = 0;
    int32_t m_keto_skew_plot = 0;
    int32_t m_purine_skew_plot = 0;
    int32_t m_user_plot = 0;
    int32_t m_blending = 0;
    AnnotationList::iterator m_hover_annotation;   // none: the annotation list's end
    GenomeRecord m_record;
    std::vector<std::pair<uint32_t, float>> m_user_plot_points;
    float m_user_plot_min = 0;
    float m_user_plot_max = 0;
    AnnotationRefList m_hits;
    AnnotationRefList::iterator m_current_hit;     // none: m_hits.end()
    MatchList m_matches;
    MatchList::iterator m_current_match;           // none: m_matches.end()
    // Colours, red, green, blue and alpha from 0 to 1; color_of addresses
    // them by ColorSlot.
    float m_selection_color[4];
    float m_background_color[4];
    float m_text_color[4];
    float m_gene_color[4];
    float m_pseudo_gene_color[4];
    float m_cds_color[4];
    float m_annotation_color[4];
    float m_rna_color[4];
    float m_primer_color[4];
    float m_user_color[4];
    float m_intergenic_color[4];
    float m_minus_strand_selection_color[4];
    float m_plus_strand_selection_color[4];

    // An empty row whose record has the scale mode (a ScaleMode value);
    // throws "Illegal scale mode" for any other number.
    explicit Genome(const int& mode);
    Genome(const Genome&) = delete;
    Genome& operator=(const Genome&) = delete;

    // Never the same for two rows made by one process.
    uint64_t serial() const { return m_serial; }

    // The centre as a base of the sequence (0 for an empty row).
    uint32_t view_center() const { return m_length == 0 ? 0 : m_center % m_length; }

    // Moves the centre by fraction × half-width bases toward lower base
    // numbers, around the origin. Whole-base mode drops the part below one
    // base; smooth mode (smooth not 0) carries it over to the next call.
    void shift(const float& fraction, const int& smooth);

    // The row's reverse complement: record, centre, user plot and matches.
    void complement();

    // Lays the record out by the mode (a ScaleMode value); throws "Illegal
    // scale mode" for any other number and then changes nothing. The mode
    // comes as a plain number: a ScaleMode cannot hold an illegal one.
    void set_scale_mode(const int& mode);

    // 1 when selected annotations were removed (the hits go with them), 0
    // when none was selected.
    int delete_selected_annotations();

    // Both lay the record out again. replace_annotation writes over the
    // annotation at the position, or appends a copy when the position is not
    // one of the record's (its end, say).
    void add_annotation(const GeneAnnotation& annotation);
    void replace_annotation(const GeneAnnotation& annotation, AnnotationList::iterator position);

    // Reads the record at the position of the file (a FileType value) into
    // the row, which comes in empty, and leaves the position at the next
    // record; returns the reader's result, nonzero while records may follow.
    int load_file(const std::string& path, const int& type, FilePosition& position);

    // The NCBI record of the GI, read into the empty row; the second form
    // also saves it as ASN.1 text at the path. Failures are thrown.
    int download(const int& gi);
    int download_and_save(const int& gi, const std::string& path);

    // Replaces the row's intergenic spaces by copies of the source's
    // annotations that start inside the row's sequence; 1 when the record
    // took them, else 0 and nothing changes.
    int import_annotation(const Genome& source);

    // The annotation with that serial number, or the list's end.
    AnnotationList::iterator find_annotation(uint64_t serial);

    // Sets the largest gene-track and all-track rows from the annotations;
    // the last step of every change of the record's annotations.
    void refresh_depths();

    // The colour a slot from 0 to 12 names; null for any other slot.
    float* color_of(ColorSlot slot);

    // Slots 0 to 12: the colour's red, green and blue become byte / 255 and
    // its alpha stays; returns 1. CUSTOM: every selected annotation gets an
    // own colour of these components with alpha 0; returns 1 when there was
    // one, else 0. Any other slot: nothing changes; returns 1.
    int set_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                  const ColorSlot& slot);
    // The same with components from 0 to 1; alpha is not used.
    int set_color_rgba(const float& red, const float& green, const float& blue, const float& alpha,
                       const ColorSlot& slot);

private:
    const uint64_t m_serial;

    void take_initial_colors();
    // What every load does once the record is in: length, depths, hover.
    void take_record();
};

#endif
