#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "core/StdCompat.h"

// One report of the engine being misused: what was wrong and where it was noticed.
struct Diagnostic {
    std::string message;
    // The reporting function, as Class::Function.
    std::string origin;
    // The object the misuse concerns; empty when there is none.
    std::string objectName;

    // "Class::Function on Object: message", or without " on Object" when there is none.
    std::string Describe() const;
};

// Reports of engine misuse (a bad tween option, a missing template, a value that is not a
// number...), kept apart from the game's own debug log lines so that tests can insist on
// having none they did not expect. A development run echoes them to stderr.
class Diagnostics {
public:
    void Report(std::string message, std::string_view objectName = {},
                compat::source_location where = compat::source_location::current());
    void SetEcho(bool echoToStderr) { echo_ = echoToStderr; }

    const std::vector<Diagnostic>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

    // "ret Class::Function(args) [with ...]" as the compiler spells it, down to "Class::Function".
    static std::string FunctionName(std::string_view signature);

private:
    std::vector<Diagnostic> entries_;
    bool echo_ = false;
};
