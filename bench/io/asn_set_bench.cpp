// Sets of NCBI records read record by record, as the genome view opens
// them, beside the same records in GenBank form. Targets: the time of one
// record of a set stays within 1.5 times from 13 to 1,300 records, and the
// set of 1,300 reads within 3 times its GenBank form. The counter
// "per_record" gives the time of one record.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/record_set_files.h"
#include "io/load_dispatch.h"

namespace {

enum Form { TEXT_SET, BINARY_SET, CATENATED_ENTRIES, GENBANK };

const std::string& form_path(const RecordSetFiles& files, int form)
{
    switch (form) {
    case TEXT_SET: return files.text_asn;
    case BINARY_SET: return files.binary_asn;
    case CATENATED_ENTRIES: return files.catenated_asn;
    default: return files.genbank;
    }
}

unsigned read_every_record(const std::string& path, int type)
{
    const FileLoad load;
    unsigned records = 0;
    FilePosition position = 0;
    for (int more = 1; more != 0;) {
        GenomeRecord record;
        more = load_genome_file(record, path, type, position);
        if (record.seq.len > 0)
            ++records;
    }
    return records;
}

// Arguments: the number of records, the form.
void BM_ReadRecordSet(benchmark::State& state)
{
    const int form = int(state.range(1));
    const std::string& path = form_path(record_set_files(unsigned(state.range(0))), form);
    const int type = form == GENBANK ? FILE_GENBANK : FILE_ASN1;
    unsigned records = 0;
    for (auto _ : state)
        records = read_every_record(path, type);
    state.counters["records"] = records;
    state.counters["per_record"] =
        benchmark::Counter(records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadRecordSet)
    ->ArgNames({"records", "form"})
    ->ArgsProduct({{13, 130, 1300}, {TEXT_SET, BINARY_SET, CATENATED_ENTRIES, GENBANK}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
