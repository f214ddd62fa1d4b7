// The program as a user meets it: files chosen in the open dialog, the
// menus' commands, the dialog windows' fields and buttons, the save dialog,
// with the answers of the scripted dialogs in place of a user's. The
// sessions write pictures of the main window into the build's tests folder
// for a person to look at: end_to_end_main_window.png of E. coli (with the
// corpus), end_to_end_short_window.png of a short genome (always), and each
// session's GIF as read back (end_to_end_*_gif.png).

#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include <QImage>

#include "app/main/dialog_windows.h"
#include "io/file_type.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/app/dialog_fixture.h"
#include "tests/support/corpus.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/stand_in.h"
#include "view/genome/genome_page.h"

namespace {

typedef std::chrono::steady_clock Clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

ControlID id(const char (&sign)[5], int number)
{
    return ControlID{four_char_code(sign), number};
}

void type(const std::unique_ptr<Window>& window, ControlID field, const std::string& text)
{
    window->control(field).set_text(text);
}

std::string reverse_complement(const std::string& bases)
{
    std::string out;
    for (auto it = bases.rbegin(); it != bases.rend(); ++it)
        out += "tgca"[std::string("acgt").find(*it)];
    return out;
}

class EndToEnd : public DialogTest {
protected:
    // Opens the file through the open dialog, as the user does; the time
    // until the first frame that shows it.
    double open_through_dialog(const std::string& path)
    {
        const Clock::time_point start = Clock::now();
        gui->dialogs.files->open_answers.push_back({path});
        EXPECT_TRUE(gui->choose_menu_item("open"));
        gui->frame(*window);
        return seconds_since(start);
    }

    void press(const std::unique_ptr<Window>& dialog, const std::string& command)
    {
        ASSERT_TRUE(gui->press_button(*dialog, command)) << command;
    }

    // Saves the view as EPS and GIF through the save dialog; checks both.
    void save_pictures(const std::string& stem)
    {
        const std::string eps = dir.file(stem + ".eps");
        const std::string gif = dir.file(stem + ".gif");
        Clock::time_point start = Clock::now();
        gui->dialogs.files->save_answers.push_back(eps);
        gui->send_command("exps");
        std::cout << "[ figure   ] EPS save: " << seconds_since(start) << " s\n";
        start = Clock::now();
        gui->dialogs.files->save_answers.push_back(gif);
        gui->send_command("exgf");
        std::cout << "[ figure   ] GIF save: " << seconds_since(start) << " s\n";
        EXPECT_EQ(read_file(eps).substr(0, 10), "%!PS-Adobe");
        EXPECT_NE(read_file(eps).find("%%BoundingBox:"), std::string::npos);
        const QImage image(QString::fromStdString(gif), "GIF");
        EXPECT_FALSE(image.isNull()) << "a GIF that Qt reads";
        image.save(QString::fromStdString(ORRELIN_TEST_OUTPUT "/end_to_end_" + stem + "_gif.png"));
        if (!image.isNull()) {
            EXPECT_EQ(image.width(), window->gl_view().pixel_width());
            std::set<QRgb> colours;
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    colours.insert(image.pixel(x, y));
            EXPECT_GT(colours.size(), 2u) << "more than the background and the text";
        }
    }
};

} // namespace

TEST_F(EndToEnd, EcoliSession)
{
    SKIP_WITHOUT_CORPUS();
    const Clock::time_point session = Clock::now();
    const std::string ecoli =
        write("ecoli.gbk", unpacked_text(corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz")));
    const double opened = open_through_dialog(ecoli);
    std::cout << "[ figure   ] E. coli GenBank, open dialog to first frame: " << opened << " s\n";
    ASSERT_EQ(page().m_genomes.size(), 1u) << testing::PrintToString(alerts());
    EXPECT_EQ(page().m_genomes.front().m_length, 4641652u);

    // Zoom out with the wheel, in with the keys; the G+C plot on.
    const uint32_t first = page().m_zoom;
    gui->wheel(*window, 300, 100, 120);
    EXPECT_GT(page().m_zoom, first);
    gui->key(*window, Qt::Key_Up);
    gui->key(*window, Qt::Key_Up);
    EXPECT_LT(page().m_zoom, first);
    gui->send_command("sall");
    gui->send_command("gc  ");
    EXPECT_NE(page().m_genomes.front().m_gc_plot, 0);

    // Find lacZ by name.
    gui->choose_item(*gFindWindow, id("FIND", 1), 1);
    type(gFindWindow, id("FIND", 2), "lacZ");
    press(gFindWindow, "ffnd");
    const std::string found = gFindWindow->text_view(kFindText).text();
    EXPECT_NE(found.find("lacZ"), std::string::npos) << found;

    // The universal 16S primer pair finds the seven rRNA operons, once for
    // each of the two oligos its degenerate base stands for.
    for (auto field : {std::make_pair(1, "5e-7"), {2, "0.05"}, {3, "45"}, {6, "5"}, {11, "1000"}, {10, "2000"}})
        type(gHybridizeWindow, id("HYBD", field.first), field.second);
    type(gHybridizeWindow, id("HYBD", 4), "AGAGTTTGATCMTGGCTCAG");
    type(gHybridizeWindow, id("HYBD", 5), "GGTTACCTTGTTACGACTT");
    press(gHybridizeWindow, "hprm");
    const std::string pcr = gHybridizeWindow->text_view(kHybridizeText).text();
    EXPECT_EQ(pcr.find("** No PCR amplicons found **"), std::string::npos) << pcr.substr(0, 2000);
    std::set<std::string> amplicons;
    for (size_t at = pcr.find("\nFrom "); at != std::string::npos; at = pcr.find("\nFrom ", at + 1))
        amplicons.insert(pcr.substr(at + 1, pcr.find(';', at) - at - 1));
    EXPECT_EQ(amplicons.size(), 7u) << pcr.substr(0, 3000);
    EXPECT_EQ(page().m_genomes.front().m_matches.size(), 14u);

    // The picture: the genome's annotations at a gene's scale, with the
    // G+C curve.
    gui->send_command("redf");
    for (int i = 0; i < 60 && page().m_zoom > 8000; ++i)
        gui->key(*window, Qt::Key_Up);
    EXPECT_LE(page().m_zoom, 8000u);
    const QImage shot = window->qt_widget()->grab().toImage();
    EXPECT_TRUE(shot.save(ORRELIN_TEST_OUTPUT "/end_to_end_main_window.png"));

    save_pictures("ecoli");
    EXPECT_EQ(alerts(), std::vector<std::string>{});
    std::cout << "[ figure   ] E. coli session: " << seconds_since(session) << " s\n";
}

TEST_F(EndToEnd, ShortGenomeSession)
{
    const Clock::time_point session = Clock::now();
    const std::string bases = fixture_sequence(6000);
    const std::string genbank =
        write("short.gb", genbank_text("SHT0001", bases,
                                       {{"gene", "201..1400", "shtA"}, {"CDS", "201..1400", "shtA"},
                                        {"gene", "complement(2001..2900)", "shtB"},
                                        {"CDS", "complement(2001..2900)", "shtB"}}));
    open_through_dialog(genbank);
    ASSERT_EQ(page().m_genomes.size(), 1u);
    Genome& row = page().m_genomes.front();

    // The picture of a session that needs no corpus: the genes and the
    // G+C curve.
    gui->send_command("sall");
    gui->send_command("gc  ");
    EXPECT_TRUE(window->qt_widget()->grab().toImage().save(ORRELIN_TEST_OUTPUT "/end_to_end_short_window.png"));
    gui->send_command("gc  ");

    // Primers designed along the selected genome.
    for (auto field : {std::make_pair(1, "20"), {2, "55"}, {3, "30"}, {4, "0.05"}, {5, "5e-7"}, {9, "4"},
                       {11, "40"}, {12, "60"}})
        type(gPrimerWindow, id("PRMR", field.first), field.second);
    press(gPrimerWindow, "prok");
    ASSERT_EQ(alerts(), std::vector<std::string>{});
    size_t primers = 0;
    for (const GeneAnnotation& a : row.m_record.annotations)
        primers += a.type == PCR_PRIMER;
    EXPECT_GT(primers, 0u);
    gui->send_command("dlpr");

    // A primer pair of the sequence, its amplicon annotated.
    for (auto field : {std::make_pair(1, "5e-7"), {2, "0.05"}, {3, "40"}, {6, "5"}, {11, "0"}, {10, "3000"}})
        type(gHybridizeWindow, id("HYBD", field.first), field.second);
    type(gHybridizeWindow, id("HYBD", 4), bases.substr(3000, 22));
    type(gHybridizeWindow, id("HYBD", 5), reverse_complement(bases.substr(3578, 22)));
    press(gHybridizeWindow, "hprm");
    ASSERT_EQ(row.m_matches.size(), 1u) << gHybridizeWindow->text_view(kHybridizeText).text();
    const size_t before = row.m_record.annotations.size();
    press(gHybridizeWindow, "hant");
    EXPECT_GT(row.m_record.annotations.size(), before);

    // The gene shtB renamed in the Annotate window.
    for (GeneAnnotation& a : row.m_record.annotations)
        a.selected = a.info[INFO_GENE] == "shtB" && a.type == GENE;
    row.m_selected = 1;
    gui->send_command("edan");
    ASSERT_TRUE(gAnnotateWindow->is_visible());
    EXPECT_EQ(gAnnotateWindow->control(id("ANOT", 1)).text(), "2000..2899");
    type(gAnnotateWindow, id("ANOT", 7), "shtZ");
    press(gAnnotateWindow, "anap");
    gAnnotateWindow->hide();

    // Export as GenBank, FASTA and PTT, each read back.
    struct Export {
        int item;
        const char* leaf;
        int type;
    } exports[] = {{4, "out.gbk", FILE_GENBANK}, {1, "out.fa", FILE_FASTA}, {5, "out.ptt", FILE_PTT}};
    for (const Export& e : exports) {
        gui->choose_item(*gExportWindow, id("EXPT", 0), e.item);
        for (int box = 1; box <= 8; ++box)
            if (gExportWindow->control(id("EXPT", box)).is_active())
                gExportWindow->control(id("EXPT", box)).set_value(1);
        gui->dialogs.files->save_answers.push_back(dir.file(e.leaf));
        press(gExportWindow, "expt");
        EXPECT_EQ(guess_file_type(dir.file(e.leaf)), e.type) << e.leaf;
    }
    ASSERT_EQ(alerts(), std::vector<std::string>{});
    open_through_dialog(dir.file("out.gbk"));
    open_through_dialog(dir.file("out.fa"));
    ASSERT_EQ(page().m_genomes.size(), 3u) << testing::PrintToString(alerts());
    bool renamed = false;
    for (const GeneAnnotation& a : page().m_genomes.back().m_record.annotations)
        renamed = renamed || a.info[INFO_GENE] == "shtZ";
    EXPECT_FALSE(renamed) << "the FASTA holds no annotations";
    auto second = std::next(page().m_genomes.begin());
    for (const GeneAnnotation& a : second->m_record.annotations)
        renamed = renamed || a.info[INFO_GENE] == "shtZ";
    EXPECT_TRUE(renamed) << "the GenBank file keeps the edit";
    EXPECT_EQ(page().m_genomes.back().m_record.seq.len, 6000u);
    EXPECT_EQ(read_file(dir.file("out.ptt")).find("0..6000"), read_file(dir.file("out.ptt")).find('\n') - 7);

    save_pictures("short");

    // A record downloaded from the stand-in for NCBI.
    write_binary_entrez_reply(io_fixture("entrez_boolean_nucleotide.asn"), dir.file("reply_1.bin"));
    write_binary_entrez_reply(io_fixture("entrez_docsum_nucleotide.asn"), dir.file("reply_2.bin"));
    write_binary_seq_entry(io_fixture("nuc_prot.asn"), dir.file("gi_1001.bin"));
    StandIn stand_in(dir.path());
    LocalNcbiServices services(stand_in.port());
    gui->send_command("down");
    gui->choose_item(*gDownloadWindow, id("DOWN", 1), 1);
    type(gDownloadWindow, id("DOWN", 2), "TST0001");
    press(gDownloadWindow, "dwns");
    gDownloadWindow->list_view(kDownloadList).set_selected(1, true);
    press(gDownloadWindow, "dwnl");
    EXPECT_EQ(page().m_genomes.size(), 4u) << testing::PrintToString(alerts());
    gDownloadWindow->hide();
    std::cout << "[ figure   ] short genome session: " << seconds_since(session) << " s\n";
}
