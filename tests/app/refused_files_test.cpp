/*
 * Tests RefusedFilesText, which writes one line per refused file as its leaf name and reason,
 * joined by newlines. When the lines grow long it names fewer files and ends with "and N more".
 */
#include <gtest/gtest.h>

#include "app/dialogs/refused_files.h"

TEST(RefusedFiles, LongLinesNameFewerFilesSoThatTheCountFitsTheAlert)
{
    const std::string reason = "Could not open file";
    const std::string long_name = "/data/" + std::string(90, 'g');
    const struct {
        size_t files;
        std::string name;
        std::string text;
    } cases[] = {
        {1, "/data/a.gb", "a.gb: " + reason},
        {2, "a.gb", "a.gb: " + reason + "\na.gb: " + reason},
        {3, long_name, std::string(90, 'g') + ": " + reason + "\n" + std::string(90, 'g') + ": " + reason +
                           "\nand 1 more"},
        {1, "/" + std::string(300, 'x'), std::string(300, 'x') + ": " + reason},
    };
    for (const auto& c : cases) {
        const std::vector<RefusedFile> files(c.files, RefusedFile{c.name, reason});
        EXPECT_EQ(RefusedFilesText(files), c.text) << c.files << " " << c.name;
    }
}
