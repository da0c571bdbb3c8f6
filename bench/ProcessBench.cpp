// Whole-process figures: the start-up of the window against an empty Qt dialog program, and
// the command-line tool. Each run is started here and timed on the monotonic clock, which the
// probes also read, so a start-up runs from before the process exists to its first paint.
// Usage: process_bench STARTUP_PROBE EMPTY_DIALOG_PROBE WEGBILD_CALC [STARTUP_RUNS] [CLI_RUNS]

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
    if (argc < 4)
    {
        std::fprintf(stderr,
                     "usage: %s STARTUP_PROBE EMPTY_DIALOG_PROBE WEGBILD_CALC [STARTUP_RUNS] "
                     "[CLI_RUNS]\n",
                     argv[0]);
        return 2;
    }
    const std::string probe = argv[1];
    const std::string floorProbe = argv[2];
    const std::string calc = argv[3];
    const int nStartUps = argc > 4 ? std::max(1, std::atoi(argv[4])) : 20;
    const int nCliRuns = argc > 5 ? std::max(1, std::atoi(argv[5])) : 50;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One warm-up each, then the two in turn, so a drift of the machine's speed meets both.
    RunProbe(probe);
    RunProbe(floorProbe);
    std::vector<double> ms, floorMs, rss, floorRss;
    for (int i = 0; i < nStartUps; ++i)
    {
        const StartUp a = RunProbe(probe);
        const StartUp b = RunProbe(floorProbe);
        ms.push_back(a.ms);
        rss.push_back(a.rssMb);
        floorMs.push_back(b.ms);
        floorRss.push_back(b.rssMb);
    }
    const double m = Median(ms), fm = Median(floorMs), r = Median(rss), fr = Median(floorRss);
    std::printf("startup.floor_ms: %.2f ms\n", fm);
    std::printf("startup.first_paint_ms: %.2f ms (%.2fx empty Qt dialog)\n", m, m / fm);
    std::printf("startup.floor_rss_mb: %.1f MB\n", fr);
    std::printf("startup.rss_mb: %.1f MB (%+.1f MB over empty Qt dialog)\n", r, r - fr);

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
