// Runs a built program of this project (the driver, the desktop binary) as a person runs it, in
// a process of its own: arguments, a command script on standard input, its answers, standard
// error and exit status. A run that does not end within the watchdog's time is killed, so a hang
// fails the test instead of stalling it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

struct ProcessRun {
    std::vector<nlohmann::json> answers;  // one per line of standard output that is JSON
    std::string output, errors;
    int status = -1;  // the exit status; -1 when the process did not exit by itself
    bool timedOut = false;
};

inline std::string builtProgram(const std::string& name) {
    return std::string(MATHSAPP_TEST_BINARY_DIR) + "/" + name;
}

inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs `program` with `arguments` in `workFolder` (which keeps the script and the outputs), after
// the shell commands of `before` ("ulimit -s 1024", an environment variable) in the same shell.
inline ProcessRun runProgram(const std::string& workFolder, const std::string& program,
                             const std::vector<std::string>& arguments,
                             const std::string& script = "", const std::string& before = "") {
    const int kWatchdogSeconds = 120;
    std::string in = workFolder + "/run-input.txt", out = workFolder + "/run-output.txt",
                err = workFolder + "/run-errors.txt";
    std::ofstream(in) << script;
    std::string command = (before.empty() ? "" : before + "; ") + "exec timeout -k 5 " +
                          std::to_string(kWatchdogSeconds) + " " + shellQuoted(program);
    for (const std::string& argument : arguments) command += " " + shellQuoted(argument);
    command += " <" + shellQuoted(in) + " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    int raw = std::system(("/bin/sh -c " + shellQuoted(command)).c_str());
    ProcessRun run;
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    run.timedOut = run.status == 124 || run.status == 137;
    std::ifstream outFile(out), errFile(err);
    run.output.assign(std::istreambuf_iterator<char>(outFile), std::istreambuf_iterator<char>());
    run.errors.assign(std::istreambuf_iterator<char>(errFile), std::istreambuf_iterator<char>());
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        if (!answer.is_discarded()) run.answers.push_back(std::move(answer));
    }
    return run;
}

// The driver on a store folder, at a fixed virtual time.
inline ProcessRun runDriverOn(const std::string& workFolder, const std::string& store,
                              const std::string& script, const std::string& before = "") {
    return runProgram(workFolder, builtProgram("mathsapp-driver"),
                      {"--store", store, "--now", "2026-06-02T10:00:00Z"}, script, before);
}
