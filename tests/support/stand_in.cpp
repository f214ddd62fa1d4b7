#include "tests/support/stand_in.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "loopback.h"
#include "tests/support/temp_file.h"

extern char** environ;

namespace {

// Bounds a stand-in that failed to start; a slow machine never comes near.
const int PORT_WAIT_MS = 60000;

// The first line the stand-in writes, within the wait.
std::string first_line(int fd)
{
    std::string line;
    pollfd wait = {fd, POLLIN, 0};
    char c;
    // Reads one byte at a time so nothing past the newline is consumed; the loop ends on timeout,
    // end of file or the newline, giving whatever was read so far.
    while (poll(&wait, 1, PORT_WAIT_MS) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

const char* const VARIABLES[] = {
    "CONN_LOCAL_ENABLE", "CONN_LBSMD_DISABLE", "CONN_DISPD_DISABLE", "CONN_MAX_TRY",
    "CONN_TIMEOUT", "SEQFETCH_CONN_LOCAL_SERVER_0", "ENTREZ2S_CONN_LOCAL_SERVER_0",
    "NCBI_EUTILS_REPLACES_ENTREZ2",
};

class OfflineServices : public testing::Environment {
public:
    void SetUp() override
    {
        // The port is bound first, so the variables name a port nothing listens on.
        closed.reset(new ClosedPort);
        services.reset(new LocalNcbiServices(closed->port()));
    }
    void TearDown() override
    {
        services.reset();
        closed.reset();
    }

private:
    std::unique_ptr<ClosedPort> closed;
    std::unique_ptr<LocalNcbiServices> services;
};

// Registering during static initialisation makes gtest call SetUp before the tests run; a test's
// own LocalNcbiServices later restores these closed-port values, since those are what it saved.
const testing::Environment* const OFFLINE = testing::AddGlobalTestEnvironment(new OfflineServices);

} // namespace

StandIn::StandIn(const std::string& dir) : folder(dir), pid(-1), listening(0)
{
    start({folder});
}

StandIn::StandIn(const std::string& dir, const ServerCertificate& certificate) : folder(dir), pid(-1), listening(0)
{
    start({folder, certificate.certificate, certificate.key});
}

void StandIn::start(std::vector<std::string> arguments)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("stand-in: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the read end is closed in the child.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = ORRELIN_STAND_IN;
    // argv points into program and the arguments vector, both alive through the spawn call, and
    // ends with a null pointer.
    std::vector<char*> argv(1, &program[0]);
    for (std::string& a : arguments)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    const std::string line = failed ? std::string() : first_line(out[0]);
    close(out[0]);
    // atoi gives 0 for an empty or non-numeric line, e.g. a timeout with nothing read, and that
    // counts as a failed start.
    listening = std::atoi(line.c_str());
    if (failed || listening <= 0) {
        // A child that started but reported no port is killed and reaped here, because the
        // destructor does not run when a constructor throws.
        stop();
        throw std::runtime_error("stand-in: did not start");
    }
}

StandIn::~StandIn()
{
    stop();
}

void StandIn::stop()
{
    // pid is -1 after a failed spawn or an earlier stop, so stopping twice does nothing.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

std::string StandIn::request(int k) const
{
    return read_file(folder + "/request_" + std::to_string(k) + ".bin");
}

std::string StandIn::server_name(int k) const
{
    return read_file(folder + "/server_name_" + std::to_string(k) + ".txt");
}

int StandIn::connections() const
{
    int k = 0;
    // Counts connection_1.txt, connection_2.txt and so on, stopping at the first number with no
    // file.
    while (std::ifstream(folder + "/connection_" + std::to_string(k + 1) + ".txt").good())
        ++k;
    return k;
}

std::vector<std::string> StandIn::requests() const
{
    std::vector<std::string> all;
    // Collects request_1, request_2 and so on until one reads as empty, whether missing or empty
    // on disk.
    for (std::string next = request(1); !next.empty(); next = request(int(all.size()) + 1))
        all.push_back(next);
    return all;
}

LocalNcbiServices::LocalNcbiServices(int port, bool secure, int timeout_seconds)
{
    for (const char* name : VARIABLES) {
        const char* value = std::getenv(name);
        // A null pointer marks a variable that was unset, so the destructor unsets it rather than
        // setting it to empty.
        before.emplace_back(name, value ? new std::string(value) : nullptr);
    }
    const std::string server = "STANDALONE 127.0.0.1:" + std::to_string(port) + (secure ? " $=yes" : "");
    setenv("CONN_LOCAL_ENABLE", "1", 1);
    setenv("CONN_LBSMD_DISABLE", "1", 1);
    setenv("CONN_DISPD_DISABLE", "1", 1);
    setenv("CONN_MAX_TRY", "1", 1);
    setenv("CONN_TIMEOUT", std::to_string(timeout_seconds).c_str(), 1);
    setenv("SEQFETCH_CONN_LOCAL_SERVER_0", server.c_str(), 1);
    setenv("ENTREZ2S_CONN_LOCAL_SERVER_0", server.c_str(), 1);
    unsetenv("NCBI_EUTILS_REPLACES_ENTREZ2");
}

LocalNcbiServices::~LocalNcbiServices()
{
    for (const auto& variable : before) {
        if (variable.second)
            setenv(variable.first.c_str(), variable.second->c_str(), 1);
        else
            unsetenv(variable.first.c_str());
    }
}

ClosedPort::ClosedPort() : socket_fd(-1), number(0)
{
    socket_fd = bind_loopback(number);
    if (socket_fd < 0)
        throw std::runtime_error("cannot bind a port on 127.0.0.1");
}

ClosedPort::~ClosedPort()
{
    close(socket_fd);
}
