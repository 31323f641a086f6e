// varnel-match --batch on generated input: pairs per second of elapsed and of processor time, and the command's
// peak memory for one million pairs, four million pairs and one line of 1 GiB without a line feed. Then the worst
// inputs for time, a letter under a long run of combining marks, as a batch and as an argument, beside ASCII and
// precomposed é of the same size.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run
{
    double seconds = 0;
    double processorSeconds = 0; // user and system time of the command: less disturbed by other work on the machine
    long peakKibibytes = 0;
};

double secondsOf(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

[[noreturn]] void fail(const std::string& what)
{
    std::perror(("bench_batch: " + what).c_str());
    std::exit(1);
}

std::string randomName(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string name(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : name)
        c = static_cast<char>(letter(random));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// One line in a hundred is refused, so the refusal path is part of the measure.
std::string pairsFile(long pairs)
{
    std::string path = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/varnel-pairs-XXXXXX");
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        fail("cannot create a temporary file");
    std::FILE* file = ::fdopen(fd, "w");
    std::mt19937 random(static_cast<unsigned>(pairs));
    for (long i = 0; i < pairs; ++i) {
        const std::string guy = randomName(random);
        const std::string lady = i % 100 == 99 ? "Ann--Marie" : randomName(random);
        std::fprintf(file, "%s\t%s\n", guy.c_str(), lady.c_str());
    }
    if (std::fclose(file) != 0)
        fail("cannot write " + path);
    return path;
}

std::string temporaryFile(const std::string& contents)
{
    std::string path = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/varnel-lines-XXXXXX");
    const int fd = ::mkstemp(path.data());
    if (fd < 0 || ::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()) ||
        ::close(fd) != 0)
        fail("cannot write " + path);
    return path;
}

// Runs the command with the arguments and the given descriptor as its standard input; writes `feed` into it when
// it is a pipe.
Run runCommand(std::vector<std::string> arguments, int input, int feed, std::size_t feedBytes)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (feed >= 0)
        posix_spawn_file_actions_addclose(&actions, feed);
    char program[] = VARNEL_MATCH_PATH;
    std::vector<char*> argv{program};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, argv.data(), environ) != 0)
        fail(std::string("cannot start ") + program);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input);
    if (feed >= 0) {
        const std::vector<char> block(std::size_t{1} << 20, 'x');
        for (std::size_t sent = 0; sent < feedBytes; sent += block.size()) {
            if (::write(feed, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
                fail("cannot feed the command");
        }
        ::close(feed);
    }
    int status = 0;
    rusage usage{};
    // A refused argument ends with 1; nothing else is expected.
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        fail("the command failed");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime), usage.ru_maxrss};
}

Run runBatch(int input, int feed, std::size_t feedBytes)
{
    return runCommand({"--batch"}, input, feed, feedBytes);
}

void measurePairs(long pairs)
{
    const std::string path = pairsFile(pairs);
    const int input = ::open(path.c_str(), O_RDONLY);
    if (input < 0)
        fail("cannot open " + path);
    const Run run = runBatch(input, -1, 0);
    ::unlink(path.c_str());
    std::printf("%-28s %10.2f %14.0f %10.2f %14.0f %12ld\n", (std::to_string(pairs) + " pairs").c_str(), run.seconds,
                double(pairs) / run.seconds, run.processorSeconds, double(pairs) / run.processorSeconds,
                run.peakKibibytes);
}

void measureHugeLine()
{
    constexpr std::size_t Bytes = std::size_t{1} << 30;
    int ends[2];
    if (::pipe(ends) != 0)
        fail("cannot make a pipe");
    const Run run = runBatch(ends[0], ends[1], Bytes);
    std::printf("%-28s %10.2f %14s %10.2f %14s %12ld\n", "1 GiB line, no line feed", run.seconds, "-",
                run.processorSeconds, "-", run.peakKibibytes);
}

// The fastest of five runs: on a shared machine the fastest is the one least disturbed.
template <typename RunOnce> Run fastestOf(RunOnce runOnce)
{
    Run fastest = runOnce();
    for (int i = 1; i < 5; ++i) {
        const Run run = runOnce();
        if (run.processorSeconds < fastest.processorSeconds)
            fastest = run;
    }
    return fastest;
}

// A name of `bytes` bytes: a letter under pairs of combining marks (U+0301 U+0316, which Unicode orders the other
// way round, so that normalising sorts every pair), ASCII letters, or é.
std::string worstName(std::size_t bytes, const std::string& kind)
{
    if (kind == "ASCII")
        return std::string(bytes, 'a');
    std::string name = kind == "marks" ? "a" : "";
    const std::string unit = kind == "marks" ? "\xcc\x81\xcc\x96" : "\xc3\xa9";
    while (name.size() + unit.size() <= bytes)
        name += unit;
    return name + std::string(bytes - name.size(), 'a');
}

void measureWorstInputs()
{
    std::printf("\nworst inputs for time beside ASCII and é of the same size (fastest of 5 runs)\n");
    std::printf("%-40s %10s %10s\n", "input", "seconds", "processor");
    for (const std::string kind : {"ASCII", "é", "marks"}) {
        // A batch line just under the line limit of 8192 bytes: the guy's name, a tab and b.
        std::string lines;
        for (int i = 0; i < 1000; ++i)
            lines += worstName(8189, kind) + "\tb\n";
        const std::string path = temporaryFile(lines);
        const Run batch = fastestOf([&] {
            const int input = ::open(path.c_str(), O_RDONLY);
            if (input < 0)
                fail("cannot open " + path);
            return runBatch(input, -1, 0);
        });
        ::unlink(path.c_str());
        std::printf("%-40s %10.3f %10.3f\n", ("1000 lines of 8.2 kB, " + kind).c_str(), batch.seconds,
                    batch.processorSeconds);
        const Run argument = fastestOf([&] {
            const int input = ::open("/dev/null", O_RDONLY);
            return runCommand({worstName(128'001, kind), "b"}, input, -1, 0);
        });
        std::printf("%-40s %10.3f %10.3f\n", ("one name of 128 kB, " + kind).c_str(), argument.seconds,
                    argument.processorSeconds);
    }
}

} // namespace

int main()
{
    std::printf("varnel-match --batch (output to /dev/null)\n");
    std::printf("%-28s %10s %14s %10s %14s %12s\n", "input", "seconds", "pairs/second", "processor", "pairs/proc. s",
                "peak KiB");
    measurePairs(1'000'000);
    measurePairs(4'000'000);
    measureHugeLine();
    measureWorstInputs();
    return 0;
}
