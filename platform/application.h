#ifndef ORRELIN_PLATFORM_APPLICATION_H
#define ORRELIN_PLATFORM_APPLICATION_H

// The application object and its event loop, on one thread. Making it
// also makes the window titles the status text's sink (the front main
// window shows the status line) and queues the files named on the command
// line as one open-documents request, which runs once the loop does, after
// the commands posted at high priority before it.

#include <memory>

class QApplication;

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until 'quit'; gives the loop's status.
    int run();

private:
    std::unique_ptr<QApplication> app;
};

#endif
