/*
 * Checks how materials are read from .mat files, created by name, written back, unloaded and bound
 * to texture units. Most tests place files in the assets folder first and then call Load, which
 * goes through the resource manager and keeps whatever was printed. Each material has four texture
 * slots that fall back to shared defaults, so several tests follow reference counts to see that
 * textures are given back. The last test needs a real GL context and builds its own session
 * instead of using the fixture.
 */
#include "serialization/Material.h"

#include <gtest/gtest.h>

#include <string>

#include "HiddenGLContext.h"
#include "ResourceTestSupport.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"

namespace QX::testing {
namespace {

class MaterialTest : public ResourceTest {
 protected:
  // The base class prepares its part before the manager is set up, so tests in this fixture can
  // call Manager() at once.
  void SetUp() override {
    ResourceTest::SetUp();
    SetupManager();
  }
  // Texture messages for names that do not exist are expected here.
  Material* Load(const char* name) {
    ::testing::internal::CaptureStderr();
    Material* m = Manager().getMaterial(name, false, false);
    messages = ::testing::internal::GetCapturedStderr();
    return m;
  }
  // What the latest Load printed to stderr. The next Load replaces it, so it has to be checked
  // before then.
  std::string messages;
};

TEST_F(MaterialTest, AnEmptyRecordOrNoneGivesZeroFactorsAndTheFourDefaults) {
  WriteText(assets / "materials" / "empty.mat", R"({"mat": {}})");
  WriteText(assets / "materials" / "nomat.mat", R"({"other": 1})");
  ResourceManager& rm = Manager();
  for (const char* name : {"empty", "nomat.mat"}) {
    Material* m = Load(name);
    ASSERT_NE(m, nullptr) << name;
    // A missing field reads as 0, although a newly created material holds 1 in all four factors.
    EXPECT_EQ(m->shininess, 0.0f);
    EXPECT_EQ(m->emissiveness, 0.0f);
    EXPECT_EQ(m->normalness, 0.0f);
    EXPECT_EQ(m->specular_intensity, 0.0f);
    // The joined text is empty only if all four paths are.
    EXPECT_EQ(m->diff_path + m->spec_path + m->norm_path + m->emis_path, "");
    EXPECT_EQ(messages, "");  // blank slots are no mistake
  }
  // The loop already loaded this one as "empty", and the extension makes no difference. No third
  // material takes references, which the count of 3 below depends on.
  Material* m = rm.getMaterial("empty.mat", false, false);
  TextureAsset* diffuse = rm.getDefaultTexture();
  TextureAsset* specular = rm.getDefaultSpecular();
  TextureAsset* normal = rm.getDefaultNormal();
  TextureAsset* emissive = rm.getDefaultEmissive();
  EXPECT_EQ(m->GetDiffuseTexture(), diffuse);
  EXPECT_EQ(m->GetSpecularTexture(), specular);
  EXPECT_EQ(m->GetNormalTexture(), normal);
  EXPECT_EQ(m->GetEmissiveTexture(), emissive);
  // Two materials took one reference each, and the lines above one more.
  for (TextureAsset* d : {diffuse, specular, normal, emissive}) EXPECT_EQ(d->refCount, 3) << d->filename_or_path;
}

TEST_F(MaterialTest, NamedTexturesAreFetchedFromTheArtFolder) {
  WriteImage(assets / "art" / "rock.png");
  // Lies in a subfolder, yet the material names it without one: textures are found by their bare
  // file name.
  WriteImage(assets / "art" / "detail" / "rock_n.png");
  WriteText(assets / "materials" / "stone" / "rock.mat",
            R"({"mat": {"shininess": 8, "emissiveness": 0.5, "normalness": 2, "specular_intensity": 0.25,
                        "diff_path": "rock.png", "norm_path": "rock_n.png", "spec_path": "gone.png",
                        "emis_path": ""}})");
  Material* m = Load("rock");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shininess, 8.0f);
  EXPECT_EQ(m->emissiveness, 0.5f);
  EXPECT_EQ(m->normalness, 2.0f);
  EXPECT_EQ(m->specular_intensity, 0.25f);
  ResourceManager& rm = Manager();
  EXPECT_EQ(m->GetDiffuseTexture(), rm.getTexture("rock.png", false, false));
  EXPECT_EQ(m->GetNormalTexture(), rm.getTexture("rock_n.png", false, false));
  EXPECT_TRUE(m->GetDiffuseTexture()->unloadWhenUnreferenced);
  // The named file does not exist, so the slot holds the default specular texture and the message
  // says which file was missing.
  EXPECT_EQ(m->GetSpecularTexture()->filename_or_path, "dflt_spec.png");
  EXPECT_NE(messages.find("gone.png"), std::string::npos) << messages;
  // The path stays as the file gave it even though the default is in use, so the slot's name and
  // its texture can differ.
  EXPECT_EQ(m->spec_path, "gone.png");
  // Setting a slot releases its old texture first.
  TextureAsset* old = m->GetDiffuseTexture();
  // The old texture was put in a local first, because after this call the slot leads to the new
  // one.
  m->diff_tex_set("rock_n.png");
  EXPECT_EQ(old->refCount, -1);
  EXPECT_EQ(m->dif_tex_get(), "rock_n.png");
}

TEST_F(MaterialTest, AFieldOfTheWrongKindKeepsItsValueAndTheRestIsRead) {
  WriteText(assets / "materials" / "odd.mat", R"({"mat": {"shininess": "shiny", "normalness": 3}})");
  ::testing::internal::CaptureStdout();
  // Load captures stderr while this test captures stdout. googletest allows one capture per stream
  // at a time, so the two can overlap.
  Material* m = Load("odd.mat");
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_NE(m, nullptr);
  // 1 is the value a new material starts with. The unreadable field leaves it in place, whereas an
  // absent one would have set it to 0.
  EXPECT_EQ(m->shininess, 1.0f);
  EXPECT_EQ(m->normalness, 3.0f);
  EXPECT_FALSE(out.empty());
}

TEST_F(MaterialTest, ABrokenOrEmptyFileGivesAMessageAndNoMaterial) {
  WriteText(assets / "materials" / "broken.mat", R"({"mat": {"shininess": )");
  WriteText(assets / "materials" / "blank.mat", "");
  for (const char* name : {"broken", "blank"}) {
    EXPECT_EQ(Load(name), nullptr) << name;
    // The message gives the full file name although the request had no extension.
    EXPECT_NE(messages.find(std::string(name) + ".mat"), std::string::npos) << messages;
  }
  EXPECT_TRUE(Manager().GetCache(ResourceManager::MATERIAL).empty());
}

TEST_F(MaterialTest, CreateMaterialDerivesItsTextureNames) {
  WriteImage(assets / "art" / "crate.png");
  ::testing::internal::CaptureStderr();
  // Only crate.png exists. The other three derived names cannot be loaded, so their messages are
  // captured and their slots take the defaults while the paths keep the derived names.
  Material* m = CreateMaterial("crate");
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->filename_or_path, "crate.mat");
  EXPECT_EQ(m->diff_path, "crate.png");
  EXPECT_EQ(m->spec_path, "crate_Spec.png");
  EXPECT_EQ(m->norm_path, "crate_Norm.png");
  EXPECT_EQ(m->emis_path, "crate_Emis.png");
  EXPECT_EQ(m->emissiveness, 1.0f);
  EXPECT_EQ(m->shininess, 1.0f);
  EXPECT_EQ(m->normalness, 1.0f);
  EXPECT_EQ(m->specular_intensity, 1.0f);
  EXPECT_EQ(m->GetDiffuseTexture()->filename_or_path, "crate.png");
  EXPECT_EQ(m->GetNormalTexture(), Manager().getDefaultNormal());
  // The name with its extension leads to the same object, so a second create neither duplicates
  // nor resets the material.
  EXPECT_EQ(CreateMaterial("crate.mat"), m);
  EXPECT_TRUE(fs::is_empty(assets / "materials"));  // nothing written yet
}

TEST_F(MaterialTest, AWrittenMaterialReadsBackTheSame) {
  WriteImage(assets / "art" / "glow.png");
  ::testing::internal::CaptureStderr();
  Material* m = CreateMaterial("lamp");
  ::testing::internal::GetCapturedStderr();
  // The four factors all differ from the starting 1 and are exact in binary, so plain equality is
  // enough after the trip through text.
  m->shininess = 4.5f;
  m->normalness = 0.0f;
  m->specular_intensity = 2.0f;
  m->emissiveness = 0.125f;
  m->emm_tex_set("glow.png");
  WriteMaterial(m);
  const std::string text = ReadText(assets / "materials" / "lamp.mat");
  // Alphabetical, as Json::Value sorts its keys. The underscore comes before small letters, so
  // "emis_path" precedes "emissiveness" and "norm_path" precedes "normalness".
  const char* order[] = {"diff_path", "emis_path", "emissiveness", "norm_path",
                         "normalness", "shininess", "spec_path", "specular_intensity"};
  std::size_t at = text.find("\"mat\"");
  ASSERT_NE(at, std::string::npos) << text;
  for (const char* key : order) {
    // Each search begins where the previous key was found, so a key that is out of order is not
    // found. The closing quote makes the whole key match, not just its beginning.
    const std::size_t next = text.find(std::string("\t\"") + key + "\"", at);
    ASSERT_NE(next, std::string::npos) << key << " in " << text;
    at = next;
  }
  for (const auto& entry : fs::directory_iterator(assets / "materials"))
    EXPECT_EQ(entry.path().filename(), "lamp.mat");  // no temporary file left behind

  // Without this, Load would hand back the material still in the cache and the written file would
  // never be read.
  Manager().clear();
  ASSERT_TRUE(Manager().GetCache(ResourceManager::MATERIAL).empty());
  Material* back = Load("lamp");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->shininess, 4.5f);
  EXPECT_EQ(back->normalness, 0.0f);
  EXPECT_EQ(back->specular_intensity, 2.0f);
  EXPECT_EQ(back->emissiveness, 0.125f);
  EXPECT_EQ(back->diff_path, "lamp.png");
  EXPECT_EQ(back->spec_path, "lamp_Spec.png");
  EXPECT_EQ(back->norm_path, "lamp_Norm.png");
  // This name was set by hand, while the other three are still those derived from "lamp".
  EXPECT_EQ(back->emis_path, "glow.png");
  EXPECT_EQ(back->GetEmissiveTexture()->filename_or_path, "glow.png");
}

TEST_F(MaterialTest, NamesThatAreNoPlainFileNamesAreNotWritten) {
  for (const char* name : {"../outside", "nested/inner", "win\\dows"}) {
    ::testing::internal::CaptureStderr();
    // Creation accepts such a name and returns a material. The refusal comes only when it is
    // written.
    Material* m = CreateMaterial(name);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(m, nullptr);
    ::testing::internal::CaptureStderr();
    WriteMaterial(m);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(name), std::string::npos) << err;
  }
  // Where "../outside" would lead from the materials folder.
  EXPECT_FALSE(fs::exists(assets / "outside.mat"));
  EXPECT_TRUE(fs::is_empty(assets / "materials"));
}

TEST_F(MaterialTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
  ::testing::internal::CaptureStderr();
  Material* m = CreateMaterial("keep");
  ::testing::internal::GetCapturedStderr();
  WriteMaterial(m);
  const std::string before = ReadText(assets / "materials" / "keep.mat");
  // Changed so that a write reaching the old file would make its text differ from the copy taken
  // above.
  m->shininess = 9.0f;
  ::testing::internal::CaptureStderr();
  // The folder is never created, so the file cannot be opened there. The call has to return false
  // and name the file in its message.
  EXPECT_FALSE(m->write((scratch / "no-such-folder/").string()));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("keep.mat"), std::string::npos) << err;
  EXPECT_EQ(ReadText(assets / "materials" / "keep.mat"), before);
}

TEST_F(MaterialTest, UnloadReleasesTheFourTextures) {
  WriteImage(assets / "art" / "w.png");
  WriteText(assets / "materials" / "w.mat", R"({"mat": {"diff_path": "w.png"}})");
  Material* m = Load("w");
  ASSERT_NE(m, nullptr);
  // Both textures are looked up before the unload, since the material's slots are null afterwards.
  TextureAsset* w = m->GetDiffuseTexture();
  TextureAsset* spec = Manager().getDefaultSpecular();  // one reference of ours, one of the material
  m->unload();
  EXPECT_EQ(m->GetDiffuseTexture(), nullptr);
  EXPECT_EQ(w->refCount, -1);
  // It was 2 before the unload; the material's reference is gone and the one taken by this test
  // remains.
  EXPECT_EQ(spec->refCount, 1);
}

TEST_F(MaterialTest, TheExportsToleratePoorInput) {
  // A null material has to be ignored without a crash.
  WriteMaterial(nullptr);
  // CreateMaterial reaches the manager through this global, so without a session it can only
  // return null.
  gGameSession = nullptr;
  EXPECT_EQ(CreateMaterial("x"), nullptr);
}


// The binding query answers for the active unit only, so the unit is switched first. Unit 0 is
// active again on return, whatever was active before.
GLint BoundOnUnit(int unit) {
  GLint bound = 0;
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTexture(GL_TEXTURE0);
  return bound;
}

TEST(MaterialBinding, SlotsAndDefaultsGoToTheirUnits) {
  QX_REQUIRE_GL();
  const fs::path scratch = ScratchFolder();
  const fs::path assets = scratch / "assets";
  fs::create_directories(assets);
  // The default textures are read from the art folder during setup, so the shipped ones are copied
  // in beside the test's own image.
  fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
  WriteImage(assets / "art" / "brick.png");
  WriteText(assets / "materials" / "brick.mat", R"({"mat": {"diff_path": "brick.png"}})");
  GameSession* session = new GameSession((scratch / "config.json").c_str());
  gGameSession = session;
  // Has to come before rm.setup(), which loads the defaults from this folder.
  session->GetConfig()["ASSET_DIR"] = assets.string();
  ResourceManager& rm = session->GetResourceManager();
  ::testing::internal::CaptureStderr();  // no collider or physics defaults here
  rm.setup();
  ::testing::internal::GetCapturedStderr();
  Material* brick = rm.getMaterial("brick", false, false);
  ASSERT_NE(brick, nullptr);
  // Dereferencing the texture and converting it gives its GL name, the number that the binding
  // query reports. It is 0 if no GL texture was made.
  const unsigned int diffuse = *brick->GetDiffuseTexture()->getTex();
  const unsigned int specular = *brick->GetSpecularTexture()->getTex();
  ASSERT_NE(diffuse, 0u);
  // The record names no specular texture, so this is the default one, and it too needs a GL
  // texture of its own.
  ASSERT_NE(specular, 0u);
  brick->BindDiffTex();
  brick->BindSpecTex();
  EXPECT_EQ(BoundOnUnit(0), GLint(diffuse));
  EXPECT_EQ(BoundOnUnit(1), GLint(specular));
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0);

  TextureAsset* normal = rm.getDefaultNormal();
  // Taken after the line above added its own reference, so any difference later can only come from
  // the bind.
  const int count = normal->refCount;
  Material::BindDefaultNormTexture();
  EXPECT_EQ(BoundOnUnit(2), GLint(*normal->getTex()));
  EXPECT_EQ(normal->refCount, count);  // the bind's own reference is given back
  // Cleared before the session is destroyed, so the global never points to a dead session.
  gGameSession = nullptr;
  DestroyGameSession(session);
}

}  // namespace
}  // namespace QX::testing
