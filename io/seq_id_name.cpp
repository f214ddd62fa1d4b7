/*
 * Writes one Seq-id in short FASTA form and cuts names from that text: product_name drops
 * everything up to the first bar and one closing bar, and record_name keeps only what lies between
 * the first and second bars.
 */
#include "io/seq_id_name.h"

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

std::string short_fasta_id(const valnode* id)
{
    // Bounded by the buffer: the toolkit writes at most that many
    // characters and the zero.
    char buffer[256] = "";
    // A null id leaves the buffer empty, so every name built from it is "".
    if (id)
        SeqIdWrite(const_cast<valnode*>(id), buffer, '|', sizeof buffer - 1);
    return buffer;
}

std::string product_name(const valnode* id)
{
    std::string text = short_fasta_id(id);
    const std::string::size_type bar = text.find('|');
    if (bar == std::string::npos)
        return text;
    text.erase(0, bar + 1);
    if (!text.empty() && text.back() == '|')
        text.pop_back();
    return text;
}

std::string record_name(const valnode* id)
{
    const std::string text = short_fasta_id(id);
    const std::string::size_type bar = text.find('|');
    if (bar == std::string::npos)
        return text;
    // Without a second bar, find gives npos and the count runs past the end, so substr takes the
    // rest ("gi|12345" gives "12345").
    return text.substr(bar + 1, text.find('|', bar + 1) - bar - 1);
}
