/*
 * Runs one bounded request to an NCBI service: the constructor opens the query, waits until it can
 * write and sends the parameters; await_reply sends the query and waits for the first byte. Every
 * failure becomes an NcbiFailure. Its reason is taken, in this order, from a server the TLS layer
 * refused, from a timeout, or from the system error words in socket_failure. A log handler,
 * installed once, picks those words out of the connection library's messages. Each exchange clears
 * that state before it starts.
 */
#include "io/ncbi_exchange.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <ncbi.h>
#include <urlquery.h>
#include <connect/ncbi_connection.h>
#include <connect/ncbi_connutil.h>
#include <connect/ncbi_util.h>

#include "io/verified_tls.h"

namespace {

const int DEFAULT_TIMEOUT_SECONDS = 20;

// What the connection library logged of the last failed socket call: the
// system's words for it ("connection refused"), and whether it ran out of
// time, which it reports on sockets but not always on the connection
// ("... Failed SSL hello: Timeout[20.000000] {error=-28,Resource temporarily
// unavailable, try again}").
struct SocketFailure {
    std::string system_error;
    bool timed_out = false;
};
SocketFailure socket_failure;

void keep_socket_failure(void*, SLOG_Handler* entry)
{
    if (!entry || !entry->message || entry->level < eLOG_Error)
        return;
    const std::string message = entry->message;
    // A timeout seen once stays seen for the rest of the exchange.
    socket_failure.timed_out = socket_failure.timed_out || message.find(IO_StatusStr(eIO_Timeout)) != std::string::npos;
    const size_t start = message.rfind("{error=");
    const size_t comma = start == std::string::npos ? start : message.find(',', start);
    const size_t end = comma == std::string::npos ? comma : message.find('}', comma);
    // With "{error=-28,Resource temporarily unavailable, try again}" the words become "resource
    // temporarily unavailable, try again"; a brace right after the comma gives no words, and the
    // earlier words stay.
    if (end == std::string::npos || end == comma + 1)
        return;
    std::string& words = socket_failure.system_error;
    words = message.substr(comma + 1, end - comma - 1);
    words[0] = char(std::tolower(static_cast<unsigned char>(words[0])));
}

void log_socket_failures()
{
    static std::once_flag once;
    std::call_once(once, [] { CORE_SetLOG(LOG_Create(nullptr, keep_socket_failure, nullptr, nullptr)); });
}

NcbiFailure failure_of(EIO_Status status, int seconds)
{
    // A refused server explains whatever status followed, so it is checked first.
    if (!unverified_server().empty())
        return NcbiFailure{unverified_server()};
    if (status == eIO_Timeout || socket_failure.timed_out)
        return NcbiFailure{"NCBI did not answer within " + std::to_string(seconds) + " seconds"};
    const std::string& words = socket_failure.system_error;
    return NcbiFailure{"NCBI could not be reached" + (words.empty() ? std::string() : ": " + words)};
}

} // namespace

const char* ncbi_failure_message(const std::string& before, const NcbiFailure& failure, const std::string& after)
{
    // Static so that the returned pointer can be thrown and still read after the call.
    static std::string message;
    message = before + failure.reason + after;
    return message.c_str();
}

int ncbi_timeout_seconds(const char* service)
{
    char value[64];
    const char* setting = ConnNetInfo_GetValue(service, REG_CONN_TIMEOUT, value, sizeof(value), nullptr);
    const double seconds = setting && *setting ? std::atof(setting) : 0.0;
    // "2.5" gives 3; an empty, unparsable, non-positive or day-long setting gives 20.
    return seconds > 0.0 && seconds < 86400.0 ? int(std::ceil(seconds)) : DEFAULT_TIMEOUT_SECONDS;
}

NcbiExchange::NcbiExchange(const char* service, const std::string& parameters, const std::string& arguments)
    : conn(nullptr), seconds(ncbi_timeout_seconds(service))
{
    log_socket_failures();
    // Cleared first, so no reason is left over from an earlier exchange.
    forget_unverified_server();
    socket_failure = SocketFailure();
    conn = QUERY_OpenServiceQueryEx(service, nullptr, Uint4(seconds), arguments.c_str());
    if (!conn)
        throw failure_of(eIO_Unknown, seconds);
    // Opening the connection on its own shows why it failed; a write that
    // opens it would report only that nothing was written.
    const STimeout limit = {unsigned(seconds), 0};
    EIO_Status status = CONN_Wait(conn, eIO_Write, &limit);
    size_t written = 0;
    if (status == eIO_Success && !parameters.empty())
        status = CONN_Write(conn, parameters.data(), parameters.size(), &written, eIO_WritePersist);
    if (status != eIO_Success) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        CONN_Close(conn);
        throw failure_of(status, seconds);
    }
}

NcbiExchange::~NcbiExchange()
{
    CONN_Close(conn);
}

bool NcbiExchange::await_reply()
{
    QUERY_SendQuery(conn);
    const STimeout limit = {unsigned(seconds), 0};
    const EIO_Status status = CONN_Wait(conn, eIO_Read, &limit);
    if (status != eIO_Success && status != eIO_Closed)
        throw failure_of(status, seconds);
    char first;
    size_t seen = 0;
    // A peek leaves the byte for the caller's read.
    CONN_Read(conn, &first, 1, &seen, eIO_ReadPeek);
    return seen > 0;
}

NcbiFailure NcbiExchange::broken_reply()
{
    return NcbiFailure{"NCBI's reply could not be read"};
}
