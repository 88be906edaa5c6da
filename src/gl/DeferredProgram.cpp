/*
 * Holds shader sources until the first Get, which builds them once and settles the state as Built
 * or Failed.
 */
#include "gl/DeferredProgram.h"

#include <cstdio>
#include <utility>

void DeferredProgram::SetSources(std::string vertexBody, std::string fragmentBody) {
    vertexBody_ = std::move(vertexBody);
    fragmentBody_ = std::move(fragmentBody);
}

const GlProgram& DeferredProgram::Get() {
    // The state never returns to Waiting, so SetSources must come before the first Get; later
    // sources would not be compiled.
    if (state_ != State::Waiting) return program_;
    std::string error;
    state_ = program_.Build(vertexBody_.c_str(), fragmentBody_.c_str(), error) ? State::Built : State::Failed;
    if (state_ == State::Failed)
        std::fprintf(stderr, "fogstep: a shader variant did not build: %s\n", error.c_str());
    // The driver keeps its own copy; ours is not needed again.
    vertexBody_ = {};
    fragmentBody_ = {};
    return program_;
}
