#include "app/Program.h"

int main(int argc, char** argv)
{
    // A staged scene starts without the game's services, unless its script says --set context=ProjectContext.
    return app::RunProgram(argc, argv, {.extraContent = "tests/content", .context = ""});
}
