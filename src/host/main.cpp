/*
 * Hands the command line to runProgram and returns its result as the exit code.
 */
#include "host/program.h"

int main(int argc, char** argv) {
    return sp::runProgram(argc, argv);
}
