#include "app/main/startup.h"

int main(int argc, char** argv)
{
    // The interface files are compiled into the program.
    return RunOrrelin(argc, argv, ":/ui");
}
