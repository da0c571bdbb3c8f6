// Whole-process figures: the start-up of the window against the plain Qt copy of the window
// (its floor) and, for information, an empty Qt dialog program; and the command-line tool.
// Each run is started here and timed on the monotonic clock, which the probes also read, so a
// start-up runs from before the process exists to its first paint.
// Usage: process_bench STARTUP_PROBE WINDOW_FLOOR_PROBE EMPTY_DIALOG_PROBE WEGBILD_CALC
//                      [STARTUP_RUNS] [CLI_RUNS]

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "process_bench: %s\n", what.c_str());
    std::exit(1);
}

// Starts the command with its standard output into `outFd` (or /dev/null) and waits for it;
// returns the start time.
long long Run(const std::vector<std::string>& command, int outFd, int* pStatus)
{
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long start = NowNs();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail("cannot start " + command[0]);
    if (outFd >= 0)
        close(outFd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (pStatus != nullptr)
        *pStatus = status;
    return start;
}

struct StartUp
{
    double ms = 0;
    double rssMb = 0;
};

StartUp RunProbe(const std::string& probe)
{
    int fds[2];
    if (pipe(fds) != 0)
        Fail("no pipe");
    const long long start = Run({probe}, fds[1], nullptr);
    std::string out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    long long paintedNs = 0;
    long rssKb = 0;
    if (std::sscanf(out.c_str(), "%lld %ld", &paintedNs, &rssKb) != 2)
        Fail(probe + " reported no first paint");
    return {static_cast<double>(paintedNs - start) / 1e6, static_cast<double>(rssKb) / 1024.0};
}

double RunWhole(const std::vector<std::string>& command)
{
    int status = 0;
    const long long start = Run(command, -1, &status);
    const long long end = NowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        Fail(command[0] + " failed");
    return static_cast<double>(end - start) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr,
                     "usage: %s STARTUP_PROBE WINDOW_FLOOR_PROBE EMPTY_DIALOG_PROBE WEGBILD_CALC "
                     "[STARTUP_RUNS] [CLI_RUNS]\n",
                     argv[0]);
        return 2;
    }
    const std::string probes[] = {argv[1], argv[2], argv[3]};
    const std::string calc = argv[4];
    const int nStartUps = argc > 5 ? std::max(1, std::atoi(argv[5])) : 40;
    const int nCliRuns = argc > 6 ? std::max(1, std::atoi(argv[6])) : 50;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One warm-up each, then the three in turn, so a drift of the machine's speed meets all.
    for (const std::string& probe : probes)
        RunProbe(probe);
    std::vector<double> ms[3], rss[3];
    for (int i = 0; i < nStartUps; ++i)
    {
        for (int p = 0; p < 3; ++p)
        {
            const StartUp s = RunProbe(probes[p]);
            ms[p].push_back(s.ms);
            rss[p].push_back(s.rssMb);
        }
    }
    double m[3], r[3];
    for (int p = 0; p < 3; ++p)
    {
        m[p] = Median(ms[p]);
        r[p] = Median(rss[p]);
    }
    // The ratio run by run, then its median: a run and its floor's run meet the same load.
    std::vector<double> ratios;
    for (int i = 0; i < nStartUps; ++i)
        ratios.push_back(ms[0][i] / ms[1][i]);
    std::printf("startup.window_floor_ms: %.2f ms\n", m[1]);
    std::printf("startup.floor_ms: %.2f ms\n", m[2]);
    std::printf("startup.first_paint_ms: %.2f ms (%.2fx window-floor)\n", m[0], Median(ratios));
    std::printf("startup.window_floor_rss_mb: %.1f MB\n", r[1]);
    std::printf("startup.floor_rss_mb: %.1f MB\n", r[2]);
    std::printf("startup.rss_mb: %.1f MB (%+.1f MB vs window-floor)\n", r[0], r[0] - r[1]);

    const std::vector<std::string> json{calc, "--json"};
    const std::vector<std::string> all{calc, "--all-models"};
    RunWhole(json);
    RunWhole(all);
    std::vector<double> jsonMs, allMs;
    for (int i = 0; i < nCliRuns; ++i)
    {
        jsonMs.push_back(RunWhole(json));
        allMs.push_back(RunWhole(all));
    }
    std::printf("cli.run_ms: %.2f ms\n", Median(jsonMs));
    std::printf("cli.all_models_ms: %.2f ms\n", Median(allMs));
    return 0;
}
