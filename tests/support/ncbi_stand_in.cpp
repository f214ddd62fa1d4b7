// A stand-in for NCBI's SeqFetch and Entrez2 services on 127.0.0.1, for the
// tests of downloads and searches: the toolkit is pointed at it as a
// standalone local server.
//
//   ncbi_stand_in DIR
//
// Binds port 0 and writes the port and a line feed to standard output. The
// k-th connection (from 1) has its request stored as DIR/request_k.bin and
// gets as reply the bytes of DIR/gi_N.bin when the request is a SeqFetch
// query for GI N and that file exists, else of DIR/reply_k.bin, else
// nothing; then the connection is closed. Runs until it is killed, or for a
// minute without a connection.

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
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

std::string read_request(int connection)
{
    std::string request;
    char buffer[65536];
    pollfd wait = {connection, POLLIN, 0};
    while (!complete(request) && poll(&wait, 1, REQUEST_QUIET_MS) > 0) {
        const ssize_t n = read(connection, buffer, sizeof(buffer));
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

void write_all(int connection, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += size_t(n);
    }
}

void answer(int connection, const std::string& dir, int k)
{
    const std::string request = read_request(connection);
    std::ofstream(dir + "/request_" + std::to_string(k) + ".bin", std::ios::binary) << request;
    std::string reply;
    const std::string gi = queried_gi(request);
    if (gi.empty() || !read_whole(dir + "/gi_" + gi + ".bin", reply))
        read_whole(dir + "/reply_" + std::to_string(k) + ".bin", reply);
    write_all(connection, reply);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ncbi_stand_in DIR\n");
        return 2;
    }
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
        answer(connection, argv[1], k);
        close(connection);
    }
    return 0;
}
