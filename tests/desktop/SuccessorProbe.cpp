// Started by the restart test in place of the program: writes the
// predecessor variable it was given, and its arguments, to the file named
// by HH_PROBE_FILE.
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const char* file = std::getenv("HH_PROBE_FILE");
    if (!file)
        return 1;
    std::FILE* out = std::fopen(file, "w");
    if (!out)
        return 1;
    const char* predecessor = std::getenv("HUEHARVESTER_RESTART_OF");
    std::fprintf(out, "predecessor=%s\n", predecessor ? predecessor : "(none)");
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "argument=%s\n", argv[i]);
    return std::fclose(out) == 0 ? 0 : 1;
}
