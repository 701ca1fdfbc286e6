/*
 * Turns sounds into bitmap pictures through the audio system and reads the files back byte by
 * byte. One path goes by name, through WriteImageFromSound or the editor command, and puts the
 * picture beside the sound. The other hands WriteWaveformImage an image and a path, which exposes
 * the peaks and colour needed to work out the expected pixels. Refusals are judged by the printed
 * message and by the absence of a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AudioSessionSupport.h"
#include "EngineExports.h"
#include "audio/WaveformImage.h"

namespace QX::waveform_tests {
namespace {

namespace fs = std::filesystem;

// A row is 6,144 bytes, a multiple of four, so the bitmap format needs no padding between rows.
constexpr size_t kRow = 2048 * 3;
// The 54 bytes are the 14-byte file header and the 40-byte info header.
constexpr size_t kFileSize = 2048 * 256 * 3 + 54;

// The sounds live in a scratch copy of the fixture folder, since pictures are
// written beside them.
class Waveform : public Testing::AudioSessionTest {
 protected:
  // copy_file throws when its target exists, so this can run only once per scratch folder.
  std::string AssetDir() override {
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "sound");
    for (const char* name : {"half.wav", "silence.wav", "blip.wav"})
      fs::copy_file(fs::path(QX_FIXTURES_DIR) / "audio" / "sound" / name, assets / "sound" / name);
    return assets.string();
  }
  fs::path SoundDir() const { return dir / "assets" / "sound"; }
  // A missing file gives an empty vector, so a picture that was never written fails on its size.
  static std::vector<unsigned char> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    // Bitmap numbers are stored lowest byte first. The top byte is widened before its shift, since
    // as an int it could run into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  }
  static unsigned U16(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
  // Component k of the pixel in row i (0 = bottom), column j.
  static unsigned Pixel(const std::vector<unsigned char>& b, size_t i, size_t j, size_t k) {
    return b[54 + i * kRow + j * 3 + k];
  }
};

TEST_F(Waveform, TheHeaderAndSize) {
  ASSERT_TRUE(audio->WriteImageFromSound("half.wav"));
  const auto b = Read(SoundDir() / "half.wav.bmp");
  ASSERT_EQ(b.size(), kFileSize);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  struct Field { size_t at; unsigned size; std::uint32_t value; };
  for (Field f : {Field{2, 4, kFileSize}, Field{6, 2, 0}, Field{8, 2, 0}, Field{10, 4, 54}, Field{14, 4, 40},
                  Field{18, 4, 2048}, Field{22, 4, 256}, Field{26, 2, 1}, Field{28, 2, 24}, Field{30, 4, 0},
                  Field{34, 4, 0}, Field{38, 4, 0}, Field{42, 4, 0}, Field{46, 4, 0}, Field{50, 4, 0}})
    EXPECT_EQ(f.size == 4 ? U32(b, f.at) : U16(b, f.at), f.value) << f.at;
}

// half.wav holds a constant 0.5: the wave reaches row 128, a darker ramp
// below the pale background. The bottom row is black.
TEST_F(Waveform, TheWaveBelowItsPeakAndTheBlackBottomRow) {
  WaveformImage image;
  image.sound = audio->GetSound("half.wav");
  const fs::path path = SoundDir() / "half.bmp";
  ASSERT_TRUE(audio->WriteWaveformImage(image, path.string()));
  // These bounds keep the pixels within a byte: the brightest background is 191 + 16 + 32 * 255 /
  // 256, just under 239, and the wave's factor c - 64 is at least 64, never negative.
  for (float c : image.colour) {
    EXPECT_GE(c, 128.0f);
    EXPECT_LE(c, 191.0f);
  }
  ASSERT_EQ(image.peaks.size(), 2048u);
  EXPECT_NEAR(image.peaks[1000], 16384.0f / 32767.0f, 1e-6f);
  const auto b = Read(path);
  ASSERT_EQ(b.size(), kFileSize);
  for (size_t x = 0; x < kRow; ++x) ASSERT_EQ(b[54 + x], 0u) << x;
  for (size_t k = 0; k < 3; ++k) {
    const float c = image.colour[k];
    // The peak times 256 is just over 128, so row 128 is still wave and row 129 already
    // background. With c = 160, row 64 gives 96 * 0.25 = 24 and row 129 gives 176 + 16.125, cut to
    // 192.
    for (size_t i : {1u, 64u, 128u})
      EXPECT_EQ(Pixel(b, i, 700, k), static_cast<unsigned>((c - 64.0f) * (i / 256.0f))) << i;
    for (size_t i : {129u, 255u})
      EXPECT_EQ(Pixel(b, i, 700, k), static_cast<unsigned>(c + 16.0f + 32.0f * (i / 256.0f))) << i;
  }
}

TEST_F(Waveform, ASilentSoundIsBackgroundBrighteningUpwards) {
  WaveformImage image;
  image.sound = audio->GetSound("silence.wav");
  const fs::path path = SoundDir() / "silence.bmp";
  ASSERT_TRUE(audio->WriteWaveformImage(image, path.string()));
  const auto b = Read(path);
  ASSERT_EQ(b.size(), kFileSize);
  for (size_t k = 0; k < 3; ++k) {
    const float c = image.colour[k];
    EXPECT_EQ(Pixel(b, 0, 5, k), 0u);
    EXPECT_EQ(Pixel(b, 1, 5, k), static_cast<unsigned>(c + 16.0f + 32.0f / 256.0f));
    EXPECT_EQ(Pixel(b, 255, 2047, k), static_cast<unsigned>(c + 16.0f + 32.0f * 255.0f / 256.0f));
  }
}

// blip.wav's 200 bytes give each column no whole sample: every peak is 0.
TEST_F(Waveform, UnderFourKilobytesEveryPeakIsZero) {
  WaveformImage image;
  image.sound = audio->GetSound("blip.wav");
  ASSERT_TRUE(audio->WriteWaveformImage(image, (SoundDir() / "blip.bmp").string()));
  // One 16-bit sample for each of 2,048 columns would take 4,096 bytes.
  ASSERT_EQ(image.peaks.size(), 2048u);
  for (float p : image.peaks) ASSERT_EQ(p, 0.0f);
}

TEST_F(Waveform, ASecondRequestLeavesTheFirstPictureUntouched) {
  ASSERT_TRUE(audio->WriteImageFromSound("half.wav"));
  const auto first = Read(SoundDir() / "half.wav.bmp");
  EXPECT_FALSE(audio->WriteImageFromSound("half.wav"));
  EXPECT_EQ(Read(SoundDir() / "half.wav.bmp"), first);
  // Nothing but the sounds and the one picture: no temporaries left.
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(SoundDir())) files += e.is_regular_file();
  // Three copied sounds and one picture.
  EXPECT_EQ(files, 4u);
}

// No file at all, rather than a header over nothing.
TEST_F(Waveform, AMissingSoundOrAStreamWritesNothingAndSaysWhy) {
  audio->PlayMusic("silence.wav", 1.0f, 0.0f);  // cached as a stream
  for (const char* name : {"nosuch.wav", "silence.wav"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(audio->WriteImageFromSound(name)) << name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("No waveform picture"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(SoundDir() / (std::string(name) + ".bmp"))) << name;
  }
}

TEST_F(Waveform, NamesOutsideTheSoundFolderAreRefused) {
  fs::create_directories(dir / "outside");
  // The sound really exists out there, so the absolute and linked names are refused for where they
  // lead, not for a missing file.
  fs::copy_file(SoundDir() / "half.wav", dir / "outside" / "half.wav");
  // The link's text stays inside the folder; only following it shows that it leads out.
  fs::create_directory_symlink(dir / "outside", SoundDir() / "link");
  const std::string absolute = (dir / "outside" / "half.wav").string();
  for (const std::string& name : {absolute, std::string("../outside/half.wav"), std::string("sub/../../half.wav"),
                                  std::string("link/half.wav"), std::string("")}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(audio->WriteImageFromSound(name)) << name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("inside the sound folder"), std::string::npos) << name << ": " << err;
  }
  // The absolute and linked names would have put their picture here, and the name with two steps
  // up in the folder checked next.
  EXPECT_FALSE(fs::exists(dir / "outside" / "half.wav.bmp"));
  EXPECT_FALSE(fs::exists(dir / "assets" / "half.wav.bmp"));
}

TEST_F(Waveform, TheEditorCommandWritesThePicture) {
  QX::EditorInterfaceManager* editor = initEditor(session);
  ASSERT_NE(editor, nullptr);
  // Commands run only while the editor edits.
  set_editor_frozen_editing_mode(editor, true);
  editor_command(editor, "write_image_from_sound half.wav");
  EXPECT_EQ(Read(SoundDir() / "half.wav.bmp").size(), kFileSize);
  // A name leading out of the folder and an unknown command must both pass without writing
  // anything.
  editor_command(editor, "write_image_from_sound ../half.wav");
  editor_command(editor, "no_such_command half.wav");
  EXPECT_FALSE(fs::exists(dir / "assets" / "half.wav.bmp"));
}

}  // namespace
}  // namespace QX::waveform_tests
