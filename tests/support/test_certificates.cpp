/*
 * Builds a throwaway certificate authority and server certificates by running GnuTLS's certtool,
 * and overrides for a scope the variable the TLS layer reads for trusted certificates. Each
 * certtool run gets a fresh argv with its output sent to /dev/null, and a spawn error or non-zero
 * exit throws. The authority's key and self-signed certificate are made once in its own temporary
 * folder; each server certificate is made there from a new key and a template whose names, usages
 * and validity follow the kind asked for.
 */
#include "tests/support/test_certificates.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

#include "io/verified_tls.h"

extern char** environ;

namespace {

// Template lines shared by the certificates: an ordinary validity, a span wholly in the past for
// the expired kind, and the usages a TLS server certificate needs.
const char* const LIFETIME = "expiration_days = 2\n";
const char* const LONG_PAST = "activation_date = \"2001-01-01 00:00:00\"\n"
                              "expiration_date = \"2002-01-01 00:00:00\"\n";
const char* const SERVER_USE = "tls_www_server\nsigning_key\nencryption_key\n";

void certtool(std::vector<std::string> arguments)
{
    // certtool becomes argv[0], so arguments[1] is the first option, which the error message
    // names.
    arguments.insert(arguments.begin(), "certtool");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH for certtool.
    const int failed = posix_spawnp(&pid, "certtool", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waiting for the child means its output files are complete before the caller uses them.
    if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("certtool " + arguments[1] + " failed");
}

void make_key(const std::string& path)
{
    certtool({"--generate-privkey", "--key-type=ecdsa", "--outfile", path});
}

std::string make_template(const std::string& path, const std::string& text)
{
    // The temporary stream is flushed and closed at the end of the statement, before certtool
    // reads the file.
    std::ofstream(path) << text;
    return path;
}

} // namespace

TestAuthority::TestAuthority() : authority(dir.file("authority.pem"))
{
    const std::string key = dir.file("authority.key");
    make_key(key);
    const std::string about = make_template(
        dir.file("authority.cfg"), std::string("cn = \"Orrelin test authority\"\nca\ncert_signing_key\n") + LIFETIME);
    certtool({"--generate-self-signed", "--load-privkey", key, "--template", about, "--outfile", authority});
}

ServerCertificate TestAuthority::server(CertificateKind kind) const
{
    // Named by the kind's number, e.g. FOR_LOCALHOST gives server_4.pem and server_4.key, so
    // asking for the same kind again overwrites the earlier files.
    const std::string stem = dir.file("server_" + std::to_string(int(kind)));
    const ServerCertificate made = {stem + ".pem", stem + ".key"};
    make_key(made.key);
    const std::string names = kind == FOR_ANOTHER_NAME ? "cn = \"www.example.org\"\ndns_name = \"www.example.org\"\n"
                              : kind == FOR_LOCALHOST  ? "cn = \"localhost\"\ndns_name = \"localhost\"\n"
                                                       : "cn = \"127.0.0.1\"\nip_address = \"127.0.0.1\"\n";
    const std::string about =
        make_template(stem + ".cfg", names + SERVER_USE + (kind == EXPIRED ? LONG_PAST : LIFETIME));
    // Only SELF_SIGNED skips the authority; every other kind, the expired one included, is signed
    // with the authority's key.
    if (kind == SELF_SIGNED) {
        certtool({"--generate-self-signed", "--load-privkey", made.key, "--template", about, "--outfile",
                  made.certificate});
    } else {
        certtool({"--generate-certificate", "--load-privkey", made.key, "--load-ca-certificate", authority,
                  "--load-ca-privkey", dir.file("authority.key"), "--template", about, "--outfile",
                  made.certificate});
    }
    return made;
}

const TestAuthority& test_authority()
{
    // A function-local static is made once, on first use, and thread-safely; its folder lasts
    // until the program exits.
    static const TestAuthority made;
    return made;
}

TrustedCertificates::TrustedCertificates(const std::string& path)
{
    // The earlier value is kept, or none when unset, so the destructor puts back exactly what was
    // there.
    const char* value = std::getenv(CA_FILE_VARIABLE);
    if (value)
        before.reset(new std::string(value));
    setenv(CA_FILE_VARIABLE, path.c_str(), 1);
}

TrustedCertificates::~TrustedCertificates()
{
    if (before)
        setenv(CA_FILE_VARIABLE, before->c_str(), 1);
    else
        unsetenv(CA_FILE_VARIABLE);
}
