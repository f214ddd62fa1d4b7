// Every GenBank and EMBL file of the shared corpus: real files from many
// sources, and malformed ones.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "io/embl_reader.h"
#include "io/file_type.h"
#include "tests/support/biopython_reading.h"
#include "flat_file_fixtures.h"
#include "io/genbank_writer.h"
#include "model/ascii_text.h"
#include "io/genbank_reader.h"
#include "model/annotation_sequence.h"
#include "model/translation.h"
#include "tests/support/temp_file.h"

namespace {

// The annotations read lie inside the sequence; the layout's trailing space
// of a circular record may run on past the end, through the origin.
void expect_inside(const GenomeRecord& rec, const std::string& where)
{
    // Positions are 0-based, so every start and stop must lie below the length, e.g. length 1000
    // allows 0 to 999.
    const uint32_t length = rec.seq.len;
    for (const GeneAnnotation& a : rec.annotations) {
        // With length 1000 an intergenic gene_stop may reach 1999, while its gene_start must still
        // be under 1000.
        const uint32_t stop_limit = a.type == INTERGENIC ? 2 * length : length;
        EXPECT_LT(a.gene_start, length) << where;
        EXPECT_LT(a.gene_stop, stop_limit) << where;
        // Each end of a segment is checked on its own; their order is not, so a piece whose first
        // exceeds its second still passes.
        for (const Segment& s : a.segments) {
            EXPECT_LT(s.first, length) << where;
            EXPECT_LT(s.second, length) << where;
        }
    }
}

// Yields corpus-relative names such as "genbank/x.gb", the form the outcome table is keyed by and
// CorpusFile takes.
std::vector<std::string> files_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : file_names(corpus_file(folder)))
        names.push_back(folder + "/" + name);
    return names;
}

// A corpus file as the program sees it, gunzipped when it comes packed.
class CorpusFile {
public:
    // Names ending in .gz are unpacked into a temporary file owned by unpacked, so path() points
    // at plain text for as long as this object lives; other names use the corpus path as it is.
    explicit CorpusFile(const std::string& name)
    {
        const std::string path = corpus_file(name);
        // The size check keeps compare from starting before the string; a name that is just ".gz"
        // is taken as plain.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".gz") == 0) {
            unpacked.reset(new TempFile(unpacked_text(path)));
            where = unpacked->path();
        } else {
            where = path;
        }
    }
    const std::string& path() const { return where; }

private:
    // Empty for plain files; owning the TempFile ties the unpacked copy's life to this object.
    std::unique_ptr<TempFile> unpacked;
    std::string where;
};

// records counts only what read_all_records keeps, the records with sequence; message is the text
// the reader threw, empty when reading ran to the end.
struct Expected {
    size_t records;
    const char* message;
};

// What each file gives: its records with sequence, and the failure that
// stops the reading, if any.
const std::map<std::string, Expected>& expected_outcomes()
{
    // Static, so the map is built once and each find() reuses it. A zero count with an empty
    // message means every entry of the file lacked sequence; a nonzero count with a message means
    // records read before the failure were kept.
    static const std::map<std::string, Expected> table = {
        {"genbank/bp_1MRR_A.gp", {0, ":read_range: Did not find expected \"join\" : line #97"}},
        {"genbank/bp_DS830848.gb", {0, ""}},
        {"genbank/bp_NC_005816.gb", {1, ""}},
        {"genbank/bp_NP_416719.gbwithparts", {1, ""}},
        {"genbank/bp_NT_019265.gb", {0, ""}},
        {"genbank/bp_addgene-plasmid-11664-sequence-180430.gbk", {1, ""}},
        {"genbank/bp_arab1.gb", {1, ""}},
        {"genbank/bp_bad_loc_wrap.gb", {1, ""}},
        {"genbank/bp_bad_origin_wrap.gb", {0, ""}},
        {"genbank/bp_bad_origin_wrap_CDS.gb", {1, ""}},
        {"genbank/bp_bad_origin_wrap_fuzzy.gb", {1, ""}},
        {"genbank/bp_bad_origin_wrap_linear.gb", {0, ""}},
        {"genbank/bp_blank_seq.gb", {1, ""}},
        {"genbank/bp_cor6_6.gb", {6, ""}},
        {"genbank/bp_empty_feature_qualifier.gb", {1, ""}},
        {"genbank/bp_extra_keywords.gb", {1, ""}},
        {"genbank/bp_gbvrl1_start.seq", {3, ""}},
        {"genbank/bp_invalid_locus_line_spacing.gb", {1, ""}},
        {"genbank/bp_iro.gb", {1, ""}},
        {"genbank/bp_negative_location.gb", {0, ":read_range: Did not find expected \"join\" : line #16"}},
        {"genbank/bp_no_end_marker.gb", {0, ":count_bases: Could not find end-of-sequence terminator : line #15"}},
        {"genbank/bp_no_origin_no_end.gb", {0, "Unable to read next annotation key : line #15"}},
        {"genbank/bp_one_of.gb", {1, ""}},
        {"genbank/bp_origin_line.gb", {0, "Did not read enough bases : line #36"}},
        {"genbank/bp_pBAD30.gb", {1, ""}},
        {"genbank/bp_protein_refseq2.gb", {1, ""}},
        {"genbank/bp_tls_KDHP01000000.gb", {0, ""}},
        {"genbank/bp_tsa_acropora.gb", {0, ""}},
        {"genbank/bp_wrong_sequence_indent.gb", {1, ""}},
        {"genbank/bperl_AF222649-rc.gbk", {1, ""}},
        {"genbank/bperl_D10483.gbk", {1, ""}},
        {"genbank/bperl_M12730.gb", {1, ""}},
        {"genbank/bperl_NC_000007-ribosomal-slippage.gb.gz", {0, ""}},
        {"genbank/bperl_NT_021877.gbk", {1, ""}},
        {"genbank/bperl_O_sat.wgs", {0, ""}},
        {"genbank/bperl_U71225.gb.mac", {1, ""}},
        {"genbank/bperl_U71225.gb.win", {1, ""}},
        {"genbank/bperl_roa1.genbank", {2, ""}},
        {"genbank/bperl_test.genbank", {3, ":read_range: Did not find expected \"join\" : line #174"}},
        {"genbank/bperl_test.genbank.noseq", {0, ":read_range: Did not find expected \"join\" : line #147"}},
        {"genbank/bperl_testfuzzy.genbank", {0, "read_range: Unable to read join(...) : line #63"}},
        {"genbank/emboss_gbbct1.seq", {9, ""}},
        {"genbank/ncbicxx_TP53_MH011443.gb", {1, ""}},
        {"embl/bp_AE017046.embl", {1, ""}},
        {"embl/bp_DS830848.embl", {0, ""}},
        {"embl/bp_Human_contigs.embl", {0, ""}},
        {"embl/bp_SC10H5.embl", {1, ""}},
        {"embl/bp_TRBG361.embl", {1, ""}},
        {"embl/bp_U87107.embl", {1, ""}},
        {"embl/bp_embl_with_0_line.embl", {1, ""}},
        {"embl/bp_epo_prt_selection.embl", {0, "Unable to count number of T's"}},
        {"embl/bp_location_wrap.embl", {0, "Unable to count number of A's"}},
        {"embl/bp_xx_after_co.embl", {0, "Unable to count number of A's"}},
        {"embl/bperl_BN000066-tpa.embl", {1, ""}},
        {"embl/bperl_ECAPAH02.embl", {1, ""}},
        {"embl/bperl_bug2982.embl", {0, ""}},
        {"embl/bperl_no_FH.embl", {0, "Did not read enough bases!"}},
        {"embl/bperl_roa1.dat", {4, ""}},
        {"embl/bperl_test.embl", {1, ""}},
        {"embl/bperl_test_space.embl", {0, "Did not read enough bases!"}},
        {"embl/emboss_condiv.dat", {0, ""}},
        {"embl/emboss_pro.dat", {10, ""}},
        {"embl/emboss_syn.dat", {1, ""}},
        {"embl/emboss_wgs.dat", {2, ""}},
        {"embl/ncbicxx_AJ000076.embl", {1, ""}},
        {"malformed/derived_no_origin_after_features_NC_005816.gb",
         {0, "Unable to read next annotation key : line #367"}},
        {"malformed/derived_trunc_before_order_NC_005816.gb",
         {0, "read_range: Unbalanced parentheses in location order(1436..14 : line #148"}},
        {"malformed/derived_trunc_in_origin_NC_005816.gb",
         {0, ":count_bases: Could not find end-of-sequence terminator : line #367"}},
        {"malformed/derived_two_records_first_unterminated.gb",
         {0, ":count_bases: Could not find end-of-sequence terminator : line #367"}},
        {"malformed/derived_trunc_in_sq_AE017046.embl", {0, "Did not read enough bases!"}},
        {"genomes/mgc_GCF_001705745.1_Mgallisepticum_K6208B_95contigs.gbff", {95, ""}},
        {"genomes/mgc_NC_004829_Mgallisepticum_Rlow.gbff", {1, ""}},
        {"genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz", {1, ""}},
    };
    return table;
}

} // namespace

TEST(FlatFileCorpus, EveryFileGivesRecordsInsideTheirSequenceOrAClearMessage)
{
    SKIP_WITHOUT_CORPUS();
    std::vector<std::string> names;
    // Names from all four folders are gathered first; files sniffed as another type are passed
    // over below.
    for (const char* folder : {"genbank", "embl", "malformed", "genomes"})
        for (const std::string& name : files_in(folder))
            names.push_back(name);
    size_t read = 0;
    for (const std::string& name : names) {
        const CorpusFile file(name);
        const int type = guess_file_type(file.path());
        // Anything not sniffed as GenBank or EMBL is skipped and does not count toward read.
        if (type != FILE_GENBANK && type != FILE_EMBL)
            continue;
        ++read;
        const FileRecords outcome = read_all_records(file.path(), type);
        const auto expected = expected_outcomes().find(name);
        // Files absent from the table are still read and checked for bounds and round trip, but
        // their count and message are not pinned.
        if (expected != expected_outcomes().end()) {
            EXPECT_EQ(outcome.records.size(), expected->second.records) << name;
            EXPECT_EQ(outcome.message, expected->second.message) << name;
        }
        for (size_t i = 0; i < outcome.records.size(); ++i) {
            // Record numbers in messages start at 1.
            const std::string where = name + " record " + std::to_string(i + 1);
            expect_inside(*outcome.records[i], where);
            // Placed after expect_inside, which carries where itself, so the trace labels only
            // round-trip failures.
            SCOPED_TRACE(where);
            expect_genbank_round_trip(*outcome.records[i]);
        }
    }
    // Every table name should be sniffed and read, so read cannot fall below the table size; files
    // beyond the table may raise it.
    EXPECT_GE(read, expected_outcomes().size());
}

namespace {

// Every record of the corpus's GenBank and EMBL files.
std::vector<std::unique_ptr<GenomeRecord>> corpus_records()
{
    // For a file whose reading failed, the records read before the failure are included, as
    // read_all_records returns them with the message.
    std::vector<std::unique_ptr<GenomeRecord>> records;
    for (const char* folder : {"genbank", "embl", "malformed", "genomes"}) {
        for (const std::string& name : files_in(folder)) {
            const CorpusFile file(name);
            const int type = guess_file_type(file.path());
            if (type != FILE_GENBANK && type != FILE_EMBL)
                continue;
            FileRecords read = read_all_records(file.path(), type);
            for (auto& rec : read.records)
                records.push_back(std::move(rec));
        }
    }
    return records;
}

// A range through the origin of a linear record keeps its own form, which
// INSDC does not allow there: the reader would sort the pieces of a join.
bool runs_through_the_origin(const std::string& location)
{
    // Only a plain a..b location qualifies; any parenthesis, as in join or complement, gives
    // false.
    const size_t dots = location.find("..");
    if (dots == std::string::npos || location.find('(') != std::string::npos)
        return false;
    // True when the start exceeds the stop, e.g. "900..100" gives 900 > 100.
    return std::stoull(location.substr(0, dots)) > std::stoull(location.substr(dots + 2));
}

} // namespace

TEST(FlatFileCorpus, WrittenGenbankFilesReadAlikeInBiopython)
{
    SKIP_WITHOUT_CORPUS();
    const std::vector<std::unique_ptr<GenomeRecord>> records = corpus_records();
    // A floor on the record count, so the checks below cover a real share of the corpus.
    ASSERT_GT(records.size(), 150u);
    const TempDir folder;
    std::vector<std::string> paths, texts;
    for (size_t i = 0; i < records.size(); ++i) {
        std::ostringstream text;
        write_genbank(*records[i], text, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
        paths.push_back(folder.path() + "/record" + std::to_string(i) + ".gb");
        // Each written text is kept so failures can show its first line and written_features can
        // parse it again below.
        texts.push_back(text.str());
        // The temporary ofstream is flushed and closed at the end of this statement, before
        // Biopython opens the file.
        std::ofstream(paths.back()) << texts.back();
    }
    // All paths go to one read_with_biopython call; an empty result means python3 or Biopython
    // could not be run, and the test skips rather than fails.
    const auto read = read_with_biopython(paths);
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    ASSERT_EQ(read->size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const GenomeRecord& rec = *records[i];
        const BiopythonFile& file = (*read)[i];
        // The trace shows the first line of the written text.
        SCOPED_TRACE(texts[i].substr(0, texts[i].find('\n')));
        ASSERT_EQ(file.records.size(), 1u);
        const BiopythonRecord& back = file.records[0];
        EXPECT_EQ(back.topology, rec.circular ? "circular" : "linear");
        // The record's bases are upper-cased before comparing with the sequence Biopython gives.
        EXPECT_EQ(back.sequence, upper_case(rec.seq.to_string()));
        // Parses the text this test wrote; .at(0) takes its one record and throws if none was
        // parsed.
        const std::vector<FeatureText> written = written_features(texts[i]).at(0);
        ASSERT_EQ(back.features.size(), written.size());
        size_t dropped = 0;
        for (size_t f = 0; f < written.size(); ++f) {
            EXPECT_EQ(back.features[f].first, written[f].first);
            // On a linear record a plain range whose start exceeds its stop, e.g. 900..100, comes
            // back as "none"; such features are counted as dropped instead of compared.
            if (!rec.circular && back.features[f].second == "none" && runs_through_the_origin(written[f].second)) {
                ++dropped;
                continue;
            }
            EXPECT_EQ(back.features[f].second, written[f].second);
        }
        // Warnings must match the dropped features one for one; the first warning is shown when
        // they don't.
        EXPECT_EQ(file.warnings.size(), dropped) << (file.warnings.empty() ? "" : file.warnings[0]);
    }
}

TEST(FlatFileCorpus, GenbankAndEmblFormsOfAnEntryAgree)
{
    SKIP_WITHOUT_CORPUS();
    // Each pair names a GenBank and an EMBL file of the same entries; each is read with its type
    // given, not sniffed.
    const std::pair<const char*, const char*> pairs[] = {
        {"genbank/bp_NC_005816.gb", "embl/bp_AE017046.embl"},
        {"genbank/bperl_D10483.gbk", "embl/bperl_ECAPAH02.embl"},
        {"genbank/emboss_gbbct1.seq", "embl/emboss_pro.dat"},
    };
    size_t compared = 0;
    for (const auto& pair : pairs) {
        const FileRecords genbank = read_all_records(corpus_file(pair.first), FILE_GENBANK);
        const FileRecords embl = read_all_records(corpus_file(pair.second), FILE_EMBL);
        // The EMBL file may hold entries the GenBank one does not: each
        // GenBank record is matched by its sequence.
        for (const auto& g : genbank.records) {
            // The length check skips building strings for most records; if several EMBL records
            // share the sequence, the last one wins.
            const GenomeRecord* twin = nullptr;
            for (const auto& e : embl.records)
                if (e->seq.len == g->seq.len && e->seq.to_string() == g->seq.to_string())
                    twin = e.get();
            ASSERT_TRUE(twin) << pair.first << ": no EMBL record with the same sequence";
            // The RefSeq forms add features of their own; every feature of
            // the EMBL form is there with the same range and strand.
            const auto genbank_ranges = ranges_of(*g);
            for (const auto& range : ranges_of(*twin)) {
                EXPECT_TRUE(genbank_ranges.count(range))
                    << pair.second << ": " << range.first.first << ".." << range.first.second;
                ++compared;
            }
        }
    }
    // A floor on checked features, so pairs that match with hardly any features fail.
    EXPECT_GT(compared, 150u);
}

TEST(FlatFileCorpus, ProteinsOfAMycoplasmaReadWithItsGeneticCode)
{
    SKIP_WITHOUT_CORPUS();
    const FileRecords file =
        read_all_records(corpus_file("genomes/mgc_NC_004829_Mgallisepticum_Rlow.gbff"), FILE_GENBANK);
    ASSERT_EQ(file.records.size(), 1u);
    const GenomeRecord& rec = *file.records.front();
    size_t coding = 0, inner_stops = 0, tryptophans = 0;
    for (const GeneAnnotation& a : rec.annotations) {
        if (a.type != GENE && a.type != CDS)
            continue;
        ++coding;
        // Every gene and CDS must carry genetic code 4; a failure names its 0-based start.
        EXPECT_EQ(a.genetic_code, 4) << a.gene_start;
        const DNA3Seq bases = annotation_sequence(a, rec.seq, a.gene_start, a.gene_stop);
        // A translation that yields nothing becomes an empty protein, which has no '-' and so
        // counts as having no stop.
        const std::string protein = translate_protein(bases, 0, 1, a.genetic_code).value_or("");
        // TGA reads W in this code; with the standard one it would stop.
        inner_stops += protein.find('-') != std::string::npos;
        // The same bases under the default code must show stops in over 500 features, so the code
        // argument is shown to change the result.
        tryptophans += translate_protein(bases, 0, 1).value_or("").find('-') != std::string::npos;
    }
    EXPECT_GT(coding, 700u);
    EXPECT_EQ(inner_stops, 0u);
    EXPECT_GT(tryptophans, 500u);
}

TEST(FlatFileCorpus, OverlappingJoinPiecesEachGiveTheirBases)
{
    SKIP_WITHOUT_CORPUS();
    // E. coli insO: join(4507197..4507451,4509009..4509479,4509479..4509793),
    // base 4509479 read twice (ribosomal slippage).
    const CorpusFile file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz");
    const FileRecords read = read_all_records(file.path(), FILE_GENBANK);
    ASSERT_EQ(read.records.size(), 1u);
    const GenomeRecord& rec = *read.records.front();
    // 4507196 is the 0-based form of the first piece's start, 4507197.
    const GeneAnnotation* ins_o = feature_at(rec, 4507196, PSEUDO_GENE);
    ASSERT_TRUE(ins_o);
    ASSERT_EQ(ins_o->segments.size(), 3u);
    const DNA3Seq bases = annotation_sequence(*ins_o, rec.seq, ins_o->gene_start, ins_o->gene_stop);
    // The pieces hold 4507451-4507197+1 = 255, 4509479-4509009+1 = 471 and 4509793-4509479+1 = 315
    // bases, 1041 in all.
    EXPECT_EQ(bases.len, 1041u);
    // Offset 725 is the last base of the second piece and 726 the first of the third; both are
    // base 4509479, 0-based 4509478, so it appears twice.
    EXPECT_EQ(bases.to_string().substr(255 + 470, 2), rec.seq.to_string().substr(4509478, 1) + rec.seq.to_string().substr(4509478, 1));
}

namespace {

bool gene_cds_or_rna(const std::string& key)
{
    // Matches gene, CDS and any key ending in RNA, such as tRNA or rRNA; the size check keeps
    // compare in range.
    return key == "gene" || key == "CDS" || (key.size() >= 3 && key.compare(key.size() - 3, 3, "RNA") == 0);
}

// Bases other than A, C, G and T are read as N.
std::string as_read(const std::string& bases)
{
    // Lower-case letters become N as well, so both sides of a comparison must already be upper
    // case.
    std::string read = bases;
    for (char& c : read)
        if (c != 'A' && c != 'C' && c != 'G' && c != 'T')
            c = 'N';
    return read;
}

// A multiset, since a file may hold the same key and location twice and each copy must be matched.
typedef std::multiset<FeatureText> FeatureSet;

FeatureSet genes_cds_and_rnas(const BiopythonRecord& record)
{
    FeatureSet found;
    for (const FeatureText& f : record.features)
        if (gene_cds_or_rna(f.first))
            found.insert(f);
    return found;
}

// The features of one set that the other lacks, each with its location.
std::string missing_from(const FeatureSet& from, const FeatureSet& in)
{
    std::string text;
    // Works on a copy of in and removes one match per feature of from, so duplicates count: from
    // {gene 1..9, gene 1..9} against in {gene 1..9} reports one gene 1..9.
    FeatureSet rest = in;
    for (const FeatureText& f : from) {
        const auto found = rest.find(f);
        if (found != rest.end())
            rest.erase(found);
        else
            text += " " + f.first + " " + f.second + ";";
    }
    return text;
}

// Each CDS of the file that carries a /translation, by its location and
// gene name; pieces on other records make none.
std::map<std::pair<std::string, std::string>, std::string> translations_of(const BiopythonRecord& record,
                                                                            bool with_far_pieces)
{
    std::map<std::pair<std::string, std::string>, std::string> found;
    for (size_t f = 0; f < record.features.size(); ++f) {
        const FeatureDetail& detail = record.details[f];
        // Features with an empty /translation are left out; with_far_pieces false also drops CDS
        // features whose detail is marked far.
        if (record.features[f].first == "CDS" && !detail.translation.empty() && (with_far_pieces || !detail.far))
            found[{record.features[f].second, detail.gene}] = detail.translation;
    }
    return found;
}

struct CorpusExport {
    std::string file;
    size_t original;   // the file's index among those Biopython read
    // Points at a GenomeRecord owned by the test's records vector for the rest of the test.
    const GenomeRecord* record;
    std::string written;
};

// The record of the file that holds the bases, as read.
const BiopythonRecord* record_with(const BiopythonFile& file, const std::string& bases)
{
    // Records without sequence are skipped; the first whose bases, non-ACGT turned to N, equal the
    // given text is returned, or null if none does.
    for (const BiopythonRecord& record : file.records)
        if (!record.sequence.empty() && as_read(record.sequence) == bases)
            return &record;
    return nullptr;
}

} // namespace

// Every record of the corpus's GenBank and EMBL files, exported as GenBank:
// Biopython reads each gene, CDS and RNA feature of the export where it
// reads it in the file, partial ends and the order and strands of its
// pieces included, but for pieces on other records; and reads no such
// feature that the file lacks. Each CDS's /translation is the file's.
TEST(FlatFileCorpus, ExportsGiveEveryGeneCdsAndRnaAsTheFileDoes)
{
    SKIP_WITHOUT_CORPUS();
    // Holding every CorpusFile keeps each unpacked .gz on disk until Biopython reads it through
    // originals.
    std::vector<std::unique_ptr<CorpusFile>> files;
    std::vector<std::unique_ptr<GenomeRecord>> records;
    std::vector<CorpusExport> exports;
    std::vector<std::string> originals;
    const TempDir folder;
    std::vector<std::string> written_paths;
    // The malformed folder is left out here, unlike the tests above.
    for (const char* where : {"genbank", "embl", "genomes"}) {
        for (const std::string& name : files_in(where)) {
            files.push_back(std::make_unique<CorpusFile>(name));
            const int type = guess_file_type(files.back()->path());
            if (type != FILE_GENBANK && type != FILE_EMBL)
                continue;
            originals.push_back(files.back()->path());
            FileRecords read = read_all_records(files.back()->path(), type);
            for (auto& rec : read.records) {
                std::ostringstream text;
                write_genbank(*rec, text, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
                written_paths.push_back(folder.file("export" + std::to_string(exports.size()) + ".gb"));
                std::ofstream(written_paths.back()) << text.str();
                // originals.size() - 1 is this file's index among originals, the same index its
                // result takes in before.
                exports.push_back({name, originals.size() - 1, rec.get(), text.str()});
                // Moving the unique_ptr leaves the GenomeRecord in place, so the raw pointer
                // stored in the export stays valid.
                records.push_back(std::move(rec));
            }
        }
    }
    // A missing Biopython shows on the first call; the second call, on the exports, must then
    // succeed.
    const auto before = read_with_biopython(originals);
    if (!before)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    const auto after = read_with_biopython(written_paths);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), exports.size());

    size_t compared = 0, translations = 0, far = 0;
    for (size_t i = 0; i < exports.size(); ++i) {
        const CorpusExport& e = exports[i];
        // read_all_records drops records without sequence, so indexes need not line up with the
        // file's records; the original is found by its bases, and an export with no match is
        // skipped.
        const BiopythonRecord* original = record_with((*before)[e.original], upper_case(e.record->seq.to_string()));
        if (!original)
            continue;
        SCOPED_TRACE(e.file + " " + e.written.substr(0, e.written.find('\n')));
        ASSERT_EQ((*after)[i].records.size(), 1u);
        const BiopythonRecord& back = (*after)[i].records[0];
        const FeatureSet file_features = genes_cds_and_rnas(*original);
        const FeatureSet export_features = genes_cds_and_rnas(back);
        // Checked both ways: features lost or altered in the export, then features the export
        // adds.
        EXPECT_EQ(missing_from(file_features, export_features), "") << "lost or changed";
        EXPECT_EQ(missing_from(export_features, file_features), "") << "not in the file";
        compared += file_features.size();
        const auto exported = translations_of(back, true);
        // A CDS with pieces on other records has no protein the export
        // could make.
        const auto local = translations_of(*original, false);
        // A CDS in the full list but not in local has far pieces; the export must carry no
        // translation for it.
        for (const auto& cds : translations_of(*original, true)) {
            if (local.count(cds.first) == 0) {
                EXPECT_EQ(exported.count(cds.first), 0u) << cds.first.first;
                ++far;
            }
        }
        for (const auto& cds : local) {
            const auto found = exported.find(cds.first);
            EXPECT_TRUE(found != exported.end() && found->second == cds.second)
                << "CDS " << cds.first.first << " /gene=" << cds.first.second << "\n file   " << cds.second
                << "\n export " << (found == exported.end() ? std::string("none") : found->second);
            ++translations;
        }
    }
    // Floors on features, translations and far-piece CDS checked, so a shrunken corpus or a
    // matching step that skips too much fails.
    EXPECT_GE(compared, 12700u);
    EXPECT_GE(translations, 5800u);
    EXPECT_GE(far, 2u);
}
