// Building and auditioning the session's sound cues in memory.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/NumberText.h"
#include "core/SessionServices.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/SplitString.h"

namespace QX {
namespace {

std::vector<std::string> Words(const std::string& argument) {
  std::vector<std::string> words;
  SplitString(argument, words, " ");
  return words;
}

// The original subscripted a vector: a word command short of words, or a track
// that does not exist, fails with that library's text and changes nothing more.
const std::string& Word(const std::vector<std::string>& words, std::size_t index) {
  // The exception passes up through RunCommand to editor_command, which prints its text for the
  // host.
  if (index >= words.size()) throw std::out_of_range("invalid vector<T> subscript");
  return words[index];
}

// The reference points into the cue's track vector, so it holds only until a track is added or
// removed.
CueTrackData& Track(CueData& cue, std::uint32_t index) {
  if (index >= cue.tracks.size()) throw std::out_of_range("invalid vector<T> subscript");
  return cue.tracks[index];
}

// The code picks both the parser and the field that is filled. Codes 1 and 4 write the same field
// and differ only in how the text is parsed. The caller reads the value before it asks for the
// cue, so a parser that throws leaves the cue untouched.
KProperty ReadProperty(std::int32_t type, const std::string& value) {
  KProperty property;
  switch (type) {
    // Any integer other than 0 counts as true, so "2" sets the flag; the value is parsed as a
    // number, not as a word.
    case 0: property.propBool = NumberText::StrictInt32(value, "stoi") != 0; break;
    case 1: property.propInt = NumberText::LenientInt(value); break;
    case 2: property.propUnsigned = NumberText::StrictUnsigned32(value); break;
    case 3: property.propFloat = NumberText::StrictFloat(value); break;
    case 4: property.propInt = NumberText::StrictInt32(value, "stol"); break;
    // The text is parsed as signed and then converted, so -1 becomes 18446744073709551615, the
    // same 64 bits read as unsigned.
    case 5: property.propLongLong = static_cast<std::uint64_t>(NumberText::StrictInt64(value)); break;
    default: break;  // any other code: every field zero
  }
  return property;
}

}  // namespace

// Common gate of the cue commands: a null session and a session without audio both print one line
// under the command's name and give null, on which the callers stop without changing anything.
AudioSystem* EditorInterfaceManager::CueAudio(const char* command) const {
  AudioSystem* audio = session != nullptr ? SessionServices::SoundSpace(*session) : nullptr;
  if (audio == nullptr) std::cout << command << ": the session has no audio system; nothing changed" << std::endl;
  return audio;
}

void EditorInterfaceManager::AddAudioCue(std::string name) {
  if (AudioSystem* audio = CueAudio("add_audio_cue")) {
    // The returned cue is dropped; the call is made for its effect on the pool, and the name list
    // is brought up to date after it.
    audio->GetCuePool()->GetCue(name);
    audio->GetCuePool()->UpdateCueNameList();
  }
}

void EditorInterfaceManager::RemoveAudioCue(std::string name) {
  if (AudioSystem* audio = CueAudio("remove_audio_cue")) {
    audio->GetCuePool()->UnloadCue(name);
    audio->GetCuePool()->UpdateCueNameList();
  }
}

void EditorInterfaceManager::AddCueTrack(std::string name) {
  // The new track goes at the end, so its index is the former track count: a cue with two tracks
  // gets track 2.
  if (AudioSystem* audio = CueAudio("add_cue_track")) audio->GetCuePool()->GetCue(name)->tracks.emplace_back();
}

// Takes the last track, so the indexes of the remaining ones do not shift.
void EditorInterfaceManager::RemoveCueTrack(std::string name) {
  AudioSystem* audio = CueAudio("remove_cue_track");
  if (audio == nullptr) return;
  CueData* cue = audio->GetCuePool()->GetCue(name);
  // Without tracks there is nothing to take away.
  if (!cue->tracks.empty()) cue->tracks.pop_back();
  cue->Print(name);
}

// The words are cue, track index and file, as in "boom 0 hit.wav". The argument is split at
// blanks, so a file name cannot contain one, and further words are ignored. The index and the file
// are read before the pool is asked for the cue, so a short command stops before reaching it.
void EditorInterfaceManager::AddTrackFilename(std::string argument) {
  AudioSystem* audio = CueAudio("add_track_filename");
  if (audio == nullptr) return;
  const std::vector<std::string> words = Words(argument);
  const std::uint32_t index = NumberText::StrictUnsigned32(Word(words, 1));
  const std::string& file = Word(words, 2);
  CueData* cue = audio->GetCuePool()->GetCue(Word(words, 0));
  Track(*cue, index).filenames.push_back(file);
  cue->Print(words[0]);
}

// The words are cue and track index. Only the track's file list is emptied; the track stays, so
// the indexes after it keep their meaning.
void EditorInterfaceManager::ClearTrackFilenames(std::string argument) {
  AudioSystem* audio = CueAudio("clear_track_filenames");
  if (audio == nullptr) return;
  const std::vector<std::string> words = Words(argument);
  const std::uint32_t index = NumberText::StrictUnsigned32(Word(words, 1));
  CueData* cue = audio->GetCuePool()->GetCue(Word(words, 0));
  Track(*cue, index).filenames.clear();
}

// The words are type code, value, cue, property name and track, as in "1 5 boom volume -1", which
// stores the integer 5 on the cue itself; a last word of 0 would store it on the first track. All
// five words are needed, also when the property goes on the cue.
void EditorInterfaceManager::SetAudioCueProperty(std::string argument) {
  AudioSystem* audio = CueAudio("set_audio_cue_property");
  if (audio == nullptr) return;
  const std::vector<std::string> words = Words(argument);
  const std::int32_t type = NumberText::LenientInt(Word(words, 0));
  const KProperty property = ReadProperty(type, Word(words, 1));
  const std::string& name = Word(words, 3);
  const std::int32_t track = NumberText::LenientInt(Word(words, 4));
  CueData* cue = audio->GetCuePool()->GetCue(Word(words, 2));
  if (track == -1) {
    // An existing property of this name is replaced as a whole, including the fields that the new
    // type code leaves at zero.
    cue->properties[name] = property;
  } else {
    // A negative index other than -1 names no track either.
    if (track < 0) throw std::out_of_range("invalid vector<T> subscript");
    Track(*cue, static_cast<std::uint32_t>(track)).properties[name] = property;
  }
}

// The cue is printed before it starts, so its contents are on the output even if starting it
// throws.
void EditorInterfaceManager::PlayCue(std::string name) {
  AudioSystem* audio = CueAudio("play_cue");
  if (audio == nullptr) return;
  audio->ResetListener();
  CueData* cue = audio->GetCuePool()->GetCue(name);
  cue->Print(name);
  audio->PlayCue(cue);
  audio->Update();
}

// The whole argument is the file name, so unlike the track commands it may contain blanks. A null
// channel ends the command without a message.
void EditorInterfaceManager::PlaySoundSimple(std::string fileName) {
  AudioSystem* audio = CueAudio("play_sound_simple");
  if (audio == nullptr) return;
  // The channel comes back paused: it is let go here.
  if (FMOD::Channel* channel = audio->PlaySound(fileName, 0, nullptr, nullptr)) channel->setPaused(false);
}

}  // namespace QX
