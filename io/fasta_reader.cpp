/*
 * Reads FASTA records one at a time through the toolkit, keeps each record that holds a single
 * Bioseq with residues together with its start in a running total, and gives each a GENE
 * annotation over its stretch. The sequence is then made at the total length and every record's
 * residues are copied into place, the records staying owned until that copy is done.
 */
#include "io/fasta_reader.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <ncbi.h>
#include <objsset.h>
#include <sequtil.h>
#include <tofasta.h>

#include "io/ncbi_owners.h"
#include "model/ncbi_toolkit.h"
#include "io/residue_stream.h"
#include "io/seq_id_name.h"
#include "model/status_text.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct FastaRecord {
    SeqEntryOwner entry;
    BioseqPtr bsp;
    uint32_t start;
};

void LIBCALLBACK store_bioseq(SeqEntryPtr sep, Pointer data, Int4 index, Int2)
{
    // BioseqList passes each Bioseq's index; the caller has checked that there is only one, so
    // slot 0 is the one written.
    static_cast<BioseqPtr*>(data)[index] = static_cast<BioseqPtr>(sep->data.ptrvalue);
}

GeneAnnotation record_annotation(BioseqPtr bsp, uint32_t start, uint32_t length)
{
    if (!bsp->id)
        throw "GeneAnnotation:seqid: NULL input SeqId";
    GeneAnnotation a;
    a.type = GENE;
    a.strand = 0;
    a.ids.reset(SeqIdSetDup(bsp->id));
    a.info[INFO_GENE] = record_name(bsp->id);
    a.gene_start = start;
    // The stop is inclusive: a record of 100 residues starting at 250 spans 250..349.
    a.gene_stop = start + length - 1;
    if (const char* title = BioseqGetTitle(bsp))
        a.info[INFO_NOTE] = title;
    return a;
}

} // namespace

int loadFASTA(GenomeRecord& record, const std::string& path)
{
    init_ncbi_toolkit();
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    if (!file)
        throw ":loadFASTA: Unable to open FASTA file";
    status_text << "Reading (in FASTA) " << path << status_flush;
    // The file's path serves as the organism name.
    record.taxa[TAXON_ORGANISM] = path;

    std::vector<FastaRecord> records;
    uint32_t total = 0;
    for (SeqEntryOwner entry(FastaToSeqEntry(file.get(), TRUE)); entry;
         entry.reset(FastaToSeqEntry(file.get(), TRUE))) {
        // A record holding no Bioseq or several is skipped.
        if (BioseqCount(entry.get()) != 1)
            continue;
        BioseqPtr bsp = nullptr;
        BioseqList(entry.get(), &bsp, store_bioseq, 0, 0);
        // A header without residues holds no stretch of the sequence.
        const Int4 length = BioseqGetLen(bsp);
        if (length <= 0)
            continue;
        record.annotations.push_back(record_annotation(bsp, total, uint32_t(length)));
        records.push_back(FastaRecord{std::move(entry), bsp, total});
        // Records of 100 and 50 residues start at 0 and 100, and total ends at 150.
        total += uint32_t(length);
    }

    record.seq = DNA3Seq(total, BASE_PAD);
    Composition counts = {};
    for (const FastaRecord& r : records)
        ResidueStream(r.bsp).store(record.seq, r.start, counts);
    set_composition(record, counts, record.seq.len);
    record.circular = 0;
    // The entries are freed only now, after their residues have been copied.
    records.clear();

    record.compute_gene_depth(1);
    status_text << "Ready" << status_flush;
    return 1;
}
