#ifndef ORRELIN_MODEL_NCBI_TOOLKIT_H
#define ORRELIN_MODEL_NCBI_TOOLKIT_H

// Prepares the NCBI C Toolkit for use. Left alone, the toolkit ends the
// process on a fatal error (a truncated ASN.1 file is enough); after this
// call its errors are swallowed and the failing calls return null, which the
// callers turn into messages of their own. Call it once at start-up, before
// any other toolkit call; further calls do nothing.
void init_ncbi_toolkit();

#endif
