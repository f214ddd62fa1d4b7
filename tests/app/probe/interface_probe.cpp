// The program on the interface files of the folder that ORRELIN_TEST_UI
// names, for the tests of a start-up that fails.

#include <cstdlib>

#include "app/main/startup.h"

int main(int argc, char** argv)
{
    const char* folder = std::getenv("ORRELIN_TEST_UI");
    return RunOrrelin(argc, argv, folder ? folder : ":/ui");
}
