/*
 * Puts the toolkit's TLS hooks on GnuTLS so that each client connection checks the server's
 * certificate chain and name before any data passes. tls_init stores the socket's plain read and
 * write, which pull and push later call, so it must run before any session exists. tls_create
 * builds one heap Session per connection, with trust from the file in the variable or the system
 * store. The Session goes to tls_open, tls_read, tls_write and tls_close, and tls_delete frees it.
 * Every session writes the reason for a refusal into one shared text, which unverified_server
 * reads and forget_unverified_server empties.
 */
#include "io/verified_tls.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <gnutls/gnutls.h>

#include <connect/ncbi_connssl.h>

#include "asked_host.h"

const char* const CA_FILE_VARIABLE = "ORRELIN_CA_FILE";

namespace {

// The socket's plain read and write as tls_init received them; pull and push call them, so they
// are null until tls_init has run.
FSSLPull toolkit_pull = nullptr;
FSSLPush toolkit_push = nullptr;
// One text for all sessions: each refusal writes over it, and only forget_unverified_server
// empties it.
std::string last_failure;

// The Session's address is the transport pointer GnuTLS hands back to pull and push, so it lives
// on the heap and is never copied or moved while the GnuTLS session exists.
struct Session {
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        // The session goes before the credentials it was given. Either may still be null when
        // tls_create stopped part way.
        if (tls)
            gnutls_deinit(tls);
        if (trust)
            gnutls_certificate_free_credentials(trust);
    }

    gnutls_session_t tls = nullptr;
    gnutls_certificate_credentials_t trust = nullptr;
    SOCK sock = nullptr;
    std::string host;
};

void fail_check(const std::string& host, const std::string& reason)
{
    // An empty host leaves the name out, giving "the server could not be verified: ..." instead of
    // "the server h could not be verified: ...".
    last_failure = "the server " + (host.empty() ? std::string() : host + " ") + "could not be verified: " + reason;
}

std::string reason_of(unsigned status)
{
    // The checks run in a fixed order and the first bit that matches wins, so an expired
    // certificate from an unknown authority reads as expired. Bits not named here give the general
    // refusal.
    if (status & GNUTLS_CERT_EXPIRED)
        return "its certificate has expired";
    if (status & GNUTLS_CERT_NOT_ACTIVATED)
        return "its certificate is not valid yet";
    if (status & GNUTLS_CERT_REVOKED)
        return "its certificate has been revoked";
    if (status & (GNUTLS_CERT_SIGNER_NOT_FOUND | GNUTLS_CERT_SIGNER_NOT_CA))
        return "its certificate is not signed by a trusted authority";
    if (status & GNUTLS_CERT_UNEXPECTED_OWNER)
        return "its certificate is for another name";
    return "its certificate was refused";
}

bool is_address(const std::string& host)
{
    // Sixteen bytes hold an IPv6 address, the larger of the two forms tried.
    unsigned char address[16];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// Certificates are read for each connection, so that a change of the
// variable holds from the next connection on.
int load_trust(gnutls_certificate_credentials_t trust, std::string& source)
{
    // An empty variable counts as unset. Both calls return the number of certificates loaded, or a
    // negative GnuTLS error.
    const char* file = std::getenv(CA_FILE_VARIABLE);
    if (file && *file) {
        source = file;
        return gnutls_certificate_set_x509_trust_file(trust, file, GNUTLS_X509_FMT_PEM);
    }
    source = "the system's trust store";
    return gnutls_certificate_set_x509_system_trust(trust);
}

EIO_Status status_of(int code)
{
    switch (code) {
    // A retryable GnuTLS code becomes the matching toolkit status. A fatal one closes the
    // connection.
    case GNUTLS_E_AGAIN: return eIO_Timeout;
    case GNUTLS_E_INTERRUPTED: return eIO_Interrupt;
    default: return gnutls_error_is_fatal(code) ? eIO_Closed : eIO_Unknown;
    }
}

int errno_of(EIO_Status status)
{
    // GnuTLS reads this errno to tell a retry (EAGAIN, EINTR) from a broken transport.
    switch (status) {
    case eIO_Timeout: return EAGAIN;
    case eIO_Interrupt: return EINTR;
    default: return ECONNRESET;
    }
}

// GnuTLS reads and writes through the socket's own plain I/O.
ssize_t pull(gnutls_transport_ptr_t transport, void* data, size_t size)
{
    Session* s = static_cast<Session*>(transport);
    size_t done = 0;
    const EIO_Status status = toolkit_pull(s->sock, data, size, &done, 0);
    // Bytes that arrived count even if the socket then failed, so no data is lost. A success with
    // no bytes returns 0, which GnuTLS takes as the end of the stream.
    if (done > 0 || status == eIO_Success)
        return ssize_t(done);
    gnutls_transport_set_errno(s->tls, errno_of(status));
    return -1;
}

ssize_t push(gnutls_transport_ptr_t transport, const void* data, size_t size)
{
    Session* s = static_cast<Session*>(transport);
    size_t done = 0;
    const EIO_Status status = toolkit_push(s->sock, data, size, &done, 0);
    // Only a positive count succeeds: writing nothing is reported as an error with the status's
    // errno.
    if (done > 0)
        return ssize_t(done);
    gnutls_transport_set_errno(s->tls, errno_of(status));
    return -1;
}

EIO_Status tls_init(FSSLPull pull_data, FSSLPush push_data)
{
    toolkit_pull = pull_data;
    toolkit_push = push_data;
    // A failed global init reports TLS as not supported.
    return gnutls_global_init() == GNUTLS_E_SUCCESS ? eIO_Success : eIO_NotSupported;
}

int start_session(Session& s)
{
    // Each step runs only if the one before succeeded, so the first failing code is returned.
    // s.trust must already hold the loaded certificates.
    int code = gnutls_init(&s.tls, GNUTLS_CLIENT);
    if (code == GNUTLS_E_SUCCESS)
        code = gnutls_set_default_priority(s.tls);
    if (code == GNUTLS_E_SUCCESS)
        code = gnutls_credentials_set(s.tls, GNUTLS_CRD_CERTIFICATE, s.trust);
    // SNI carries names only; an address is checked against the
    // certificate's addresses.
    if (code == GNUTLS_E_SUCCESS && !is_address(s.host))
        code = gnutls_server_name_set(s.tls, GNUTLS_NAME_DNS, s.host.data(), s.host.size());
    if (code != GNUTLS_E_SUCCESS)
        return code;
    // Makes the handshake itself check the chain and the host name, and fail with
    // GNUTLS_E_CERTIFICATE_VERIFICATION_ERROR when either is wrong.
    gnutls_session_set_verify_cert(s.tls, s.host.c_str(), 0);
    gnutls_transport_set_ptr(s.tls, &s);
    gnutls_transport_set_pull_function(s.tls, pull);
    gnutls_transport_set_push_function(s.tls, push);
    return GNUTLS_E_SUCCESS;
}

void* tls_create(ESOCK_Side side, SOCK sock, NCBI_CRED, int* error)
{
    const char* host = asked_host();
    // Only the client side is served, and only when the host asked for is known, since the
    // certificate is checked against that name.
    if (side != eSOCK_Client || !host || !*host) {
        fail_check(std::string(), "the name of the host asked for is not known");
        *error = GNUTLS_E_INVALID_REQUEST;
        return nullptr;
    }
    // The unique_ptr frees the partial Session on every early return.
    std::unique_ptr<Session> s(new Session);
    s->sock = sock;
    s->host = host;
    int code = gnutls_certificate_allocate_credentials(&s->trust);
    if (code != GNUTLS_E_SUCCESS) {
        *error = code;
        return nullptr;
    }
    std::string source;
    const int trusted = load_trust(s->trust, source);
    // Zero certificates loaded is a failure too, so a file that gives none refuses every server
    // instead of letting the connection go unchecked.
    if (trusted <= 0) {
        fail_check(s->host, "no trusted certificate could be read from " + source);
        *error = trusted < 0 ? trusted : GNUTLS_E_NO_CERTIFICATE_FOUND;
        return nullptr;
    }
    code = start_session(*s);
    if (code != GNUTLS_E_SUCCESS) {
        *error = code;
        return nullptr;
    }
    // Ownership passes to the toolkit, which gives the pointer back to tls_delete.
    return s.release();
}

EIO_Status tls_open(void* session, int* error, char** description)
{
    Session* s = static_cast<Session*>(session);
    if (description)
        *description = nullptr;
    int code;
    // Non-fatal codes other than GNUTLS_E_AGAIN are retried at once. GNUTLS_E_AGAIN returns a
    // timeout without recording a failure, so the handshake can be called again.
    do
        code = gnutls_handshake(s->tls);
    while (code < 0 && code != GNUTLS_E_AGAIN && !gnutls_error_is_fatal(code));
    if (code == GNUTLS_E_SUCCESS)
        return eIO_Success;
    if (code == GNUTLS_E_CERTIFICATE_VERIFICATION_ERROR)
        fail_check(s->host, reason_of(gnutls_session_get_verify_cert_status(s->tls)));
    else if (code != GNUTLS_E_AGAIN)
        fail_check(s->host, std::string("the secure connection failed (") + gnutls_strerror(code) + ")");
    *error = code;
    return status_of(code);
}

// A server that closes without announcing it ends the data as one that
// does: every reply read here delimits itself (BER values, HTTP headers),
// so a connection cut short still reads as a broken reply.
EIO_Status tls_read(void* session, void* data, size_t size, size_t* done, int* error)
{
    const ssize_t n = gnutls_record_recv(static_cast<Session*>(session)->tls, data, size);
    // A result of 0 is the server's announced close. Premature termination is treated the same
    // way, with nothing read.
    if (n >= 0 || n == GNUTLS_E_PREMATURE_TERMINATION) {
        *done = n > 0 ? size_t(n) : 0;
        return eIO_Success;
    }
    *error = int(n);
    return status_of(int(n));
}

EIO_Status tls_write(void* session, const void* data, size_t size, size_t* done, int* error)
{
    const ssize_t n = gnutls_record_send(static_cast<Session*>(session)->tls, data, size);
    // A send of zero bytes is reported as a push error.
    if (n > 0) {
        *done = size_t(n);
        return eIO_Success;
    }
    *error = n < 0 ? int(n) : GNUTLS_E_PUSH_ERROR;
    return status_of(*error);
}

// Only this side's close is announced: waiting for the server's would hold
// the connection open for nothing.
EIO_Status tls_close(void* session, int how, int* error)
{
    // Closing only the reading side sends nothing over TLS.
    if (how == SOCK_SHUTDOWN_RD)
        return eIO_Success;
    const int code = gnutls_bye(static_cast<Session*>(session)->tls, GNUTLS_SHUT_WR);
    if (code == GNUTLS_E_SUCCESS)
        return eIO_Success;
    *error = code;
    return status_of(code);
}

void tls_delete(void* session)
{
    delete static_cast<Session*>(session);
}

void tls_exit()
{
    gnutls_global_deinit();
}

const char* tls_error(void*, int code)
{
    // The session is not needed: the text depends on the code alone.
    return gnutls_strerror(code);
}

// The functions follow the field order of SOCKSSL_struct.
const SOCKSSL_struct VERIFIED_TLS = {
    tls_init, tls_create, tls_open, tls_read, tls_write, tls_close, tls_delete, tls_exit, tls_error,
};

SOCKSSL verified_tls()
{
    // The table is a static, so the pointer stays valid after SOCK_SetupSSL keeps it.
    return &VERIFIED_TLS;
}

} // namespace

void install_verified_tls()
{
    SOCK_SetupSSL(verified_tls);
}

const std::string& unverified_server()
{
    return last_failure;
}

void forget_unverified_server()
{
    last_failure.clear();
}
