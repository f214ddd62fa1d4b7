#ifndef ORRELIN_TESTS_TEST_CERTIFICATES_H
#define ORRELIN_TESTS_TEST_CERTIFICATES_H

// Certificates made at test time with GnuTLS's certtool, for the stand-in
// for NCBI's services in its TLS mode: a test authority, and server
// certificates of the kinds a check must pass or refuse. The toolkit knows
// the stand-in as 127.0.0.1, the name its certificate must carry.

#include <memory>
#include <string>

#include "tests/support/temp_file.h"

enum CertificateKind {
    FOR_THE_HOST,       // from the test authority, for 127.0.0.1
    SELF_SIGNED,        // for 127.0.0.1, signed by itself
    FOR_ANOTHER_NAME,   // from the test authority, for another host
    EXPIRED,            // from the test authority, for 127.0.0.1, expired
    FOR_LOCALHOST,      // from the test authority, for the name localhost
};

// PEM files of a server's certificate and its key.
struct ServerCertificate {
    std::string certificate;
    std::string key;
};

class TestAuthority {
public:
    // Makes the authority's key and certificate; fails the test when
    // certtool cannot.
    TestAuthority();

    // The authority's certificate, the one to trust.
    const std::string& certificate() const { return authority; }

    ServerCertificate server(CertificateKind kind) const;

private:
    TempDir dir;
    std::string authority;
};

// One authority for the whole test program: making keys takes a while.
const TestAuthority& test_authority();

// Only the given file's certificates are trusted for the life of the
// object (the variable the TLS layer reads).
class TrustedCertificates {
public:
    explicit TrustedCertificates(const std::string& path);
    ~TrustedCertificates();
    TrustedCertificates(const TrustedCertificates&) = delete;
    TrustedCertificates& operator=(const TrustedCertificates&) = delete;

private:
    std::unique_ptr<std::string> before;
};

#endif
