#ifndef ORRELIN_TESTS_STAND_IN_H
#define ORRELIN_TESTS_STAND_IN_H

// The tests' stand-in for NCBI's services: a process of its own on
// 127.0.0.1, started and stopped by the test, answering from the reply
// files of a folder and keeping each request there, or, when the folder
// holds a file "silent", accepting and never answering (see
// ncbi_stand_in.cpp).

#include <memory>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "tests/support/test_certificates.h"

class StandIn {
public:
    // Starts the stand-in on the folder; fails the test when it does not
    // report its port within a few seconds.
    explicit StandIn(const std::string& dir);

    // The same over TLS, showing the server certificate.
    StandIn(const std::string& dir, const ServerCertificate& certificate);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    int port() const { return listening; }

    // The k-th request it received (from 1), empty when none came.
    std::string request(int k) const;

    // Every request it received, in order.
    std::vector<std::string> requests() const;

    // How many connections it has accepted so far.
    int connections() const;

    // The host name the k-th connection asked for over TLS, empty when none.
    std::string server_name(int k) const;

private:
    void start(std::vector<std::string> arguments);
    void stop();

    std::string folder;
    pid_t pid;
    int listening;
};

// Points the toolkit's SeqFetch and Entrez2 services at 127.0.0.1:port, one
// try each with a timeout of the seconds given, for the life of the object;
// secure ones are reached over TLS. Outside such objects the io tests point
// them at a closed port, so that no test reaches NCBI itself. The default
// timeout only ends a test whose stand-in failed to answer.
class LocalNcbiServices {
public:
    explicit LocalNcbiServices(int port, bool secure = false, int timeout_seconds = 60);
    ~LocalNcbiServices();
    LocalNcbiServices(const LocalNcbiServices&) = delete;
    LocalNcbiServices& operator=(const LocalNcbiServices&) = delete;

private:
    std::vector<std::pair<std::string, std::unique_ptr<std::string>>> before;
};

// A port on 127.0.0.1 that refuses connections for the life of the object:
// bound and never listening, so that no other process is given it meanwhile.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return number; }

private:
    int socket_fd;
    int number;
};

#endif
