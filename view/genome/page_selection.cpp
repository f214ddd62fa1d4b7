/*
 * Selection commands on the page's rows; most act on rows with m_selected set and, when none are,
 * post a status message and return 0. Commands that change which rows are visible or present call
 * set_rows with the current count to refit the row window.
 */
#include "view/genome/genome_page.h"

#include "model/status_text.h"

// Returns 1 if act ran on at least one selected row; otherwise posts the message and returns 0.
int GenomePage::for_selected(const std::function<void(Genome&)>& act, const char* message)
{
    bool acted = false;
    for (Genome& row : m_genomes) {
        if (row.m_selected == 0)
            continue;
        act(row);
        acted = true;
    }
    if (acted)
        return 1;
    status_text << message << status_flush;
    return 0;
}

// Only a nonzero clear_translation also empties the pending translation bases and rows; the mouse
// handlers pass 0 to keep them.
int GenomePage::clear_selection(const int& clear_translation)
{
    for (Genome& row : m_genomes) {
        row.m_selected = 0;
        row.deselect_annotations();
    }
    if (clear_translation != 0) {
        m_translation_bases.clear();
        m_translation_rows.clear();
    }
    status_text << "Ready" << status_flush;
    return 1;
}

int GenomePage::select_visible()
{
    for (Genome& row : m_genomes)
        if (row.m_visible != 0)
            row.m_selected = 1;
    return 1;
}

int GenomePage::hide_genomes()
{
    // Hidden rows are also deselected, with their annotations, so later selection commands skip
    // them.
    const int hidden = for_selected(
        [](Genome& row) {
            row.m_selected = 0;
            row.deselect_annotations();
            row.m_visible = 0;
        },
        "Please select at least one genome to hide");
    // set_rows with the unchanged count resets the window to the bottom and re-clamps its top to
    // the new number of visible rows.
    if (hidden != 0)
        set_rows(int(m_rows_in_view));
    return hidden;
}

int GenomePage::show_all_genomes()
{
    bool shown = false;
    for (Genome& row : m_genomes) {
        if (row.m_visible == 0) {
            row.m_visible = 1;
            shown = true;
        }
    }
    if (!shown)
        return 0;
    set_rows(int(m_rows_in_view));
    return 1;
}

int GenomePage::hide_annotations()
{
    return for_selected([](Genome& row) { row.m_show_annotations = 0; },
                        "Please select at least one genome to hide annotation");
}

int GenomePage::show_annotations()
{
    return for_selected([](Genome& row) { row.m_show_annotations = 1; },
                        "Please select at least one genome to show annotation");
}

int GenomePage::complement_genomes()
{
    return for_selected([](Genome& row) { row.complement(); },
                        "Please select at least one genome to take the complement of");
}

int GenomePage::delete_genomes()
{
    // Checked first because remove_if gives no count of what it removed.
    if (!any_selected()) {
        status_text << "Please select at least one genome for deletion" << status_flush;
        return 0;
    }
    m_genomes.remove_if([](const Genome& row) { return row.m_selected != 0; });
    set_rows(int(m_rows_in_view));
    return 1;
}

int GenomePage::delete_annotations()
{
    int deleted = 0;
    // Only annotations on selected rows are deleted; any one row that deleted something makes the
    // result 1.
    for (Genome& row : m_genomes)
        if (row.m_selected != 0 && row.delete_selected_annotations() != 0)
            deleted = 1;
    if (deleted == 0)
        status_text << "Please select at least one annotation for deletion" << status_flush;
    return deleted;
}
