// The records of the audio components.
#include "serialization/ComponentRecordLists.h"

#include "audio/AudioCueTrigger.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "audio/LevelMusic.h"
#include "audio/MusicControl.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

// Lists the members that a record of this component carries, each tied to a name string. The
// string stands apart from the C++ member, so renaming the member alone leaves the record's name
// as it was. Playback state such as isPlaying, the position and the channel group is left out, and
// is built up again at run time.
const RecordLayout<AudioEmitter>& AudioEmitterFields() {
  using C = AudioEmitter;
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid for whoever keeps it. The other layout functions follow the
  // same pattern.
  static const RecordLayout<C> fields{
      Field<&C::_positional>("_positional"),
      Field<&C::_lowpassCull>("_lowpassCull"),
      Field<&C::playOnStart>("playOnStart"),
      Field<&C::loop>("loop"),
      Field<&C::isFilenameAndNotCue>("isFilenameAndNotCue"),
      Field<&C::CueName>("CueName"),
  };
  return fields;
}

// Only the positional flag is carried. Velocity, both positions and the disable mark are working
// state of the running listener.
const RecordLayout<AudioListener>& AudioListenerFields() {
  using C = AudioListener;
  static const RecordLayout<C> fields{
      Field<&C::positional>("positional"),
  };
  return fields;
}

// --- types 74 to 147 ---

const RecordLayout<LevelMusic>& LevelMusicFields() {
  using C = LevelMusic;
  // The alias C is local to each function, so the entries look alike everywhere while each member
  // pointer is still checked against its own class.
  static const RecordLayout<C> fields{
      Field<&C::StartPlaying>("StartPlaying"),
      Field<&C::NormalMusic>("NormalMusic"),
      Field<&C::LowPassMusic>("LowPassMusic"),
      Field<&C::HighPassMusic>("HighPassMusic"),
  };
  return fields;
}

// Three looping sounds have a name and a volume each, and three random sounds add a minimum and
// maximum delay: 3 x 2 + 3 x 4 = 18 fields. A further sound slot needs its full set of entries
// here.
const RecordLayout<SoundScapeManager>& SoundScapeManagerFields() {
  using C = SoundScapeManager;
  static const RecordLayout<C> fields{
      Field<&C::LoopingSound1>("LoopingSound1"),
      Field<&C::LoopingSound1Volume>("LoopingSound1Volume"),
      Field<&C::LoopingSound2>("LoopingSound2"),
      Field<&C::LoopingSound2Volume>("LoopingSound2Volume"),
      Field<&C::LoopingSound3>("LoopingSound3"),
      Field<&C::LoopingSound3Volume>("LoopingSound3Volume"),
      Field<&C::RandomSound1>("RandomSound1"),
      Field<&C::RandomSound1Volume>("RandomSound1Volume"),
      Field<&C::RandomSound1MinDelay>("RandomSound1MinDelay"),
      Field<&C::RandomSound1MaxDelay>("RandomSound1MaxDelay"),
      Field<&C::RandomSound2>("RandomSound2"),
      Field<&C::RandomSound2Volume>("RandomSound2Volume"),
      Field<&C::RandomSound2MinDelay>("RandomSound2MinDelay"),
      Field<&C::RandomSound2MaxDelay>("RandomSound2MaxDelay"),
      Field<&C::RandomSound3>("RandomSound3"),
      Field<&C::RandomSound3Volume>("RandomSound3Volume"),
      Field<&C::RandomSound3MinDelay>("RandomSound3MinDelay"),
      Field<&C::RandomSound3MaxDelay>("RandomSound3MaxDelay"),
  };
  return fields;
}

// Uses the same names as the manager's record but without the delays, and lists the six sounds
// before their six volumes. The two layouts are independent, so a field added to one does not
// appear in the other.
const RecordLayout<SoundScapeTrigger>& SoundScapeTriggerFields() {
  using C = SoundScapeTrigger;
  static const RecordLayout<C> fields{
      Field<&C::LoopingSound1>("LoopingSound1"),
      Field<&C::LoopingSound2>("LoopingSound2"),
      Field<&C::LoopingSound3>("LoopingSound3"),
      Field<&C::RandomSound1>("RandomSound1"),
      Field<&C::RandomSound2>("RandomSound2"),
      Field<&C::RandomSound3>("RandomSound3"),
      Field<&C::LoopingSound1Volume>("LoopingSound1Volume"),
      Field<&C::LoopingSound2Volume>("LoopingSound2Volume"),
      Field<&C::LoopingSound3Volume>("LoopingSound3Volume"),
      Field<&C::RandomSound1Volume>("RandomSound1Volume"),
      Field<&C::RandomSound2Volume>("RandomSound2Volume"),
      Field<&C::RandomSound3Volume>("RandomSound3Volume"),
  };
  return fields;
}

// whatToDSP is the number that DSPField::Update casts to an effect type, so the record picks the
// effect by value. The reported flag is not carried.
const RecordLayout<DSPField>& DSPFieldFields() {
  using C = DSPField;
  static const RecordLayout<C> fields{
      Field<&C::whatToDSP>("whatToDSP"),
      Field<&C::intensity>("intensity"),
      Field<&C::fieldRange>("fieldRange"),
  };
  return fields;
}

// CueName holds either a cue name or a file name, and IsCueNotFilename decides which when the
// trigger initializes. The played flag is left out, so a record does not tell whether a one-shot
// trigger has already fired.
const RecordLayout<AudioCueTrigger>& AudioCueTriggerFields() {
  using C = AudioCueTrigger;
  static const RecordLayout<C> fields{
      Field<&C::PlaysOnce>("PlaysOnce"),
      Field<&C::IsCueNotFilename>("IsCueNotFilename"),
      Field<&C::CueName>("CueName"),
  };
  return fields;
}

// The timer's elapsed and nextInterval are not carried, because Initialize draws a fresh interval
// through RefreshDuration.
const RecordLayout<AudioScatter>& AudioScatterFields() {
  using C = AudioScatter;
  static const RecordLayout<C> fields{
      Field<&C::constDuration>("constDuration"),
      Field<&C::randDuration>("randDuration"),
      Field<&C::IsCueNotFilename>("IsCueNotFilename"),
      Field<&C::CueName>("CueName"),
      Field<&C::enabled>("enabled"),
  };
  return fields;
}

const RecordLayout<MusicControl>& MusicControlFields() {
  using C = MusicControl;
  static const RecordLayout<C> fields{
      Field<&C::Volume>("Volume"),
      Field<&C::FadeTimer>("FadeTimer"),
      Field<&C::MusicName>("MusicName"),
  };
  return fields;
}

}  // namespace

// Gives the table one layout for each audio component. The layout functions are private to this
// file, so a new audio component needs both a layout above and an Add call here.
void AddAudioRecords(ComponentRecordTable& table) {
  table.Add<AudioEmitter>(AudioEmitterFields());
  table.Add<AudioListener>(AudioListenerFields());
  // Types 74 to 147.
  table.Add<LevelMusic>(LevelMusicFields());
  table.Add<SoundScapeManager>(SoundScapeManagerFields());
  table.Add<SoundScapeTrigger>(SoundScapeTriggerFields());
  table.Add<DSPField>(DSPFieldFields());
  table.Add<AudioCueTrigger>(AudioCueTriggerFields());
  table.Add<AudioScatter>(AudioScatterFields());
  table.Add<MusicControl>(MusicControlFields());
}

}  // namespace QX
