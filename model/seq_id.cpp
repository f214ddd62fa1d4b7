/*
 * Gives SeqIdChain its copy, move and free on top of the toolkit. Copies duplicate the chain with
 * SeqIdSetDup. reset frees the held chain with SeqIdSetFree unless it is the one passed in, then
 * takes ownership. parse gives SeqIdParse a NUL-terminated private copy of the text.
 */
#include "model/seq_id.h"

#include <vector>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

SeqIdChain::SeqIdChain(const SeqIdChain& other) : chain(SeqIdSetDup(other.chain)) {}

SeqIdChain& SeqIdChain::operator=(const SeqIdChain& other)
{
    if (this != &other)
        reset(SeqIdSetDup(other.chain));
    return *this;
}

SeqIdChain& SeqIdChain::operator=(SeqIdChain&& other) noexcept
{
    if (this != &other)
        reset(other.release());
    return *this;
}

SeqIdChain::~SeqIdChain()
{
    reset();
}

valnode* SeqIdChain::release() noexcept
{
    valnode* owned = chain;
    chain = nullptr;
    return owned;
}

void SeqIdChain::reset(valnode* owned) noexcept
{
    if (chain && chain != owned)
        SeqIdSetFree(chain);
    chain = owned;
}

SeqIdChain SeqIdChain::parse(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return SeqIdChain(SeqIdParse(buffer.data()));
}
