/*
 * Builds NCBI toolkit objects from ASN.1 text for the io tests, and turns text fixture files into
 * binary ones and binary requests back into text. Text held in memory is parsed through a toolkit
 * memory stream. Files go through AsnIoOwner handles, so each file is closed when its owner goes
 * out of scope. The readers throw std::runtime_error when the toolkit yields no object. The two
 * text writers return an empty string instead.
 */
#include "tests/support/ncbi_fixtures.h"

#include <stdexcept>
#include <vector>

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objent2.h>
#include <objsset.h>

#include "tests/support/temp_file.h"

namespace {

// Closes the memory stream of read_text through its unique_ptr, even when the read throws.
struct MemCloser {
    void operator()(AsnIoMem* stream) const { AsnIoMemClose(stream); }
};

// Throws instead of returning a null owner, so callers can call get() on the result directly.
AsnIoOwner open(const std::string& path, const char* mode)
{
    AsnIoOwner aip(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(mode)));
    if (!aip)
        throw std::runtime_error("cannot open " + path);
    return aip;
}

template <typename Owner, typename Read> Owner read_text(const std::string& text, Read read)
{
    // AsnIoMemOpen takes a mutable buffer. The vector is declared before the stream, so it
    // outlives it.
    std::vector<unsigned char> bytes(text.begin(), text.end());
    const std::unique_ptr<AsnIoMem, MemCloser> stream(
        AsnIoMemOpen(const_cast<char*>("r"), bytes.data(), Int4(bytes.size())));
    Owner object(read(stream->aip, nullptr));
    if (!object)
        throw std::runtime_error("the toolkit cannot read the text: " + text.substr(0, 80));
    return object;
}

template <typename Object, typename Read, typename Write, typename Free>
void rewrite_binary(const std::string& text_path, const std::string& binary_path, Read read,
                    Write write, Free free_object)
{
    objent2AsnLoad();
    // The temporary owner from open lives to the end of the full expression, so the input file
    // closes right after the read.
    Object* object = read(open(text_path, "r").get(), nullptr);
    if (!object)
        throw std::runtime_error("cannot read " + text_path);
    const bool written = write(object, open(binary_path, "wb").get(), nullptr);
    // The object is freed before the write result is checked, so a failed write still frees it.
    free_object(object);
    if (!written)
        throw std::runtime_error("cannot write " + binary_path);
}

} // namespace

std::string io_fixture(const std::string& name)
{
    return std::string(ORRELIN_IO_FIXTURES) + "/" + name;
}

SeqEntryOwner seq_entry_from_text(const std::string& text)
{
    return read_text<SeqEntryOwner>(text, SeqEntryAsnRead);
}

SeqEntryOwner seq_entry_from_file(const std::string& path)
{
    return seq_entry_from_text(read_file(path));
}

void SeqFeatFreer::operator()(seqfeat* feature) const
{
    SeqFeatFree(feature);
}

SeqFeatOwner seq_feat_from_text(const std::string& text)
{
    return read_text<SeqFeatOwner>(text, SeqFeatAsnRead);
}

void write_binary_seq_entry(const std::string& text_path, const std::string& binary_path)
{
    rewrite_binary<ValNode>(text_path, binary_path, SeqEntryAsnRead, SeqEntryAsnWrite, SeqEntryFree);
}

void write_binary_entrez_reply(const std::string& text_path, const std::string& binary_path)
{
    rewrite_binary<Entrez2Reply>(text_path, binary_path, Entrez2ReplyAsnRead, Entrez2ReplyAsnWrite,
                                 Entrez2ReplyFree);
}

std::string seq_entry_text(valnode* entry)
{
    const TempFile out("");
    // The output handle closes at the end of this statement, before read_file reads the text back.
    if (!SeqEntryAsnWrite(entry, open(out.path(), "w").get(), nullptr))
        return std::string();
    return read_file(out.path());
}

std::string entrez_request_text(const std::string& binary)
{
    objent2AsnLoad();
    const TempFile in(binary);
    Entrez2RequestOwner request(Entrez2RequestAsnRead(open(in.path(), "rb").get(), nullptr));
    if (!request)
        return std::string();
    const TempFile out("");
    if (!Entrez2RequestAsnWrite(request.get(), open(out.path(), "w").get(), nullptr))
        return std::string();
    return read_file(out.path());
}
