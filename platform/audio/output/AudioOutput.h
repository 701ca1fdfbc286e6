#pragma once
// Where mixed audio goes. The device output pulls from the mixer on its own
// thread; the null output mixes on the caller's thread and discards or hands
// the result to a test.
#include <memory>
#include <string>

namespace QX::Audio {

class Mixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // False when the output cannot start (no device); the caller falls back.
  virtual bool Open(Mixer* mixer) = 0;
  virtual void Close() = 0;
  // Called by System::update on the game thread.
  virtual void Update() {}
  virtual const char* Name() const = 0;
  // True when mixing happens on the caller's thread (renderOutput allowed).
  virtual bool MixesOnCaller() const = 0;
};

// "null": the clock moves only when a test renders. "null-realtime": Update
// mixes as many frames as wall time has passed, so sounds end and fades run.
std::unique_ptr<AudioOutput> CreateNullOutput(bool realtime);
std::unique_ptr<AudioOutput> CreateSdlOutput();
// "file": mixes as wall time passes into a 16-bit stereo WAV at `path`, whose
// header is brought up to date after every update. Open fails (with a message)
// when the file cannot be created.
std::unique_ptr<AudioOutput> CreateFileOutput(const std::string& path);

}  // namespace QX::Audio
