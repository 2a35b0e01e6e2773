#pragma once
#include <string>

/// Prints one line to the console (standard output) and flushes it.
void ConsoleLine(const std::string& line);
/// Prints one line to standard error and flushes it.
void ErrorLine(const std::string& line);
