/*
 * Turns the cutoff into the share of each per-sample step.
 */
#include "synth/SynthOnePole.h"

#include <cmath>

SynthOnePole::SynthOnePole(float cutoffHz, float sampleRate)
    : coefficient_(1.0f - std::exp(-6.2831853f * cutoffHz / sampleRate)) {}
