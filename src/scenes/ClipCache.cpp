#include "scenes/ClipCache.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "SynthVersion.h"
#include "Version.h"

namespace fs = std::filesystem;

namespace {

// The file: the magic, the key it was written under, the sample rate, the sample count and a
// checksum of the samples, then the samples as 32-bit floats, all in this machine's byte order
// (the magic tells another order apart).
constexpr std::array<char, 8> kMagic = {'F', 'G', 'S', 'P', 'C', 'M', '0', '1'};
constexpr uint32_t kByteOrderMark = 0x01020304u;
// Longer than any clip the game makes (its music runs well under a minute): a count above it is
// damage, not a clip.
constexpr uint32_t kMostSamples = 44100u * 600u;

struct Header {
    std::array<char, 8> magic;
    uint32_t byteOrder;
    uint32_t sampleRate;
    uint64_t key;
    uint32_t count;
    uint32_t unused;
    uint64_t checksum;
};

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Fnv1a(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// Word by word: a music track's millions of samples are summed in a few milliseconds.
uint64_t Checksum(const std::vector<float>& samples) {
    uint64_t hash = kFnvOffset;
    for (const float sample : samples) {
        uint32_t bits = 0;
        std::memcpy(&bits, &sample, sizeof bits);
        hash = (hash ^ bits) * kFnvPrime;
    }
    return hash;
}

// A name no other writer uses at the same moment, this process's other threads included.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> written{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return path + ".partial-" + std::to_string(now) + "-" + std::to_string(written++);
}

}  // namespace

ClipCache::ClipCache(std::string folder) : folder_(std::move(folder)) {}

std::string ClipCache::FolderIn(const std::string& dataFolder) {
    return (fs::path(dataFolder) / "cache" / "sounds").string();
}

uint64_t ClipCache::KeyOf(std::string_view name, int sampleRate) {
    uint64_t hash = kFnvOffset;
    const auto add = [&hash](std::string_view part) {
        hash = Fnv1a(hash, part.data(), part.size());
        hash = Fnv1a(hash, "\0", 1);
    };
    add(name);
    add(FOGSTEP_SYNTH_VERSION);
    add(FOGSTEP_VERSION);
    add(std::to_string(sampleRate));
    add(std::string_view(kMagic.data(), kMagic.size()));
    return hash;
}

std::string ClipCache::PathOf(std::string_view name, int sampleRate) const {
    char file[32];
    std::snprintf(file, sizeof file, "%016llx.pcm", static_cast<unsigned long long>(KeyOf(name, sampleRate)));
    return (fs::path(folder_) / file).string();
}

std::optional<AudioClip> ClipCache::Read(const std::string& name, int sampleRate) const {
    const std::string path = PathOf(name, sampleRate);
    std::error_code error;
    // A directory, a pipe or a device under the name is not a kept clip.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.byteOrder != kByteOrderMark ||
        header.key != KeyOf(name, sampleRate) || header.sampleRate != static_cast<uint32_t>(sampleRate) ||
        header.count == 0 || header.count > kMostSamples)
        return std::nullopt;
    const uintmax_t expectedSize = sizeof header + uintmax_t{header.count} * sizeof(float);
    if (fs::file_size(path, error) != expectedSize || error) return std::nullopt;
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    clip.samples.resize(header.count);
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()),
                 static_cast<std::streamsize>(clip.samples.size() * sizeof(float))))
        return std::nullopt;
    if (Checksum(clip.samples) != header.checksum) return std::nullopt;
    return clip;
}

void ClipCache::KeepOnly(const std::vector<std::string>& names, int sampleRate) const {
    std::set<std::string> kept;
    for (const std::string& name : names) kept.insert(fs::path(PathOf(name, sampleRate)).filename().string());
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        const bool ours =
            entry->path().extension() == ".pcm" || file.find(".pcm.partial-") != std::string::npos;
        std::error_code ignored;
        if (ours && !kept.count(file) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

void ClipCache::Write(const AudioClip& clip) const {
    if (clip.samples.empty() || clip.samples.size() > kMostSamples) return;
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return;
    const std::string path = PathOf(clip.name, clip.sampleRate);
    const std::string partial = TemporaryName(path);
    Header header{};
    header.magic = kMagic;
    header.byteOrder = kByteOrderMark;
    header.sampleRate = static_cast<uint32_t>(clip.sampleRate);
    header.key = KeyOf(clip.name, clip.sampleRate);
    header.count = static_cast<uint32_t>(clip.samples.size());
    header.checksum = Checksum(clip.samples);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
        out.close();
        if (!out) {
            fs::remove(partial, error);
            return;
        }
    }
    fs::rename(partial, path, error);
    if (error) fs::remove(partial, error);
}
