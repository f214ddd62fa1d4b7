/*
 * Builds a page of ECOLI_ROWS copies of the shared E. coli record, skipping the benchmark when the
 * corpus is absent.
 */
#include "ecoli_page.h"

#include "bench/support/ecoli_record.h"

std::unique_ptr<GenomePage> ecoli_page(benchmark::State& state)
{
    const GenomeRecord* ecoli = ecoli_k12();
    if (!ecoli) {
        state.SkipWithError("the shared corpus is absent; skipped");
        return nullptr;
    }
    std::unique_ptr<GenomePage> page(new GenomePage);
    GenomeList rows;
    for (int i = 0; i < ECOLI_ROWS; ++i) {
        Genome& row = rows.emplace_back(page->m_scale_mode);
        row.m_record = *ecoli;
        row.m_length = row.m_record.seq.len;
        // end() marks that no annotation is under the pointer; rows are prepared one by one and
        // appended together.
        row.m_hover_annotation = row.m_record.annotations.end();
        row.refresh_depths();
        page->prepare_new_row(row);
    }
    page->append_rows(rows);
    return page;
}
