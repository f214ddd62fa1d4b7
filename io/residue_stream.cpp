#include "io/residue_stream.h"

#include <set>
#include <vector>

#include <ncbi.h>
#include <objseq.h>
#include <seqmgr.h>
#include <seqport.h>
#include <sequtil.h>

#include "bioseq_pieces.h"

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

// The toolkit's residue stream recurses without end into a segmented or
// delta Bioseq whose pieces lead back to itself. Walks the pieces' Bioseqs
// the toolkit holds, each once.
class PieceWalk {
public:
    bool leads_back(BioseqPtr bsp)
    {
        if (on_path.count(bsp))
            return true;
        if (done.count(bsp) || !built_of_pieces(bsp))
            return false;
        on_path.insert(bsp);
        bool back = false;
        for_each_piece(bsp, [&](SeqLocPtr location, int32_t) {
            back = location && location_leads_back(location);
            return !back;
        });
        on_path.erase(bsp);
        done.insert(bsp);
        return back;
    }

private:
    bool location_leads_back(SeqLocPtr location)
    {
        for (SeqLocPtr piece = SeqLocFindNext(location, nullptr); piece;
             piece = SeqLocFindNext(location, piece)) {
            const SeqIdPtr id = SeqLocId(piece);
            const BioseqPtr target = id ? BioseqFind(id) : nullptr;
            if (target && leads_back(target))
                return true;
        }
        return false;
    }

    std::set<BioseqPtr> on_path;
    std::set<BioseqPtr> done;
};

void count(Composition& counts, unsigned code)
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
    if (!PieceWalk().leads_back(bsp))
        port.reset(SeqPortNew(bsp, 0, -1, PLUS_STRAND, IUPAC_NUCLEOTIDES));
}

ResidueStream::~ResidueStream() = default;

void ResidueStream::store(DNA3Seq& seq, uint32_t position, Composition& counts)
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
