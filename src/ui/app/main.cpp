/*
 * Passes the command line to start_program, whose result becomes the exit code.
 */
#include "ui/app/start_program.h"

int main(int argc, char** argv) { return start_program(argc, argv); }
