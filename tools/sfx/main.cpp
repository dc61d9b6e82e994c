// sfx: synthesises the game's sound effects and its music loop from tones and
// envelopes, and writes them as 16-bit mono WAV files:
//   sfx OUT_DIR
// Effects are soft-attack tones (no clicks: every sound starts and ends at zero),
// normalised to the same loudness; the music is a calm 62-second loop of chords
// and a pentatonic melody at 80 beats a minute.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;
using Buffer = std::vector<double>;

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

/// Adds a tone: a few harmonics, attack and exponential decay, at a start time.
void Tone(Buffer& b, double start, double freq, double length, double gain, double attack = 0.006,
          double decay = 6.0, std::vector<double> harmonics = {1.0, 0.35, 0.12}) {
    int from = int(start * kRate), n = int(length * kRate);
    if (from + n > int(b.size())) b.resize(size_t(from + n), 0.0);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        double release = std::min(1.0, (length - t) / 0.02);  // fade the tail to silence
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(2 * kPi * freq * double(h + 1) * t);
        b[size_t(from + i)] += gain * env * release * v;
    }
}

/// A short filtered noise tick (a wooden tap).
void Tick(Buffer& b, double start, double length, double gain, double tone) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-1, 1);
    int from = int(start * kRate), n = int(length * kRate);
    if (from + n > int(b.size())) b.resize(size_t(from + n), 0.0);
    double low = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        low += 0.25 * (noise(rng) - low);
        double env =
            std::min(1.0, t / 0.002) * std::exp(-60 * t) * std::min(1.0, (length - t) / 0.01);
        b[size_t(from + i)] += gain * env * (0.5 * low + std::sin(2 * kPi * tone * t));
    }
}

/// Scales to a target RMS level (dBFS), keeping the peak under -1 dBFS.
void Normalise(Buffer& b, double rmsDb) {
    double sum = 0, peak = 0;
    for (double v : b) {
        sum += v * v;
        peak = std::max(peak, std::fabs(v));
    }
    double rms = std::sqrt(sum / double(std::max<size_t>(1, b.size())));
    if (rms <= 0) return;
    double gain = std::pow(10.0, rmsDb / 20) / rms;
    gain = std::min(gain, std::pow(10.0, -1.0 / 20) / peak);
    for (double& v : b) v *= gain;
}

bool WriteWav(const std::string& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(b.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (double v : b) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return bool(f);
}

Buffer Effect(const std::string& name) {
    Buffer b;
    if (name == "letter") Tone(b, 0, Note(76), 0.16, 1, 0.004, 22, {1, 0.25});
    else if (name == "correct_word")
        for (int i = 0; i < 4; ++i)
            Tone(b, i * 0.07, Note(72 + std::vector<int>{0, 4, 7, 12}[size_t(i)]), 0.45, 1, 0.004,
                 7);
    else if (name == "click") Tick(b, 0, 0.05, 1, 1400);
    else if (name == "back") {
        Tone(b, 0, Note(67), 0.12, 1, 0.004, 18);
        Tone(b, 0.08, Note(60), 0.18, 1, 0.004, 14);
    } else if (name == "buy") {
        Tone(b, 0, Note(83), 0.1, 1, 0.003, 20, {1, 0.5, 0.2});
        Tone(b, 0.08, Note(88), 0.35, 1, 0.003, 8, {1, 0.5, 0.2});
    } else if (name == "product")
        for (int i = 0; i < 5; ++i)
            Tone(b, i * 0.05, Note(84 + std::vector<int>{0, 2, 4, 7, 9}[size_t(i)]), 0.3, 0.7,
                 0.003, 12);
    else if (name == "notification") {
        Tone(b, 0, Note(76), 0.35, 1, 0.006, 6);
        Tone(b, 0.12, Note(81), 0.45, 1, 0.006, 5);
    } else if (name == "notification_error") {
        Tone(b, 0, Note(57), 0.3, 1, 0.006, 7, {1, 0.5, 0.3, 0.15});
        Tone(b, 0.14, Note(53), 0.4, 1, 0.006, 6, {1, 0.5, 0.3, 0.15});
    } else if (name == "spin") Tick(b, 0, 0.035, 1, 900);
    else if (name == "win")
        for (int i = 0; i < 4; ++i)
            Tone(b, i * 0.12, Note(72 + std::vector<int>{0, 4, 7, 12}[size_t(i)]),
                 i == 3 ? 0.9 : 0.3, 1, 0.005, i == 3 ? 3 : 8);
    else if (name == "lose")
        for (int i = 0; i < 3; ++i)
            Tone(b, i * 0.18, Note(67 - std::vector<int>{0, 4, 7}[size_t(i)]), 0.5, 1, 0.01, 4);
    Normalise(b, -18);
    return b;
}

Buffer Music() {
    // I - vi - IV - V in C, eight bars each time round, 80 beats a minute, 4/4.
    const double beat = 60.0 / 80.0, bar = 4 * beat;
    const int bars = 20;  // 60 s, plus the tail of the last chord
    const std::vector<std::vector<int>> chords = {
        {48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}};
    const int scale[] = {60, 62, 64, 67, 69, 72, 74, 76};  // C major pentatonic
    Buffer b(size_t((bars * bar + 2) * kRate), 0.0);
    std::mt19937 rng(2026);
    int melody = 3;
    for (int i = 0; i < bars; ++i) {
        const auto& chord = chords[size_t(i % 4)];
        for (int note : chord) Tone(b, i * bar, Note(note), bar + 0.6, 0.22, 0.4, 0.9, {1, 0.2});
        for (int k = 0; k < 4; ++k)
            Tone(b, i * bar + k * beat, Note(chord[0] - 12), 0.6, 0.18, 0.02, 4, {1, 0.3});
        for (int k = 0; k < 8; ++k) {
            if (std::uniform_int_distribution<int>(0, 9)(rng) < 4) continue;  // rests keep it calm
            melody = std::clamp(melody + std::uniform_int_distribution<int>(-2, 2)(rng), 0, 7);
            Tone(b, i * bar + k * beat / 2, Note(scale[melody]), 0.9, 0.16, 0.01, 3.5,
                 {1, 0.15, 0.05});
        }
    }
    Normalise(b, -20);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx OUT_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    for (const char* name : {"letter", "correct_word", "click", "back", "buy", "product",
                             "notification", "notification_error", "spin", "win", "lose"})
        if (!WriteWav(dir + "/" + name + ".wav", Effect(name))) return 1;
    if (!WriteWav(dir + "/music.wav", Music())) return 1;
    std::printf("wrote 11 effects and the music to %s\n", dir.c_str());
    return 0;
}
