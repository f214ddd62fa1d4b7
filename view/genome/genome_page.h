#ifndef ORRELIN_VIEW_GENOME_GENOME_PAGE_H
#define ORRELIN_VIEW_GENOME_GENOME_PAGE_H

// The view model of one main window: its rows, bottom row first, and what
// is common to them (zoom, vertical window, settings, colours, mouse state,
// translation buffer, export choices).
//
// The page is state only and never calls OpenGL: the drawing, resizing and
// picking load the projection (0 .. 2 × m_zoom across, m_bottom .. m_top up)
// and the clear colour (m_background_color) from it when they start, so two
// windows never change each other's picture.
//
// Commands that run for user input return an int, nonzero when the window
// must be redrawn. Commands that find nothing to act on append a message to
// the status text and show it.
//
// The operations are defined in files named after their concern.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "model/annotation.h"
#include "view/genome/draw_mode.h"
#include "view/genome/export_format.h"
#include "view/genome/genome.h"
#include "view/genome/glyph_count.h"
#include "view/text/annotation_edit.h"

typedef std::list<Genome> GenomeList;


class GenomePage {
public:
    GenomeList m_genomes;   // bottom row first
    float m_font_scale = 1.0f;
    uint32_t m_gc_window = 25;    // bases, odd
    uint32_t m_tm_window = 17;    // bases, odd
    float m_salt = 0.2f;                    // mol/l
    float m_strand_concentration = 1e-7f;   // mol/l
    DrawMode m_draw_mode = GENE_TRACK;
    ScaleMode m_scale_mode = ANNOTATION_SIZE_CENTRIC;
    uint32_t m_rows_in_view = 5;
    int32_t m_typed_number = -1;   // -1: no number typed
    // The translation buffer: first bases chosen and, by serial number, the
    // rows they were chosen in.
    std::list<uint32_t> m_translation_bases;
    std::list<uint64_t> m_translation_rows;
    float m_background_color[4] = {1, 1, 1, 0};   // the clear colour
    float m_light_color[4] = {1, 1, 1, 1};
    float m_light_position[4] = {0, 0, 1, 0};   // w 0: a directional light along the view
    uint32_t m_zoom = 30000;   // half-width of the view in bases, never below 10
    float m_bottom = 0;        // the vertical window, in rows
    float m_top = 1;
    float m_glyph_advance[GLYPH_COUNT];
    int32_t m_view_width = 0;    // pixels
    int32_t m_view_height = 0;
    int32_t m_drag_flags = 0;    // DragFlags
    int32_t m_select_x = 0;      // drag anchors and the mouse; y counted from the bottom
    int32_t m_select_y = 0;
    int32_t m_pan_x = 0;
    int32_t m_pan_y = 0;
    int32_t m_zoom_x = 0;
    int32_t m_zoom_y = 0;
    int32_t m_mouse_x = 0;
    int32_t m_mouse_y = 0;
    int32_t m_last_hbar = -1;   // last scroll-bar values; -1 until first used
    int32_t m_last_vbar = -1;
    int32_t m_inertia = 0;
    int32_t m_inertia_running = 0;
    int32_t m_hover_inset = 0;
    float m_drag_velocity = 0;
    int32_t m_frame_usec = 0;
    int32_t m_last_frame_usec = 0;
    std::list<std::string> m_pending_files;
    std::list<int> m_export_types;   // AnnotationType values
    int32_t m_export_format = EXPORT_NONE;
    int32_t m_conservation_plot = 0;

    // An empty page; makes sure the sequence toolkit keeps its errors to
    // itself, so that they reach the user only as the program's messages.
    GenomePage();
    GenomePage(const GenomePage&) = delete;
    GenomePage& operator=(const GenomePage&) = delete;

    // The row with that serial number, or the list's end.
    GenomeList::iterator find_row(uint64_t serial);

    // Rows with m_visible set.
    unsigned visible_rows() const;
    // Whether any row, visible or hidden, has m_selected set.
    bool any_selected() const;
    // Calls act on the selected rows, or on every row, hidden ones too,
    // when none is selected.
    void for_selected_or_all(const std::function<void(Genome&)>& act);

    // Moves the rows, in their order, after the last row.
    void append_rows(GenomeList& rows);

    // Removes the row and destroys it.
    void remove_genome(GenomeList::iterator row);

    // Orders the rows by m_sort_key, ascending; rows of equal keys keep their
    // order. The rows are relinked, not moved.
    void sort_rows();

    // The vertical window holds that many row positions and starts at the
    // bottom row: 0 .. max(1, min(rows, visible rows)).
    void set_rows(const int& rows);

    // One row position more, while there are visible rows not in view; 1
    // when the window changed.
    int add_row();
    // One row position fewer, down to 1; 1 when the window changed.
    int remove_row();

    // Loading. A load adds all of its rows, on top of the page's, or none:
    // failures leave the page as it was, but for records refused one by one
    // (below). The first load into an empty page zooms to the longest new
    // sequence when it is shorter than the zoom.
    //
    // One row for each record of the file (a FileType value) that holds a
    // sequence; records without one are passed over, and the status text
    // says so. A file that gives no row fails. 1 when every new row holds a
    // base A, C, G or T, else 0. The status text ends on what was loaded,
    // or on the failure. A record that the reader passed before its import
    // failed (one of an NCBI ASN.1 file) is left out and the others open:
    // once their rows are in, the load fails with the record's message and
    // how many were left out.
    int load_file(const std::string& path, const int& type);
    // One row holding the NCBI record of the GI; 1 when it holds a base A, C,
    // G or T, else 0. The second form also saves the record at the path.
    int download_record(const int& gi);
    int download_and_save_record(const int& gi, const std::string& path);
    // Copies the annotations of the file's first record into the selected
    // rows, or into the one visible row when only one is; returns 1. A type
    // below 0 is found from the file.
    int import_annotation(const std::string& path, const int& type);
    // Loads every file of m_pending_files, in order, each of the type its
    // content shows, and empties the list. A file that fails does not stop
    // the others; afterwards the failure is "Error opening one or more
    // files!".
    void open_pending_files();

    // Gives a row about to join the page the page's draw mode, half-width,
    // background and text scale.
    void prepare_new_row(Genome& row) const;

    // Zoom and scrolling. The zoom sets the draw mode of the page and of
    // every row, and every row's half-width; 0 or less is ignored.
    void set_zoom(const int& half_width);
    // Zooms to half the longest sequence and centres the rows on base 0.
    void zoom_to_fit();
    // Centres the selected rows, or all, on the base; below 0 the typed
    // number is the base, and without one nothing happens.
    void go_to(const int& base);
    void type_digit(const int& digit);
    // Moves the vertical window by that many rows, up for a positive number,
    // inside the stack of visible rows.
    void scroll_rows(const float& rows);
    int shift_left();
    int shift_right();
    int zoom_in();
    int zoom_out();
    int scroll_up();
    int scroll_down();
    int more_rows();
    int fewer_rows();
    // The scroll bars act as joysticks: their movement since the last value
    // seen pans every row, or zooms.
    int pan_by_bar(const int& value, const int& range);
    int zoom_by_bar(const int& value, const int& range);

    // Row commands. Those acting on the selected rows report an empty
    // selection in the status text and return 0.
    int clear_selection(const int& clear_translation);
    int select_visible();
    int hide_genomes();
    int show_all_genomes();
    int hide_annotations();
    int show_annotations();
    int delete_genomes();
    int delete_annotations();
    int shift_down();
    int shift_up();
    int shift_to_bottom();
    int complement_genomes();

    // Colours, from the three bytes of the colour picker. The background
    // goes to every row and to the page's clear colour; the others to the
    // selected rows; the custom colour to their selected annotations.
    void set_background_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_selection_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_text_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_gene_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_pseudo_gene_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_cds_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_annotation_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_primer_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_rna_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_intergenic_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_minus_strand_selection_color(const unsigned char& red, const unsigned char& green,
                                          const unsigned char& blue);
    void set_plus_strand_selection_color(const unsigned char& red, const unsigned char& green,
                                         const unsigned char& blue);
    void set_user_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
    void set_custom_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue);

    // View settings from the Options sliders, each brought into its range,
    // stored in the page and copied to every row.
    void set_font_scale(const int& value);
    void set_gc_window(const unsigned& value);
    void set_tm_window(const unsigned& value);
    void set_salt(const int& value);
    void set_strand_concentration(const int& value);

    // Oligo searches over every row, hidden ones too (view/search). Each
    // checks its parameters, clears the selection, expands the degenerate
    // oligos, searches every oligo (pair) on every row, selects the visible
    // rows with hits, moves them to the bottom and returns the report.
    // Refused parameters and oligos are thrown.
    std::string search_pcr_primers(const std::string& primer_1, const std::string& primer_2,
                                   const float& na, const float& strand, const float& tm,
                                   const unsigned& exact, const int& min_length,
                                   const int& max_length);
    std::string search_probes(const std::string& probe, const float& na, const float& strand,
                              const float& tm);
    std::string search_ligation_primers(const std::string& arm_1, const std::string& arm_2,
                                        const float& na, const float& strand, const float& tm,
                                        const unsigned& exact);
    // Find by a FindKey and the query text; the same way round.
    std::string search_genomes(const int& key, const std::string& query);
    // Every visible row on to its next result.
    void next_match();

    // Primer design on the selected rows, %G+C in per cent; 1, or thrown.
    int pick_primers(const int& rule_mask, const unsigned& length, const int& run_limit,
                     const float& na, const float& strand, const float& min_gc, const float& max_gc,
                     const float& min_tm, const float& max_dimer_tm);
    // Both false when there was nothing to act on.
    bool clear_primers();
    bool annotate_matches();
    // The track layout of every row (a ScaleMode value).
    void set_scale_mode(const int& mode);

    // The protein and DNA texts of the selected rows; empty, with the
    // status saying why, when none is selected (view/text).
    std::string protein_text() const;
    std::string dna_text() const;

    // The annotation editor's working record from the selection, and back
    // into its row (view/text).
    AnnotationEdit selected_annotation() const;
    void apply_annotation_edit(const AnnotationEdit& edit);

    // Export of the selected rows, else the visible ones (view/export).
    // False, and no format kept, for PTT when that would be more than one.
    bool set_export_format(const int& format);
    void export_genomes(const std::string& path) const;
    // Pictures of the view (view/export), in the window's OpenGL context,
    // which the caller makes current: one frame as the screen shows it but
    // without cursor and selection frames, written as Encapsulated
    // PostScript, or read back and written as a GIF image of the view's
    // size. The GIF is read from the framebuffer bound for reading, which
    // must hold one sample a pixel. Failures leave no file behind.
    void export_eps(const std::string& path);
    void export_gif(const std::string& path);

    // Drawing, in the window's OpenGL context, which the caller makes
    // current (view/draw/). init_gl once for each new context, before the
    // glyph font is built; resize whenever the drawable's size changes.
    int init_gl();
    int resize(const int& width, const int& height);
    // Draws one frame: a FrameResult (view/draw/frame_result.h). An export
    // (exporting 1) never moves the rows and always draws; headroom widens
    // the vertical window above the top row by that share of its height.
    int draw_frame(const int& exporting, const float& headroom = 0);
    // Loads the viewport, the projection (0 .. 2 × m_zoom across, m_bottom ..
    // m_top up, plus the headroom) and the clear colour from the page.
    void load_view(const float& headroom = 0) const;
    void inertia_step(const float& velocity);
    void draw_cursor() const;
    void draw_splash(const float* advances) const;
    // The microsecond part of the time of day, for the inertia gate; tests
    // put in a clock of their own.
    std::function<int32_t()> m_usec_clock;

    // Picking and the mouse (view/input/). Points are window pixels; the
    // pick operations take y upward, the gestures y downward as the mouse
    // gives it. A gesture's result is 1 when the window must be redrawn.
    // The row under the point and whether an annotation was toggled: 0 no
    // row, 1 a row (handed out), 2 a row whose annotation was toggled.
    int pick_row(const int& x, const int& y, GenomeList::iterator& row);
    int hover_row(const int& x, const int& y);
    int mouse_select_down(const int& x, const int& y);
    int mouse_toggle_down(const int& x, const int& y);
    int mouse_select_up(const int& x, const int& y);
    int mouse_pan_down(const int& x, const int& y);
    int mouse_pan_up(const int& x, const int& y);
    int mouse_zoom_down(const int& x, const int& y);
    int mouse_zoom_up(const int& x, const int& y);
    int mouse_wheel(const int& x, const int& y, const int& delta);
    int mouse_moved(const int& x, const int& y);
    // A shift-click: the first keeps the base under the cursor and its row
    // in the translation buffer; the second, on the same row, gives the
    // region and translation texts from there to the base under the cursor.
    // The buffer is empty after the second either way.
    int mouse_translate_down(const int& x, const int& y, std::string& text);
    // A double click: the row under the point selected, its info text.
    int mouse_info_down(const int& x, const int& y, std::string& text);
    // The base under the last pointer position, 0 off the rows; whether a
    // move of the pointer to x changes it.
    unsigned base_at_cursor() const;
    int cursor_base_changed(const int& x) const;

private:
    // Reads the file's records into new rows and puts them on the page, as
    // load_file does; the messages of records that the reader passed and
    // the import refused go to refused, and the others still open.
    int load_rows(const std::string& path, int type, std::vector<std::string>& refused);
    // Puts rows read by a load on top of the page's and sets the windows.
    void adopt_rows(GenomeList& rows, bool first_load, uint32_t longest_half);
    int add_downloaded_row(const std::function<void(Genome&)>& fetch);
    void fit_to_zoom(Genome& row) const;
    // Calls act on each selected row; without one, shows the message and
    // returns 0.
    int for_selected(const std::function<void(Genome&)>& act, const char* message);
    void set_selected_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                            ColorSlot slot, const char* message);
    // Sorts the rows by keys from their places: an unselected row keeps its
    // index, a selected one takes the key the command gives it.
    int reorder_selected(const std::function<float(size_t index, size_t rows)>& key, const char* message);
};

#endif
