#include "corpus_genome.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "corpus.h"

namespace {

std::string file_text(const std::string& path)
{
    const bool packed = path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
    FILE* in = packed ? popen(("gzip -dc '" + path + "' 2>/dev/null").c_str(), "r")
                      : std::fopen(path.c_str(), "r");
    if (!in)
        return std::string();
    std::string text;
    char block[1 << 16];
    for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;)
        text.append(block, n);
    if (packed)
        pclose(in);
    else
        std::fclose(in);
    return text;
}

bool starts_with(const std::string& line, const char* prefix)
{
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A feature key sits at column 6, its continuation lines at column 22.
bool feature_line(const std::string& line)
{
    return line.size() > 21 && starts_with(line, "     ") && line[5] != ' ';
}

bool continuation_line(const std::string& line)
{
    return line.size() > 21 && line.compare(0, 21, std::string(21, ' ')) == 0 && line[21] != '/';
}

void add_feature(GenomeRecord& rec, const std::string& location)
{
    long first = -1, last = -1;
    for (size_t i = 0; i < location.size();) {
        if (!std::isdigit((unsigned char)location[i])) {
            ++i;
            continue;
        }
        const size_t end = location.find_first_not_of("0123456789", i);
        const long value = std::stol(location.substr(i, end - i));
        if (first < 0)
            first = value;
        last = value;
        i = end == std::string::npos ? location.size() : end;
    }
    if (first < 1)
        return;
    GeneAnnotation a;
    a.type = CDS;
    a.strand = location.find("complement") != std::string::npos;
    a.gene_start = uint32_t(first - 1);
    a.gene_stop = uint32_t(last - 1);
    rec.annotations.push_back(a);
}

void read_record(std::istringstream& in, GenomeRecord& rec, const std::string& locus,
                 size_t room)
{
    rec.circular = locus.find(" circular ") != std::string::npos;
    std::string line, bases, location;
    bool in_features = false, in_bases = false, in_location = false;
    while (std::getline(in, line) && !starts_with(line, "//")) {
        if (starts_with(line, "FEATURES")) {
            in_features = true;
        } else if (starts_with(line, "ORIGIN")) {
            in_bases = true;
        } else if (in_bases) {
            for (char c : line)
                if (std::isalpha((unsigned char)c) || c == '-')
                    bases += c;
        } else if (in_features && feature_line(line)) {
            add_feature(rec, location);
            location = line.substr(21);
            in_location = true;
        } else if (in_location && continuation_line(line)) {
            location += line.substr(21);
        } else {
            in_location = false;
        }
    }
    add_feature(rec, location);
    if (bases.size() > room) {
        bases.resize(room);
        rec.annotations.remove_if([room](const GeneAnnotation& a) { return a.gene_start >= room; });
    }
    rec.seq = DNA3Seq(bases);
    rec.sort_annotations();
}

} // namespace

std::list<GenomeRecord> read_corpus_genomes(const std::string& path, size_t limit)
{
    std::list<GenomeRecord> records;
    std::istringstream in(file_text(path));
    size_t room = limit ? limit : SIZE_MAX;
    for (std::string line; room > 0 && std::getline(in, line);) {
        if (!starts_with(line, "LOCUS"))
            continue;
        records.emplace_back();
        read_record(in, records.back(), line, room);
        room -= records.back().seq.len;
        if (records.back().seq.len == 0)
            records.pop_back();
    }
    return records;
}

std::list<std::string> corpus_genome_files()
{
    return {corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz"),
            corpus_file("genomes/mgc_NC_004829_Mgallisepticum_Rlow.gbff"),
            corpus_file("genomes/mgc_GCF_001705745.1_Mgallisepticum_K6208B_95contigs.gbff")};
}
