#include "CProfileApp.h"

// The one application object, constructed before the program entry runs.
CProfileApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
