// The program: one source, two editions; the edition is the only thing each build sets.
#include "program/window/start.h"

int main(int argc, char** argv)
{
    return club::StartProgramma(club::TProgramma::TM_EDITIE, argc, argv);
}
