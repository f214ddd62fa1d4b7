#include "tests/support/failing_services.h"

#include <fstream>

const char* fault_name(NcbiFault fault)
{
    switch (fault) {
    case REFUSED: return "refused";
    case SILENT: return "silent";
    case SILENT_TLS: return "silent over TLS";
    }
    return "";
}

FailingNcbiServices::FailingNcbiServices(NcbiFault kind, const std::string& dir) : fault(kind)
{
    if (fault == REFUSED) {
        closed.reset(new ClosedPort);
        services.reset(new LocalNcbiServices(closed->port()));
        return;
    }
    std::ofstream(dir + "/silent");
    if (fault == SILENT_TLS) {
        trusted.reset(new TrustedCertificates(test_authority().certificate()));
        stand_in.reset(new StandIn(dir, test_authority().server(FOR_THE_HOST)));
    } else {
        stand_in.reset(new StandIn(dir));
    }
    services.reset(new LocalNcbiServices(stand_in->port(), fault == SILENT_TLS, SILENT_TIMEOUT_SECONDS));
}

FailingNcbiServices::~FailingNcbiServices() = default;

int FailingNcbiServices::connections() const
{
    return stand_in ? stand_in->connections() : 0;
}

std::string FailingNcbiServices::reason() const
{
    return fault == REFUSED ? REFUSED_CONNECTION : NO_ANSWER;
}
