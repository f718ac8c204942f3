// `solfex lyrics SONG... --check`: the karaoke checker over songs and folders.
#pragma once

#include <string>
#include <vector>

struct CliContext;

// Whether the arguments ask for the check (--check or --fix).
bool WantsLyricsCheck(const std::vector<std::string>& args);
int RunLyricsCheck(const std::vector<std::string>& args, CliContext& ctx);
