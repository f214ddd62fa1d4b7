#include "ncbi_network.h"

#include <mutex>

#include <ncbi.h>
#include <connect/ncbi_gnutls.h>
#include <connect/ncbi_socket.h>
#include <pmfapi.h>

#include "ncbi_toolkit.h"

int net_fetch_flag = 0;

void init_ncbi_network()
{
    static std::once_flag once;
    std::call_once(once, [] {
        init_ncbi_toolkit();
        SOCK_SetupSSL(NcbiSetupGnuTls);
    });
}

void enable_net_fetch()
{
    init_ncbi_network();
    net_fetch_flag = PubSeqFetchEnable() ? 1 : 0;
}

void disable_net_fetch()
{
    PubSeqFetchDisable();
    net_fetch_flag = 0;
}

NetFetchSession::NetFetchSession()
{
    enable_net_fetch();
}

NetFetchSession::~NetFetchSession()
{
    disable_net_fetch();
}
