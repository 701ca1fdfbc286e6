/*
 * Turns playing voices into interleaved stereo through a tree of groups rooted at m_master. Mix
 * cuts a request into blocks and holds the mutex for one block at a time. ProcessGroup recurses
 * into child groups, adds its own voices, then applies the group's effects and gain. ProcessVoice
 * resamples a sound or stream and applies gain, pan and effects. Voices sit in a fixed array,
 * linked into their groups by index, and are reached through handles whose slot and generation
 * must still match. Scratch buffers are shared, so the order of steps within a block matters.
 */
#include "mixer/Mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "decode/StreamSource.h"
#include "decode/Streamer.h"
#include "mixer/Envelope.h"
#include "mixer/Spatializer.h"

namespace QX::Audio {

namespace {

// A stale channel handle stays distinguishable until its voice has been
// reused this many times.
constexpr uint32_t kHandleGenerations = 64;
constexpr float kPcmScale = 1.0f / 32768.0f;

// One 16-bit sample out of a 32-bit word holding two, in memory order.
inline int32_t Half(uint32_t word, int half) {
  // On a little-endian machine the first sample in memory is the word's low half, on a big-endian
  // one the high half. The cast to int16_t restores the sign: 0xFFFF becomes -1.
  const bool low = (half == 0) == (std::endian::native == std::endian::little);
  return static_cast<int16_t>(low ? word & 0xFFFFu : word >> 16);
}

// Linear interpolation of 16-bit frames at 32.32 fixed-point positions, for a
// run whose every frame has its next neighbour in `src`. Each frame's pair of
// neighbours is gathered with whole-word loads first, so the arithmetic then
// runs over a plain array and vectorises.
template <int Ch>
void Interpolate(const int16_t* src, uint64_t fp, uint64_t fstep, float* __restrict out, int frames) {
  constexpr int kChunk = 128;
  constexpr float kFrac = 1.0f / 16777216.0f;  // the fraction's top 24 bits
  uint32_t words[kChunk * Ch];                 // a frame and its neighbour: 2 * Ch samples
  const uint32_t fs = static_cast<uint32_t>(fstep);
  while (frames > 0) {
    const int n = frames < kChunk ? frames : kChunk;
    uint64_t p = fp;
    for (int k = 0; k < n; ++k) {
      // Copies 2 * Ch samples, the frame and the one after it, which is why the caller must
      // guarantee that neighbour.
      std::memcpy(&words[k * Ch], src + (p >> 32) * Ch, sizeof(uint32_t) * Ch);
      p += fstep;
    }
    const uint32_t f0 = static_cast<uint32_t>(fp);
    for (int k = 0; k < n; ++k) {
      // Meant to wrap at 32 bits: only the fraction is wanted here, as the whole part was used in
      // the gathering loop.
      const uint32_t f = f0 + fs * static_cast<uint32_t>(k);
      // 24 bits fit a float exactly and leave the signed conversion positive; 0x80000000 becomes
      // 0.5.
      const float frac = static_cast<float>(static_cast<int32_t>(f >> 8)) * kFrac;
      for (int c = 0; c < Ch; ++c) {
        const int32_t x0 = Half(words[k * Ch + c / 2], c % 2);
        // The neighbour's samples follow the frame's own: in stereo they fill the second word, in
        // mono the second half of the only word.
        const int32_t x1 = Half(words[k * Ch + (Ch + c) / 2], (Ch + c) % 2);
        out[k * Ch + c] = (static_cast<float>(x0) + static_cast<float>(x1 - x0) * frac) * kPcmScale;
      }
    }
    fp = p;
    out += n * Ch;
    frames -= n;
  }
}

}  // namespace

Mixer::Mixer(int maxVoices, Streamer* streamer, bool fillStreamsWhenMixing)
    : m_maxVoices(maxVoices),
      m_streamer(streamer),
      m_fillStreamsWhenMixing(fillStreamsWhenMixing),
      m_voices(static_cast<size_t>(maxVoices)),
      m_handles(new FMOD::Channel[static_cast<size_t>(maxVoices) * kHandleGenerations]),
      m_voiceBuffer(kBlockFrames * 2),
      m_panBuffer(kBlockFrames * 2),
      m_wetBuffer(kBlockFrames * 2),
      m_gain(kBlockFrames) {
  for (size_t i = 0; i < static_cast<size_t>(maxVoices) * kHandleGenerations; ++i) m_handles[i].m_mixer = this;
  // m_master is set only after CreateGroup returns, so the master gets no parent while later
  // groups are attached beneath it.
  m_master = Group(CreateGroup("master"));
}

Mixer::~Mixer() {
  // Group handles are deleted here and not in ReleaseGroup, so the handle of a released group
  // stays valid memory until the mixer goes.
  for (FMOD::ChannelGroup* g : m_groupHandles) delete g;
  for (FMOD::Sound* s : m_sounds) delete s;
  for (auto& u : m_dsps) delete u->handle;
}

// ---- Objects ---------------------------------------------------------------

FMOD::ChannelGroup* Mixer::CreateGroup(const char* name) {
  auto state = std::make_unique<GroupState>();
  state->name = name ? name : "";
  state->buffer.assign(kBlockFrames * 2, 0.0f);
  auto* handle = new FMOD::ChannelGroup(this, state.get());
  state->handle = handle;
  if (m_master) AttachGroup(m_master, state.get());
  m_groups.push_back(std::move(state));
  m_groupHandles.push_back(handle);
  return handle;
}

// Walks from group up to the root; a group counts as its own ancestor.
bool Mixer::IsAncestorOrSelf(const GroupState* candidate, const GroupState* group) {
  for (const GroupState* g = group; g; g = g->parent)
    if (g == candidate) return true;
  return false;
}

// The parent must not be the child or lie below it, or the recursion in ProcessGroup would not
// end; IsAncestorOrSelf(child, parent) tells.
void Mixer::AttachGroup(GroupState* parent, GroupState* child) {
  if (child->parent) {
    auto& siblings = child->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
  }
  child->parent = parent;
  parent->children.push_back(child);
}

// Children and voices move to the master group and carry on. The master itself must not be passed:
// its voices would be moved back onto its own list and the loop would not end.
void Mixer::ReleaseGroup(GroupState* g) {
  // Iterates over a copy, because AttachGroup removes the child from g->children.
  for (GroupState* child : std::vector<GroupState*>(g->children)) AttachGroup(m_master, child);
  while (g->firstVoice != -1) MoveVoice(m_voices[static_cast<size_t>(g->firstVoice)], m_master);
  // The units outlive the group: they remain in m_dsps, but must not point to a control that is
  // about to be freed.
  for (DspUnit* u : g->control.dsps) u->owner = nullptr;
  if (g->parent) {
    auto& siblings = g->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), g), siblings.end());
  }
  // The handle survives without its state, so Group returns null for it from now on.
  g->handle->m_state = nullptr;
  m_groups.erase(std::find_if(m_groups.begin(), m_groups.end(), [g](const auto& p) { return p.get() == g; }));
}

void Mixer::StopGroup(GroupState* g) {
  while (g->firstVoice != -1) StopVoice(m_voices[static_cast<size_t>(g->firstVoice)]);
  // The loop above ends because StopVoice unlinks the head of the list; child groups are then
  // stopped the same way.
  for (GroupState* child : g->children) StopGroup(child);
}

FMOD::Sound* Mixer::AddSound(std::unique_ptr<SoundData> data) {
  auto* handle = new FMOD::Sound(this, data.get());
  // Moving the unique_ptr does not move the object, so the pointer given to the handle stays good.
  m_soundData.push_back(std::move(data));
  m_sounds.push_back(handle);
  return handle;
}

FMOD::DSP* Mixer::AddDsp(FMOD_DSP_TYPE type, std::unique_ptr<Effect> effect) {
  auto unit = std::make_unique<DspUnit>();
  unit->type = type;
  unit->effect = std::move(effect);
  unit->handle = new FMOD::DSP(this, unit.get());
  FMOD::DSP* handle = unit->handle;
  m_dsps.push_back(std::move(unit));
  return handle;
}

void Mixer::DetachDsp(DspUnit* u) {
  if (!u->owner) return;
  auto& chain = u->owner->dsps;
  chain.erase(std::remove(chain.begin(), chain.end(), u), chain.end());
  u->owner = nullptr;
}

void Mixer::ReleaseDsp(DspUnit* u) {
  // Comes first, so that no chain is left with a pointer to the freed unit.
  DetachDsp(u);
  delete u->handle;
  m_dsps.erase(std::find_if(m_dsps.begin(), m_dsps.end(), [u](const auto& p) { return p.get() == u; }));
}

// ---- Voices ----------------------------------------------------------------

FMOD::Channel* Mixer::IssueHandle(int slot) {
  const uint32_t gen = m_voices[static_cast<size_t>(slot)].generation;
  // Handles are laid out as one row of slots per generation. With 32 voices, slot 3 in generation
  // 65 uses entry 1 * 32 + 3 = 35, the same as in generation 1, whose old handle then refers to
  // the new voice.
  FMOD::Channel& h = m_handles[(gen % kHandleGenerations) * static_cast<size_t>(m_maxVoices) + static_cast<size_t>(slot)];
  h.m_slot = static_cast<unsigned>(slot);
  h.m_generation = gen;
  return &h;
}

FMOD::Channel* Mixer::Handle(int slot) { return IssueHandle(slot); }

FMOD::Channel* Mixer::StartVoice(SoundData* sound, StreamSource* stream, GroupState* group, bool paused) {
  int slot = -1;
  for (int k = 0; k < m_maxVoices; ++k) {
    // The search starts after the slot handed out last, so a freed slot is not reused at once
    // while others are idle.
    const int s = (m_nextSlot + k) % m_maxVoices;
    if (!m_voices[static_cast<size_t>(s)].active) {
      slot = s;
      break;
    }
  }
  if (slot < 0) {
    // Every voice busy: the one playing longest makes room.
    uint64_t oldest = UINT64_MAX;
    // Serials rise with every start, so the lowest belongs to the voice started first.
    for (int s = 0; s < m_maxVoices; ++s) {
      if (m_voices[static_cast<size_t>(s)].serial < oldest) {
        oldest = m_voices[static_cast<size_t>(s)].serial;
        slot = s;
      }
    }
    // Bumps the slot's generation, so handles to the displaced voice stop resolving before the new
    // one is set up.
    StopVoice(m_voices[static_cast<size_t>(slot)]);
  }
  m_nextSlot = (slot + 1) % m_maxVoices;

  VoiceState& v = m_voices[static_cast<size_t>(slot)];
  v.control = ControlState{};
  v.control.paused = paused;
  v.active = true;
  // ProcessGroup skips the voice until CommitNewVoices clears this.
  v.pending = true;
  ++m_pendingVoices;
  v.serial = ++m_serial;
  v.sound = sound;
  v.stream = stream;
  v.position = 0.0;
  const FMOD_MODE mode = sound->mode;
  v.loop = (mode & FMOD_LOOP_NORMAL) && !(mode & FMOD_LOOP_OFF);
  v.is3D = (mode & FMOD_3D) != 0;
  v.customRolloff = (mode & FMOD_3D_CUSTOMROLLOFF) != 0;
  v.pos = v.vel = FMOD_VECTOR{0.0f, 0.0f, 0.0f};
  v.rolloff.clear();
  // Negative marks that there is no earlier pan, so the first block starts at its pan gains and
  // does not slide towards them.
  v.lastLeft = v.lastRight = -1.0f;
  if (stream) stream->loop.store(v.loop);
  LinkVoice(v, slot, group);
  return IssueHandle(slot);
}

// Stopping an idle voice does nothing, so StopAllVoices can pass every slot.
void Mixer::StopVoice(VoiceState& v) {
  if (!v.active) return;
  UnlinkVoice(v);
  if (v.stream) {
    // The voice gives up the stream here without deleting it; the release order makes earlier
    // writes visible to a thread that reads the flag with acquire.
    v.stream->detached.store(true, std::memory_order_release);
    v.stream = nullptr;
  }
  for (DspUnit* u : v.control.dsps) u->owner = nullptr;
  v.control.dsps.clear();
  v.active = false;
  // From here on Voice rejects handles issued for the old generation.
  ++v.generation;
  v.sound = nullptr;
}

void Mixer::CommitNewVoices() {
  // Spares the walk over all voices when none was started since the last commit.
  if (m_pendingVoices == 0) return;
  for (VoiceState& v : m_voices) v.pending = false;
  m_pendingVoices = 0;
}

void Mixer::StopAllVoices() {
  for (VoiceState& v : m_voices) StopVoice(v);
}

// Appends at the tail. The voice must not be in a list already, since its links are overwritten;
// -1 marks either end.
void Mixer::LinkVoice(VoiceState& v, int slot, GroupState* g) {
  v.group = g;
  v.next = -1;
  v.prev = g->lastVoice;
  if (g->lastVoice != -1)
    m_voices[static_cast<size_t>(g->lastVoice)].next = slot;
  else
    g->firstVoice = slot;
  g->lastVoice = slot;
  ++g->voiceCount;
}

void Mixer::UnlinkVoice(VoiceState& v) {
  GroupState* g = v.group;
  if (!g) return;
  if (v.prev != -1)
    m_voices[static_cast<size_t>(v.prev)].next = v.next;
  else
    g->firstVoice = v.next;
  if (v.next != -1)
    m_voices[static_cast<size_t>(v.next)].prev = v.prev;
  else
    g->lastVoice = v.prev;
  --g->voiceCount;
  v.group = nullptr;
  v.prev = v.next = -1;
}

void Mixer::MoveVoice(VoiceState& v, GroupState* g) {
  UnlinkVoice(v);
  // The slot is the voice's offset in m_voices, so v must be an element of that array and not a
  // copy.
  LinkVoice(v, static_cast<int>(&v - m_voices.data()), g);
}

VoiceState* Mixer::Voice(const FMOD::Channel* channel) {
  if (!channel || channel->m_slot >= static_cast<unsigned>(m_maxVoices)) return nullptr;
  VoiceState& v = m_voices[channel->m_slot];
  // Both tests are needed: a stopped slot is inactive, while a reused one is active but has a
  // newer generation.
  if (!v.active || v.generation != channel->m_generation) return nullptr;
  return &v;
}

GroupState* Mixer::Group(const FMOD::ChannelGroup* group) { return group ? group->m_state : nullptr; }

// Gives the settings common to channels and groups, or null if the handle is null, its group was
// released or its voice has ended.
ControlState* Mixer::Control(const FMOD::ChannelControl* control) {
  if (!control) return nullptr;
  if (control->m_isGroup) {
    GroupState* g = Group(static_cast<const FMOD::ChannelGroup*>(control));
    return g ? &g->control : nullptr;
  }
  VoiceState* v = Voice(static_cast<const FMOD::Channel*>(control));
  return v ? &v->control : nullptr;
}

// ---- Mixing ----------------------------------------------------------------

void Mixer::Mix(float* out, unsigned frames) {
  while (frames > 0) {
    const int n = static_cast<int>(std::min<unsigned>(frames, kBlockFrames));
    // Runs before the mutex is taken, so filling the streams does not hold up other users of the
    // lock.
    if (m_fillStreamsWhenMixing && m_streamer) m_streamer->FillAll();
    {
      std::lock_guard<std::mutex> lock(mutex);
      MixBlock(out, n);
      // Advances only after the block, so everything within it sees the clock of its first frame.
      m_clock += static_cast<uint64_t>(n);
    }
    out += static_cast<ptrdiff_t>(n) * 2;
    frames -= static_cast<unsigned>(n);
  }
}

void Mixer::MixBlock(float* out, int n) {
  if (ProcessGroup(*m_master, n, 1.0f))
    std::memcpy(out, m_master->buffer.data(), sizeof(float) * static_cast<size_t>(n) * 2);
  else
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(n) * 2);
}

// Returns false when nothing was written to g.buffer; it then still holds an older block, so the
// caller must not read it.
bool Mixer::ProcessGroup(GroupState& g, int n, float parentPitch) {
  ControlState& c = g.control;
  if (c.paused) return false;
  const uint64_t end = m_clock + static_cast<uint64_t>(n);
  if (c.delayStart >= end) return false;
  // Pitch multiplies down the tree: a group at 2 inside one at 0.5 plays its voices at their own
  // pitch.
  const float pitch = parentPitch * c.pitch;
  float* buf = g.buffer.data();
  const size_t samples = static_cast<size_t>(n) * 2;
  bool any = false;
  // Clears the buffer on first use only, so a group with nothing to play costs no clearing.
  auto begin = [&] {
    if (!any) std::memset(buf, 0, sizeof(float) * samples);
    any = true;
  };
  for (GroupState* child : g.children) {
    if (!ProcessGroup(*child, n, pitch)) continue;
    begin();
    const float* in = child->buffer.data();
    for (size_t i = 0; i < samples; ++i) buf[i] += in[i];
  }
  for (int s = g.firstVoice; s != -1;) {
    VoiceState& v = m_voices[static_cast<size_t>(s)];
    s = v.next;  // the voice may stop and unlink itself
    if (v.control.paused || v.pending) continue;
    begin();
    ProcessVoice(v, n, pitch, buf);
  }
  // Effects run even without input, on a cleared buffer, so that echoes and reverb tails ring out
  // after the last voice ends.
  if (!c.dsps.empty()) {
    begin();
    RunChain(c, buf, n);
  }
  if (any) {
    float* gain = m_gain.data();
    // ProcessVoice fills the same m_gain, so the group's gain can be built only once children and
    // voices are done.
    BuildGain(c, m_clock, n, gain);
    for (int i = 0; i < n; ++i) {
      buf[i * 2] *= gain[i];
      buf[i * 2 + 1] *= gain[i];
    }
  }
  if (c.delayEnd != 0 && c.delayEnd < end) {
    if (c.delayStop)
      StopGroup(&g);
    else
      c.paused = true;
    // Cleared so that a group resumed after this pause is not paused again by the same end time.
    c.delayEnd = 0;
  }
  return any;
}

bool Mixer::ProcessVoice(VoiceState& v, int n, float pitch, float* target) {
  ControlState& c = v.control;
  const uint64_t end = m_clock + static_cast<uint64_t>(n);
  if (c.delayStart >= end) return false;
  // At clock 1000 with 512 frames, a delayStart of 1200 gives first = 200 and a delayEnd of 1300
  // gives last = 300; only those 100 frames advance the sound.
  const int first = c.delayStart > m_clock ? static_cast<int>(c.delayStart - m_clock) : 0;
  int last = n;
  const bool endHit = c.delayEnd != 0 && c.delayEnd < end;
  // The lower bound keeps last from falling below first when the end lies before the start.
  if (endHit) last = std::max(first, c.delayEnd > m_clock ? static_cast<int>(c.delayEnd - m_clock) : 0);

  // Rendered with the sound's own channels (one or two a frame), then panned.
  const int ch = v.sound->channels;
  float* buf = m_voiceBuffer.data();
  // Frames the renderer does not reach, outside the delay window or past the end of the data, stay
  // silent.
  std::memset(buf, 0, sizeof(float) * static_cast<size_t>(n * ch));
  // Source frames per output frame: a sound at half of kMixRate with a total pitch of 2 moves by
  // exactly one.
  const float step = static_cast<float>(v.sound->sampleRate) / static_cast<float>(kMixRate) * pitch * c.pitch;
  bool finished = false;
  if (last > first) {
    finished = v.stream ? RenderStream(v, buf + first * ch, last - first, step)
                        : RenderSample(v, buf + first * ch, last - first, step);
  }

  float* gain = m_gain.data();
  BuildGain(c, m_clock, n, gain);
  float gl = 1.0f, gr = 1.0f;
  if (v.is3D) Spatialize(v, m_listener, rolloffScale, &gl, &gr);
  // The pan slides from the previous block's gains to the new ones, reaching them on the last
  // frame, which avoids a click when a source moves.
  const float sl = v.lastLeft < 0.0f ? gl : v.lastLeft;
  const float sr = v.lastRight < 0.0f ? gr : v.lastRight;
  v.lastLeft = gl;
  v.lastRight = gr;
  // Without effects the gains go straight into the group's buffer.
  const bool direct = c.dsps.empty();
  float* dst = direct ? target : m_panBuffer.data();
  const float inv = 1.0f / static_cast<float>(n);
  const float dl = (gl - sl) * inv, dr = (gr - sr) * inv;
  // Mono feeds its single sample to both sides.
  const int right = ch == 2 ? 1 : 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i + 1);
    const float l = buf[i * ch] * gain[i] * (sl + dl * t);
    const float r = buf[i * ch + right] * gain[i] * (sr + dr * t);
    if (direct) {
      // Adds, as the target already holds other voices; the pan buffer below belongs to this voice
      // alone and is overwritten.
      dst[i * 2] += l;
      dst[i * 2 + 1] += r;
    } else {
      dst[i * 2] = l;
      dst[i * 2 + 1] = r;
    }
  }
  if (!direct) {
    RunChain(c, dst, n, target);
  }

  if (endHit) {
    // The end of the delay window takes precedence over the end of the sound: without delayStop
    // the voice is kept, paused.
    if (c.delayStop) {
      StopVoice(v);
    } else {
      c.paused = true;
      c.delayEnd = 0;
    }
  } else if (finished) {
    StopVoice(v);
  }
  return true;
}

// Returns true once a sound that does not loop has run out; v.position carries the fractional
// position to the next block.
bool Mixer::RenderSample(VoiceState& v, float* out, int frames, float step) {
  const SoundData& s = *v.sound;
  const uint64_t count = s.frames;
  if (count == 0) return true;
  const double length = static_cast<double>(count);
  const double lastStart = static_cast<double>(count - 1);
  const int16_t* d = s.pcm.data();
  const bool stereo = s.channels == 2;
  double pos = v.position;
  int i = 0;
  while (i < frames) {
    if (pos >= length) {
      if (!v.loop) {
        v.position = pos;
        return true;
      }
      // Keeps the overshoot, so a loop stays in time: position 101.5 in a sound of 100 frames
      // continues at 1.5.
      pos = std::fmod(pos, length);
    }
    // Frames whose next neighbour lies inside the data need no checks.
    int run = frames - i;
    if (step > 0.0f) {
      const double room = (lastStart - pos) / static_cast<double>(step);
      // With 100 frames, position 90 and step 2, room is 4.5 and the run is 4, ending at 96.
      // Position 98 then has room 0.5, so it takes the single-frame path below.
      if (room < static_cast<double>(run)) run = room > 0.0 ? static_cast<int>(room) : 0;
    }
    if (run > 0) {
      // 32.32 fixed point inside the run: cheaper than a double per frame.
      const double base = std::floor(pos);
      const int16_t* src = d + static_cast<uint64_t>(base) * static_cast<uint64_t>(s.channels);
      // Counted from src, so it starts as a pure fraction below 2^32; 0.5 becomes 2^31.
      uint64_t fp = static_cast<uint64_t>((pos - base) * 4294967296.0);
      const uint64_t fstep = static_cast<uint64_t>(static_cast<double>(step) * 4294967296.0);
      if (stereo)
        Interpolate<2>(src, fp, fstep, out + i * 2, run);
      else
        Interpolate<1>(src, fp, fstep, out + i, run);
      fp += fstep * static_cast<uint64_t>(run);
      pos = base + static_cast<double>(fp) / 4294967296.0;
      i += run;
      continue;
    }
    // The last frame: its neighbour is the loop start, or silence.
    const uint64_t i0 = static_cast<uint64_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    // The wrapped index keeps the read inside the data; when the voice does not loop, has1 is
    // false and it goes unused.
    const uint64_t i1 = i0 + 1 < count ? i0 + 1 : 0;
    const bool has1 = i0 + 1 < count || v.loop;
    for (int c = 0; c < s.channels; ++c) {
      const float a = d[i0 * s.channels + c] * kPcmScale;
      const float b = has1 ? d[i1 * s.channels + c] * kPcmScale : 0.0f;
      out[i * s.channels + c] = a + (b - a) * frac;
    }
    pos += step;
    ++i;
  }
  v.position = pos;
  // Also reports an end that falls exactly on the block's edge, so the voice does not linger for
  // another block.
  return !v.loop && pos >= length;
}

// Returns true when the stream has finished and its last frame was played. The position is not
// wrapped here but keeps counting up; StartVoice hands the loop setting to the stream.
bool Mixer::RenderStream(VoiceState& v, float* out, int frames, float step) {
  StreamSource& st = *v.stream;
  const int ch = st.Channels();
  uint64_t written = st.Written();
  double pos = v.position;
  bool finished = false;
  for (int i = 0; i < frames; ++i) {
    const uint64_t i0 = static_cast<uint64_t>(pos);
    // Interpolation needs the next frame too, so the count is refreshed as soon as that one seems
    // to be missing.
    if (i0 + 1 >= written) {
      const bool done = st.Finished();  // read before the count, so the count is final when done
      written = st.Written();
      if (i0 + 1 >= written) {
        if (!done) break;  // the filler is behind: the rest of this block stays silent
        // With the stream done, its very last frame is still played, blending towards silence
        // because has1 is false.
        if (i0 >= written) {
          finished = true;
          break;
        }
      }
    }
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    const bool has1 = i0 + 1 < written;
    const int16_t* a = st.Frame(i0);
    const int16_t* b = has1 ? st.Frame(i0 + 1) : nullptr;
    if (ch == 1) {
      const float x0 = a[0] * kPcmScale, x1 = b ? b[0] * kPcmScale : 0.0f;
      out[i] = x0 + (x1 - x0) * frac;
    } else {
      for (int c = 0; c < 2; ++c) {
        const float x0 = a[c] * kPcmScale, x1 = b ? b[c] * kPcmScale : 0.0f;
        out[i * 2 + c] = x0 + (x1 - x0) * frac;
      }
    }
    pos += step;
  }
  v.position = pos;
  // Frames before the position are no longer needed. The cap matters because a step above 1 can
  // carry the position beyond what has been written.
  st.Consume(std::min<uint64_t>(static_cast<uint64_t>(pos), written));
  return finished;
}

// Runs the units in order, each taking the previous one's blend from buf. With mixInto set the
// result is added there; without it, the result stays in buf.
void Mixer::RunChain(ControlState& c, float* __restrict buf, int n, float* __restrict mixInto) {
  const size_t samples = static_cast<size_t>(n) * 2;
  const size_t count = c.dsps.size();
  float* __restrict wet = m_wetBuffer.data();
  for (size_t k = 0; k < count; ++k) {
    DspUnit* u = c.dsps[k];
    // The last unit's blend adds straight into the mix: one pass fewer.
    float* __restrict out = mixInto && k + 1 == count ? mixInto : nullptr;
    // Locals, so the loops need not reload them after every store.
    const float prewet = u->prewet, postwet = u->postwet, dry = u->dry;
    // With no wet output the effect need not run, and only the dry gain applies.
    if (postwet == 0.0f) {
      u->idle = true;
      if (out)
        for (size_t i = 0; i < samples; ++i) out[i] += buf[i] * dry;
      else if (dry != 1.0f)
        for (size_t i = 0; i < samples; ++i) buf[i] *= dry;
      continue;
    }
    if (u->idle) {
      // The effect's memory dates from before the idle spell; without the reset an old tail would
      // be heard.
      u->effect->Reset();
      u->idle = false;
    }
    // Process works in place, so it gets a copy and buf keeps the dry signal for the blend.
    for (size_t i = 0; i < samples; ++i) wet[i] = buf[i] * prewet;
    u->effect->Process(wet, n);
    if (out)
      for (size_t i = 0; i < samples; ++i) out[i] += buf[i] * dry + wet[i] * postwet;
    else
      for (size_t i = 0; i < samples; ++i) buf[i] = buf[i] * dry + wet[i] * postwet;
  }
  // An empty chain has no last unit to add the signal to the mix, so it is done here.
  if (mixInto && count == 0)
    for (size_t i = 0; i < samples; ++i) mixInto[i] += buf[i];
}

}  // namespace QX::Audio
