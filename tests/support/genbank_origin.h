#ifndef ORRELIN_TESTS_GENBANK_ORIGIN_H
#define ORRELIN_TESTS_GENBANK_ORIGIN_H

// The sequence of the first record of a GenBank file of the shared corpus,
// gzipped or not, read from its ORIGIN lines, for the tests and benchmarks
// that run the engine on real genomes. It reads nothing else of the record,
// so it does not stand in for the program's own reader.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

struct OriginGenome {
    std::string bases;   // as written in the file, lower case
    int circular = 0;
};

// Empty bases when the file is absent or holds no sequence.
inline OriginGenome read_origin(const std::string& path)
{
    OriginGenome genome;
    if (!std::ifstream(path))
        return genome;
    const std::string command = "gzip -dcf '" + path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> in(popen(command.c_str(), "r"), pclose);
    if (!in)
        return genome;
    char line[4096];
    bool in_origin = false;
    while (std::fgets(line, sizeof line, in.get())) {
        const std::string text(line);
        if (text.compare(0, 2, "//") == 0 && in_origin)
            break;
        if (text.compare(0, 5, "LOCUS") == 0)
            genome.circular = text.find("circular") != std::string::npos;
        else if (text.compare(0, 6, "ORIGIN") == 0)
            in_origin = true;
        else if (in_origin)
            for (char c : text)
                if (std::isalpha(static_cast<unsigned char>(c)))
                    genome.bases += c;
    }
    return genome;
}

#endif
