/*
 * Creates the application object and hands control to the start-up routine, whose result becomes
 * the exit code.
 */
#include "app/StartUp.h"
#include "controls/Application.h"

int main(int argc, char *argv[])
{
    platform::Application app(argc, argv);
    return app::run();
}
