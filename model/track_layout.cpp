// The layout that brings a record's annotation list into the state the
// genome view draws: folded onto the circle, sorted, given rows on both
// tracks and, on request, with intergenic spaces over the gaps.

#include <algorithm>
#include <vector>

#include "model/annotation.h"
#include "model/status_text.h"
#include "model/track_rows.h"

namespace {

bool is_gene_kind(int32_t type)
{
    return type == CDS || type == GENE || type == PSEUDO_GENE;
}

// The upper median: in annotation-size-centric mode, annotations at least as
// long as the typical gene go onto the gene track. With no genes at all
// every annotation does.
uint32_t median_length(std::vector<uint32_t>& lengths)
{
    if (lengths.empty())
        return 0;
    const auto middle = lengths.begin() + lengths.size() / 2;
    std::nth_element(lengths.begin(), middle, lengths.end());
    return *middle;
}

// Folds every annotation onto the circle and returns whether any of them
// runs through the origin; collects the gene lengths the threshold needs.
bool fold(GenomeRecord& record, std::vector<uint32_t>& gene_lengths)
{
    const uint32_t length = record.seq.len;
    bool any_wrap = false;
    for (GeneAnnotation& a : record.annotations) {
        if (a.normalize_wrap(length, record.circular))
            any_wrap = true;
        if (record.scale_mode == ANNOTATION_SIZE_CENTRIC && is_gene_kind(a.type))
            gene_lengths.push_back(a.length(length));
    }
    return any_wrap;
}

void place_on_tracks(GenomeRecord& record, uint32_t threshold)
{
    if (record.scale_mode != GENE_CENTRIC && record.scale_mode != ANNOTATION_SIZE_CENTRIC)
        return;
    TrackRows gene_rows, all_rows;
    for (GeneAnnotation& a : record.annotations) {
        bool on_gene_track = false;
        if (record.scale_mode == GENE_CENTRIC) {
            if (uint32_t(a.type) > INTERGENIC)
                continue;
            on_gene_track = a.type < MISC;
        } else {
            on_gene_track = a.length(record.seq.len) >= threshold;
        }
        a.gene_depth = on_gene_track ? gene_rows.place(a) : 0;
        a.on_gene_track = on_gene_track;
        if (on_gene_track)
            ++record.gene_track_count;
        a.all_depth = all_rows.place(a);
    }
}

// A last annotation that reaches the start of one running through the origin
// meets it across the origin; row 0 would draw them over each other.
void separate_across_origin(GenomeRecord& record)
{
    if (record.annotations.size() < 2)
        return;
    const GeneAnnotation& first = record.annotations.front();
    GeneAnnotation& last = record.annotations.back();
    if (last.all_depth == 0 && first.wraps() && last.gene_stop >= first.gene_start)
        last.all_depth = 1;
}

class SpaceMaker {
public:
    SpaceMaker(const GenomeRecord& record, uint32_t threshold)
        : length(record.seq.len), threshold(threshold),
          size_centric(record.scale_mode == ANNOTATION_SIZE_CENTRIC)
    {
    }

    GeneAnnotation operator()(uint32_t first, uint32_t last) const
    {
        GeneAnnotation space;
        space.type = INTERGENIC;
        space.gene_start = first;
        space.gene_stop = last;
        space.on_gene_track = size_centric && space.length(length) >= threshold;
        return space;
    }

private:
    uint32_t length;
    uint32_t threshold;
    bool size_centric;
};

// Where the part before the origin of the annotations that run through it
// begins; no space may reach into it.
uint32_t wrapped_tail_start(const AnnotationList& annotations)
{
    uint32_t start = UINT32_MAX;
    for (const GeneAnnotation& a : annotations) {
        if (a.wraps())
            start = std::min(start, a.gene_start);
    }
    return start;
}

void add_spaces(GenomeRecord& record, uint32_t threshold, bool any_wrap)
{
    const uint32_t length = record.seq.len;
    const SpaceMaker space(record, threshold);
    AnnotationList& list = record.annotations;
    auto walk = list.begin();
    const uint32_t first_start = walk->gene_start;
    // The walk keeps pos unreduced: a first annotation that ends at the last
    // base must not let a space start at the origin under it.
    uint32_t pos = 0;
    if (record.circular) {
        pos = walk->gene_stop + 1;
        if (reduce_to_circle(int32_t(pos), length) == first_start)
            return;
        ++walk;
    }
    const uint32_t covered_from = wrapped_tail_start(list);
    for (; walk != list.end(); ++walk) {
        const uint32_t gap_end = std::min(walk->gene_start, covered_from);
        if (!walk->wraps() && pos < gap_end)
            list.insert(walk, space(pos, gap_end - 1));
        pos = std::max(pos, walk->gene_stop + 1);
    }
    pos = reduce_to_circle(int32_t(pos), length);
    uint32_t end = length - 1;
    if (record.circular && first_start > 0)
        end = first_start - 1;
    if ((pos == 0 && end == length - 1) || pos - 1 == end || any_wrap)
        return;
    // A space from the origin up to the first annotation comes first in the
    // annotation order; any other trailing space comes last.
    list.insert(pos == 0 ? list.begin() : list.end(), space(pos, end < pos ? end + length : end));
}

void add_intergenic_spaces(GenomeRecord& record, int add_intergenic, uint32_t threshold, bool any_wrap)
{
    if (add_intergenic == 1)
        status_text << "Adding intergenic spaces ..." << status_flush;
    const uint32_t length = record.seq.len;
    if (record.annotations.empty()) {
        if (length > 0) {
            record.annotations.push_back(SpaceMaker(record, threshold)(0, length - 1));
            record.annotations.back().on_gene_track = true;
            ++record.gene_track_count;
        }
        return;
    }
    if (add_intergenic == 1)
        add_spaces(record, threshold, any_wrap);
}

} // namespace

void GenomeRecord::compute_gene_depth(const int& add_intergenic)
{
    status_text << "Sorting and computing gene depth ..." << status_flush;
    std::vector<uint32_t> gene_lengths;
    const bool any_wrap = fold(*this, gene_lengths);
    const uint32_t threshold = median_length(gene_lengths);
    sort_annotations();
    gene_track_count = 0;
    annotation_count = 0;
    place_on_tracks(*this, threshold);
    separate_across_origin(*this);
    if (add_intergenic != 0)
        add_intergenic_spaces(*this, add_intergenic, threshold, any_wrap);
    annotation_count = int32_t(annotations.size());
    status_text << "Done" << status_flush;
}

bool GenomeRecord::delete_selected_annotations()
{
    bool erased = false;
    for (auto it = annotations.begin(); it != annotations.end();) {
        if (it->selected == 1) {
            it = erase_annotation(it);
            erased = true;
        } else {
            ++it;
        }
    }
    if (erased)
        compute_gene_depth(1);
    return erased;
}

int GenomeRecord::import_annotations(const GenomeRecord& other)
{
    annotations.remove_if([](const GeneAnnotation& a) { return a.type == INTERGENIC; });
    const uint32_t length = seq.len;
    // Counted rather than run to the end, so that a record importing its
    // own annotations does not walk into the copies it appends.
    auto source = other.annotations.begin();
    for (size_t n = other.annotations.size(); n > 0; --n, ++source) {
        const GeneAnnotation& a = *source;
        if (a.gene_start >= length)
            continue;
        GeneAnnotation& copy = *insert_annotation(annotations.end(), a);
        if (copy.gene_stop > length)
            copy.gene_stop -= length;
    }
    compute_gene_depth(1);
    return 1;
}
