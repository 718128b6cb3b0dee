#pragma once

// The process entry: run time, program-wide variables, main window, message loop.
int start_program(int argc, char** argv);
