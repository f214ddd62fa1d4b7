#ifndef ORRELIN_IO_ASKED_HOST_H
#define ORRELIN_IO_ASKED_HOST_H

// The host name the connection library was asked to connect to, for the
// socket it is making on this thread. Its TLS interface hands the layer the
// new socket but not that name, which the layer needs for SNI and for
// checking the server's certificate; so the name is taken where the library
// makes its sockets.

// The name, while the library makes a socket; null at any other time, and
// for sockets made on top of another connection (through a proxy), whose
// name the library does not pass on.
const char* asked_host();

#endif
