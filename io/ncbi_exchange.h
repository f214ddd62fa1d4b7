#ifndef ORRELIN_IO_NCBI_EXCHANGE_H
#define ORRELIN_IO_NCBI_EXCHANGE_H

// One request to one of NCBI's services through the toolkit's connection
// library, every wait bounded. The toolkit's own synchronous queries wait
// up to five minutes for a silent server and give a null reply for every
// failure, which a caller cannot tell from an empty answer; an exchange
// fails with the reason instead.

#include <string>

struct SConnectionTag;

// Why an exchange failed, in words for the user ("NCBI did not answer
// within 20 seconds").
struct NcbiFailure {
    std::string reason;
};

// before, the reason and after, as a message to throw; the text stays until
// the next call.
const char* ncbi_failure_message(const std::string& before, const NcbiFailure& failure, const std::string& after);

// The seconds each step of an exchange with the service may take: the
// toolkit's TIMEOUT setting for it (CONN_TIMEOUT and the like), else 20.
int ncbi_timeout_seconds(const char* service);

class NcbiExchange {
public:
    // Connects to the service and sends the parameters, if any. The
    // arguments are for services reached by URL.
    NcbiExchange(const char* service, const std::string& parameters, const std::string& arguments);
    ~NcbiExchange();
    NcbiExchange(const NcbiExchange&) = delete;
    NcbiExchange& operator=(const NcbiExchange&) = delete;

    // For writing the request and reading the reply.
    SConnectionTag* connection() const { return conn; }

    // Sends what was written and waits for the reply: true once it starts,
    // false when the server closed the connection without one.
    bool await_reply();

    // For a reply that came but could not be read.
    static NcbiFailure broken_reply();

private:
    SConnectionTag* conn;
    int seconds;
};

#endif
