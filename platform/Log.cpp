/*
 * Writes one line to stdout or stderr and flushes it, so output shows at once even through a pipe.
 */
#include "platform/Log.h"

#include <cstdio>

void ConsoleLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void ErrorLine(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
