#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptedEvent.h"

// A list of scripted input events, read from text with one event a line:
//   T swipe up|down|left|right [PIXELS] [from X Y] [until T2]
//   T swipe DX DY [from X Y] [until T2]   (a drag by that many pixels, y up)
//   T key NAME [until T2]
//   T pad up|down|left|right|south|east|west|north|start|back [until T2]   (a gamepad's button)
//   T tap X Y [until T2]
//   T click OBJECTNAME
//   T report FILE          (a snapshot of the run report, as --report writes at exit)
// T is in seconds since the start of the run; '#' starts a comment. A swipe presses at the
// screen's centre, or at "from X Y"; a press (of the pointer, a key or a pad's button) is let go
// on the next frame, or at "until T2".
// Header lines, each before the first event, describe the run the script was made in:
//   dt S                   the frame time it was made with
//   steps S S ...          the frame times of its frames in turn, for a run on the real clock
//   version V, seed N, scene NAME, intro play|skip, length FRAMES, clock PHASE SCALE,
//   window WIDTH HEIGHT
// A recording (InputRecorder) carries them all.
class InputScript {
public:
    struct Result;
    // What a recording says of the run it was made in; empty for a script written by hand.
    struct Header {
        std::string version;
        std::optional<uint64_t> seed;
        std::string scene;
        // Whether the opening narrative played.
        std::optional<bool> intro;
        // Frames from the scene's first to the run's end.
        std::optional<long long> length;
        std::vector<float> steps;
        // The clocks as the run's first frame found them: the fixed steps' phase and the time scale.
        std::optional<double> fixedPhase;
        std::optional<float> timeScale;
        // The window the run was played in, in pixels: its taps land at the same place of the UI
        // in another.
        std::optional<Vec2> window;
    };

    static Result Parse(std::string_view text, const std::string& fileName);
    // Reads the file with InputFile, so pipes, devices, directories and huge files are refused.
    static Result Load(const std::string& path);

    // In the order they happen; events at the same time keep their order in the file.
    const std::vector<ScriptedEvent>& Events() const { return events_; }
    // The frame time named by the "dt" line, if any.
    std::optional<float> FrameSeconds() const { return frameSeconds_; }
    const Header& RunHeader() const { return header_; }
    const std::string& FileName() const { return fileName_; }
    // Made by the game's recorder: it names the version it was recorded by.
    bool IsRecording() const { return !header_.version.empty(); }

    // One line telling that this run steps at another frame time than the script names (so the
    // replay may play out differently), or nothing when they agree or the script names none.
    // `runFrameSeconds` is empty for a run that follows the real clock.
    std::string FrameTimeNotice(std::optional<float> runFrameSeconds) const;

    static constexpr float kDefaultSwipePixels = 120.0f;

private:
    std::string fileName_;
    std::vector<ScriptedEvent> events_;
    std::optional<float> frameSeconds_;
    Header header_;
};

struct InputScript::Result {
    InputScript script;
    // "FILE:LINE: what was expected"; empty when the whole text was understood.
    std::string error;
    bool ok() const { return error.empty(); }
};
