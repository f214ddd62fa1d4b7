#include "asked_host.h"

#include <dlfcn.h>

#include <connect/ncbi_socketp.h>

namespace {

thread_local const char* host_being_connected = nullptr;

typedef EIO_Status (*SocketMaker)(const char*, unsigned short, const STimeout*, SOCK*, SSOCK_Init*,
                                  TSOCK_Flags);

} // namespace

const char* asked_host()
{
    return host_being_connected;
}

// Every socket the connection library opens to a named host is made here:
// this definition stands in for the library's own (which the program links
// dynamically), notes the name for the length of the call and hands on to
// the library's.
extern "C" EIO_Status SOCK_CreateInternal(const char* host, unsigned short port, const STimeout* timeout,
                                          SOCK* sock, SSOCK_Init* init, TSOCK_Flags flags)
{
    static const SocketMaker library_maker =
        reinterpret_cast<SocketMaker>(dlsym(RTLD_NEXT, "SOCK_CreateInternal"));
    if (!library_maker)
        return eIO_NotSupported;
    const char* const outer = host_being_connected;
    host_being_connected = host;
    const EIO_Status status = library_maker(host, port, timeout, sock, init, flags);
    host_being_connected = outer;
    return status;
}
