/*
 * Genome's Find methods each wrap one engine annotation search in find_on. It drops the row's hits
 * and matches, shows the status, hands the engine's hits to take_results, which sorts the matches
 * and centres the row, and returns the row's report. has_seqid finds a row's annotation by an
 * identifier chain.
 */
#include "view/genome/genome.h"

#include <algorithm>
#include <functional>

#include "engine/annotation_search.h"
#include "engine/exact_search.h"
#include "view/search/row_results.h"

namespace {

// The steps every Find on a row takes around its engine search.
std::string find_on(Genome& row, const std::function<AnnotationRefList(const GenomeRecord&)>& search)
{
    // Cleared before the search, so find_sequence's engine call starts from an empty match list.
    forget_results(row);
    show_searching(row);
    take_results(row, search(row.m_record));
    return row.find_report();
}

} // namespace

std::string Genome::find_name(const std::string& name)
{
    return find_on(*this, [&](const GenomeRecord& rec) { return find_annotations_by_name(rec, name); });
}

std::string Genome::find_gi(const int& gi)
{
    return find_on(*this, [&](const GenomeRecord& rec) { return find_annotation_by_gi(rec, gi); });
}

std::string Genome::find_position(const unsigned& position)
{
    return find_on(*this, [&](const GenomeRecord& rec) { return find_annotations_at(rec, position); });
}

std::string Genome::find_keywords(const std::list<std::string>& words)
{
    return find_on(*this,
                   [&](const GenomeRecord& rec) { return find_annotations_by_keywords(rec, words); });
}

std::string Genome::find_sequence(const std::list<DNA3Seq>& pieces)
{
    return find_on(*this, [&](const GenomeRecord& rec) {
        // Only the sequence search is given the row's match list; take_results then orders it by
        // start.
        return find_exact_matches(rec, pieces, m_matches);
    });
}

AnnotationList::iterator Genome::has_seqid(const valnode* chain)
{
    AnnotationList& list = m_record.annotations;
    // The first annotation whose identifiers match; end() when none does, which
    // place_on_annotation checks for.
    return std::find_if(list.begin(), list.end(),
                        [chain](const GeneAnnotation& a) { return a.match_seqid(chain); });
}
