/*
 * Reads a user plot file into the page's rows one line at a time. Each line goes to
 * classify_plot_line with the current block's points and counter. A header line closes the block
 * before it, and the header's identifiers decide where the next block goes. A closed block is
 * thinned, then handed to the selected rows (no header yet), to every row whose identifiers match,
 * or else moved onto the named annotation and collected. Collected annotation blocks are sorted
 * and set on a single row only when the file ends.
 */
#include "view/plots/user_plot_file.h"

#include <algorithm>
#include <fstream>

#include "view/genome/genome_page.h"
#include "view/plots/plot_header_ids.h"
#include "view/plots/plot_line.h"
#include "view/plots/user_plot.h"

namespace {

// Thrown both when no row takes the data before the first header and when no searched row has the
// annotation a header names.
const char* const NO_ROW_FOUND = "Could not find fasta header in plot file -- tried all selected genomes";

// Of every three consecutive points of equal value the middle one is
// dropped, so a run of equal values keeps its first and its last point.
void thin(PlotPoints& points)
{
    PlotPoints kept;
    kept.reserve(points.size());
    for (const PlotPoint& p : points) {
        kept.push_back(p);
        const size_t n = kept.size();
        // Values 1,5,5,5,2: pushing the third 5 leaves 5,5,5 at the tail, the middle one is
        // erased, and the result is 1,5,5,2; each further 5 would again replace the latest.
        if (n >= 3 && kept[n - 1].second == kept[n - 2].second && kept[n - 2].second == kept[n - 3].second)
            kept.erase(kept.end() - 2);
    }
    points.swap(kept);
}

class PlotReader {
public:
    // The selected rows are counted once, before any block is read; place_on_annotation refuses
    // annotation blocks when this count is above one.
    explicit PlotReader(GenomePage& page)
        : page(page),
          selected(std::count_if(page.m_genomes.begin(), page.m_genomes.end(),
                                 [](const Genome& row) { return row.m_selected != 0; }))
    {
    }

    void read(std::istream& in)
    {
        std::string line;
        while (std::getline(in, line)) {
            if (classify_plot_line(line, points, counter) != PLOT_HEADER)
                continue;
            counter = 0;
            // A header followed straight by another header has no points, so it is not flushed and
            // its identifiers are overwritten by the next header's.
            if (!points.empty())
                flush(false);
            ids = plot_header_ids(header_identifier(line));
        }
        // Runs even when the last block has no points, and then gives an empty list to wherever
        // that block is routed.
        flush(true);
    }

private:
    GenomePage& page;
    const long selected;
    PlotPoints points;
    uint32_t counter = 0;
    SeqIdChain ids;                 // none for the data before the first header
    PlotPoints annotation_points;   // of every annotation block so far
    // True only when the block flushed last was placed on an annotation. It makes the final flush
    // set the annotation row's points even when every annotation block was empty.
    bool last_on_annotation = false;

    void flush(bool at_end)
    {
        thin(points);
        last_on_annotation = false;
        // Named rows come first; the annotation is looked up only when no row's identifiers match
        // the header.
        if (!ids)
            give_to_selected(at_end);
        else if (!give_to_named())
            place_on_annotation();
        // The points of annotation blocks go to their row together at the
        // end, also when a block of another kind came last.
        if (at_end && (last_on_annotation || !annotation_points.empty()))
            give_annotation_points();
        points.clear();
        ids.reset();
    }

    void give_to_selected(bool at_end)
    {
        bool taken = false;
        for (Genome& row : page.m_genomes)
            if (row.m_selected != 0)
                taken = try_give(row) || taken;
        // The fallback needs at_end. A headerless file's only block is flushed at the end, while
        // data before a first header is flushed mid-read with at_end false.
        if (!taken && at_end && page.m_genomes.size() == 1)
            taken = try_give(page.m_genomes.front());
        if (!taken)
            throw NO_ROW_FOUND;
    }

    // A row that cannot take the points keeps none, and no message is shown
    // while another row may take them.
    bool try_give(Genome& row)
    {
        try {
            set_genome_plot(row, points);
            return true;
        } catch (const char*) {
            return false;
        }
    }

    bool give_to_named()
    {
        bool matched = false;
        for (Genome& row : page.m_genomes) {
            if (seqid_list_match(row.m_record.ids.get(), ids.get())) {
                // Not guarded like try_give: a base overflow here ends the load, and the rows
                // matched before keep the block.
                set_genome_plot(row, points);
                matched = true;
            }
        }
        return matched;
    }

    void place_on_annotation()
    {
        const GeneAnnotation* annotation = nullptr;
        for (Genome& row : page.m_genomes) {
            // With more than one row, only selected rows are searched; a page's single row is
            // searched even if unselected.
            if (page.m_genomes.size() != 1 && row.m_selected == 0)
                continue;
            const auto found = row.has_seqid(ids.get());
            if (found != row.m_record.annotations.end()) {
                annotation = &*found;
                break;
            }
        }
        if (!annotation)
            throw NO_ROW_FOUND;
        // Checked after the search, so a header that matches no annotation reports NO_ROW_FOUND
        // even with several rows selected.
        if (selected > 1)
            throw "To read annotation based plot data, please select no more than one genome";
        if (!points.empty()) {
            const uint32_t first = points.front().first;
            for (const PlotPoint& p : points)
                annotation_points.emplace_back(p.first - first + annotation->gene_start, p.second);
        }
        last_on_annotation = true;
    }

    void give_annotation_points()
    {
        // Pairs sort by position, then by value, so set_genome_plot marks the merged points
        // ascending.
        std::sort(annotation_points.begin(), annotation_points.end());
        const auto row = std::find_if(page.m_genomes.begin(), page.m_genomes.end(),
                                      [](const Genome& r) { return r.m_selected != 0; });
        // With several rows the annotation was found on a selected row, and at most one is
        // selected, so this is that same row.
        if (row != page.m_genomes.end())
            set_genome_plot(*row, annotation_points);
        else
            set_genome_plot(page.m_genomes.front(), annotation_points);
    }
};

} // namespace

void read_genome_plot(GenomePage& page, std::istream& in)
{
    // Both the selected-row fallback and give_annotation_points use the first row, so a page
    // without rows is refused before reading.
    if (page.m_genomes.empty())
        throw "Please load a genome before loading a genome plot";
    PlotReader(page).read(in);
}

void load_genome_plot(GenomePage& page, const std::string& path)
{
    if (page.m_genomes.empty())
        throw "Please load a genome before loading a genome plot";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw "Unable to open genome plot file";
    read_genome_plot(page, in);
}
