#ifndef ORRELIN_TESTS_LOOPBACK_H
#define ORRELIN_TESTS_LOOPBACK_H

// A TCP socket bound to 127.0.0.1 on a port the system picks, for the
// stand-in for NCBI's services and for the tests of a closed port.

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The socket, its port stored in port; -1 when it cannot be made.
inline int bind_loopback(int& port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (s >= 0)
            close(s);
        return -1;
    }
    port = ntohs(address.sin_port);
    return s;
}

#endif
