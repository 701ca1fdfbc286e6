// The records of the audio components.
#include "serialization/ComponentRecordLists.h"

#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

const RecordLayout<AudioEmitter>& AudioEmitterFields() {
  using C = AudioEmitter;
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

const RecordLayout<AudioListener>& AudioListenerFields() {
  using C = AudioListener;
  static const RecordLayout<C> fields{
      Field<&C::positional>("positional"),
  };
  return fields;
}

}  // namespace

void AddAudioRecords(ComponentRecordTable& table) {
  table.Add<AudioEmitter>(AudioEmitterFields());
  table.Add<AudioListener>(AudioListenerFields());
}

}  // namespace QX
