/*
 * Runs a headless app from text commands, one per line, and answers each with a line of JSON.
 * run() reads lines and hands them to execute(), which splits them into words and looks the first
 * up in commands_. A handler gets the remaining words and either returns a JSON object or throws;
 * execute() turns the exception into an error answer, so a bad command does not end the session.
 * It is remembered in failed_, which decides the exit status when the app has not requested one.
 */
#include "engine/backends/headless/Driver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/app/NativeStage.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/backends/headless/HeadlessHost.h"

namespace engine {

namespace {
// The longest wait is a virtual day, the longest drag a minute; coordinates lie well around any
// stage.
constexpr double kMaxWaitMs = 24 * 60 * 60 * 1000;
constexpr double kMaxDragMs = 60 * 1000;
constexpr double kMaxCoordinate = 100000;

// Splits at any run of white space, so no word is ever empty and the original spacing is lost.
std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> list;
    for (std::string word; stream >> word;) list.push_back(word);
    return list;
}

// A decimal number, as a person writes one: no hexadecimal, no "inf" or "nan".
bool isNumber(const std::string& text, double* value = nullptr) {
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    std::size_t used = 0;
    double parsed = 0;
    // An empty text and a number too large for a double, such as "1e999", both make stod throw.
    try {
        parsed = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stod stops at the first character it cannot use: for "1-2" it returns 1 with one character
    // used, so the lengths differ and the text is refused.
    if (used != text.size() || !std::isfinite(parsed)) return false;
    if (value) *value = parsed;
    return true;
}

// With the default precision of 6 the limit 86400000 would read 8.64e+07 in messages; 15 digits
// show it in full.
std::string shortNumber(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

// A finite number from `low` to `high`.
double number(const std::string& text, const char* what, double low, double high) {
    double value = 0;
    if (!isNumber(text, &value) || value < low || value > high) {
        throw std::invalid_argument(std::string(what) + " must be a number from " +
                                    shortNumber(low) + " to " + shortNumber(high) + ", not \"" +
                                    text + "\"");
    }
    return value;
}

float coordinate(const std::string& text) {
    return static_cast<float>(number(text, "a coordinate", -kMaxCoordinate, kMaxCoordinate));
}

constexpr const char* kKeyUsage = "key back|backspace|.|0-9";

// The native stage's code of a key named as the driver's `key` takes it.
int keyCode(const std::string& name) {
    if (name == "back") return kKeyBack;
    if (name == "backspace") return kKeyBackspace;
    // A character key's code is the character itself, so "7" gives 55.
    if (name.size() == 1 && (name[0] == '.' || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    throw std::invalid_argument("no key \"" + name +
                                "\"; the keys are back, backspace, . and 0 to 9");
}

// Puts single spaces between the words, so a name containing double spaces cannot be matched.
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const auto& arg : args) text += (text.empty() ? "" : " ") + arg;
    return text;
}
}  // namespace

Driver::Driver(HeadlessHost& host) : host_(host) { addBuiltins(); }

// The usage text thrown here becomes the "error" of the answer.
void Driver::expectCount(const std::vector<std::string>& args, std::size_t count,
                         const char* usage) {
    if (args.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

void Driver::addCommand(const std::string& name, Command command) {
    // A later command of the same name replaces the earlier one, built-ins included.
    commands_[name] = std::move(command);
}

bool Driver::finished() const { return quit_ || host_.app().nativeStage().exitRequested(); }

void Driver::addBuiltins() {
    addCommand("wait", [this](const auto& args) {
        expectCount(args, 1, "wait MS");
        double ms = number(args[0], "MS", 0, kMaxWaitMs);
        // Checked before the clock moves, so a refused wait changes nothing.
        if (static_cast<double>(host_.clock().wallMs()) + ms > static_cast<double>(kLatestWallMs)) {
            throw std::invalid_argument(
                "wait would take the virtual clock past 9999-12-29T00:00:00Z, where the local "
                "calendar nears its end");
        }
        host_.advance(ms);
        return nlohmann::json{{"now", host_.clock().nowMs()}};
    });
    addCommand("tap", [this](const auto& args) { return tap(args); });
    addCommand("drag", [this](const auto& args) { return drag(args); });
    addCommand("key", [this](const auto& args) {
        expectCount(args, 1, kKeyUsage);
        return nlohmann::json{{"defaultPrevented", !host_.key(keyCode(args[0]))}};
    });
    addCommand("focus", [this](const auto& args) {
        expectCount(args, 1, "focus lost|gained");
        if (args[0] == "lost") {
            host_.loseFocus();
        } else if (args[0] == "gained") {
            host_.gainFocus();
        } else {
            throw std::invalid_argument("usage: focus lost|gained");
        }
        return nlohmann::json::object();
    });
    addCommand("shot", [this](const auto& args) {
        expectCount(args, 1, "shot FILE.png");
        if (!host_.shot(args[0])) throw std::runtime_error("cannot write " + args[0]);
        return nlohmann::json{{"file", args[0]}};
    });
    addCommand("tree", [this](const auto& args) {
        expectCount(args, 0, "tree");
        return nlohmann::json{{"tree", host_.tree()}};
    });
    addCommand("quit", [this](const auto& args) {
        expectCount(args, 0, "quit");
        quit_ = true;
        return nlohmann::json::object();
    });
}

nlohmann::json Driver::tap(const std::vector<std::string>& args) {
    if (args.empty()) throw std::invalid_argument("usage: tap X Y | tap NAME");
    // Two numbers are always a point, so an object named "10 20" cannot be tapped by name, while
    // "Level 2" is taken as a name. Numbers out of range are refused by coordinate() and not tried
    // as a name.
    if (args.size() == 2 && isNumber(args[0]) && isNumber(args[1])) {
        return nlohmann::json{{"hit", host_.tap(Point{coordinate(args[0]), coordinate(args[1])})}};
    }
    std::string name = joined(args);
    std::string hit;
    if (!host_.tap(name, &hit)) {
        throw std::invalid_argument("no visible, touchable object is named \"" + name + "\"");
    }
    return nlohmann::json{{"hit", hit}};
}

nlohmann::json Driver::drag(const std::vector<std::string>& args) {
    if (args.size() != 4 && args.size() != 5) {
        throw std::invalid_argument("usage: drag X1 Y1 X2 Y2 [MS]");
    }
    double ms = args.size() == 5 ? number(args[4], "MS", 0, kMaxDragMs) : 250;
    host_.drag(Point{coordinate(args[0]), coordinate(args[1])},
               Point{coordinate(args[2]), coordinate(args[3])}, ms);
    return nlohmann::json::object();
}

nlohmann::json Driver::execute(const std::string& line) {
    std::vector<std::string> list = words(line);
    // Blank lines and comments give a null answer, for which run() prints nothing.
    if (list.empty() || list[0].starts_with("#")) return nullptr;
    std::string name = list[0];
    list.erase(list.begin());
    nlohmann::json answer;
    auto found = commands_.find(name);
    try {
        if (found == commands_.end()) throw std::invalid_argument("unknown command");
        answer = found->second(list);
        // Setting a key needs an object or null. A handler that returned an array or a number
        // would make this throw and be answered as a failure.
        answer["ok"] = true;
    } catch (const std::exception& error) {
        // Replaces whatever the answer held. failed_ is never reset, so one failure marks the
        // whole run.
        answer = {{"ok", false}, {"error", error.what()}};
        failed_ = true;
    }
    answer["command"] = name;
    const NativeStage& native = host_.app().nativeStage();
    // Any command can lead the app to request its exit, so this is checked after each one, failed
    // or not.
    if (native.exitRequested()) answer["exit"] = native.exitStatus();
    return answer;
}

int Driver::run(std::istream& in, std::ostream& out) {
    // finished() is tested before reading, so the lines after a quit stay unread in the stream.
    for (std::string line; !finished() && std::getline(in, line);) {
        nlohmann::json answer = execute(line);
        // Lines are any bytes; the answers are always valid UTF-8.
        if (!answer.is_null()) {
            // An indent of -1 keeps the answer on one line. Without the replace handler, dump
            // would throw on invalid UTF-8 echoed from the input. std::endl flushes, so a program
            // waiting for the answer gets it at once.
            out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << std::endl;
        }
    }
    const NativeStage& native = host_.app().nativeStage();
    // The app's own exit status takes precedence, even when commands have failed.
    if (native.exitRequested()) return native.exitStatus();
    return failed_ ? 1 : 0;
}

}  // namespace engine
