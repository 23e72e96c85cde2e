// Runs a piece of a test in a new process, as a restart of the app would: the process-wide
// generator, the single instances and the daily challenge service start fresh there.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// Runs `body` in a child process and returns what it wrote to `out`; a failed expectation in the
// child fails the calling test.
inline std::string runInChild(const std::function<void(std::string& out)>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string out;
        body(out);
        bool failed = ::testing::Test::HasFailure();
        std::size_t written = 0;
        while (written < out.size()) {
            ssize_t n = write(channel[1], out.data() + written, out.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        std::fflush(nullptr);
        _exit(failed ? 1 : 0);
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0) result.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child process failed (see its messages above)";
    return result;
}
