/*
 * Builds the coarse keys under which a Seq-id is filed. A GI gives one key of its number, a text
 * id of the listed databases gives an upper-cased key for its accession and one for its name, and
 * any other id gives its upper-cased short FASTA form. The "gi:", "text:" and "id:" prefixes keep
 * a number from matching a text key.
 */
#include "io/seq_id_keys.h"

#include <ncbi.h>
#include <objloc.h>

#include "io/seq_id_name.h"
#include "model/ascii_text.h"

namespace {

bool is_text_id(unsigned choice)
{
    switch (choice) {
    case SEQID_GENBANK: case SEQID_EMBL: case SEQID_PIR: case SEQID_SWISSPROT:
    case SEQID_OTHER: case SEQID_DDBJ: case SEQID_PRF: case SEQID_TPG:
    case SEQID_TPE: case SEQID_TPD: case SEQID_GPIPE: case SEQID_NAMED_ANNOT_TRACK:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<std::string> seq_id_keys(const valnode* id)
{
    std::vector<std::string> keys;
    if (id->choice == SEQID_GI) {
        keys.push_back("gi:" + std::to_string(id->data.intvalue));
    } else if (is_text_id(id->choice) && id->data.ptrvalue) {
        const TextSeqId* text = static_cast<const TextSeqId*>(id->data.ptrvalue);
        if (text->accession)
            keys.push_back("text:" + upper_case(text->accession));
        if (text->name)
            keys.push_back("text:" + upper_case(text->name));
    } else {
        keys.push_back("id:" + upper_case(short_fasta_id(id)));
    }
    return keys;
}
