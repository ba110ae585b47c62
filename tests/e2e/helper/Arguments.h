#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A wrong command line is the test's fault, not the program's: it gets its
// own exit code so a harness bug is not mistaken for a failed condition.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options of the form "--name value" or "--flag", then positional words.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words);

    std::optional<std::string> take(const std::string& option);
    std::vector<std::string> takeAll(const std::string& option);
    bool takeFlag(const std::string& flag);
    std::string takePositional(const char* what);
    // Throws when an option or word was given that no command asked for.
    void expectNothingLeft() const;

private:
    std::vector<std::string> words_;
};

// Decimal or 0x-hex, the sign allowed; window messages and their parameters
// are given as numbers so the helper need not know any program's messages.
long long parseNumber(const std::string& text);
