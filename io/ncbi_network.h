#ifndef ORRELIN_IO_NCBI_NETWORK_H
#define ORRELIN_IO_NCBI_NETWORK_H

// How the program reaches NCBI's services through the toolkit's connection
// library, and the switch of the toolkit's PubSeq fetching.

// The toolkit reaches NCBI's dispatcher by https, which its connection
// library can do only once it has been given a TLS layer: the program gives
// it the one of verified_tls.h, which checks every server. Every function
// here that opens a connection calls this first; start-up may call it too.
// Further calls do nothing.
void init_ncbi_network();

// 1 while this program has switched the toolkit's PubSeq fetching on (the
// object manager then fetches records it lacks from NCBI), else 0.
extern int net_fetch_flag;

// Switches fetching on; the flag tells whether the toolkit agreed.
void enable_net_fetch();
void disable_net_fetch();

// Fetching on for the life of a download, and off again on every way out.
class NetFetchSession {
public:
    NetFetchSession();
    ~NetFetchSession();
    NetFetchSession(const NetFetchSession&) = delete;
    NetFetchSession& operator=(const NetFetchSession&) = delete;
};

#endif
