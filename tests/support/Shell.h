// Runs a shell command the way a user would and captures what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellRun {
  int status;
  std::string output;  // stdout and stderr together
};

inline ShellRun Shell(const std::string& command) {
  ShellRun r{-1, {}};
  FILE* f = popen((command + " 2>&1").c_str(), "r");
  if (f == nullptr) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.output.append(buf, n);
  const int raw = pclose(f);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// The solfex executable under test, quoted for the shell.
inline std::string SolfexExe() {
#ifdef SOLFEX_EXE
  return std::string("'") + SOLFEX_EXE + "'";
#else
  return "solfex";
#endif
}
