/*
 * Builds, once for each record count, benchmark files that hold the same NCBI records in four
 * forms: a text pop-set Seq-entry, its binary rewrite, the members as separate text entries one
 * after another, and a GenBank export. Member texts come from the corpus hepatitis B set when a
 * corpus directory is set, and otherwise from thirteen nuc-prot sets written from a fixed-seed
 * generator. make_files repeats the members, renaming each pass so that no two records share
 * identifiers. The text set is written first because the binary and GenBank forms are both made by
 * reading it back. record_set_files keeps each result in a static map, so the files last until the
 * program exits.
 */
#include "bench/support/record_set_files.h"

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <ncbi.h>
#include <objsset.h>

#include "io/genbank_writer.h"
#include "io/load_dispatch.h"
#include "io/ncbi_owners.h"
#include "tests/support/corpus_path.h"
#include "tests/support/temp_file.h"

namespace {

const char* const HEPATITIS_B_SET = "asn1/ncbicxx_rw-1196_hepB_set.asn";
const char* const HEADER = "Seq-entry ::= ";
const unsigned MEMBERS = 13;

// Loads the toolkit's Seq-entry tables before the read; a failed open and a failed parse end in
// the same exception, so callers never get a null entry.
SeqEntryOwner read_entry(const std::string& path, const char* mode)
{
    SeqEntryLoad();
    const AsnIoOwner in(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(mode)));
    SeqEntryOwner entry(in ? SeqEntryAsnRead(in.get(), nullptr) : nullptr);
    if (!entry)
        throw std::runtime_error("the toolkit cannot read " + path);
    return entry;
}

void write_entry(valnode* entry, const std::string& path, const char* mode)
{
    const AsnIoOwner out(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(mode)));
    if (!out || !SeqEntryAsnWrite(entry, out.get(), nullptr))
        throw std::runtime_error("the toolkit cannot write " + path);
}

// The value of a Seq-entry's text, without the type in front.
std::string entry_value(valnode* entry)
{
    // The entry goes through a temporary file because the toolkit writes text only to a file;
    // stripping the header lets the value sit as a member inside the set written in make_files.
    const TempFile out("");
    write_entry(entry, out.path(), "w");
    const std::string text = read_file(out.path());
    return text.compare(0, std::char_traits<char>::length(HEADER), HEADER) == 0
               ? text.substr(std::char_traits<char>::length(HEADER))
               : text;
}

std::vector<std::string> corpus_members()
{
    const SeqEntryOwner set = read_entry(corpus_file(HEPATITIS_B_SET), "r");
    std::vector<std::string> members;
    // Takes the top entry to be a Bioseq-set and walks its linked list of members.
    for (SeqEntryPtr member = static_cast<BioseqSetPtr>(set->data.ptrvalue)->seq_set; member;
         member = member->next)
        members.push_back(entry_value(member));
    return members;
}

// Random letters, in lines of 70: the toolkit reads no longer lines, and
// takes a string on over them.
std::string random_text(std::mt19937& rng, unsigned length, const char* letters, unsigned count)
{
    std::string text;
    for (unsigned at = 0; at < length; ++at) {
        // A break goes before every seventieth letter but the first, so 3,200 bases get 45 breaks
        // (at 70, 140, …, 3,150).
        if (at > 0 && at % 70 == 0)
            text += '\n';
        text += letters[rng() % count];
    }
    return text;
}

// A nuc-prot set of the corpus members' shape: a circular genome of 3,200
// bases with four genes, each with its coding region and protein.
std::string written_member(unsigned index, std::mt19937& rng)
{
    const unsigned GENES = 4, CODONS = 101;
    const unsigned genome_gi = 1000 + index;
    char id[64];
    std::ostringstream proteins, features;
    for (unsigned gene = 0; gene < GENES; ++gene) {
        // Protein GIs start at 2000 and genome GIs at 1000, so the thirteen members use 1000–1012
        // and 2000–2051 without overlap.
        const unsigned protein_gi = 2000 + index * GENES + gene;
        // Gene 0 spans 100 to 402 and gene 3 spans 2,200 to 2,502, all inside the 3,200 bases;
        // each span is 303 bases, or 101 codons, against a protein of 100 residues.
        const unsigned from = 100 + gene * 700, to = from + 3 * CODONS - 1;
        std::snprintf(id, sizeof id, "ABC%05u", index * GENES + gene + 1);
        // The protein is "M" followed by CODONS - 2 = 99 random residues, which matches the
        // declared length of 100.
        proteins << " ,\n seq { id { genbank { accession \"" << id << "\" , version 1 } , gi " << protein_gi
                 << " } ,\n inst { repr raw , mol aa , length " << CODONS - 1 << " , seq-data iupacaa \"M"
                 << random_text(rng, CODONS - 2, "ACDEFGHIKLMNPQRSTVWY", 20)
                 << "\" } ,\n annot { { data ftable { { data prot { name { \"protein " << gene
                 << "\" } } , location whole gi " << protein_gi << " } } } } }";
        const std::string range = "int { from " + std::to_string(from) + " , to " + std::to_string(to) +
                                  " , strand plus , id gi " + std::to_string(genome_gi) + " }";
        features << (gene ? " ,\n" : "") << " { data gene { locus \"g" << gene << "\" } , location " << range
                 << " } ,\n { data cdregion { frame one } , product whole gi " << protein_gi
                 << " , location " << range << " }";
    }
    std::snprintf(id, sizeof id, "AB%06u", index + 1);
    std::ostringstream member;
    member << "set { class nuc-prot , descr { source { org { taxname \"Hepatitis B virus\" } } } , seq-set {\n"
           << " seq { id { genbank { accession \"" << id << "\" , version 1 } , gi " << genome_gi
           << " } ,\n inst { repr raw , mol dna , length 3200 , topology circular , seq-data iupacna \""
           << random_text(rng, 3200, "ACGT", 4) << "\" } }" << proteins.str()
           << " } , annot { { data ftable {\n" << features.str() << " } } } }\n";
    return member.str();
}

std::vector<std::string> template_members()
{
    if (!corpus_dir().empty())
        return corpus_members();
    // The fixed seed makes the written members the same text on every run.
    std::mt19937 rng(1);
    std::vector<std::string> members;
    for (unsigned index = 0; index < MEMBERS; ++index)
        members.push_back(written_member(index, rng));
    return members;
}

// Letters of the given length for a round, from the end of the alphabet
// down, so that they meet none that real accessions begin with.
std::string round_letters(size_t length, unsigned round)
{
    std::string letters(length, 'Z');
    unsigned down = round - 1;
    // Writes round - 1 as base-26 digits with 'Z' as zero, from the right: for length 3, round 1
    // gives "ZZZ", round 2 gives "ZZY" and round 28 gives "ZYY".
    for (size_t at = length; at-- > 0 && down > 0; down /= 26)
        letters[at] = char('Z' - down % 26);
    return letters;
}

// The member with identifiers of its own for the round: its GIs moved up
// by a step no real set spans, and the letters of its accessions changed.
std::string renamed(const std::string& member, unsigned round)
{
    if (round == 0)
        return member;
    // In round 1, gi 1005 becomes 100001005.
    const long long GI_STEP = 100000000;
    static const std::regex gi(R"(\bgi (\d+))");
    static const std::regex accession(R"re(accession "([A-Z]+)([0-9]+)")re");
    std::string text;
    auto from = member.cbegin();
    // Rebuilds the text by copying the pieces between matches and replacing only the digit group;
    // \b keeps words that merely end in "gi" from matching.
    for (std::sregex_iterator at(member.begin(), member.end(), gi), end; at != end; ++at) {
        text.append(from, (*at)[1].first);
        text += std::to_string(std::stoll((*at)[1].str()) + round * GI_STEP);
        from = (*at)[1].second;
    }
    text.append(from, member.cend());
    std::map<std::string, std::string> accessions;
    // The map holds each distinct quoted accession once, mapped to its renamed form, even when the
    // accession appears more than once.
    for (std::sregex_iterator at(text.begin(), text.end(), accession), end; at != end; ++at)
        accessions["\"" + (*at)[1].str() + (*at)[2].str() + "\""] =
            "\"" + round_letters((*at)[1].length(), round) + (*at)[2].str() + "\"";
    for (const auto& change : accessions) {
        // Every quoted occurrence is replaced, wherever it appears, and the search resumes after
        // the inserted text; old and new are the same length because only the letters change.
        for (size_t at = text.find(change.first); at != std::string::npos;
             at = text.find(change.first, at + change.second.size()))
            text.replace(at, change.first.size(), change.second);
    }
    return text;
}

void write_text(const std::string& path, const std::string& text)
{
    // Binary mode keeps the newlines exactly as written.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// Every record the reader gives, written as GenBank one after the other.
void write_genbank_form(const std::string& asn_path, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    const FileLoad load;
    FilePosition position = 0;
    // load_genome_file advances position and returns zero after the last record; records with an
    // empty sequence are not written.
    for (int more = 1; more != 0;) {
        GenomeRecord record;
        more = load_genome_file(record, asn_path, FILE_ASN1, position);
        if (record.seq.len > 0)
            write_genbank(record, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// The paths in files are files inside folder, so both live and die together.
struct MadeFiles {
    TempDir folder;
    RecordSetFiles files;
};

std::unique_ptr<MadeFiles> make_files(unsigned records)
{
    // Computed once and shared by every record count.
    static const std::vector<std::string> members = template_members();
    std::ostringstream set, catenated;
    set << HEADER << "set {\n class pop-set ,\n seq-set {\n";
    for (unsigned record = 0; record < records; ++record) {
        // With 13 members, record 13 is member 0 in round 1, and record 27 is member 1 in round 2.
        const std::string member = renamed(members[record % members.size()], record / unsigned(members.size()));
        set << (record ? " ,\n" : "") << member;
        catenated << HEADER << member << "\n";
    }
    set << " } }\n";
    auto made = std::make_unique<MadeFiles>();
    RecordSetFiles& files = made->files;
    files.text_asn = made->folder.file("set.asn");
    files.binary_asn = made->folder.file("set.asnb");
    files.catenated_asn = made->folder.file("catenated.asn");
    files.genbank = made->folder.file("set.gbk");
    write_text(files.text_asn, set.str());
    write_text(files.catenated_asn, catenated.str());
    // The binary form is the parsed text set, written again in "wb" mode.
    write_entry(read_entry(files.text_asn, "r").get(), files.binary_asn, "wb");
    write_genbank_form(files.text_asn, files.genbank);
    return made;
}

} // namespace

const RecordSetFiles& record_set_files(unsigned records)
{
    static std::map<unsigned, std::unique_ptr<MadeFiles>> made;
    // operator[] inserts an empty pointer for a new count, which triggers the build; map nodes do
    // not move, so the returned reference stays valid.
    std::unique_ptr<MadeFiles>& files = made[records];
    if (!files)
        files = make_files(records);
    return files->files;
}
