#ifndef ORRELIN_TESTS_FAILING_SERVICES_H
#define ORRELIN_TESTS_FAILING_SERVICES_H

// NCBI's services failing as a network fails, played on 127.0.0.1 for the
// tests of what a search or a download says then: a port that refuses
// connections, and a server that accepts and never answers, plain or over
// TLS. Replies that come but are broken are the stand-in's own reply files.

#include <memory>
#include <string>

#include "tests/support/stand_in.h"
#include "tests/support/test_certificates.h"

enum NcbiFault { REFUSED, SILENT, SILENT_TLS };

// The timeout the silent services are reached with, short so that no test
// waits long, and the message it gives.
const int SILENT_TIMEOUT_SECONDS = 2;
const char* const NO_ANSWER = "NCBI did not answer within 2 seconds";
const char* const REFUSED_CONNECTION = "NCBI could not be reached: connection refused";

// The fault's name, for the messages of a table of cases.
const char* fault_name(NcbiFault fault);

// The services fail with the fault for the life of the object.
class FailingNcbiServices {
public:
    FailingNcbiServices(NcbiFault fault, const std::string& dir);
    ~FailingNcbiServices();
    FailingNcbiServices(const FailingNcbiServices&) = delete;
    FailingNcbiServices& operator=(const FailingNcbiServices&) = delete;

    // The connections the silent server has accepted so far; 0 for a port
    // that refuses.
    int connections() const;

    // The message the fault gives ("NCBI did not answer within 2 seconds").
    std::string reason() const;

private:
    NcbiFault fault;
    std::unique_ptr<ClosedPort> closed;
    std::unique_ptr<TrustedCertificates> trusted;
    std::unique_ptr<StandIn> stand_in;
    std::unique_ptr<LocalNcbiServices> services;
};

#endif
