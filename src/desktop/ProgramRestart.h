#pragma once

// Restarting the program. The new instance is started while this one still
// runs, so a start that fails leaves the user where they were; it is told,
// through its environment, which process it follows, and waits for that
// process to end before it reads anything: the old instance writes its
// settings and the portable marker during its shut-down.

#include <chrono>
#include <string>

// Holds the process id of the instance a restarted program follows.
inline constexpr const char* PredecessorVariable = "HUEHARVESTER_RESTART_OF";

// Starts executableFile detached, without arguments, as the successor of this
// process. False when it could not be started.
bool StartSuccessor(const std::string& executableFile);

// In a program started by StartSuccessor: waits until the process it follows
// has ended, at most limit, and takes the variable out of this process's
// environment so the programs it starts do not wait in turn. False only
// when the limit passed first.
bool AwaitPredecessor(std::chrono::milliseconds limit);
