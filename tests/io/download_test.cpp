/*
 * Tests loadNetASN, which fetches a record by GI from NCBI services, here a local StandIn. It
 * loads the record into a GenomeRecord, and when given a path it also saves it there as ASN.1
 * text. Every call must leave net_fetch_flag at 0. On failure it throws a C string, worded one way
 * when only loading and another way when saving. The SecureDownload tests serve over TLS and check
 * that a server whose certificate cannot be verified gets no request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "io/asn_reader.h"
#include "io/download.h"
#include "tests/support/failing_services.h"
#include "tests/support/ncbi_fixtures.h"
#include "io/ncbi_network.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/record_text.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"
#include "tests/support/test_certificates.h"
#include "tests/support/thrown.h"

namespace {

// The text of a record loaded from an ASN.1 file, which downloaded records are compared against.
std::string record_of_file(const std::string& path)
{
    GenomeRecord record;
    FilePosition position = 0;
    EXPECT_EQ(1, loadASN(record, path, position));
    return record_text(record);
}

// The stand-in for NCBI answers a query for GI 1001 with the binary form of
// a fixture, or with given bytes, or with nothing.
class Download : public testing::Test {
protected:
    // The StandIn serves gi_1001.bin from dir, so what is written there before start decides the
    // reply.
    void serve_fixture(const std::string& name)
    {
        write_binary_seq_entry(io_fixture(name), dir.file("gi_1001.bin"));
        start();
    }
    void serve_bytes(const std::string& bytes)
    {
        std::ofstream(dir.file("gi_1001.bin"), std::ios::binary) << bytes;
        start();
    }
    // Starts a StandIn on dir and points the services at its port. With no gi_1001.bin in dir, the
    // reply is empty.
    void start()
    {
        stand_in.reset(new StandIn(dir.path()));
        services.reset(new LocalNcbiServices(stand_in->port()));
    }

    TempDir dir;
    std::unique_ptr<StandIn> stand_in;
    std::unique_ptr<LocalNcbiServices> services;
};

// The two messages of one failure: one from loading only and one from loading with a save.
struct Failures {
    std::string loading;
    std::string saving;
};

// Runs a failing download both ways, loading only and saving to path. It checks that neither way
// leaves the flag set, bases in the record or a file at path.
Failures download_failures(const std::string& path)
{
    GenomeRecord record;
    Failures seen;
    seen.loading = thrown_message([&] { loadNetASN(record, 1001); });
    EXPECT_EQ(0, net_fetch_flag);
    seen.saving = thrown_message([&] { loadNetASN(record, 1001, path); });
    EXPECT_EQ(0, net_fetch_flag);
    EXPECT_EQ(0u, record.seq.len);
    EXPECT_FALSE(std::ifstream(path).good());
    return seen;
}

// The messages for an empty reply, which give sep was NULL as the reason.
const char* const NOTHING_LOADED = "Error downloading (sep was NULL). Please download directly from NCBI";
const char* const NOTHING_SAVED = "Error downloading: sep was NULL";

// The download messages of a failure with the reason.
Failures failed(const std::string& reason)
{
    return {"Error downloading (" + reason + "). Please download directly from NCBI", "Error downloading: " + reason};
}

} // namespace

TEST_F(Download, ByGiGivesTheRecordOfTheFile)
{
    serve_fixture("nuc_prot.asn");
    GenomeRecord record;
    EXPECT_EQ(1, loadNetASN(record, 1001));
    EXPECT_EQ(record_of_file(io_fixture("nuc_prot.asn")), record_text(record));
    // The StandIn records the query, which names the GI as val.
    EXPECT_EQ("maxplex=0&extrafeat=0&val=1001", stand_in->request(1));
    EXPECT_EQ(0, net_fetch_flag);
}

TEST_F(Download, SavingFormWritesTextThatReadsBackToTheSameRecord)
{
    serve_fixture("nuc_prot.asn");
    const std::string saved = dir.file("saved.asn");
    GenomeRecord record;
    EXPECT_EQ(1, loadNetASN(record, 1001, saved));
    EXPECT_EQ(0, net_fetch_flag);
    // The saved file is ASN.1 text from its first byte on, not the binary reply.
    EXPECT_EQ(0u, read_file(saved).find("Seq-entry ::= set {"));
    EXPECT_EQ(record_text(record), record_of_file(saved));
    // The saved text reads back to the same record as the fixture.
    EXPECT_EQ(record_of_file(io_fixture("nuc_prot.asn")), record_of_file(saved));
}

TEST_F(Download, ServiceThatCannotBeReachedOrDoesNotAnswerGivesTheReason)
{
    // FailingNcbiServices sets up each fault, and its reason is the text both messages must carry.
    for (const NcbiFault fault : {REFUSED, SILENT, SILENT_TLS}) {
        const TempDir folder;
        const FailingNcbiServices failing(fault, folder.path());
        const Failures seen = download_failures(dir.file("saved.asn"));
        EXPECT_EQ(failed(failing.reason()).loading, seen.loading) << fault_name(fault);
        EXPECT_EQ(failed(failing.reason()).saving, seen.saving) << fault_name(fault);
    }
}

TEST_F(Download, EmptyReplyGivesTheDownloadMessages)
{
    start();
    const Failures seen = download_failures(dir.file("saved.asn"));
    EXPECT_EQ(NOTHING_LOADED, seen.loading);
    EXPECT_EQ(NOTHING_SAVED, seen.saving);
    EXPECT_EQ("maxplex=0&extrafeat=0&val=1001", stand_in->request(1));
}

TEST_F(Download, ReplyThatCannotBeReadGivesTheReason)
{
    write_binary_seq_entry(io_fixture("nuc_prot.asn"), dir.file("whole.bin"));
    const std::string whole = read_file(dir.file("whole.bin"));
    // Half of a valid binary reply and an HTML page both fail to read, with the same reason.
    for (const std::string& reply : {whole.substr(0, whole.size() / 2), std::string("<html>Bad Gateway</html>")}) {
        // The former services go before the new StandIn starts, as in serve_securely.
        services.reset();
        serve_bytes(reply);
        const Failures seen = download_failures(dir.file("saved.asn"));
        EXPECT_EQ(failed("NCBI's reply could not be read").loading, seen.loading) << reply.size();
        EXPECT_EQ(failed("NCBI's reply could not be read").saving, seen.saving) << reply.size();
    }
}

TEST_F(Download, RecordWithoutTheGiPassesTheImportMessageOn)
{
    serve_fixture("single_gene.asn");
    const Failures seen = download_failures(dir.file("saved.asn"));
    // The import message is passed on unchanged in both forms.
    EXPECT_EQ("loadASN: Unable to find a single DNA molecule!", seen.loading);
    EXPECT_EQ("loadASN: Unable to find a single DNA molecule!", seen.saving);
}

TEST_F(Download, UnwritableFileGivesTheSaveMessage)
{
    serve_fixture("nuc_prot.asn");
    GenomeRecord record;
    try {
        // No folder of that name exists, so the file cannot be written; FAIL catches a call that
        // returns instead of throwing.
        loadNetASN(record, 1001, "/nonexistent/orrelin/saved.asn");
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("Unable to save file to disk. Please check file name.", message);
    }
    EXPECT_EQ(0, net_fetch_flag);
}

// A disk that fills up part way, or a full device: the save is reported;
// a file it would have replaced stays byte for byte, and a new one is not
// left half written.
TEST_F(Download, AFailedSaveGivesTheSaveMessageAndLeavesTheFolderAsItWas)
{
    serve_fixture("nuc_prot.asn");
    const char* const message = "Unable to save file to disk. Please check file name.";
    TempDir saves;
    const std::string kept = saves.file("kept.asn"), fresh = saves.file("fresh.asn");
    const std::string old = "Seq-entry ::= the user's record\n";
    std::ofstream(kept) << old;
    GenomeRecord record;
    {
        // Inside this block a file can grow to 256 bytes only, so each save stops part way.
        const FileSizeLimit full(256);
        for (const std::string& path : {kept, fresh})
            EXPECT_EQ(message, thrown_message([&] { loadNetASN(record, 1001, path); })) << path;
    }
    EXPECT_EQ(old, read_file(kept));
    // Only the old file remains: the fresh path was not created, and no other file was left
    // behind.
    EXPECT_EQ(std::vector<std::string>{"kept.asn"}, folder_files(saves.path()));
    // Not every system has /dev/full, so that case runs only where it exists.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(message, thrown_message([&] { loadNetASN(record, 1001, "/dev/full"); }));
    }
    EXPECT_EQ(0, net_fetch_flag);
}

namespace {

// The stand-in answers over TLS; only the test authority is trusted.
class SecureDownload : public Download {
protected:
    // The test authority's certificate stays trusted for as long as the fixture lives.
    SecureDownload() : trusted(test_authority().certificate()) {}

    void serve_securely(CertificateKind kind)
    {
        // The settings of a former stand-in go first, so that they are not
        // restored over the new ones.
        services.reset();
        write_binary_seq_entry(io_fixture("nuc_prot.asn"), dir.file("gi_1001.bin"));
        // The StandIn gets a server certificate of the given kind from the test authority.
        stand_in.reset(new StandIn(dir.path(), test_authority().server(kind)));
        services.reset(new LocalNcbiServices(stand_in->port(), true));
    }

    const TrustedCertificates trusted;
};

std::string unverified(const std::string& reason)
{
    return "the server 127.0.0.1 could not be verified: " + reason;
}

} // namespace

TEST_F(SecureDownload, CertificateOfTheTrustedAuthorityForTheHostPasses)
{
    serve_securely(FOR_THE_HOST);
    GenomeRecord record;
    EXPECT_EQ(1, loadNetASN(record, 1001));
    EXPECT_EQ(record_of_file(io_fixture("nuc_prot.asn")), record_text(record));
    EXPECT_EQ("maxplex=0&extrafeat=0&val=1001", stand_in->request(1));

    const std::string saved = dir.file("saved.asn");
    GenomeRecord again;
    // Saving a download works over TLS as well and gives the same record.
    EXPECT_EQ(1, loadNetASN(again, 1001, saved));
    EXPECT_EQ(record_text(record), record_of_file(saved));
}

TEST_F(SecureDownload, UnverifiedServersGetNoRequestAndNothingIsLoadedOrSaved)
{
    const struct {
        CertificateKind kind;
        const char* reason;
    } cases[] = {
        {SELF_SIGNED, "its certificate is not signed by a trusted authority"},
        {FOR_ANOTHER_NAME, "its certificate is for another name"},
        {EXPIRED, "its certificate has expired"},
    };
    // For each kind, both forms must fail with that kind's reason and load or save nothing, and
    // the StandIn must have seen no request.
    for (const auto& c : cases) {
        serve_securely(c.kind);
        const std::string saved = dir.file("saved.asn");
        GenomeRecord record;
        const std::string loading = thrown_message([&] { loadNetASN(record, 1001); });
        const std::string saving = thrown_message([&] { loadNetASN(record, 1001, saved); });
        EXPECT_EQ("Error downloading (" + unverified(c.reason) + "). Please download directly from NCBI", loading);
        EXPECT_EQ("Error downloading: " + unverified(c.reason), saving);
        EXPECT_EQ(0u, record.seq.len);
        EXPECT_TRUE(record.annotations.empty());
        EXPECT_FALSE(std::ifstream(saved).good());
        EXPECT_TRUE(stand_in->requests().empty());
        EXPECT_EQ(0, net_fetch_flag);
    }
}

TEST_F(SecureDownload, TrustComesFromTheNamedFileOrTheSystemOnly)
{
    serve_securely(FOR_THE_HOST);
    GenomeRecord record;
    {
        // The system's authorities do not know the test authority.
        const TrustedCertificates system_store("");
        // While system_store lives, only the system's store is trusted, in place of the test
        // authority.
        EXPECT_EQ("Error downloading: " + unverified("its certificate is not signed by a trusted authority"),
                  thrown_message([&] { loadNetASN(record, 1001, dir.file("saved.asn")); }));
    }
    {
        // A file that holds no certificate trusts nobody.
        const TrustedCertificates nothing(dir.file("missing.pem"));
        // The reason names the file in which no certificate was found.
        EXPECT_EQ("Error downloading: " + unverified("no trusted certificate could be read from " +
                                                     dir.file("missing.pem")),
                  thrown_message([&] { loadNetASN(record, 1001, dir.file("saved.asn")); }));
    }
    // Neither attempt reached the StandIn, and the record stayed empty.
    EXPECT_TRUE(stand_in->requests().empty());
    EXPECT_EQ(0u, record.seq.len);
}
