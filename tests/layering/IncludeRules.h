// The one table of rules on who may include what, and the scan that applies it to a source tree.
#pragma once

#include <string>
#include <vector>

class IncludeRules {
public:
    struct Violation {
        std::string file;  // relative to the scanned root
        int line;
        std::string include;  // as written, with its quotes or angle brackets
        std::string rule;
    };

    // Every include under `root`'s governed folders that a rule forbids, in file and line order.
    static std::vector<Violation> violations(const std::string& root);
    // One line per violation: "file:line: include breaks: rule".
    static std::string describe(const std::vector<Violation>& found);
};
