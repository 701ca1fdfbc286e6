/*
 * Creates the audio system and carries it from init through close to release, with calls in
 * between that load sounds, start voices and set up 3D. init builds a streamer, a mixer and an
 * output, and the later calls add sounds, effects, groups and voices under the mixer's mutex.
 * Opening and decoding files is done before that mutex is taken. A sound made by createSound is
 * started by playSound, and new voices are committed by update or renderOutput.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decode/SoundFile.h"
#include "decode/StreamSource.h"
#include "decode/Streamer.h"
#include "api/AudioApi.h"
#include "mixer/Mixer.h"
#include "mixer/Spatializer.h"
#include "output/AudioOutput.h"

FMOD_RESULT FMOD_System_Create(FMOD::System** system) {
  if (!system) return FMOD_ERR_INVALID_PARAM;
  *system = new FMOD::System();
  return FMOD_OK;
}

namespace FMOD {

using QX::Audio::GroupState;
using QX::Audio::Mixer;

namespace {

constexpr int kMaxChannels = 4095;

// A null vector passes, since callers may leave out the ones they do not want to change.
bool Finite(const FMOD_VECTOR* v) { return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z)); }

}  // namespace

System::System() = default;

System::~System() {
  // Taken down against the direction of use: the output was opened on the mixer, and the mixer was
  // given the streamer.
  delete m_output;
  delete m_mixer;
  delete m_streamer;
}

FMOD_RESULT System::init(int maxchannels, FMOD_INITFLAGS, void*) {
  // A closed system keeps its objects until release, so it is not opened again.
  if (m_initialized || m_mixer) return FMOD_ERR_INITIALIZED;
  // Refused before anything is allocated, so init can be tried again after this error.
  if (maxchannels <= 0 || maxchannels > kMaxChannels) return FMOD_ERR_INVALID_PARAM;
  // QX_AUDIO_OUTPUT: "null" (silent, the clock moves only by renderOutput),
  // "file:<path>" (a WAV of what is mixed), else the sound device when there is one.
  const char* choice = std::getenv("QX_AUDIO_OUTPUT");
  const std::string wanted = choice ? choice : "";
  const bool wantNull = wanted == "null";
  // Matches only at position 0; "file:out.wav" yields "out.wav" once the five-character prefix is
  // cut.
  const bool wantFile = wanted.rfind("file:", 0) == 0;

  m_streamer = new QX::Audio::Streamer();
  std::unique_ptr<QX::Audio::AudioOutput> output;
  if (wantFile) {
    m_mixer = new Mixer(maxchannels, m_streamer, true);
    output = QX::Audio::CreateFileOutput(wanted.substr(5));
    if (!output->Open(m_mixer)) {
      // The output goes first because it was given this mixer. Leaving it null leads to the
      // fallback below, which builds a new mixer.
      output.reset();
      delete m_mixer;
    }
  } else if (!wantNull) {
    m_mixer = new Mixer(maxchannels, m_streamer, false);
    output = QX::Audio::CreateSdlOutput();
    if (output->Open(m_mixer)) {
      // Only the device path starts the streamer's thread, and only its mixer gets false as the
      // third argument.
      m_streamer->StartThread();
    } else {
      output.reset();
      delete m_mixer;
    }
  }
  // Reached when the null output was asked for or when the file or device did not open, so such a
  // failure still ends in FMOD_OK. CreateNullOutput is told which: false for a requested null
  // output, true for a fallback.
  if (!output) {
    m_mixer = new Mixer(maxchannels, m_streamer, true);
    output = QX::Audio::CreateNullOutput(!wantNull);
    output->Open(m_mixer);
  }
  m_output = output.release();
  m_initialized = true;
  return FMOD_OK;
}

FMOD_RESULT System::close() {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  // The output and the thread stop before the voices are dropped. With no thread left to make
  // another pass, the last FillAll runs on the caller.
  m_output->Close();
  m_streamer->StopThread();
  {
    std::lock_guard<std::mutex> lock(m_mixer->mutex);
    m_mixer->StopAllVoices();
  }
  m_streamer->FillAll();  // frees the streams the voices let go of
  m_initialized = false;
  return FMOD_OK;
}

FMOD_RESULT System::release() {
  if (m_initialized) close();
  // The system must have come from new, as in FMOD_System_Create, and the caller's pointer is dead
  // after this.
  delete this;
  return FMOD_OK;
}

FMOD_RESULT System::update() {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  {
    // Voices started since the last call are committed here; renderOutput does the same for
    // callers that pull the mix themselves.
    std::lock_guard<std::mutex> lock(m_mixer->mutex);
    m_mixer->CommitNewVoices();
  }
  m_output->Update();
  return FMOD_OK;
}

FMOD_RESULT System::getMasterChannelGroup(ChannelGroup** channelgroup) {
  if (!channelgroup) return FMOD_ERR_INVALID_PARAM;
  *channelgroup = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  *channelgroup = m_mixer->Master()->handle;
  return FMOD_OK;
}

FMOD_RESULT System::createChannelGroup(const char* name, ChannelGroup** channelgroup) {
  if (!channelgroup) return FMOD_ERR_INVALID_PARAM;
  *channelgroup = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  *channelgroup = m_mixer->CreateGroup(name);
  return FMOD_OK;
}

FMOD_RESULT System::createDSPByType(FMOD_DSP_TYPE type, DSP** dsp) {
  if (!dsp) return FMOD_ERR_INVALID_PARAM;
  *dsp = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  // Built before locking, so the mutex covers only the insertion. Null means the type cannot be
  // created.
  auto effect = QX::Audio::CreateEffect(type);
  if (!effect) return FMOD_ERR_DSP_TYPE;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  *dsp = m_mixer->AddDsp(type, std::move(effect));
  return FMOD_OK;
}

FMOD_RESULT System::createSound(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound) {
  if (!sound) return FMOD_ERR_INVALID_PARAM;
  *sound = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (!name || exinfo) return FMOD_ERR_INVALID_PARAM;
  if ((mode & FMOD_2D) && (mode & FMOD_3D)) return FMOD_ERR_INVALID_PARAM;

  auto data = std::make_unique<QX::Audio::SoundData>();
  data->path = name;
  data->mode = mode;
  data->stream = (mode & FMOD_CREATESTREAM) != 0;
  QX::Audio::SoundFile file;
  FMOD_RESULT result = file.Open(data->path);
  if (result != FMOD_OK) return result;
  data->channels = file.OutChannels();
  data->sourceChannels = file.SourceChannels();
  data->sampleRate = file.SampleRate();
  data->type = file.Type();
  data->frames = file.Frames();
  // Samples are decoded in full here, while a stream keeps only its description and is opened
  // again at each play.
  if (!data->stream) {
    uint64_t frames = 0;
    result = file.ReadAll(data->pcm, &frames);
    if (result != FMOD_OK) return result;
    // The decoded count replaces the header's, which may differ from it.
    data->frames = frames;
  }
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  *sound = m_mixer->AddSound(std::move(data));
  return FMOD_OK;
}

FMOD_RESULT System::playSound(Sound* sound, ChannelGroup* channelgroup, bool paused, Channel** channel) {
  if (channel) *channel = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (!sound) return FMOD_ERR_INVALID_PARAM;
  QX::Audio::SoundData* data = sound->m_data;

  // Each play of a stream decodes on its own, so one file can overlap itself.
  QX::Audio::StreamSource* stream = nullptr;
  if (data->stream) {
    FMOD_RESULT result = FMOD_OK;
    // FMOD_LOOP_OFF wins when both flags are set.
    const bool loop = (data->mode & FMOD_LOOP_NORMAL) && !(data->mode & FMOD_LOOP_OFF);
    auto source = QX::Audio::StreamSource::Open(data->path, loop, &result);
    if (!source) return result;
    // The raw pointer stays good after the move: the streamer owns the object, and its passes free
    // it only once detached is set.
    stream = source.get();
    m_streamer->Add(std::move(source));
  }

  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  GroupState* group = channelgroup ? m_mixer->Group(channelgroup) : m_mixer->Master();
  if (!group) {
    // No voice will use this stream, so it is marked for the streamer's next pass to free.
    if (stream) stream->detached.store(true);
    return FMOD_ERR_INVALID_HANDLE;
  }
  Channel* c = m_mixer->StartVoice(data, stream, group, paused);
  if (channel) *channel = c;
  return FMOD_OK;
}

FMOD_RESULT System::getChannel(int channelid, Channel** channel) {
  if (!channel) return FMOD_ERR_INVALID_PARAM;
  *channel = nullptr;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  // Ids start at 0, so with 32 voices 31 is the last accepted.
  if (channelid < 0 || channelid >= m_mixer->MaxVoices()) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  *channel = m_mixer->Handle(channelid);
  return FMOD_OK;
}

FMOD_RESULT System::set3DSettings(float dopplerscale, float distancefactor, float rolloffscale) {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (!std::isfinite(dopplerscale) || !std::isfinite(distancefactor) || !std::isfinite(rolloffscale))
    return FMOD_ERR_INVALID_FLOAT;
  if (dopplerscale < 0.0f || distancefactor <= 0.0f || rolloffscale < 0.0f) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  m_mixer->dopplerScale = dopplerscale;
  m_mixer->distanceFactor = distancefactor;
  m_mixer->rolloffScale = rolloffscale;
  return FMOD_OK;
}

FMOD_RESULT System::set3DNumListeners(int numlisteners) {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (numlisteners < 1) return FMOD_ERR_INVALID_PARAM;
  return numlisteners == 1 ? FMOD_OK : FMOD_ERR_UNSUPPORTED;
}

FMOD_RESULT System::set3DListenerAttributes(int listener, const FMOD_VECTOR* pos, const FMOD_VECTOR* vel,
                                            const FMOD_VECTOR* forward, const FMOD_VECTOR* up) {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (listener != 0) return FMOD_ERR_INVALID_PARAM;
  if (!Finite(pos) || !Finite(vel) || !Finite(forward) || !Finite(up)) return FMOD_ERR_INVALID_FLOAT;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  QX::Audio::Listener& l = m_mixer->GetListener();
  if (forward || up) {
    // Worked out on a copy, so vectors that give no valid basis leave the listener as it was,
    // position and velocity included. If only one of the two is passed, it is combined with the
    // current other one.
    QX::Audio::Listener next = l;
    if (forward) next.forward = *forward;
    if (up) next.up = *up;
    if (!QX::Audio::UpdateListenerBasis(next)) return FMOD_ERR_INVALID_VECTOR;
    l = next;
  }
  if (pos) l.pos = *pos;
  if (vel) l.vel = *vel;
  return FMOD_OK;
}

FMOD_RESULT System::renderOutput(float* buffer, unsigned int frames) {
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  if (!buffer && frames > 0) return FMOD_ERR_INVALID_PARAM;
  if (!m_output->MixesOnCaller()) return FMOD_ERR_UNSUPPORTED;
  {
    // This scope ends before Mix, which is therefore entered without the mutex held here.
    std::lock_guard<std::mutex> lock(m_mixer->mutex);
    m_mixer->CommitNewVoices();
  }
  m_mixer->Mix(buffer, frames);
  return FMOD_OK;
}

FMOD_RESULT System::getOutputName(const char** name) {
  if (!name) return FMOD_ERR_INVALID_PARAM;
  if (!m_initialized) return FMOD_ERR_UNINITIALIZED;
  *name = m_output->Name();
  return FMOD_OK;
}

}  // namespace FMOD
