#ifndef ORRELIN_IO_VERIFIED_TLS_H
#define ORRELIN_IO_VERIFIED_TLS_H

// The TLS layer of the toolkit's connection library, on GnuTLS: every
// server the toolkit reaches over TLS must show a certificate chain that
// leads to a trusted authority and that names the host the toolkit asked
// for (which is also sent as SNI). A server that fails the check has its
// connection ended, so nothing it sends reaches the toolkit's parsers or
// the user's disk.

#include <string>

// The environment variable that names a file of trusted certificates (PEM)
// to use in place of the system's trust store. It changes whom the layer
// trusts, never whether it checks: a file that gives no certificate trusts
// nobody.
extern const char* const CA_FILE_VARIABLE;

// Hands the layer to the connection library; init_ncbi_network does this.
void install_verified_tls();

// Why the last server that failed the check could not be verified ("the
// server www.ncbi.nlm.nih.gov could not be verified: its certificate has
// expired"), or the empty text when none has failed since the last call of
// forget_unverified_server.
const std::string& unverified_server();
void forget_unverified_server();

#endif
