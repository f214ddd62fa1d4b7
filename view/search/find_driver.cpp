/*
 * Runs the Find window's searches over the page inside run_page_search. A description search
 * selects the visible rows whose taxonomy holds every word. Every other key becomes a per-row
 * search via row_search, run over all rows by search_rows. Each query is parsed before
 * clear_selection, so a query that throws leaves the selection as it was.
 */
#include "view/genome/genome_page.h"

#include <algorithm>

#include "model/ascii_text.h"
#include "view/search/page_search.h"
#include "view/search/find_key.h"
#include "view/search/find_queries.h"

namespace {

// The row's taxonomy, joined by blanks and lower-cased, as the
// description search reads it.
std::string description_of(const Genome& row)
{
    std::string text;
    for (const std::string& taxon : row.m_record.taxa) {
        // Compared by address, not by text, so a taxon whose name repeats the first one still gets
        // its blank.
        if (&taxon != &row.m_record.taxa.front())
            text += ' ';
        text += taxon;
    }
    // split_keywords lower-cases the words too, so the match ignores case on both sides.
    return lower_case(text);
}

bool holds_every_word(const std::string& text, const std::list<std::string>& words)
{
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        // A word may sit inside a longer word; an empty word list matches every row, because
        // all_of over nothing is true.
        return text.find(word) != std::string::npos;
    });
}

// The visible rows whose description holds every word are selected and
// named in the report; the rows' results stay as they are.
std::string find_description(GenomeList& rows, const std::list<std::string>& words)
{
    std::string report;
    for (Genome& row : rows) {
        if (row.m_visible == 0 || !holds_every_word(description_of(row), words))
            continue;
        // Only visible rows are selected; earlier selections were cleared before this runs.
        row.m_selected = 1;
        report += "Found Genome: " + row.title() + "\n";
    }
    return report;
}

// The row search of a key, with its query read before any row changes.
std::function<std::string(Genome&)> row_search(int key, const std::string& query)
{
    switch (key) {
    case FIND_NAME: {
        const std::string name = parse_name_query(query);
        return [name](Genome& row) { return row.find_name(name); };
    }
    case FIND_GI: {
        const int gi = parse_integer_query(query);
        return [gi](Genome& row) { return row.find_gi(gi); };
    }
    case FIND_POSITION: {
        // parse_integer_query refuses negatives, so the cast to unsigned keeps the number
        // unchanged.
        const unsigned position = unsigned(parse_integer_query(query));
        return [position](Genome& row) { return row.find_position(position); };
    }
    case FIND_KEYWORDS: {
        const std::list<std::string> words = split_keywords(query);
        return [words](Genome& row) { return row.find_keywords(words); };
    }
    case FIND_SEQUENCE: {
        const std::list<DNA3Seq> pieces = parse_dna_query(query);
        return [pieces](Genome& row) { return row.find_sequence(pieces); };
    }
    default:
        // Thrown while building the search, before clear_selection runs.
        throw "GenomePage::search_genomes: Unknown search key";
    }
}

} // namespace

std::string GenomePage::search_genomes(const int& key, const std::string& query)
{
    return run_page_search(*this, "Starting search ...", [&] {
        if (key == FIND_DESCRIPTION) {
            const std::list<std::string> words = split_keywords(query);
            clear_selection(1);
            return find_description(m_genomes, words);
        }
        const std::function<std::string(Genome&)> search = row_search(key, query);
        clear_selection(1);
        return search_rows(m_genomes, search);
    });
}
