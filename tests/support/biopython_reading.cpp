/*
 * Runs Biopython through a helper script on a list of files and parses the script's line-by-line
 * output into BiopythonFile records, so tests can compare this program's reading with Biopython's.
 * The first word of each output line says what it sets, and each line attaches to the latest FILE,
 * RECORD or FEATURE seen before it. read_with_biopython returns nullopt when no interpreter can
 * import Bio, which lets callers skip. The file also pulls feature keys and locations back out of
 * GenBank-style text that the program writes.
 */
#include "tests/support/biopython_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "io/flat_lines.h"
#include "model/ascii_text.h"
#include "tests/support/ncbi_fixtures.h"

namespace {

// Zero-based column where a feature key starts.
const size_t KEY_COLUMN = 5;
// Zero-based column where a feature's location and its qualifiers start.
const size_t LOCATION_COLUMN = 21;

// The first interpreter that imports Biopython: the one on the path, else
// the system's own.
std::optional<std::string> python_with_biopython()
{
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        // The exit status is 0 only if the import succeeds; all output is discarded.
        const std::string probe = std::string(python) + " -c 'import Bio' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return std::string(python);
    }
    return std::nullopt;
}

std::string output_of(const std::string& command)
{
    std::string text;
    // Collects all of the command's standard output; returns an empty string if the pipe cannot be
    // opened.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char block[1 << 16];
    for (size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;)
        text.append(block, n);
    pclose(pipe);
    return text;
}

// Skips the given number of space-separated words and returns what follows. For "GENE abc d" with
// 1, find(' ', 1) gives 4, so the result is "abc d". It returns empty when there are fewer words.
std::string rest_after(const std::string& line, size_t words)
{
    size_t at = 0;
    for (size_t i = 0; i < words && at != std::string::npos; ++i)
        at = line.find(' ', at + 1);
    return at == std::string::npos ? std::string() : line.substr(at + 1);
}

// A feature or what follows one; false for a line of another kind.
bool read_feature_line(BiopythonRecord& record, const std::string& word, const std::string& line)
{
    if (word == "FEATURE") {
        // The second word is the key and the rest after two words is the location. An empty
        // details entry is added alongside, so features[i] and details[i] stay paired, which
        // products_of relies on.
        record.features.emplace_back(split_words(line).at(1), rest_after(line, 2));
        record.details.emplace_back();
        return true;
    }
    // Qualifier lines before any feature do not count as feature lines.
    if (record.details.empty())
        return false;
    if (word == "FAR")
        record.details.back().far = true;
    else if (word == "TRANSLATION")
        record.details.back().translation = rest_after(line, 1);
    else if (word == "GENE")
        record.details.back().gene = rest_after(line, 1);
    else if (word == "PRODUCT")
        record.details.back().products.push_back(rest_after(line, 1));
    else
        return false;
    return true;
}

} // namespace

std::optional<std::vector<BiopythonFile>> read_with_biopython(const std::vector<std::string>& paths)
{
    const std::optional<std::string> python = python_with_biopython();
    if (!python)
        return std::nullopt;
    std::string command = *python + " " + io_fixture("biopython_read.py");
    for (const std::string& path : paths)
        command += " '" + path + "'";
    std::vector<BiopythonFile> files;
    // stderr is merged in, so Python's errors arrive as lines. Lines before the first FILE are
    // dropped, and unrecognised lines inside a file are kept as warnings.
    std::istringstream out(output_of(command + " 2>&1"));
    for (std::string line; std::getline(out, line);) {
        // The whole line is taken as the word when it has no space.
        const std::string word = line.substr(0, line.find(' '));
        if (word == "FILE")
            files.emplace_back();
        else if (files.empty())
            continue;
        else if (word == "WARNING")
            files.back().warnings.push_back(rest_after(line, 1));
        else if (word == "RECORD")
            files.back().records.emplace_back();
        else if (word == "ERROR")
            files.back().error = rest_after(line, 1);
        else if (files.back().records.empty())
            files.back().warnings.push_back(line);
        else if (word == "TOPOLOGY")
            files.back().records.back().topology = rest_after(line, 1);
        else if (word == "ACCESSIONS")
            files.back().records.back().accessions = split_words(rest_after(line, 1));
        else if (word == "SEQUENCE")
            files.back().records.back().sequence = rest_after(line, 1);
        else if (!read_feature_line(files.back().records.back(), word, line))
            files.back().warnings.push_back(line);
    }
    return files;
}

std::vector<std::string> products_of(const BiopythonRecord& record, const std::string& key)
{
    std::vector<std::string> found;
    for (size_t f = 0; f < record.features.size(); ++f)
        if (record.features[f].first == key)
            found.insert(found.end(), record.details[f].products.begin(), record.details[f].products.end());
    // Sorted, so the order of features in the file does not matter.
    std::sort(found.begin(), found.end());
    return found;
}

// Gives one list per LOCUS of (key, location) pairs from its FEATURES table. Location lines that
// continue a feature are appended to it, and the first qualifier line ends the location.
std::vector<std::vector<FeatureText>> written_features(const std::string& text)
{
    std::vector<std::vector<FeatureText>> records;
    bool in_table = false, in_location = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (begins_with(line, "LOCUS")) {
            records.emplace_back();
            in_table = in_location = false;
        } else if (begins_with(line, "FEATURES")) {
            in_table = true;
        } else if (!in_table || records.empty() || line.size() <= LOCATION_COLUMN) {
            // Short lines are skipped. A line that does not start with a space, such as a blank
            // line or the next section's heading, ends the table.
            in_table = in_table && line.size() > 0 && line[0] == ' ';
        } else if (line[KEY_COLUMN] != ' ') {
            // A non-blank key column starts a new feature; its key is columns 5 to 20 with
            // trailing spaces trimmed.
            records.back().emplace_back(trim_right(line.substr(KEY_COLUMN, LOCATION_COLUMN - KEY_COLUMN)),
                                        line.substr(LOCATION_COLUMN));
            in_location = true;
        } else if (in_location && line[LOCATION_COLUMN] != '/') {
            // A continuation that does not start with '/' at the location column is part of the
            // location.
            records.back().back().second += line.substr(LOCATION_COLUMN);
        } else {
            in_location = false;
        }
    }
    return records;
}

std::vector<FeatureText> sorted_features(const std::string& text)
{
    // Only the first record is used; at() throws if the text has no LOCUS line.
    std::vector<FeatureText> features = written_features(text).at(0);
    std::sort(features.begin(), features.end());
    return features;
}
