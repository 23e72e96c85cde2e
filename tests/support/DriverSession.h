// The built driver in a process of its own, spoken to one command at a time, so that a test can
// look at the screen before it decides what to tap next, as a person playing does.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class DriverSession {
public:
    // Starts `program` with `arguments`; its standard error goes to /dev/null. A driver that ended
    // must fail the test with the command it missed, not end the test binary with SIGPIPE.
    DriverSession(const std::string& program, const std::vector<std::string>& arguments) {
        signal(SIGPIPE, SIG_IGN);
        int toDriver[2], fromDriver[2];
        if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        std::fflush(nullptr);
        _pid = fork();
        if (_pid == 0) {
            dup2(toDriver[0], STDIN_FILENO);
            dup2(fromDriver[1], STDOUT_FILENO);
            if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
            close(toDriver[1]);
            close(fromDriver[0]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(toDriver[0]);
        close(fromDriver[1]);
        _in = fdopen(toDriver[1], "w");
        _out = fdopen(fromDriver[0], "r");
    }
    ~DriverSession() {
        if (_in) std::fclose(_in);
        if (_out) std::fclose(_out);
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // Sends one command and returns its answer; a failed command fails the test. An answer that
    // never comes (the driver ended) is null.
    nlohmann::json send(const std::string& command) {
        if (!_in || !_out) return nullptr;
        std::fputs((command + "\n").c_str(), _in);
        std::fflush(_in);
        std::string line;
        for (int c = std::fgetc(_out); c != EOF && c != '\n'; c = std::fgetc(_out)) line += char(c);
        nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.is_discarded()) {
            ADD_FAILURE() << "no answer to \"" << command << "\"" << howItEnded();
            return nullptr;
        }
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }

private:
    // How the driver ended, when it ends within a second of closing its answers.
    std::string howItEnded() {
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 100 && _pid > 0 && (ended = waitpid(_pid, &status, WNOHANG)) == 0;
             ++i) {
            usleep(10'000);
        }
        if (ended != _pid) return "";
        _pid = -1;
        if (WIFSIGNALED(status))
            return ": the driver died of signal " + std::to_string(WTERMSIG(status));
        return ": the driver ended with status " + std::to_string(WEXITSTATUS(status));
    }

    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};
