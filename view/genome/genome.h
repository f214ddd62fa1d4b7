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
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/primer_design.h"
#include "engine/search_match.h"
#include "io/file_type.h"
#include "model/annotation.h"
#include "view/genome/annotation_tracks.h"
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
    // No position of m_user_plot_points is below the one before it, so the
    // view's first point can be found by bisection; whoever writes the
    // points keeps it true.
    bool m_user_plot_ascending = true;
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

    // Sets the largest gene-track and all-track rows from the annotations
    // and indexes them for drawing and picking; the last step of every
    // change of the record's annotations, their order or their tracks.
    void refresh_depths();

    // The annotations as the last refresh_depths found them.
    const AnnotationTracks& tracks() const { return m_tracks; }

    // Sets every annotation's selection flag to 0, or to whether it meets
    // the range first .. last (through the origin when last < first).
    void deselect_annotations();
    void select_annotations_in(uint32_t first, uint32_t last);

    // Oligo searches (view/search). Each runs the engine over the record,
    // keeps the matches and the annotations they touch, centres the row on
    // the first and returns the row's block of the report. A first call
    // (ligation: every call) starts from no results; a later one adds its
    // matches to those kept.
    std::string search_pcr(const DNA3Seq& primer_1, const DNA3Seq& primer_2, const float& na,
                           const float& strand, const float& tm, const unsigned& exact,
                           const int& min_length, const int& max_length, const int& first_call);
    std::string search_probe(const DNA3Seq& probe, const float& na, const float& strand,
                             const float& tm, const int& first_call);
    std::string search_ligation(const DNA3Seq& arm_1, const DNA3Seq& arm_2, const float& na,
                                const float& strand, const float& tm, const unsigned& exact);

    // Find (view/search): each replaces the row's results by the annotations
    // found, centres the row on the first and returns the row's block.
    std::string find_name(const std::string& name);
    std::string find_gi(const int& gi);
    std::string find_position(const unsigned& position);
    std::string find_keywords(const std::list<std::string>& words);
    std::string find_sequence(const std::list<DNA3Seq>& pieces);

    // Centres the row on its next result, round and round, with the
    // annotations there selected: the hit annotations when several were
    // found and the row is zoomed out beyond its bases, else the matches.
    void next_match();

    // The first annotation whose identifiers match the chain, or the end.
    AnnotationList::iterator has_seqid(const valnode* chain);

    // The row's blocks of the search reports.
    std::string find_report() const;
    std::string pcr_report() const;
    std::string probe_report() const;
    std::string ligation_report() const;

    // The organism and the record's identifier, "name(gb|X|)", as reports
    // and status lines name the row.
    std::string title() const;

    // Primer design (view/search): the row's designed primers replaced by
    // new ones, or removed.
    void compute_primers(const PrimerDesignParams& params);
    void clear_primers();
    // One user annotation for each kept match; 1 when there was one.
    int annotate_matches();

    // Texts (view/text). The range of two positions is the shorter way
    // round the circle between them.
    std::string region_text(const unsigned& first, const unsigned& second) const;
    // Translations of the selected annotations, and their bases.
    std::string protein_text() const;
    std::string dna_text() const;
    // The first selected annotation, or the record when none is.
    std::string info_text() const;
    std::string region_info_text(const GeneAnnotation& annotation) const;
    std::string plot_info_text(const GeneAnnotation& annotation) const;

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

    // Drawing and picking, in the current OpenGL context (view/draw/ and
    // view/input/). The row is drawn into the band lo .. hi of the page's
    // world (x in bases from the left edge of the window, y in rows), one
    // layer after another: selection frame, annotations or base letters,
    // plots, hover inset, name label. Every layer computes its geometry
    // first and then emits it, so a failure never leaves a primitive open.
    void draw(const int& width, const int& height, const float& lo, const float& hi, const unsigned& right,
              const float* advances, const int& exporting);
    // The annotation layer in all-track lanes (the BASES and ANNOTATIONS
    // modes) and in gene-track lanes (GENE_TRACK). With picking 1 each copy
    // of an annotation is drawn under its index in the whole list as the
    // selection name, with no colour, label or strip.
    void draw_annotations(const int& width, const int& height, const float& lo, const float& hi,
                          const float* advances, const int& picking, const int& strip, const unsigned& right);
    void draw_gene_track(const int& width, const int& height, const float& lo, const float& hi,
                         const float* advances, const int& picking, const int& strip, const unsigned& right);
    void apply_annotation_color(const GeneAnnotation& annotation) const;
    void apply_shadow_color(const GeneAnnotation& annotation) const;
    void apply_label_color(const GeneAnnotation& annotation, const float& opacity) const;
    // Translucent drawing of the annotation layer: the alphas of the row's
    // colours (not TEXT and USER) and of the annotations' own colours.
    void blend_on(const float& alpha);
    void blend_off();
    void draw_bases(const int& width, const int& height, const float& lo, const float& hi) const;
    void draw_selection_label(const float& lo, const float& hi, const GeneAnnotation& annotation) const;
    void draw_name_label(const float& lo, const float& hi) const;
    void draw_selection_frame(const float& lo, const float& hi) const;
    void draw_translation_range(const unsigned& first, const float& lo, const unsigned& cursor,
                                const float& hi) const;
    void draw_hover_inset(AnnotationList::const_iterator annotation, const float& lo, const float& hi,
                          const float* advances) const;
    // Selection-mode passes over the annotation layer for the pixel that
    // the caller's pick matrix names: the annotation under it has its
    // selection toggled, or becomes the hovered one; 1 when there was one.
    int pick_annotation(const int& width, const int& height, const float& lo, const float& hi,
                        const float* advances);
    int hover_annotation(const int& width, const int& height, const float& lo, const float& hi,
                         const float* advances);

private:
    const uint64_t m_serial;
    AnnotationTracks m_tracks;

    void take_initial_colors();
    // What every load does once the record is in: length, depths, hover.
    void take_record();
    // Drops the hits on annotations of the type, which are about to go.
    void forget_hits_of_type(int type);
    // What every change of the annotations ends with.
    void after_annotation_change();
};

#endif
