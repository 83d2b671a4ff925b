/*
 * Builds the game's sounds from gliding tones, filtered noise and envelopes. Each sound is a
 * function without arguments that makes a buffer of its final length, mixes its parts in by time
 * in seconds, sometimes filters the whole mix, and returns it. A table ties these functions to
 * file names and a loop flag, and Sounds() hands out a view of that table, so nothing is
 * synthesised until a caller runs an entry's make. The functions share no state: oscillator
 * phases, filters and noise sources are local, and noise seeds are fixed numbers. Gains here set
 * the balance within one sound, as the program's main normalises the finished buffer.
 */
#include "tools/soundgen/sounds.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Fixes attack and decay by value and leaves a function of time alone, the form in which AddGlide
// and AddNoise take an envelope.
auto PluckOf(double attack, double decay) {
  return [=](double t) { return Pluck(t, attack, decay); };
}

// Noise through a low-pass whose cutoff follows `cutoff(t)`, under `envelope(t)`.
template <class Cutoff, class Envelope>
void AddNoise(Buffer& out, double start, double seconds, uint32_t seed, float gain, Cutoff cutoff,
              Envelope envelope) {
  // Noise and filter are made afresh on each call, so one part never affects the next.
  Noise noise(seed);
  LowPass filter(cutoff(0.0));
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(seconds * kRate);
  // The part is cut off at the end of the buffer, not wrapped round, and one that starts past the
  // end adds nothing.
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    // Time counts from the start of the part, not of the buffer, so cutoff and envelope both begin
    // at 0 wherever the part is placed.
    const double t = static_cast<double>(i) / kRate;
    filter.SetCutoff(cutoff(t));
    out[first + i] += gain * envelope(t) * filter(noise.Next());
  }
}

Buffer Jump() {
  Buffer b = Silence(0.2);
  AddGlide(b, 0, 0.2, Wave::Square, 280, 760, 0.5f, PluckOf(0.005, 0.19));
  AddGlide(b, 0, 0.2, Wave::Sine, 280, 760, 0.5f, PluckOf(0.005, 0.19));
  // The filter carries its state from sample to sample, so it must run once, in order, and after
  // both glides are mixed in.
  LowPass soften(3500);
  for (float& s : b) s = soften(s);
  return b;
}

Buffer Land() {
  Buffer b = Silence(0.16);
  AddGlide(b, 0, 0.16, Wave::Sine, 140, 55, 1.0f, PluckOf(0.002, 0.15));
  AddNoise(
      b, 0, 0.06, 11, 0.5f, [](double) { return 900.0; }, PluckOf(0.001, 0.05));
  return b;
}

Buffer HardLand() {
  Buffer b = Silence(0.4);
  AddGlide(b, 0, 0.4, Wave::Sine, 110, 38, 1.0f, PluckOf(0.002, 0.38));
  AddGlide(b, 0, 0.25, Wave::Triangle, 70, 40, 0.4f, PluckOf(0.002, 0.24));
  // The cutoff falls from 2500 to 700 Hz over the 0.2 s. The line would pass zero at about 0.28 s,
  // so a longer part needs a gentler slope.
  AddNoise(
      b, 0, 0.2, 12, 0.9f, [](double t) { return 2500.0 - 9000.0 * t; }, PluckOf(0.001, 0.19));
  return b;
}

Buffer Death() {
  Buffer b = Silence(0.95);
  // A falling whine with a wobble.
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The power makes the pitch fall by equal intervals in equal times: 620 Hz at the start, about
    // 223 halfway, 80 at the end. The sine adds a 4 % wobble nine times a second.
    const double f = 620 * std::pow(80.0 / 620.0, t / 0.95) *
                     (1 + 0.04 * std::sin(2 * std::numbers::pi * 9 * t));
    b[i] += 0.6f * Pluck(t, 0.01, 0.93) * Oscillate(Wave::Saw, phase);
    // With a changing pitch the phase has to be summed step by step; f * t would apply the present
    // pitch to all the time already past. Dropping whole cycles keeps the phase in 0..1.
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  LowPass soften(2200);
  for (float& s : b) s = soften(s);
  return b;
}

Buffer Coin() {
  Buffer b = Silence(0.32);
  // The gate's 0.002 + 0.06 + 0.008 s fill the first note's 0.07 s exactly, and the second note, a
  // fourth higher, starts there.
  AddGlide(b, 0, 0.07, Wave::Square, 988, 988, 0.4f,
           [](double t) { return Gate(t, 0.002, 0.06, 0.008); });
  AddGlide(b, 0.07, 0.25, Wave::Square, 1319, 1319, 0.4f, PluckOf(0.002, 0.24));
  return b;
}

Buffer Checkpoint() {
  Buffer b = Silence(0.75);
  const int notes[] = {72, 76, 79, 84};  // C E G C
  // Notes start 0.09 s apart but last at least 0.3 s, so they ring over each other. The quiet sine
  // at twice the frequency adds the octave above.
  for (int i = 0; i < 4; ++i) {
    const double f = Frequency(notes[i]);
    const double at = 0.09 * i;
    const double len = i == 3 ? 0.6 : 0.3;
    AddGlide(b, at, len, Wave::Triangle, f, f, 0.5f, PluckOf(0.004, len - 0.004));
    AddGlide(b, at, len, Wave::Sine, 2 * f, 2 * f, 0.15f, PluckOf(0.004, len - 0.004));
  }
  return b;
}

Buffer Spring() {
  Buffer b = Silence(0.55);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch climbs from 180 to 600 Hz while an 18 Hz wobble bends it by a quarter either way.
    const double f = (180 + 420 * t / 0.55) * (1 + 0.25 * std::sin(2 * std::numbers::pi * 18 * t));
    b[i] += 0.8f * Pluck(t, 0.003, 0.54) * Oscillate(Wave::Sine, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return b;
}

Buffer Click() {
  Buffer b = Silence(0.04);
  AddGlide(b, 0, 0.04, Wave::Sine, 2100, 1500, 0.8f, PluckOf(0.0005, 0.035));
  AddNoise(
      b, 0, 0.008, 13, 0.4f, [](double) { return 6000.0; }, PluckOf(0.0002, 0.007));
  return b;
}

Buffer Whoosh() {
  Buffer b = Silence(0.45);
  Noise noise(14);
  LowPass low(400);
  HighPass high(200);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Half a sine over the buffer: 0 at both ends, 1 in the middle. It drives both the cutoff,
    // from 400 to 4000 Hz and back, and, squared, the loudness, so the sound starts and ends in
    // silence.
    const double sweep = std::sin(std::numbers::pi * t / 0.45);
    low.SetCutoff(400 + 3600 * sweep);
    b[i] = static_cast<float>(sweep * sweep) * high(low(noise.Next()));
  }
  return b;
}

Buffer Splash() {
  Buffer b = Silence(0.8);
  AddNoise(
      b, 0, 0.8, 15, 1.0f, [](double t) { return 5000.0 * (1 - t) + 300.0; }, PluckOf(0.005, 0.79));
  // Bubbles: short rising chirps scattered through the tail.
  Noise pick(16);
  // 0.5 + 0.5 * n turns a noise value in -1..1 into 0..1, so bubbles start between 0.1 and 0.65 s
  // and the last ends before the buffer does. Each takes two draws, time then pitch; another draw
  // would move the bubbles after it.
  for (int i = 0; i < 9; ++i) {
    const double at = 0.1 + 0.55 * (0.5 + 0.5 * pick.Next());
    const double f = 500 + 500 * (0.5 + 0.5 * pick.Next());
    AddGlide(b, at, 0.05, Wave::Sine, f, f * 1.8, 0.25f, PluckOf(0.002, 0.045));
  }
  return b;
}

Buffer Explosion() {
  Buffer b = Silence(1.3);
  // The cutoff drops quickly from 3120 Hz and levels out towards 120, reaching about 181 at the
  // end, so a bright blast turns into a rumble.
  AddNoise(
      b, 0, 1.3, 17, 1.0f, [](double t) { return 3000.0 * std::exp(-3 * t) + 120.0; },
      PluckOf(0.003, 1.29));
  AddGlide(b, 0, 1.0, Wave::Sine, 70, 30, 0.8f, PluckOf(0.005, 0.99));
  return b;
}

Buffer GlassBreak() {
  Buffer b = Silence(0.85);
  Noise noise(18);
  HighPass high(3000);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    b[i] = 0.7f * Pluck(t, 0.001, 0.25) * high(noise.Next());
  }
  Noise pick(19);
  // Twelve ringing shards at 2500 to 6000 Hz over the burst of noise. The latest can start at 0.47
  // s and ends at 0.77, inside the buffer.
  for (int i = 0; i < 12; ++i) {
    const double at = 0.02 + 0.45 * (0.5 + 0.5 * pick.Next());
    const double f = 2500 + 3500 * (0.5 + 0.5 * pick.Next());
    AddGlide(b, at, 0.3, Wave::Sine, f, f, 0.18f, PluckOf(0.001, 0.29));
  }
  return b;
}

Buffer VehicleHum() {
  // Whole cycles of every part in one second, so the loop has no seam.
  Buffer b = Silence(1.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tremolo = 0.85 + 0.15 * std::sin(2 * std::numbers::pi * 4 * t);
    // The pitches are constant, so the phase can come straight from t. 55, 110 and 165 Hz are the
    // first three multiples of one tone; any part added here needs a whole number of hertz, as the
    // 4 Hz tremolo has.
    b[i] = static_cast<float>(tremolo * (0.5 * Oscillate(Wave::Saw, std::fmod(55 * t, 1.0)) +
                                         0.3 * Oscillate(Wave::Square, std::fmod(110 * t, 1.0)) +
                                         0.2 * Oscillate(Wave::Sine, std::fmod(165 * t, 1.0))));
  }
  // Run the filter round twice so its state at the start matches the end.
  LowPass soften(700);
  // This pass takes each sample by value and drops the result: it changes the filter's state and
  // leaves the buffer as it was for the second pass.
  for (float s : b) soften(s);
  for (float& s : b) s = soften(s);
  return b;
}

Buffer Footstep() {
  Buffer b = Silence(0.09);
  AddNoise(
      b, 0, 0.09, 20, 1.0f, [](double) { return 1200.0; }, PluckOf(0.002, 0.08));
  AddGlide(b, 0, 0.06, Wave::Sine, 160, 90, 0.5f, PluckOf(0.001, 0.05));
  return b;
}

Buffer Collect() {
  Buffer b = Silence(0.28);
  AddGlide(b, 0, 0.28, Wave::Triangle, 660, 1320, 0.6f, PluckOf(0.003, 0.27));
  AddGlide(b, 0.05, 0.2, Wave::Sine, 1320, 1980, 0.3f, PluckOf(0.003, 0.19));
  return b;
}

Buffer DoorOpen() {
  Buffer b = Silence(0.65);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 150 + 60 * std::sin(2 * std::numbers::pi * 2.5 * t) + 40 * t;
    // The gate's three times add up to the 0.65 s of the buffer, so the creak fades out just as it
    // ends.
    b[i] = 0.5f * Gate(t, 0.05, 0.45, 0.15) * Oscillate(Wave::Saw, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  LowPass soften(1500);
  for (float& s : b) s = soften(s);
  return b;
}

Buffer Bonk() {
  Buffer b = Silence(0.3);
  AddGlide(b, 0, 0.3, Wave::Sine, 420, 160, 1.0f, PluckOf(0.001, 0.29));
  AddGlide(b, 0, 0.1, Wave::Triangle, 840, 320, 0.3f, PluckOf(0.001, 0.09));
  return b;
}

// Two hard metal hits a moment apart, with a ring after the second.
Buffer JawSnap() {
  Buffer b = Silence(0.35);
  // Both hits use the same seed, so their noise bursts are alike. The ring below starts with the
  // second hit, at 0.03 s.
  for (double at : {0.0, 0.03}) {
    AddNoise(
        b, at, 0.03, 21, 0.9f, [](double) { return 7000.0; }, PluckOf(0.0003, 0.025));
    AddGlide(b, at, 0.05, Wave::Square, 900, 500, 0.4f, PluckOf(0.0005, 0.045));
  }
  AddGlide(b, 0.03, 0.3, Wave::Sine, 2300, 2250, 0.15f, PluckOf(0.001, 0.29));
  return b;
}

// A low rumble that swells, then stones knocking as it gives way.
Buffer CollapseRumble() {
  Buffer b = Silence(1.1);
  // The gate's 0.35 + 0.4 + 0.35 s span the whole buffer, while the cutoff opens from 180 to 455
  // Hz.
  AddNoise(
      b, 0, 1.1, 22, 1.0f, [](double t) { return 180.0 + 250.0 * t; },
      [](double t) { return Gate(t, 0.35, 0.4, 0.35); });
  AddGlide(b, 0.3, 0.8, Wave::Sine, 60, 35, 0.6f, PluckOf(0.05, 0.75));
  Noise pick(23);
  // Stones start between 0.35 and 0.95 s, once the rumble has swelled, and the last one ends by
  // 1.03 s.
  for (int i = 0; i < 7; ++i) {
    const double at = 0.35 + 0.6 * (0.5 + 0.5 * pick.Next());
    const double f = 180 + 140 * (0.5 + 0.5 * pick.Next());
    AddGlide(b, at, 0.08, Wave::Triangle, f, f * 0.6, 0.35f, PluckOf(0.001, 0.075));
  }
  return b;
}

// Two dry wooden knocks: a claw closing.
Buffer LobsterClack() {
  Buffer b = Silence(0.22);
  for (double at : {0.0, 0.09}) {
    AddGlide(b, at, 0.06, Wave::Triangle, 1400, 900, 0.8f, PluckOf(0.0005, 0.055));
    AddNoise(
        b, at, 0.02, 24, 0.5f, [](double) { return 4000.0; }, PluckOf(0.0003, 0.018));
  }
  return b;
}

// A soft burst of air that opens up and fades.
Buffer VanishPuff() {
  Buffer b = Silence(0.5);
  // The cutoff rises from 600 to 3100 Hz while the loudness falls, so the puff grows brighter as
  // it fades.
  AddNoise(
      b, 0, 0.5, 25, 1.0f, [](double t) { return 600.0 + 5000.0 * t; }, PluckOf(0.02, 0.48));
  AddGlide(b, 0, 0.3, Wave::Sine, 500, 1200, 0.2f, PluckOf(0.01, 0.29));
  return b;
}

// Eight seconds at 120 beats a minute: four bars of C, Am, F, G with a bass, a lead, a kick and
// hats. Tails wrap round to the start, so the loop is seamless.
// Four bars over a bass, kick and off-beat chords, a lead of 32 eighths (0 rests) and hats.
struct Tune {
  // Seconds per beat: 0.5 is 120 beats a minute.
  double beat;
  // Note numbers in semitones, one bass root for each bar; 12 more is an octave up.
  int roots[4];
  int chords[4][3];
  // Eight slots a bar. Slots left out of an initialiser become 0 and so are rests.
  int lead[32];
  Wave leadWave;
  float leadLevel;
};

Buffer Song(const Tune& tune) {
  const double kBeat = tune.beat;
  // Exactly 16 beats long, so the end of the loop meets its first beat.
  Buffer b = Silence(16 * kBeat);
  for (int bar = 0; bar < 4; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * kBeat;
      // The second and fourth beats play the fifth, seven semitones above the root: 48 is followed
      // by 55.
      const double bass = Frequency(tune.roots[bar] + (beat % 2 ? 7 : 0));
      // The closing true lets a note that overruns the end wrap to the start. At 0.42 s a beat the
      // last bass note starts at 6.3 s and lasts until 6.75, past the buffer's 6.72.
      AddGlide(b, at, 0.45, Wave::Triangle, bass, bass, 0.5f, PluckOf(0.005, 0.44), true);
      AddGlide(b, at, 0.12, Wave::Sine, 120, 45, 0.7f, PluckOf(0.001, 0.11), true);  // kick
      for (int note : tune.chords[bar]) {
        const double f = Frequency(note);
        AddGlide(b, at + kBeat / 2, 0.2, Wave::Square, f, f, 0.05f, PluckOf(0.004, 0.19), true);
      }
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int note = tune.lead[bar * 8 + eighth];
      // A 0 must be skipped here, or it would be played as a very low note.
      if (!note) continue;
      const double f = Frequency(note);
      AddGlide(b, (bar * 8 + eighth) * kBeat / 2, 0.3, tune.leadWave, f, f, tune.leadLevel,
               PluckOf(0.01, 0.29), true);
    }
  }
  // Hats: a short burst of bright noise on every off-beat eighth.
  Noise noise(21);
  HighPass high(6000);
  for (int eighth = 1; eighth < 32; eighth += 2) {
    const auto first = static_cast<size_t>(eighth * kBeat / 2 * kRate);
    // This loop writes without a bounds check. The last hat starts half a beat before the end, so
    // a beat must last longer than 0.08 s for its 0.04 s to fit.
    for (size_t i = 0; i < static_cast<size_t>(0.04 * kRate); ++i)
      b[first + i] +=
          0.15f * Pluck(static_cast<double>(i) / kRate, 0.001, 0.039) * high(noise.Next());
  }
  return b;
}

// The meadow's tune, the app's own: C major, bright square lead.
Buffer Music() {
  return Song({0.5, {48, 45, 41, 43}, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
               {72, 0, 76, 79, 76, 0, 74, 72, 72, 0, 69, 72, 76, 0,  74, 0,
                69, 0, 72, 77, 76, 0, 74, 72, 71, 0, 74, 79, 77, 76, 74, 71},
               Wave::Square, 0.12f});
}

// The frozen coast: slower, A minor, a bell-like sine lead.
Buffer MusicFrost() {
  return Song({0.6, {45, 41, 48, 43}, {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}},
               {76, 0, 0, 72, 74, 0, 76, 0, 77, 0, 76, 0, 72, 0, 69, 0,
                72, 0, 0, 67, 69, 0, 72, 0, 71, 0, 72, 74, 76, 0, 0, 0},
               Wave::Sine, 0.2f});
}

// The ember ruins: quicker, D minor, a sharp saw lead.
Buffer MusicEmber() {
  // The last bar's chord, 57 61 64, is A major; its raised C, echoed by the 73 in the lead, pulls
  // back to D minor as the loop restarts.
  return Song({0.42, {50, 46, 48, 45}, {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}},
               {74, 74, 0, 77, 76, 74, 0, 72, 70, 0, 70, 74, 72, 0, 70, 69,
                74, 0, 77, 79, 81, 0, 79, 77, 76, 0, 73, 76, 74, 0, 0, 0},
               Wave::Saw, 0.08f});
}

// A police whistle: two short trills.
Buffer Whistle() {
  Buffer b = Silence(0.6);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 2300 + 120 * std::sin(2 * std::numbers::pi * 28 * t);
    // Each trill has its own gate: the first fills 0 to 0.25 s, the second is shifted to start at
    // 0.3 and closes at 0.6. The phase runs on through both.
    const double env = t < 0.25 ? Gate(t, 0.01, 0.2, 0.04) : Gate(t - 0.3, 0.01, 0.24, 0.05);
    b[i] = 0.6f * static_cast<float>(env) * Oscillate(Wave::Sine, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return b;
}

// A guard's grab: a thump with a scuffle.
Buffer Grab() {
  Buffer b = Silence(0.35);
  AddGlide(b, 0, 0.25, Wave::Sine, 180, 70, 1.0f, PluckOf(0.002, 0.24));
  AddNoise(
      b, 0, 0.3, 31, 0.6f, [](double t) { return 2000.0 - 4000.0 * t; }, PluckOf(0.003, 0.28));
  return b;
}

// A lit fuse hissing.
Buffer Fizz() {
  Buffer b = Silence(0.8);
  // The cutoff swings between 3500 and 6500 Hz about six times a second, which makes the hiss
  // flutter.
  AddNoise(
      b, 0, 0.8, 32, 0.8f, [](double t) { return 5000.0 + 1500.0 * std::sin(40 * t); },
      [](double t) { return Gate(t, 0.05, 0.6, 0.15); });
  return b;
}

// A bear's low growl.
Buffer Growl() {
  Buffer b = Silence(0.9);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 85 + 25 * std::sin(2 * std::numbers::pi * 3 * t) - 20 * t;
    b[i] = 0.6f * static_cast<float>(Gate(t, 0.08, 0.6, 0.2)) * Oscillate(Wave::Saw, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  // The noise is added before the low-pass below, so growl and breath are softened together.
  AddNoise(
      b, 0, 0.9, 33, 0.3f, [](double) { return 500.0; },
      [](double t) { return Gate(t, 0.08, 0.6, 0.2); });
  LowPass soften(900);
  for (float& s : b) s = soften(s);
  return b;
}

// A monkey's chatter: quick rising yelps.
Buffer Chatter() {
  Buffer b = Silence(0.7);
  // Yelps start 0.13 s apart and last 0.11, leaving a short gap; each starts 60 Hz above the one
  // before.
  for (int k = 0; k < 5; ++k)
    AddGlide(b, 0.13 * k, 0.11, Wave::Triangle, 700 + 60 * k, 1300 + 80 * k, 0.6f,
             PluckOf(0.005, 0.1));
  return b;
}

// A bird's chirp: two falling tweets.
Buffer Chirp() {
  Buffer b = Silence(0.4);
  AddGlide(b, 0, 0.12, Wave::Sine, 4200, 2600, 0.7f, PluckOf(0.003, 0.11));
  AddGlide(b, 0.18, 0.12, Wave::Sine, 4400, 2800, 0.7f, PluckOf(0.003, 0.11));
  return b;
}

// A water monster's gurgle: bubbling low noise with a rising moan.
Buffer Gurgle() {
  Buffer b = Silence(1.0);
  AddGlide(b, 0, 1.0, Wave::Triangle, 60, 110, 0.6f,
           [](double t) { return Gate(t, 0.1, 0.7, 0.2); });
  // The cutoff moves between 50 and 550 Hz and so stays above zero; a swing wider than 300 would
  // not.
  AddNoise(
      b, 0, 1.0, 34, 0.7f, [](double t) { return 300.0 + 250.0 * std::sin(60 * t); },
      [](double t) { return Gate(t, 0.05, 0.75, 0.2); });
  return b;
}

// A rocket leaving its tube: a rising hiss over a short thump.
Buffer RocketLaunch() {
  Buffer b = Silence(0.6);
  AddGlide(b, 0, 0.12, Wave::Sine, 140, 60, 0.8f, PluckOf(0.002, 0.1));
  AddNoise(
      b, 0.02, 0.55, 35, 0.6f, [](double t) { return 1500.0 + 6000.0 * t; },
      [](double t) { return Gate(t, 0.03, 0.3, 0.2); });
  return b;
}

// A rocket striking the boss: a sharp crack with a short boom.
Buffer RocketHit() {
  Buffer b = Silence(0.7);
  // The cutoff falls to 1440 Hz by the end of the part, so the crack dulls as the boom fades.
  AddNoise(
      b, 0, 0.6, 36, 0.9f, [](double t) { return 3000.0 - 2600.0 * t; }, PluckOf(0.001, 0.45));
  AddGlide(b, 0, 0.4, Wave::Sine, 110, 40, 0.9f, PluckOf(0.003, 0.35));
  return b;
}

// The goo boss spitting: a wet gulp that rises.
Buffer GooLaunch() {
  Buffer b = Silence(0.45);
  AddGlide(b, 0, 0.35, Wave::Triangle, 120, 420, 0.7f, PluckOf(0.01, 0.3));
  AddNoise(
      b, 0, 0.3, 37, 0.3f, [](double) { return 700.0; }, PluckOf(0.01, 0.2));
  return b;
}

// A goo ball bursting on the ground.
Buffer GooSplat() {
  Buffer b = Silence(0.5);
  AddNoise(
      b, 0, 0.45, 38, 0.8f, [](double t) { return 900.0 - 600.0 * t; }, PluckOf(0.002, 0.3));
  AddGlide(b, 0, 0.2, Wave::Sine, 200, 80, 0.6f, PluckOf(0.002, 0.15));
  return b;
}

// A monster munching: three soft chomps.
Buffer MonsterEat() {
  Buffer b = Silence(0.8);
  // The seed changes with k, so the three chomps differ slightly in their noise.
  for (int k = 0; k < 3; ++k) {
    AddGlide(b, 0.25 * k, 0.15, Wave::Square, 160, 90, 0.35f, PluckOf(0.004, 0.12));
    AddNoise(
        b, 0.25 * k, 0.12, 39 + k, 0.4f, [](double) { return 1200.0; }, PluckOf(0.002, 0.08));
  }
  return b;
}

// A fed monster's happy hum: a rising two-note call.
Buffer MonsterHappy() {
  Buffer b = Silence(0.8);
  AddGlide(b, 0, 0.35, Wave::Triangle, 330, 440, 0.6f, PluckOf(0.02, 0.33));
  AddGlide(b, 0.35, 0.4, Wave::Triangle, 494, 660, 0.6f, PluckOf(0.02, 0.38));
  return b;
}

// The boss's roar: a deep saw that swells and falls.
Buffer BossRoar() {
  Buffer b = Silence(1.2);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The 5 Hz shake takes 30 Hz either way and the drift another 30 by the end, so the pitch
    // stays above 10 Hz. A steeper drift or a longer roar could bring it to zero.
    const double f = 70 + 30 * std::sin(2 * std::numbers::pi * 5 * t) - 25 * t;
    b[i] = 0.7f * static_cast<float>(Gate(t, 0.15, 0.7, 0.3)) * Oscillate(Wave::Saw, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  AddNoise(
      b, 0, 1.2, 42, 0.4f, [](double) { return 400.0; },
      [](double t) { return Gate(t, 0.15, 0.7, 0.3); });
  LowPass soften(700);
  for (float& s : b) s = soften(s);
  return b;
}

// The first field becomes the WAV's name, so it must be unique or one sound overwrites another.
// The flag marks loops, which main sets at a lower level; the hum and the three tunes carry it,
// being built to repeat without a seam.
const Sound kSounds[] = {
    {"jump", &Jump, false},
    {"land", &Land, false},
    {"hard_land", &HardLand, false},
    {"death", &Death, false},
    {"coin", &Coin, false},
    {"checkpoint", &Checkpoint, false},
    {"spring", &Spring, false},
    {"click", &Click, false},
    {"whoosh", &Whoosh, false},
    {"splash", &Splash, false},
    {"explosion", &Explosion, false},
    {"glass_break", &GlassBreak, false},
    {"vehicle_hum", &VehicleHum, true},
    {"footstep", &Footstep, false},
    {"collect", &Collect, false},
    {"door_open", &DoorOpen, false},
    {"bonk", &Bonk, false},
    {"jaw_snap", &JawSnap, false},
    {"collapse", &CollapseRumble, false},
    {"lobster_clack", &LobsterClack, false},
    {"vanish", &VanishPuff, false},
    {"music", &Music, true},
    {"music_frost", &MusicFrost, true},
    {"music_ember", &MusicEmber, true},
    {"guard_whistle", &Whistle, false},
    {"guard_grab", &Grab, false},
    {"bomber_fizz", &Fizz, false},
    {"bear_growl", &Growl, false},
    {"monkey_chatter", &Chatter, false},
    {"bird_chirp", &Chirp, false},
    {"water_monster", &Gurgle, false},
    {"rocket_launch", &RocketLaunch, false},
    {"rocket_hit", &RocketHit, false},
    {"goo_launch", &GooLaunch, false},
    {"goo_splat", &GooSplat, false},
    {"monster_eat", &MonsterEat, false},
    {"monster_happy", &MonsterHappy, false},
    {"boss_roar", &BossRoar, false},
};

}  // namespace

// The view refers to a static array, so it stays valid for the whole run and needs no freeing.
std::span<const Sound> Sounds() { return kSounds; }

}  // namespace soundgen
