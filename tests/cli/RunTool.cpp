/*
 * Starts a program as a child process with its own argument and environment lists, waits for it,
 * and returns its exit status or signal with the text it wrote. RunProgram does this for any
 * program: the child writes into temporary files, which are read only after it has ended. RunTool
 * calls it with the calculator's path and then stores JSON output in a folder, and RunGerman and
 * RunEnglish add a fixed locale. Lines cuts captured text into pieces for comparison.
 */
#include "RunTool.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::string ReadAll(std::FILE* file)
{
    std::string text;
    // The child writes through a duplicate of this descriptor and so moves the shared offset to
    // the end; without the rewind nothing would be read.
    std::rewind(file);
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    return text;
}

// Every JSON document the tool writes in the tests is kept for the schema check
// (CheckJsonOutputs.py); the same document once, named by its content.
void KeepJsonOutput(const std::vector<std::string>& args, const std::string& out)
{
    if (std::find(args.begin(), args.end(), "--json") == args.end() || out.empty())
        return;
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended into the upper bits; the product
    // wraps modulo 2^64, as unsigned arithmetic does.
    for (const char c : out)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    mkdir(WEGBILD_JSON_OUTPUT_DIR, 0777); // an existing folder is fine
    const std::string path = std::string(WEGBILD_JSON_OUTPUT_DIR) + "/" + name + ".json";
    // Test processes may write the same document at once, so each fills a file named with its
    // process id and renames it when complete.
    const std::string partial = path + "." + std::to_string(getpid());
    if (std::FILE* file = std::fopen(partial.c_str(), "wb"))
    {
        const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
        // fclose writes out what is still buffered, so a full disk may show only here.
        if (std::fclose(file) == 0 && written)
            std::rename(partial.c_str(), path.c_str());
        else
            std::remove(partial.c_str());
    }
}

// The result points into the strings of texts, which must outlive it unchanged; the closing null
// marks the end of the list for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const ToolOutput& output)
{
    std::vector<std::string> argvTexts = {program};
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    std::vector<std::string> envTexts = env;
    // The sanitizer run's settings make every finding in the tool abort it, which no outcome
    // of the tool can be mistaken for; they change nothing else.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    {
        if (const char* value = std::getenv(name))
            envTexts.push_back(std::string(name) + "=" + value);
    }
    // Taken only after the last push_back, since growing the vectors would move the strings the
    // pointers lead to.
    std::vector<char*> argv = Pointers(argvTexts);
    std::vector<char*> envp = Pointers(envTexts);

    // Files rather than pipes: the child can write any amount without waiting for a reader.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ToolRun run;
    if (out == nullptr || err == nullptr)
        return run;
    int closedPipe[2] = {-1, -1};
    if (output.kind == ToolOutput::Kind::ClosedPipe)
    {
        if (pipe(closedPipe) != 0)
            return run;
        // Closed before the child exists, so that no process ever holds the reading end.
        close(closedPipe[0]);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        switch (output.kind)
        {
        case ToolOutput::Kind::Captured:
            dup2(fileno(out), STDOUT_FILENO);
            break;
        case ToolOutput::Kind::File:
        {
            const int fd = open(output.path.c_str(), O_WRONLY);
            if (fd < 0)
                _exit(126);
            dup2(fd, STDOUT_FILENO);
            break;
        }
        case ToolOutput::Kind::ClosedPipe:
            dup2(closedPipe[1], STDOUT_FILENO);
            break;
        }
        dup2(fileno(err), STDERR_FILENO);
        // An ignored or default signal setting survives execve, so the program starts with this
        // choice and not with the test runner's.
        signal(SIGPIPE, output.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        // _exit skips the exit handlers and stdio buffers copied from the test process; 127 means
        // that the program could not be started.
        _exit(127);
    }
    if (closedPipe[1] >= 0)
        close(closedPipe[1]);
    int wstatus = 0;
    // If fork or waitpid fails, status stays -1 and signal 0.
    if (child > 0 && waitpid(child, &wstatus, 0) == child)
    {
        if (WIFEXITED(wstatus))
            run.status = WEXITSTATUS(wstatus);
        else if (WIFSIGNALED(wstatus))
            run.signal = WTERMSIG(wstatus);
    }
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

ToolRun RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env,
                const ToolOutput& output)
{
    ToolRun run = RunProgram(WEGBILD_CALC_PATH, args, env, output);
    KeepJsonOutput(args, run.out);
    return run;
}

ToolRun RunGerman(const std::vector<std::string>& args)
{
    return RunTool(args, {"LC_ALL=de_DE.UTF-8"});
}

ToolRun RunEnglish(const std::vector<std::string>& args)
{
    return RunTool(args, {"LC_ALL=en_US.UTF-8"});
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // Empty lines inside the text are kept, but a final newline adds none: "a\n\nb\n" gives "a",
    // "" and "b".
    while (begin < text.size())
    {
        const std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
        {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}
