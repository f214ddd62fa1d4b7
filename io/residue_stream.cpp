#include "residue_stream.h"

#include <vector>

#include <ncbi.h>
#include <objseq.h>
#include <seqport.h>

// The toolkit's residue stream crashes on a delta literal whose data is a
// gap; without data the same literal reads as N. The gaps are taken off
// the literals while the stream is open and given back afterwards, so the
// entry is freed as it was read.
class ResidueStream::DetachedGaps {
public:
    explicit DetachedGaps(BioseqPtr bsp)
    {
        const Uint1 DELTA_LITERAL = 2;
        if (bsp->repr != Seq_repr_delta)
            return;
        for (ValNodePtr piece = static_cast<ValNodePtr>(bsp->seq_ext); piece; piece = piece->next) {
            const SeqLitPtr literal = static_cast<SeqLitPtr>(piece->data.ptrvalue);
            if (piece->choice != DELTA_LITERAL || !literal || literal->seq_data_type != Seq_code_gap)
                continue;
            detached.push_back(Detached{literal, literal->seq_data, literal->seq_data_type});
            literal->seq_data = nullptr;
            literal->seq_data_type = 0;
        }
    }
    ~DetachedGaps()
    {
        for (const Detached& d : detached) {
            d.literal->seq_data = d.data;
            d.literal->seq_data_type = d.type;
        }
    }
    DetachedGaps(const DetachedGaps&) = delete;
    DetachedGaps& operator=(const DetachedGaps&) = delete;

private:
    struct Detached {
        SeqLitPtr literal;
        SeqDataPtr data;
        Uint1 type;
    };
    std::vector<Detached> detached;
};

namespace {

void count(ResidueCounts& counts, unsigned code)
{
    switch (code) {
    case BASE_A: ++counts.a; break;
    case BASE_C: ++counts.c; break;
    case BASE_G: ++counts.g; break;
    case BASE_T: ++counts.t; break;
    default: ++counts.other; break;
    }
}

} // namespace

ResidueStream::ResidueStream(bioseq* bsp) : gaps(new DetachedGaps(bsp))
{
    const Uint1 PLUS_STRAND = 1, IUPAC_NUCLEOTIDES = 1;
    port.reset(SeqPortNew(bsp, 0, -1, PLUS_STRAND, IUPAC_NUCLEOTIDES));
}

ResidueStream::~ResidueStream() = default;

void ResidueStream::store(DNA3Seq& seq, uint32_t position, ResidueCounts& counts)
{
    if (!port || position >= seq.len)
        return;
    DNA3Seq::iterator at = seq.begin() + position;
    const DNA3Seq::iterator end = seq.end();
    for (Uint1 residue = SeqPortGetResidue(port.get()); residue != SEQPORT_EOF && at != end;
         residue = SeqPortGetResidue(port.get()), ++at) {
        if (residue == SEQPORT_VIRT) {
            at.set_code(BASE_GAP);
        } else if (residue >= SEQPORT_EOS) {
            at.set_code(BASE_N);
        } else {
            const BaseCode code = CharToBase3(char(residue));
            at.set_code(code);
            count(counts, code);
        }
    }
}

void set_composition(GenomeRecord& record, const ResidueCounts& counts)
{
    const double length = record.seq.len;
    if (length == 0)
        return;
    record.a_fraction = float(counts.a / length);
    record.c_fraction = float(counts.c / length);
    record.g_fraction = float(counts.g / length);
    record.t_fraction = float(counts.t / length);
    record.gc_fraction = float((counts.c + counts.g) / length);
    record.other_fraction = float(counts.other / length);
}
