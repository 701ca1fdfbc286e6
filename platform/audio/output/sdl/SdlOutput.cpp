// The sound device through SDL2's audio: 44,100 Hz stereo floats, pulled by
// SDL's callback thread.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "mixer/Mixer.h"
#include "output/AudioOutput.h"

namespace QX::Audio {
namespace {

class SdlOutput final : public AudioOutput {
 public:
  ~SdlOutput() override { Close(); }

  bool Open(Mixer* mixer) override {
    // Set before the device exists, because the callback uses it without a null check.
    m_mixer = mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "Audio: no sound device (%s); playing silently\n", SDL_GetError());
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert for the hardware, so the callback can rely on stereo
    // floats at the mixer's rate.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
      std::fprintf(stderr, "Audio: no sound device (%s); playing silently\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // SDL opens devices paused; the callback starts pulling from here on.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
  }
  void Close() override {
    // Zero after a failed Open or an earlier Close, which keeps the subsystem's init and quit
    // calls paired when the destructor closes again.
    if (m_device == 0) return;
    // Waits for a running callback to end, so none uses this object afterwards.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "sdl"; }
  bool MixesOnCaller() const override { return false; }

 private:
  static void SDLCALL Callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlOutput*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, 8 bytes: 8192 bytes make 1024 frames.
    const unsigned frames = static_cast<unsigned>(len) / (sizeof(float) * 2);
    self->m_mixer->Mix(out, frames);
    // Summed voices can go beyond full scale.
    for (unsigned i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }

  Mixer* m_mixer = nullptr;
  SDL_AudioDeviceID m_device = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateSdlOutput() { return std::make_unique<SdlOutput>(); }

}  // namespace QX::Audio
