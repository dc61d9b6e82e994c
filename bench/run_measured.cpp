// Runs a command and prints what it cost, for the memory and start-up benchmarks:
// "peak-KiB cpu-us wall-us status" (peak resident memory, user plus system time,
// wall time, exit status; 128 + the signal when one ended it). The command's own
// output goes to the file named first ("-" keeps it on this program's output).
// Usage: run_measured OUTPUT COMMAND [ARGS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured OUTPUT COMMAND [ARGS...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        if (std::strcmp(argv[1], "-") != 0) {
            int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0) _exit(127);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 2;
    auto wall = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    auto micros = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
    };
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%ld %lld %lld %d\n", usage.ru_maxrss,
                micros(usage.ru_utime) + micros(usage.ru_stime),
                static_cast<long long>(wall.count()), code);
    return 0;
}
