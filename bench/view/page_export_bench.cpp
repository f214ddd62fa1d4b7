#include "ecoli_page.h"
#include "tests/support/temp_file.h"

// The five rows written as one GenBank file with every kind of annotation
// but the intergenic spaces.
static void BM_PageExportGenbank(benchmark::State& state)
{
    const std::unique_ptr<GenomePage> page = ecoli_page(state);
    if (!page)
        return;
    TempDir dir;
    page->m_export_types = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER};
    page->set_export_format(EXPORT_GENBANK);
    for (auto _ : state)
        page->export_genomes(dir.file("five.gbk"));
    state.SetLabel("target: < 500 ms");
    state.counters["file_bytes"] = double(read_file(dir.file("five.gbk")).size());
}
BENCHMARK(BM_PageExportGenbank)->Unit(benchmark::kMillisecond);
