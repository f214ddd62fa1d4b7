/*
 * Writes four files that look like genome formats but hold none: random bytes, two truncations of
 * a binary ASN.1 entry, and a FASTA header with no sequence.
 */
#include "tests/support/unreadable_files.h"

#include <fstream>
#include <random>

#include "tests/support/ncbi_fixtures.h"

namespace {

std::string written(const TempDir& dir, const std::string& leaf, const std::string& content)
{
    const std::string path = dir.file(leaf);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string random_bytes(size_t size)
{
    // A fixed seed makes the bytes identical on every run, so a failure repeats.
    std::mt19937 generator(20261214);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator() & 0xff);
    return bytes;
}

} // namespace

std::vector<UnreadableFile> write_unreadable_files(const TempDir& dir)
{
    // The whole entry is written and read back only to be cut; whole.asnb stays in the folder but
    // is not among the returned files.
    write_binary_seq_entry(io_fixture("nuc_prot.asn"), dir.file("whole.asnb"));
    const std::string binary = read_file(dir.file("whole.asnb"));
    return {
        {"random bytes", written(dir, "junk", random_bytes(65536))},
        {"ASN.1 cut at half", written(dir, "half.asnb", binary.substr(0, binary.size() / 2))},
        {"ASN.1 cut after 37 bytes", written(dir, "cut37.asnb", binary.substr(0, 37))},
        {"FASTA header only", written(dir, "header.fa", ">" + std::string(200000, 'h') + "\n")},
    };
}
