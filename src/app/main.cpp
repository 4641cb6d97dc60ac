// The program: one source, two editions; the edition is the only thing each build sets.
#include "app/ui/start.h"

int main(int argc, char** argv)
{
    return club::StartProgramma(club::TProgramma::TM_EDITIE, argc, argv);
}
