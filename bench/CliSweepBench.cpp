// wegbild-calc's sweep: the cost of one row as a user pays it, per output form, against the
// window's full recalculation of one door, and the peak memory of a 10,000-row sweep.
// A row's cost is the difference between a sweep of 10,000 rows and one of a single row,
// both whole processes writing to /dev/null, divided by the 9,999 rows between them.
// Usage: cli_sweep_bench WEGBILD_CALC [RUNS]

#include "CalculateDoor.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int kRows = 10000;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct ChildRun
{
    double seconds = 0.0;
    double peakRssMb = 0.0;
};

// Runs the command with its output into /dev/null; its time and its own peak resident size.
ChildRun RunChild(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    {
        std::fprintf(stderr, "cli_sweep_bench: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::fprintf(stderr, "cli_sweep_bench: %s failed\n", argv[0]);
        std::exit(1);
    }
    ChildRun run;
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
    return run;
}

// What the window computes for one keystroke without the window, in microseconds.
double RecalculationUs()
{
    DoorForm form;
    form.maxTorqueText = "6";
    form.travelText = "500";
    form.pinionDiameterText = "51";
    form.leafMassText = "80";
    form.secondLeafMassText = "80";
    form.rollingFrictionText = "10";
    form.staticFrictionText = "10";
    form.designatedTimeText = "3";
    form.horizontalCheck = 1;
    form.model = &DefaultDriveModel();
    constexpr int kRepeats = 100000;
    std::vector<double> rounds;
    for (int round = 0; round < 5; ++round)
    {
        const auto start = std::chrono::steady_clock::now();
        double sink = 0.0;
        for (int i = 0; i < kRepeats; ++i)
        {
            const DoorCalculation calculation = CalculateDoor(form, UiLanguage::German);
            sink += calculation.results.maximum.totalTime;
        }
        const auto end = std::chrono::steady_clock::now();
        if (sink == 0.0)
            std::fprintf(stderr, "cli_sweep_bench: no result\n");
        rounds.push_back(std::chrono::duration<double, std::micro>(end - start).count() / kRepeats);
    }
    return Median(rounds);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s WEGBILD_CALC [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string calc = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::setlocale(LC_ALL, "");
    const double recalculationUs = RecalculationUs();
    std::printf("cli.window_recalculation_us: %.2f us\n", recalculationUs);

    struct Form
    {
        const char* name;
        const char* flag; // nullptr: the table
    };
    const Form forms[] = {{"csv", "--csv"}, {"json", "--json"}, {"table", nullptr}};
    for (const Form& form : forms)
    {
        std::vector<std::string> many = {calc, "--sweep", "mass=1:" + std::to_string(kRows) + ":1"};
        std::vector<std::string> one = {calc, "--sweep", "mass=1:1:1"};
        if (form.flag != nullptr)
        {
            many.push_back(form.flag);
            one.push_back(form.flag);
        }
        RunChild(many); // warm-up
        std::vector<double> manySeconds, oneSeconds, rss, oneRss;
        for (int i = 0; i < runs; ++i)
        {
            const ChildRun m = RunChild(many);
            manySeconds.push_back(m.seconds);
            rss.push_back(m.peakRssMb);
            const ChildRun o = RunChild(one);
            oneSeconds.push_back(o.seconds);
            oneRss.push_back(o.peakRssMb);
        }
        const double rowUs =
            (Median(manySeconds) - Median(oneSeconds)) * 1e6 / static_cast<double>(kRows - 1);
        std::printf("cli.sweep_row_us.%s: %.2f us (%.1fx the window's recalculation)\n", form.name,
                    rowUs, rowUs / recalculationUs);
        std::printf("cli.sweep_%d_rows_rss_mb.%s: %.1f MB (%+.1f MB vs one row)\n", kRows,
                    form.name, Median(rss), Median(rss) - Median(oneRss));
    }
    return 0;
}
