/*
 * Parses the test helper's command line by removing what each call consumes from words_. Once
 * every command has taken its part, expectNothingLeft can reject the rest. Options are matched as
 * whole words anywhere in the list. The value of an option that has not been taken yet does not
 * start with "--", so options must be taken before positional words.
 */
#include "Arguments.h"

#include <algorithm>
#include <cstdlib>

Arguments::Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

std::optional<std::string> Arguments::take(const std::string& option)
{
    // Only the first occurrence is taken. For example, with ["--timeout","100","x"] it returns
    // "100" and leaves ["x"].
    const auto found = std::find(words_.begin(), words_.end(), option);
    if (found == words_.end()) {
        return std::nullopt;
    }
    // An option standing last, with no value after it, is a usage error.
    if (found + 1 == words_.end()) {
        throw UsageError(option + " needs a value");
    }
    std::string value = *(found + 1);
    words_.erase(found, found + 2);
    return value;
}

std::vector<std::string> Arguments::takeAll(const std::string& option)
{
    std::vector<std::string> values;
    // Repeats take until the option is gone. For example, ["--a","1","--a","2"] gives ["1","2"] in
    // order.
    while (auto value = take(option)) {
        values.push_back(*value);
    }
    return values;
}

bool Arguments::takeFlag(const std::string& flag)
{
    const auto found = std::find(words_.begin(), words_.end(), flag);
    if (found == words_.end()) {
        return false;
    }
    words_.erase(found);
    return true;
}

std::string Arguments::takePositional(const char* what)
{
    const auto found = std::find_if(words_.begin(), words_.end(),
                                    [](const std::string& word) { return word.rfind("--", 0) != 0; });
    if (found == words_.end()) {
        throw UsageError(std::string("missing ") + what);
    }
    std::string value = *found;
    words_.erase(found);
    return value;
}

void Arguments::expectNothingLeft() const
{
    if (!words_.empty()) {
        // Only the first leftover word is named.
        throw UsageError("unexpected argument " + words_.front());
    }
}

long long parseNumber(const std::string& text)
{
    char* end = nullptr;
    // Base 0 also reads a leading 0 as octal, so "010" gives 8. For empty text strtoll stops at
    // the terminating zero, which is why emptiness is checked separately.
    const long long value = std::strtoll(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') {
        throw UsageError("not a number: " + text);
    }
    return value;
}
