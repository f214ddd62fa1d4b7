#include <gtest/gtest.h>

#include <string>

#include <connect/ncbi_connutil.h>

#include "io/ncbi_network.h"
#include "io/verified_tls.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"
#include "tests/support/test_certificates.h"

namespace {

// A connection to a named host, made as the toolkit makes the one to NCBI's
// dispatcher; true when it was opened. An opened one ends its request and
// reads the answer to its end, so the stand-in is done with it.
bool connected_securely(const std::string& host, int port)
{
    init_ncbi_network();
    const STimeout timeout = {5, 0};
    SOCK sock = nullptr;
    const EIO_Status status = URL_ConnectEx(host.c_str(), static_cast<unsigned short>(port), "/", nullptr,
                                            eReqMethod_Get, 0, &timeout, &timeout, nullptr, nullptr,
                                            fSOCK_Secure, &sock);
    if (status != eIO_Success || !sock)
        return false;
    SOCK_Shutdown(sock, eIO_Write);
    char answer[256];
    size_t n = 0;
    while (SOCK_Read(sock, answer, sizeof(answer), &n, eIO_ReadPlain) == eIO_Success)
        continue;
    SOCK_Close(sock);
    return true;
}

} // namespace

TEST(VerifiedTls, NamedHostIsSentAsServerNameAndMustBeTheCertificatesName)
{
    const TrustedCertificates trusted(test_authority().certificate());
    {
        const TempDir dir;
        const StandIn stand_in(dir.path(), test_authority().server(FOR_LOCALHOST));
        forget_unverified_server();
        EXPECT_TRUE(connected_securely("localhost", stand_in.port()));
        EXPECT_EQ("", unverified_server());
        EXPECT_EQ("localhost", stand_in.server_name(1));
    }
    {
        const TempDir dir;
        const StandIn stand_in(dir.path(), test_authority().server(FOR_ANOTHER_NAME));
        EXPECT_FALSE(connected_securely("localhost", stand_in.port()));
        EXPECT_EQ("the server localhost could not be verified: its certificate is for another name",
                  unverified_server());
        EXPECT_TRUE(stand_in.requests().empty());
    }
}

TEST(VerifiedTls, AddressIsCheckedAgainstTheCertificatesAddressesWithoutServerName)
{
    const TrustedCertificates trusted(test_authority().certificate());
    const TempDir dir;
    const StandIn stand_in(dir.path(), test_authority().server(FOR_THE_HOST));
    EXPECT_TRUE(connected_securely("127.0.0.1", stand_in.port()));
    EXPECT_EQ("", stand_in.server_name(1));
    // The certificate names 127.0.0.1, not localhost.
    EXPECT_FALSE(connected_securely("localhost", stand_in.port()));
    EXPECT_EQ("the server localhost could not be verified: its certificate is for another name",
              unverified_server());
}

TEST(VerifiedTls, TlsOnTopOfAnotherConnectionIsRefused)
{
    // As through a proxy: the library does not pass on the name the inner
    // connection stands for, so no certificate can be checked against it.
    init_ncbi_network();
    const TrustedCertificates trusted(test_authority().certificate());
    const TempDir dir;
    const StandIn stand_in(dir.path(), test_authority().server(FOR_LOCALHOST));
    const STimeout timeout = {5, 0};
    SOCK plain = nullptr;
    ASSERT_EQ(eIO_Success, SOCK_Create("localhost", static_cast<unsigned short>(stand_in.port()), &timeout, &plain));
    forget_unverified_server();
    SOCK sock = nullptr;
    EXPECT_NE(eIO_Success, SOCK_CreateOnTopEx(plain, 0, &sock, nullptr, 0, fSOCK_Secure));
    // Refused, the inner connection is still the caller's.
    SOCK_Close(sock ? sock : plain);
    EXPECT_EQ("the server could not be verified: the name of the host asked for is not known", unverified_server());
    EXPECT_TRUE(stand_in.requests().empty());
}
