#pragma once

#include <string>

#include "gl/GlProgram.h"

// A shader program whose sources are known from the start but which is compiled the first time a
// frame draws with it. The renderer holds variants that only some quality levels draw with, and
// the driver spends a compile on each and keeps a couple of megabytes for it as long as it lives:
// a level then pays only for its own, and the first frame waits only for what it draws.
class DeferredProgram {
public:
    void SetSources(std::string vertexBody, std::string fragmentBody);
    // The program, compiled now if this is the first time it is asked for. One that does not
    // build stays unusable (drawing with it draws nothing) and says why on stderr, once.
    const GlProgram& Get();
    bool Built() const { return state_ == State::Built; }

private:
    enum class State { Waiting, Built, Failed };

    std::string vertexBody_;
    std::string fragmentBody_;
    GlProgram program_;
    State state_ = State::Waiting;
};
