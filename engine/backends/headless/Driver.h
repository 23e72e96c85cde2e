// The driver's command interpreter over a HeadlessHost: one command a line, one line of JSON
// per command. The built-in commands are wait, tap, drag, key, focus, shot, tree and quit; an
// app adds its own (state, sounds, events) with addCommand.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class HeadlessHost;

class Driver {
public:
    // Gets the words after the command's name; returns the fields of its answer ("ok": true is
    // added). Throws std::invalid_argument (or any exception) with a sentence to answer an error.
    using Command = std::function<nlohmann::json(const std::vector<std::string>& args)>;

    explicit Driver(HeadlessHost& host);

    // Throws the usage sentence unless there are `count` words.
    static void expectCount(const std::vector<std::string>& args, std::size_t count,
                            const char* usage);

    // Adds a command, or replaces the one of that name.
    void addCommand(const std::string& name, Command command);
    // Runs one line; blank lines and lines starting with '#' give a null answer and no output.
    nlohmann::json execute(const std::string& line);
    // Reads commands until "quit", the end of `in` or the app's own exit request, writing each
    // answer as one line to `out`. Returns the exit status: the app's, or 0, or 1 after a
    // command failed.
    int run(std::istream& in, std::ostream& out);
    bool finished() const;

private:
    void addBuiltins();
    nlohmann::json tap(const std::vector<std::string>& args);
    nlohmann::json drag(const std::vector<std::string>& args);

    HeadlessHost& host_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
    bool failed_ = false;
};

}  // namespace engine
