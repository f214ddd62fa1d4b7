#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "drawn_page.h"
#include "io/file_type.h"
#include "tests/support/corpus.h"
#include "view/draw/frame_result.h"

namespace {

std::vector<std::string> genbank_files()
{
    std::vector<std::string> files;
    const std::string folder = corpus_file("genbank");
    for (const std::string& name : file_names(folder))
        files.push_back(folder + "/" + name);
    return files;
}

}

// Real records, odd locations among them, drawn and picked at every kind of
// zoom: a frame never fails on what a reader accepted, and the annotation
// layer leaves its alphas at 1.
TEST(CorpusFrames, EveryReadableGenbankFileDrawsAndPicks)
{
    SKIP_WITHOUT_CORPUS();
    DrawnPage d(300, 200);
    int drawn = 0;
    for (const std::string& path : genbank_files()) {
        GenomePage& page = d.page;
        page.m_genomes.clear();
        page.set_zoom(30000);
        try {
            page.load_file(path, guess_file_type(path));
        } catch (const char*) {
            continue;   // the readers' own failures are theirs to test
        }
        if (page.m_genomes.empty())
            continue;
        page.m_hover_inset = 1;
        for (int zoom : {0, 5000, 300, 40}) {
            if (zoom == 0)
                page.zoom_to_fit();
            else
                page.set_zoom(zoom);
            for (Genome& row : page.m_genomes)
                for (GeneAnnotation& a : row.m_record.annotations)
                    a.selected = 1;
            page.m_mouse_x = 150;
            EXPECT_NE(page.draw_frame(0), FRAME_SKIPPED) << path;
            GenomeList::iterator row;
            EXPECT_NO_THROW(page.pick_row(150, 30, row)) << path;
            EXPECT_NO_THROW(page.hover_row(150, 30)) << path;
            EXPECT_NO_THROW(page.draw_frame(0)) << path;
            for (const Genome& r : page.m_genomes)
                EXPECT_EQ(r.m_cds_color[3], 1.0f) << path;
        }
        ++drawn;
    }
    EXPECT_GT(drawn, 10);
}
