#include "flat_entry.h"

#include <istream>

#include "io/flat_lines.h"

namespace {

// An annotation that reaches beyond the sequence (a piece on another
// sequence, a base 0, a range past the end) could be neither drawn nor cut
// out of the sequence. A range may run on past the last base into the start
// of the sequence, short of its own first base (as the program itself once
// wrote the space before the origin): the layout folds it into a range
// through the origin.
void check_inside_sequence(AnnotationList& annotations, uint32_t length)
{
    for (GeneAnnotation& a : annotations) {
        const bool folds = a.gene_stop >= length && a.gene_stop - length < a.gene_start;
        bool inside = a.gene_start < length && (a.gene_stop < length || folds);
        for (const Segment& s : a.segments)
            inside = inside && s.first < length && s.second < length;
        if (!inside)
            throw "Annotation location lies outside the sequence";
        a.drop_codon_exceptions_past(length);
    }
}

} // namespace

int skip_terminator(std::istream& in)
{
    const int c = in.get();
    if (c == std::char_traits<char>::eof())
        return 0;
    if (c == '\n') {
        skip_line(in);
        return 2;
    }
    // The terminator stood inside the line that holds this byte.
    skip_line(in);
    return 1;
}

FilePosition terminator_line(std::istream& in, const std::string& field)
{
    in.clear();
    return in.tellg() - std::streamoff(field.size()) + std::streamoff(1);
}

void finish_entry(GenomeRecord& rec, std::istream& in, FilePosition& pos)
{
    // Only a record with sequence is shown, so only its annotations need
    // to lie inside it.
    if (rec.seq.len > 0)
        check_inside_sequence(rec.annotations, rec.seq.len);
    rec.compute_gene_depth(1);
    in.clear();
    pos = in.tellg();
}

uint64_t Composition::total() const
{
    // Counts read from a file may be absurd: the sum stays at the largest
    // value instead of wrapping, and is then refused against the file size.
    uint64_t sum = 0;
    for (uint64_t n : {a, c, g, t, other})
        sum = n > UINT64_MAX - sum ? UINT64_MAX : sum + n;
    return sum;
}

void set_composition(GenomeRecord& rec, const Composition& counts, uint64_t length)
{
    const double total = double(length ? length : counts.total());
    if (total == 0)
        return;
    rec.a_fraction = float(double(counts.a) / total);
    rec.c_fraction = float(double(counts.c) / total);
    rec.g_fraction = float(double(counts.g) / total);
    rec.t_fraction = float(double(counts.t) / total);
    rec.other_fraction = float(double(counts.other) / total);
    rec.gc_fraction = float((double(counts.c) + double(counts.g)) / total);
}
