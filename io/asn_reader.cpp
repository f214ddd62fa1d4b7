#include "io/asn_reader.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <ncbi.h>
#include <objsset.h>

#include "io/entry_feature_index.h"
#include "io/entry_records.h"
#include "model/ncbi_toolkit.h"
#include "io/seq_entry_file.h"
#include "io/seq_entry_import.h"
#include "model/status_text.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string GetAsnFileType(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw "GetAsnFileType:Unable to open file for testing.";
    const std::size_t SAMPLES = 15;
    unsigned char sample[SAMPLES];
    if (std::fread(sample, 1, SAMPLES, file.get()) != SAMPLES)
        throw "GetAsnFileType: Unable to read the required numnber of samples";
    for (unsigned char byte : sample) {
        if (byte >= 128)
            return "rb";
    }
    return "r";
}

namespace {

// The Seq-entry at an offset of a file, with its records and their
// features: parsed once for all of them.
struct ParsedEntry {
    ParsedEntry(std::streamoff start, std::streamoff end, SeqEntryOwner parsed)
        : start(start), end(end), entry(std::move(parsed)), records(entry_records(entry.get())),
          features(entry.get())
    {
    }

    const std::streamoff start;
    const std::streamoff end;
    const SeqEntryOwner entry;
    const std::vector<EntryRecord> records;
    const EntryFeatureIndex features;
};

// What a load keeps from one call to the next: the trial of the file's
// entries, made once for all of them, and the entry whose records it is
// reading.
struct HeldFile {
    std::unique_ptr<TriedEntries> tried;
    std::unique_ptr<ParsedEntry> entry;

    // Whether the entry held is the one at the offset of the file as it is
    // now: the trial, which the entry was parsed after, knows the file.
    bool holds_entry_at(const std::string& path, std::streamoff offset) const
    {
        return entry && entry->start == offset && tried->knows(path, offset);
    }
};

HeldFile& held_file()
{
    static HeldFile held;
    return held;
}

// The entry at the offset, or null when none follows. An entry that would
// crash the parser counts as none, as a truncated one does.
std::unique_ptr<ParsedEntry> parse_entry(const std::string& path, const std::string& mode, std::streamoff offset)
{
    HeldFile& held = held_file();
    if (!held.tried || !held.tried->knows(path, offset))
        held.tried = std::make_unique<TriedEntries>(TriedEntries::from(path, mode, offset));
    if (!held.tried->parses_safely(offset))
        return nullptr;
    const std::streamoff start = offset;
    SeqEntryOwner entry = read_seq_entry(path, mode, offset);
    if (!entry)
        return nullptr;
    return std::make_unique<ParsedEntry>(start, offset, std::move(entry));
}

} // namespace

void forget_parsed_file()
{
    HeldFile& held = held_file();
    held.entry.reset();
    held.tried.reset();
}

int loadASN(GenomeRecord& record, const std::string& path, FilePosition& position)
{
    init_ncbi_toolkit();
    if (!SeqEntryLoad())
        throw "loadASN: SeqEntryLoad failed";
    const std::string mode = GetAsnFileType(path);
    status_text << "Reading (in ASN.1) " << path << status_flush;

    HeldFile& file = held_file();
    std::unique_ptr<ParsedEntry>& held = file.entry;
    if (!file.holds_entry_at(path, position)) {
        held.reset();
        held = parse_entry(path, mode, position);
        if (!held)
            return 0;
    }
    // Only a file that changed between calls has fewer records here than
    // were read.
    const unsigned read = position.records_read;
    if (read >= held->records.size()) {
        held.reset();
        return 0;
    }
    // The position passes the record before it is imported, so that the
    // records after one the import refuses can still be read; the entry
    // goes with the import of its last record, however that ends.
    const bool last = read + 1 == held->records.size();
    position = last ? FilePosition(held->end) : FilePosition(held->start, read + 1);
    const std::unique_ptr<ParsedEntry> passed = last ? std::move(held) : nullptr;
    const ParsedEntry& parsed = last ? *passed : *held;

    loadASN(record, parsed.records[read], parsed.features);
    status_text << "Finished loading " << path << status_flush;
    return 1;
}
