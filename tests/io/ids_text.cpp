// Kept apart from the other fixtures: the toolkit's headers and GoogleTest's
// both define Message.

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

#include "flat_file_fixtures.h"

std::string ids_text(const SeqIdChain& ids)
{
    std::string text;
    for (valnode* id = ids.get(); id; id = id->next) {
        char buffer[256] = {0};
        SeqIdPrint(id, buffer, PRINTID_FASTA_SHORT);
        text += (text.empty() ? "" : " ") + std::string(buffer);
    }
    return text;
}
