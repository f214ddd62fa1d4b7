/*
 * Drives EntrezSearch and EntrezQuery against a local StandIn server, which answers the k-th
 * request with reply_k.bin from a temporary directory and records each request it gets.
 * LocalNcbiServices is built with that server's port, and with TLS when asked. A search by
 * accession, text or organism sends an eval-boolean request and then a get-docsum request for the
 * identifiers it got back, while a GI search sends only the docsum request. Requests are compared
 * as ASN.1 text, and every failure must throw a message starting "Error searching NCBI: ".
 */
#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <memory>
#include <string>

#include "io/entrez_search.h"
#include "tests/support/failing_services.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"
#include "tests/support/test_certificates.h"
#include "tests/support/thrown.h"

namespace {

// The stand-in for NCBI answers the k-th request with the k-th reply fixture.
class EntrezSearchTest : public testing::Test {
protected:
    // The replies must be on disk before the server starts over the directory, and the services
    // are built from that server's port. Resetting both replaces any earlier server.
    void serve(std::initializer_list<std::string> replies)
    {
        write_replies(replies);
        stand_in.reset(new StandIn(dir.path()));
        services.reset(new LocalNcbiServices(stand_in->port()));
    }

    // The same over TLS, with a certificate of the kind.
    void serve_securely(CertificateKind kind, std::initializer_list<std::string> replies)
    {
        write_replies(replies);
        // The server presents a certificate of the given kind taken from test_authority, and the
        // true flag turns on TLS for the services.
        stand_in.reset(new StandIn(dir.path(), test_authority().server(kind)));
        services.reset(new LocalNcbiServices(stand_in->port(), true));
    }

    // Numbering starts at 1, so the first reply serves the first request; each fixture is
    // rewritten in binary form.
    void write_replies(std::initializer_list<std::string> replies)
    {
        int k = 0;
        for (const std::string& reply : replies)
            write_binary_entrez_reply(reply, dir.file("reply_" + std::to_string(++k) + ".bin"));
    }

    // Renders the k-th recorded request as text. stand_in->request gives an empty string when
    // there was no such request, which the GI test relies on.
    std::string request(int k) const { return entrez_request_text(stand_in->request(k)); }

    // Members are destroyed in reverse order of declaration, so the services and then the server
    // go before the directory that holds the replies.
    TempDir dir;
    std::unique_ptr<StandIn> stand_in;
    std::unique_ptr<LocalNcbiServices> services;
};

std::string results_text(const std::list<DownloadResult>& results)
{
    std::string text;
    for (const DownloadResult& r : results)
        text += std::to_string(r.gi) + " " + r.title + "\n";
    return text;
}

// Builds the expected text of an eval-boolean query that asks for identifiers only, with the
// expression placed inside exp.
std::string boolean_request(const std::string& database, const std::string& expression)
{
    return "Entrez2-request ::= {\n"
           "  request\n"
           "    eval-boolean {\n"
           "      return-UIDs TRUE ,\n"
           "      return-parse FALSE ,\n"
           "      query {\n"
           "        db \"" + database + "\" ,\n"
           "        exp {\n" + expression + " } } } ,\n"
           "  version 1 }\n";
}

std::string term(const std::string& field, const std::string& text)
{
    return "          term {\n"
           "            field \"" + field + "\" ,\n"
           "            term \"" + text + "\" ,\n"
           "            term-count 0 ,\n"
           "            do-not-explode TRUE ,\n"
           "            do-not-translate TRUE }";
}

// Builds the expected get-docsum text, where uids carries the identifiers as an ASN.1 hex octet
// string.
std::string summary_request(const std::string& database, int count, const std::string& uids)
{
    return "Entrez2-request ::= {\n"
           "  request\n"
           "    get-docsum {\n"
           "      db \"" + database + "\" ,\n"
           "      num " + std::to_string(count) + " ,\n"
           "      uids '" + uids + "'H } ,\n"
           "  version 1 }\n";
}

const char* const NUCLEOTIDE_RESULTS =
    "1001 Testus fixturus plasmid pTST, complete sequence\n"
    "1002 the last title wins\n";

} // namespace

TEST_F(EntrezSearchTest, ByAccessionAsksForTheAccessionTermThenTheSummaries)
{
    serve({io_fixture("entrez_boolean_nucleotide.asn"), io_fixture("entrez_docsum_nucleotide.asn")});
    EXPECT_EQ(NUCLEOTIDE_RESULTS, results_text(EntrezSearch("TST0001", SEARCH_ACCESSION)));
    // An accession becomes an ACCN term in the Nucleotide database, and both identifiers returned
    // go into the summary request.
    EXPECT_EQ(boolean_request("Nucleotide", term("ACCN", "TST0001")), request(1));
    EXPECT_EQ(summary_request("Nucleotide", 2, "000003E9000003EA"), request(2));
}

TEST_F(EntrezSearchTest, ByTextSendsTheTextAsFreeText)
{
    serve({io_fixture("entrez_boolean_nucleotide.asn"), io_fixture("entrez_docsum_nucleotide.asn")});
    EXPECT_EQ(NUCLEOTIDE_RESULTS, results_text(EntrezSearch("Testus fixturus", SEARCH_TEXT)));
    // Free text goes as a str expression rather than a field term.
    EXPECT_EQ(boolean_request("Nucleotide", "          str \"Testus fixturus\""), request(1));
    EXPECT_EQ(summary_request("Nucleotide", 2, "000003E9000003EA"), request(2));
}

TEST_F(EntrezSearchTest, ByGiAsksOnlyForTheSummaryOfTheNumber)
{
    serve({io_fixture("entrez_docsum_nucleotide.asn")});
    // Only the leading number of the text counts. A single docsum request is sent, and no second
    // request reaches the server.
    EXPECT_EQ(NUCLEOTIDE_RESULTS, results_text(EntrezSearch("  12345 and more", SEARCH_GI)));
    EXPECT_EQ(summary_request("Nucleotide", 1, "00003039"), request(1));
    EXPECT_EQ("", stand_in->request(2));
}

TEST_F(EntrezSearchTest, ByOrganismSearchesGenomesAndTakesTheGiOfTheExtraItem)
{
    serve({io_fixture("entrez_boolean_genome.asn"), io_fixture("entrez_docsum_genome.asn")});
    // no Extra item, or one without a GI, leaves the summary's own identifier;
    // of several, the last with a GI decides
    EXPECT_EQ("1001 Testus fixturus\n"
              "502 a genome without extra\n"
              "8 \n",
              results_text(EntrezSearch("Testus fixturus", SEARCH_ORGANISM)));
    // An organism search goes to the Genome database as an ORGN term.
    EXPECT_EQ(boolean_request("Genome", term("ORGN", "Testus fixturus")), request(1));
    EXPECT_EQ(summary_request("Genome", 3, "000001F5000001F6000001F7"), request(2));
}

TEST_F(EntrezSearchTest, UnknownKeyAsksForTheSummariesOfNothing)
{
    serve({io_fixture("entrez_docsum_nucleotide.asn")});
    // A key the search does not know sends no boolean request, and the docsum request asks for
    // zero identifiers with no uids field.
    EXPECT_EQ(NUCLEOTIDE_RESULTS, results_text(EntrezSearch("TST0001", 7)));
    EXPECT_EQ("Entrez2-request ::= {\n"
              "  request\n"
              "    get-docsum {\n"
              "      db \"Nucleotide\" ,\n"
              "      num 0 } ,\n"
              "  version 1 }\n",
              request(1));
}

TEST_F(EntrezSearchTest, IdentifiersAreNoMoreThanTheReplyHolds)
{
    TempDir fixtures;
    std::string text = read_file(io_fixture("entrez_boolean_nucleotide.asn"));
    // Raises the reply's count from 2 to 9 ("num 2" is five characters) while leaving two
    // identifiers in place; the query must return only those two.
    text.replace(text.find("num 2"), 5, "num 9");
    std::ofstream(fixtures.file("longer.asn")) << text;
    serve({fixtures.file("longer.asn")});
    EXPECT_EQ((std::list<int32_t>{1001, 1002}), EntrezQuery("TST0001", SEARCH_ACCESSION));
}

TEST_F(EntrezSearchTest, OverTlsAVerifiedServerAnswers)
{
    // trusted names the test authority's certificate and stays alive until the test ends.
    const TrustedCertificates trusted(test_authority().certificate());
    serve_securely(FOR_THE_HOST,
                   {io_fixture("entrez_boolean_nucleotide.asn"), io_fixture("entrez_docsum_nucleotide.asn")});
    EXPECT_EQ(NUCLEOTIDE_RESULTS, results_text(EntrezSearch("TST0001", SEARCH_ACCESSION)));
    EXPECT_EQ(boolean_request("Nucleotide", term("ACCN", "TST0001")), request(1));
}

TEST_F(EntrezSearchTest, OverTlsAnUnverifiedServerFailsTheSearch)
{
    const TrustedCertificates trusted(test_authority().certificate());
    serve_securely(FOR_ANOTHER_NAME,
                   {io_fixture("entrez_boolean_nucleotide.asn"), io_fixture("entrez_docsum_nucleotide.asn")});
    // A certificate for another name fails both an accession search and a GI search before any
    // request is recorded.
    EXPECT_EQ("Error searching NCBI: the server 127.0.0.1 could not be verified: its certificate is for another name",
              thrown_message([] { EntrezSearch("TST0001", SEARCH_ACCESSION); }));
    EXPECT_EQ("Error searching NCBI: the server 127.0.0.1 could not be verified: its certificate is for another name",
              thrown_message([] { EntrezSearch("12345", SEARCH_GI); }));
    EXPECT_TRUE(stand_in->requests().empty());
}

TEST(EntrezSearch, ServiceThatCannotBeReachedOrDoesNotAnswerFailsTheSearch)
{
    // A search asks for identifiers first, one by GI for the summaries only.
    const int32_t keys[] = {SEARCH_ACCESSION, SEARCH_GI};
    // Each fault is tried with both kinds of key, each time with a fresh directory and failing
    // service, and the message must end in that fault's own reason.
    for (const NcbiFault fault : {REFUSED, SILENT, SILENT_TLS}) {
        for (const int32_t key : keys) {
            const TempDir dir;
            const FailingNcbiServices services(fault, dir.path());
            EXPECT_EQ("Error searching NCBI: " + services.reason(),
                      thrown_message([&] { EntrezSearch("TST0001", key); }))
                << fault_name(fault) << " " << key;
            // Where a connection was made, exactly one was, so a failed first request is never
            // followed by another.
            if (fault != REFUSED) {
                EXPECT_EQ(1, services.connections()) << "the summaries are not asked for after a failure";
            }
        }
    }
}

TEST_F(EntrezSearchTest, ReplyThatCannotBeReadFailsTheSearch)
{
    write_binary_entrez_reply(io_fixture("entrez_boolean_nucleotide.asn"), dir.file("whole.bin"));
    const std::string whole = read_file(dir.file("whole.bin"));
    // Three replies that cannot be parsed: unrelated XML, the first half of a valid reply, and an
    // empty body.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"garbage", "<?xml version=\"1.0\"?><eSearchResult/>"},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of the statement, so reply_1.bin is fully written
        // before this case's server starts.
        std::ofstream(dir.file("reply_1.bin"), std::ios::binary) << c.reply;
        stand_in.reset(new StandIn(dir.path()));
        services.reset(new LocalNcbiServices(stand_in->port()));
        EXPECT_EQ("Error searching NCBI: NCBI's reply could not be read",
                  thrown_message([] { EntrezSearch("TST0001", SEARCH_ACCESSION); }))
            << c.name;
        EXPECT_EQ("", stand_in->request(2)) << c.name;
        // Drops the services tied to this case's server before the next case replaces that server.
        services.reset();
    }
}

TEST_F(EntrezSearchTest, AnswerWithoutIdentifiersIsAnEmptyResult)
{
    serve({io_fixture("entrez_boolean_empty.asn"), io_fixture("entrez_docsum_empty.asn")});
    // A boolean reply without identifiers gives an empty result, not an error.
    EXPECT_EQ("", results_text(EntrezSearch("TST0001", SEARCH_ACCESSION)));
}

TEST(EntrezSearch, GiTextIsReadAsItsLeadingNumber)
{
    const struct {
        const char* text;
        int32_t gi;
    } cases[] = {{"12345", 12345}, {" +77xyz", 77}, {"-5", -5}, {"letters", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(std::list<int32_t>(1, c.gi), EntrezQuery(c.text, SEARCH_GI)) << c.text;
}
