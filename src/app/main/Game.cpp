/*
 * Starts the game with the default setup and returns its exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv)
{
    return app::RunProgram(argc, argv);
}
