// A stand-in for NCBI's SeqFetch and Entrez2 services on 127.0.0.1, for the
// tests of downloads and searches: the toolkit is pointed at it as a
// standalone local server.
//
//   ncbi_stand_in DIR [CERTIFICATE KEY]
//
// Binds port 0 and writes the port and a line feed to standard output. The
// k-th connection (from 1) has its request stored as DIR/request_k.bin and
// gets as reply the bytes of DIR/gi_N.bin when the request is a SeqFetch
// query for GI N and that file exists, else of DIR/reply_k.bin, else
// nothing; then the connection is closed. Runs until it is killed, or for a
// minute without a connection. Each connection is noted as
// DIR/connection_k.txt once accepted.
//
// When DIR/silent exists it plays a server that accepts and never answers:
// it reads nothing, sends nothing, not even the TLS handshake, and holds
// each connection until the client closes it.
//
// With a certificate and its key (PEM files) it speaks TLS and shows that
// certificate; a connection whose handshake fails (the client refused the
// certificate) stores no request. The host name the client sent (SNI) is
// stored as DIR/server_name_k.txt.

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gnutls/gnutls.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "loopback.h"

namespace {

const int IDLE_EXIT_MS = 60000;
const int REQUEST_QUIET_MS = 2000;

// Whether bytes[pos..] starts with one whole BER value; moves pos past it.
bool ber_value(const std::string& bytes, size_t& pos)
{
    if (pos >= bytes.size())
        return false;
    const unsigned char tag = static_cast<unsigned char>(bytes[pos++]);
    if ((tag & 0x1F) == 0x1F) {
        while (pos < bytes.size() && (static_cast<unsigned char>(bytes[pos]) & 0x80))
            ++pos;
        if (++pos > bytes.size())
            return false;
    }
    if (pos >= bytes.size())
        return false;
    const unsigned char first = static_cast<unsigned char>(bytes[pos++]);
    if (first == 0x80) {
        for (;;) {
            if (pos + 2 <= bytes.size() && bytes[pos] == 0 && bytes[pos + 1] == 0) {
                pos += 2;
                return true;
            }
            if (!ber_value(bytes, pos))
                return false;
        }
    }
    size_t length = first;
    if (first & 0x80) {
        const size_t count = first & 0x7F;
        if (count > sizeof(size_t) || pos + count > bytes.size())
            return false;
        length = 0;
        for (size_t i = 0; i < count; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[pos++]);
    }
    if (length > bytes.size() - pos)
        return false;
    pos += length;
    return true;
}

// The GI of a SeqFetch query ("...&val=12345"), or the empty text.
std::string queried_gi(const std::string& request)
{
    const size_t at = request.rfind("val=");
    if (at == std::string::npos)
        return std::string();
    const std::string digits = request.substr(at + 4);
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::string();
    }
    return digits;
}

bool complete(const std::string& request)
{
    if (request.empty())
        return false;
    if (!queried_gi(request).empty())
        return true;
    size_t pos = 0;
    return ber_value(request, pos);
}

// One accepted connection, plain or over TLS.
class Channel {
public:
    Channel(int fd, gnutls_certificate_credentials_t credentials) : connection(fd)
    {
        if (!credentials)
            return;
        gnutls_init(&tls, GNUTLS_SERVER);
        gnutls_set_default_priority(tls);
        gnutls_credentials_set(tls, GNUTLS_CRD_CERTIFICATE, credentials);
        gnutls_transport_set_int(tls, connection);
        gnutls_handshake_set_timeout(tls, REQUEST_QUIET_MS);
        gnutls_record_set_timeout(tls, REQUEST_QUIET_MS);
    }
    ~Channel()
    {
        if (!tls)
            return;
        if (secured)
            gnutls_bye(tls, GNUTLS_SHUT_WR);
        gnutls_deinit(tls);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    bool start()
    {
        if (!tls)
            return true;
        int code;
        do
            code = gnutls_handshake(tls);
        while (code < 0 && !gnutls_error_is_fatal(code));
        secured = code == GNUTLS_E_SUCCESS;
        return secured;
    }

    // The host name the client asked for in the handshake, if any.
    std::string server_name()
    {
        char name[256] = {0};
        size_t size = sizeof(name) - 1;
        unsigned type = 0;
        if (!tls || gnutls_server_name_get(tls, name, &size, &type, 0) != GNUTLS_E_SUCCESS ||
            type != GNUTLS_NAME_DNS)
            return std::string();
        return name;
    }

    // Some bytes, or 0 when none came within the quiet time or the client
    // closed.
    ssize_t receive(char* buffer, size_t size)
    {
        if (tls) {
            const ssize_t n = gnutls_record_recv(tls, buffer, size);
            return n > 0 ? n : 0;
        }
        pollfd wait = {connection, POLLIN, 0};
        if (poll(&wait, 1, REQUEST_QUIET_MS) <= 0)
            return 0;
        const ssize_t n = read(connection, buffer, size);
        return n > 0 ? n : 0;
    }

    void send_all(const std::string& bytes)
    {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = tls ? gnutls_record_send(tls, bytes.data() + sent, bytes.size() - sent)
                                  : send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

private:
    int connection;
    gnutls_session_t tls = nullptr;
    bool secured = false;
};

std::string read_request(Channel& channel)
{
    std::string request;
    char buffer[65536];
    while (!complete(request)) {
        const ssize_t n = channel.receive(buffer, sizeof(buffer));
        if (n <= 0)
            break;
        request.append(buffer, size_t(n));
    }
    return request;
}

bool read_whole(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    return true;
}

void answer(Channel& channel, const std::string& dir, int k)
{
    if (!channel.start())
        return;
    const std::string name = channel.server_name();
    if (!name.empty())
        std::ofstream(dir + "/server_name_" + std::to_string(k) + ".txt") << name;
    const std::string request = read_request(channel);
    std::ofstream(dir + "/request_" + std::to_string(k) + ".bin", std::ios::binary) << request;
    std::string reply;
    const std::string gi = queried_gi(request);
    if (gi.empty() || !read_whole(dir + "/gi_" + gi + ".bin", reply))
        read_whole(dir + "/reply_" + std::to_string(k) + ".bin", reply);
    channel.send_all(reply);
}

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Until the client closes, or a minute passes without a byte from it.
void hold(int connection)
{
    pollfd wait = {connection, POLLIN, 0};
    char buffer[4096];
    while (poll(&wait, 1, IDLE_EXIT_MS) > 0 && read(connection, buffer, sizeof(buffer)) > 0) {
    }
}

// The server's certificate and key, or null for plain connections.
gnutls_certificate_credentials_t server_credentials(int argc, char** argv)
{
    if (argc != 4)
        return nullptr;
    gnutls_certificate_credentials_t credentials = nullptr;
    if (gnutls_certificate_allocate_credentials(&credentials) != GNUTLS_E_SUCCESS ||
        gnutls_certificate_set_x509_key_file(credentials, argv[2], argv[3], GNUTLS_X509_FMT_PEM) < 0) {
        std::fprintf(stderr, "ncbi_stand_in: cannot load %s and %s\n", argv[2], argv[3]);
        std::exit(1);
    }
    return credentials;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: ncbi_stand_in DIR [CERTIFICATE KEY]\n");
        return 2;
    }
    // A client that refuses the certificate closes at once; writing to it
    // must not end the stand-in.
    std::signal(SIGPIPE, SIG_IGN);
    const gnutls_certificate_credentials_t credentials = server_credentials(argc, argv);
    int port = 0;
    const int server = bind_loopback(port);
    if (server < 0 || listen(server, 8) != 0) {
        std::perror("ncbi_stand_in");
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);

    pollfd wait = {server, POLLIN, 0};
    for (int k = 1; poll(&wait, 1, IDLE_EXIT_MS) > 0; ++k) {
        const int connection = accept(server, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::ofstream(std::string(argv[1]) + "/connection_" + std::to_string(k) + ".txt");
        if (exists(std::string(argv[1]) + "/silent")) {
            hold(connection);
        } else {
            Channel channel(connection, credentials);
            answer(channel, argv[1], k);
        }
        close(connection);
    }
    return 0;
}
