/*
 * Feeds blocks of mixed samples from MixBus to the browser's audio graph. Open hands the device's
 * address to JavaScript, whose audio callback comes back through fogstep_web_audio_render into
 * Render and copies the block out. Play, volume and gain calls only change the mix, which is heard
 * from the next block pulled. The page holds that address until the destructor closes the context,
 * so the device has to stay where it was allocated.
 */
#include "web/WebAudioDevice.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>

namespace {

constexpr int kBlockFrames = 1024;

}  // namespace

// Opens a context that asks the device for each block of samples; returns its number, or 0 with
// the browser's reason in *failure (a malloc'ed copy the caller frees).
// clang-format off
EM_JS(int, fogstep_audio_open, (void* device, int sampleRate, int blockFrames, char** failure), {
    HEAP32[failure >> 2] = 0;
    try {
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Context) throw new Error("this browser has no Web Audio");
        const context = new Context({sampleRate: sampleRate});
        const node = context.createScriptProcessor(blockFrames, 0, 2);
        // The view on HEAPF32 is made after the render call, because rendering may reallocate the
        // block or grow the module's memory and so replace the heap view. The returned byte
        // address shifted right by 2 is an index into 4-byte floats. Each output channel gets the
        // same samples.
        node.onaudioprocess = (event) => {
            const output = event.outputBuffer;
            const count = output.length;
            const samples = Module._fogstep_web_audio_render(device, count);
            const mixed = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
            for (let channel = 0; channel < output.numberOfChannels; ++channel) output.getChannelData(channel).set(mixed);
        };
        node.connect(context.destination);
        // Browsers start a page's sound only from the player's own touch, click or key.
        const resume = () => { if (context.state !== "running") context.resume(); };
        for (const type of ["pointerdown", "touchend", "keydown", "click"])
            window.addEventListener(type, resume, {capture: true, passive: true});
        // Slot 0 is filled with null so that the first context gets number 1 and 0 stays free to
        // mean failure. Closing empties a slot without removing it, so other numbers keep their
        // meaning.
        Module.fogstepAudio = Module.fogstepAudio || [null];
        Module.fogstepAudio.push({context: context, node: node, resume: resume});
        return Module.fogstepAudio.length - 1;
    } catch (error) {
        const text = String(error && error.message ? error.message : error);
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        HEAP32[failure >> 2] = copy;
        return 0;
    }
});

// Removing a listener takes the same function and capture flag it was added with, which is why
// resume is kept in the record. A number that is unknown or already closed does nothing.
EM_JS(void, fogstep_audio_close, (int context), {
    const audio = Module.fogstepAudio && Module.fogstepAudio[context];
    if (!audio) return;
    for (const type of ["pointerdown", "touchend", "keydown", "click"])
        window.removeEventListener(type, audio.resume, {capture: true});
    audio.node.disconnect();
    audio.context.close();
    Module.fogstepAudio[context] = null;
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE const float* fogstep_web_audio_render(WebAudioDevice* device, int count) {
    return device->Render(count);
}

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(std::string& error) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice());
    device->block_.resize(kBlockFrames);
    char* failure = nullptr;
    device->context_ = fogstep_audio_open(device.get(), MixBus::kSampleRate, kBlockFrames, &failure);
    if (device->context_ == 0) {
        // The text is copied into error before it is freed. The device dropped here still has
        // context_ 0, so its destructor closes nothing.
        error = failure ? failure : "the page's sound did not start";
        std::free(failure);
        return nullptr;
    }
    return device;
}

WebAudioDevice::~WebAudioDevice() {
    if (context_ != 0) fogstep_audio_close(context_);
}

// The returned pointer belongs to block_ and holds until the next call, which overwrites or
// reallocates it.
const float* WebAudioDevice::Render(int count) {
    // The context keeps to the block size it was opened with; another only costs an allocation.
    if (block_.size() < static_cast<size_t>(count)) block_.resize(static_cast<size_t>(count));
    mix_.Render(std::span<float>(block_.data(), static_cast<size_t>(count)));
    return block_.data();
}

void WebAudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    // Only a sound the mix accepted is counted.
    if (mix_.PlayOneShot(clip, volume)) CountPlay(*clip);
}

void WebAudioDevice::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (mix_.PlayVoice(voice, clip, volume, loop)) CountPlay(*clip);
}

void WebAudioDevice::SetVoiceVolume(int voice, float volume) {
    mix_.SetVoiceVolume(voice, volume);
}

void WebAudioDevice::StopVoice(int voice) {
    mix_.StopVoice(voice);
}

void WebAudioDevice::SetMasterGain(float gain) {
    mix_.SetMasterGain(gain);
}
