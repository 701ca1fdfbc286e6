/*
 * Reads skeletons from JSON and checks the data built from them, the effect of the load scale, the
 * error text for bad input, and linked meshes. A reader is created on an atlas, where region and
 * mesh attachments find their images, and then turns a file or a string into skeleton data. On
 * failure it returns null and keeps a message in its error field until a later read succeeds. The
 * error cases share one test body and differ only in their table entries.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include <fstream>

#include "TestHooks.h"

using namespace QX::test;

namespace {

TEST(SkeletonJson, ReadsTheFixtureSkeleton) {
  LoadedSkeleton s;
  // The reader's message is printed if loading failed, which tells more than the null alone.
  ASSERT_NE(s.data, nullptr) << s.json->error;
  EXPECT_EQ(s.json->error, nullptr);
  const spSkeletonData* d = s.data;
  EXPECT_STREQ(d->version, "3.6.52");
  EXPECT_EQ(d->bonesCount, 7);
  EXPECT_EQ(d->slotsCount, 2);
  EXPECT_EQ(d->ikConstraintsCount, 1);
  EXPECT_EQ(d->animationsCount, 2);
  ASSERT_NE(d->defaultSkin, nullptr);

  const spBoneData* hip = spSkeletonData_findBone(d, "hip");
  ASSERT_NE(hip, nullptr);
  EXPECT_EQ(hip->parent, d->bones[0]);
  EXPECT_FLOAT_EQ(hip->rotation, 90);
  EXPECT_FLOAT_EQ(hip->scaleX, 2);
  EXPECT_FLOAT_EQ(hip->scaleY, 1);
  EXPECT_FLOAT_EQ(hip->length, 5);
  EXPECT_FLOAT_EQ(hip->setupLength, 5);
  EXPECT_EQ(hip->transformMode, SP_TRANSFORMMODE_NORMAL);

  const spIkConstraintData* ik = spSkeletonData_findIkConstraint(d, "leg_ik");
  ASSERT_NE(ik, nullptr);
  EXPECT_EQ(ik->bonesCount, 2);
  EXPECT_EQ(ik->bendDirection, 1);
  EXPECT_FLOAT_EQ(ik->mix, 1);
  EXPECT_STREQ(ik->target->name, "foot_target");

  const spEventData* step = spSkeletonData_findEvent(d, "step");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->intValue, 3);
  EXPECT_STREQ(step->stringValue, "left");

  const spAnimation* swing = spSkeletonData_findAnimation(d, "swing");
  ASSERT_NE(swing, nullptr);
  EXPECT_FLOAT_EQ(swing->duration, 3);
  EXPECT_EQ(spSkeletonData_findAnimation(d, "nope"), nullptr);

  // The region: 4x2 quad centred on the head bone, UVs from the atlas.
  auto* body = reinterpret_cast<spRegionAttachment*>(spSkin_getAttachment(d->defaultSkin, 0, "body"));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->super.type, SP_ATTACHMENT_REGION);
  // Offsets hold the corners as x, y pairs. Elements 0 and 1 are one corner and 4 and 5 the
  // opposite one, at half of 4 by 2 on either side of the centre.
  EXPECT_FLOAT_EQ(body->offset[0], -2);
  EXPECT_FLOAT_EQ(body->offset[1], -1);
  EXPECT_FLOAT_EQ(body->offset[4], 2);
  EXPECT_FLOAT_EQ(body->offset[5], 1);
  EXPECT_FLOAT_EQ(body->uvs[0], 0);
  EXPECT_FLOAT_EQ(body->uvs[1], 2 / 16.0f);
  EXPECT_STREQ(static_cast<const char*>(spAttachment_getAtlasPage(&body->super)->rendererObject),
               FixturePath("skeleton.png").c_str());

  // The weighted mesh: 4 vertices, 6 influences, UVs on the rotated region.
  auto* leg = reinterpret_cast<spMeshAttachment*>(spSkin_getAttachment(d->defaultSkin, 1, "leg"));
  ASSERT_NE(leg, nullptr);
  EXPECT_EQ(leg->super.super.type, SP_ATTACHMENT_MESH);
  // Lengths count numbers, not vertices: 4 vertices of x and y make 8.
  EXPECT_EQ(leg->super.worldVerticesLength, 8);
  // Each vertex stores its influence count followed by one bone index per influence: 4 + 6 = 10.
  EXPECT_EQ(leg->super.bonesCount, 10);
  // Each of the 6 influences stores x, y and a weight: 6 * 3 = 18.
  EXPECT_EQ(leg->super.verticesCount, 18);
  // This counts indices, so 6 means two triangles.
  EXPECT_EQ(leg->trianglesCount, 6);
  EXPECT_EQ(leg->hullLength, 8);
  // The region is stored turned on the page, so the first edge changes v and leaves u at 0.5. Its
  // u range is 4/16 to 8/16 and its v range 0 to 8/16.
  const float uvs[8] = {0.5f, 0.5f, 0.5f, 0.0f, 0.25f, 0.0f, 0.25f, 0.5f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(leg->uvs[i], uvs[i]) << i;
  EXPECT_EQ(spAttachment_getAtlasPage(&leg->super.super), s.atlas->pages);
}

TEST(SkeletonJson, ScaleMultipliesPositionsLengthsAndVertices) {
  // A scale of 2 doubles distances, such as the hip's length from 5 to 10. Rotation and bone scale
  // are not distances and keep their values from the file.
  LoadedSkeleton s(2);
  ASSERT_NE(s.data, nullptr);
  const spBoneData* hip = spSkeletonData_findBone(s.data, "hip");
  EXPECT_FLOAT_EQ(hip->x, 20);
  EXPECT_FLOAT_EQ(hip->setupLength, 10);
  EXPECT_FLOAT_EQ(hip->rotation, 90);
  EXPECT_FLOAT_EQ(hip->scaleX, 2);
  auto* leg = reinterpret_cast<spMeshAttachment*>(spSkin_getAttachment(s.data->defaultSkin, 1, "leg"));
  EXPECT_FLOAT_EQ(leg->super.vertices[1], -2);   // bind y
  // Weighted vertices are stored as x, y, weight triples, so a scale applied to the whole array
  // would spoil the weights.
  EXPECT_FLOAT_EQ(leg->super.vertices[2], 1);    // weight unscaled
  auto* body = reinterpret_cast<spRegionAttachment*>(spSkin_getAttachment(s.data->defaultSkin, 0, "body"));
  EXPECT_FLOAT_EQ(body->offset[0], -4);
}

TEST(SkeletonJson, NullAtlasGivesNoReader) { EXPECT_EQ(spSkeletonJson_create(nullptr), nullptr); }

TEST(SkeletonJson, MissingFileGivesNullAndTheErrorText) {
  spAtlas* atlas = spAtlas_createFromFile(FixturePath("skeleton.atlas").c_str(), nullptr);
  spSkeletonJson* json = spSkeletonJson_create(atlas);
  EXPECT_EQ(spSkeletonJson_readSkeletonDataFile(json, "no/such.json"), nullptr);
  // With no file to parse, the message ends at the path. Errors in the content add a colon and the
  // reason, as the table test below checks.
  EXPECT_STREQ(json->error, "Unable to read skeleton file: no/such.json");
  spSkeletonJson_dispose(json);
  spAtlas_dispose(atlas);
}

// One failing input. The first field also becomes the test's name, so it must be unique in the
// table.
struct BadSkeleton {
  const char* what;
  const char* json;
  const char* expected;  // part of the error text
};

// GoogleTest finds this overload by argument type and uses it to print the parameter; without it
// the struct would be shown as raw bytes.
void PrintTo(const BadSkeleton& c, std::ostream* os) { *os << c.what; }

class SkeletonJsonErrors : public ::testing::TestWithParam<BadSkeleton> {};

TEST_P(SkeletonJsonErrors, GiveNullAndTheErrorText) {
  const BadSkeleton& c = GetParam();
  spAtlas* atlas = spAtlas_createFromFile(FixturePath("skeleton.atlas").c_str(), nullptr);
  spSkeletonJson* json = spSkeletonJson_create(atlas);
  // One file per process: the cases run side by side in one working folder.
  const std::string file = "bad" + std::to_string(::getpid()) + ".json";
  {
    // The enclosing block closes the stream, so the text is flushed to disk before the reader
    // opens the file.
    std::ofstream out(file, std::ios::binary);
    out << c.json;
  }
  EXPECT_EQ(spSkeletonJson_readSkeletonDataFile(json, file.c_str()), nullptr);
  // Removed before the first ASSERT, which would leave the function and the file behind.
  std::remove(file.c_str());
  ASSERT_NE(json->error, nullptr);
  // Copied because the successful read further down clears the reader's error field.
  const std::string error = json->error;
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(error.rfind("Unable to read skeleton file: " + file + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  // The reader stays usable after a failure.
  spSkeletonData* good = spSkeletonJson_readSkeletonDataFile(json, FixturePath("skeleton.json").c_str());
  EXPECT_NE(good, nullptr);
  EXPECT_EQ(json->error, nullptr);
  spSkeletonData_dispose(good);
  spSkeletonJson_dispose(json);
  spAtlas_dispose(atlas);
}

// A piece of JSON with two bones, root at index 0 and a at index 1, joined to its neighbours by
// literal concatenation. It has no outer braces and no trailing comma, so each user supplies them.
#define ROOT R"("bones": [ { "name": "root" }, { "name": "a", "parent": "root" } ])"

// Each input breaks one rule. The weighted index case names bone 9 where only 0 and 1 exist. The
// truncated case promises two influences for its second vertex and supplies one. Three UV pairs
// need at least 6 vertex numbers, so 4 are too few. The huge count would overflow a 32-bit int
// when doubled, yet must give the ordinary "too few vertices" message. The deform key writes 2
// values from offset 3 into a shape of 4, and the draw order moves the only slot by 4 places.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonJsonErrors,
    ::testing::Values(
        BadSkeleton{"syntax", R"({ "bones": [ )", "Syntax"},
        BadSkeleton{"not an object", R"([1, 2])", "top level"},
        BadSkeleton{"no bones", R"({ "slots": [] })", "no bones"},
        BadSkeleton{"missing parent", R"({ "bones": [ { "name": "root" }, { "name": "a", "parent": "x" } ] })",
                    "Parent bone not found: x"},
        BadSkeleton{"wrong type", R"({ "bones": [ { "name": "root", "x": "far" } ] })", "\"x\" is not a number"},
        BadSkeleton{"slot bone", R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "zz" } ] })",
                    "Slot bone not found: zz"},
        BadSkeleton{"region", R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "pic": { "width": 2, "height": 2 } } } } })",
                    "Region not found: pic"},
        BadSkeleton{"weighted bone index",
                    R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "leg": { "type": "mesh", "uvs": [0,0, 1,0, 1,1],
                      "triangles": [0,1,2], "vertices": [1, 9, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1] } } } } })",
                    "bone out of range"},
        BadSkeleton{"too few vertices",
                    R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "leg": { "type": "mesh", "uvs": [0,0, 1,0, 1,1],
                      "triangles": [0,1,2], "vertices": [2, 0, 0, 0] } } } } })",
                    "too few vertices"},
        BadSkeleton{"truncated weights",
                    R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "leg": { "type": "mesh", "uvs": [0,0, 1,0, 1,1],
                      "triangles": [0,1,2], "vertices": [1, 0, 0, 0, 1, 2, 0, 0, 0, 0.5] } } } } })",
                    "bad weighted vertices"},
        BadSkeleton{"huge vertex count",
                    R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "box": { "type": "boundingbox", "vertexCount": 2000000000,
                      "vertices": [0, 0] } } } } })",
                    "too few vertices"},
        BadSkeleton{"triangle index",
                    R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "leg": { "type": "mesh", "uvs": [0,0, 1,0, 1,1],
                      "triangles": [0,1,7], "vertices": [0,0, 1,0, 1,1] } } } } })",
                    "triangle index out of range"},
        BadSkeleton{"ik child", R"({ "bones": [ { "name": "root" }, { "name": "a", "parent": "root" },
                      { "name": "b", "parent": "root" } ], "ik": [ { "name": "k", "bones": ["a", "b"], "target": "root" } ] })",
                    "not a child"},
        BadSkeleton{"keys out of order", R"({ )" ROOT R"(, "animations": { "x": { "bones": { "a": { "rotate": [
                      { "time": 1, "angle": 0 }, { "time": 0.5, "angle": 10 } ] } } } } })",
                    "out of order"},
        BadSkeleton{"bad curve", R"({ )" ROOT R"(, "animations": { "x": { "bones": { "a": { "rotate": [
                      { "time": 0, "angle": 0, "curve": [1, 2] }, { "time": 1 } ] } } } } })",
                    "bad curve"},
        BadSkeleton{"timeline type", R"({ )" ROOT R"(, "animations": { "x": { "bones": { "a": { "spin": [] } } } } })",
                    "Invalid timeline type for a bone: spin"},
        BadSkeleton{"deform size", R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "skins": { "default": { "s": { "box": { "type": "boundingbox", "vertexCount": 2, "vertices": [0,0, 1,1] } } } },
                      "animations": { "x": { "deform": { "default": { "s": { "box": [ { "time": 0, "offset": 3, "vertices": [1, 2] } ] } } } } } })",
                    "does not fit"},
        BadSkeleton{"draw order", R"({ )" ROOT R"(, "slots": [ { "name": "s", "bone": "a" } ],
                      "animations": { "x": { "drawOrder": [ { "time": 0, "offsets": [ { "slot": "s", "offset": 4 } ] } ] } } })",
                    "bad draw order"},
        BadSkeleton{"version", R"({ "skeleton": { "spine": "4.1.00" }, )" ROOT R"( })", "unsupported skeleton version"}),
    [](const ::testing::TestParamInfo<BadSkeleton>& info) {
      // Test names may hold only letters, digits and underscores, so "not an object" becomes
      // "not_an_object".
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace

namespace {

// A linked mesh in a named skin shares its parent's geometry and, with
// deform set, its parent's deform keys.
TEST(SkeletonJson, LinkedMeshSharesItsParentsGeometryAndDeform) {
  // The fixture lends its reader, whose atlas holds the "leg" and "body" regions that the inline
  // skins refer to.
  LoadedSkeleton fixture;
  spSkeletonData* data = spSkeletonJson_readSkeletonData(fixture.json, R"({
    "bones": [ { "name": "root" } ],
    "slots": [ { "name": "s", "bone": "root", "attachment": "m" } ],
    "skins": {
      "default": { "s": { "m": { "type": "mesh", "path": "leg", "uvs": [0,0, 1,0, 1,1],
                                 "triangles": [0,1,2], "vertices": [0,0, 4,0, 4,4] } } },
      "red": { "s": { "m": { "type": "linkedmesh", "parent": "m", "path": "body", "color": "ff0000ff" } } } },
    "animations": { "wobble": { "deform": { "default": { "s": { "m": [
      { "time": 0, "offset": 4, "vertices": [0, 2] } ] } } } } } })");
  ASSERT_NE(data, nullptr) << fixture.json->error;
  spSkin* red = spSkeletonData_findSkin(data, "red");
  ASSERT_NE(red, nullptr);
  auto* linked = reinterpret_cast<spMeshAttachment*>(spSkin_getAttachment(red, 0, "m"));
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->super.super.type, SP_ATTACHMENT_LINKED_MESH);
  // The linked mesh lists no geometry of its own; the 6 numbers are the parent's three unweighted
  // vertices.
  EXPECT_EQ(linked->super.verticesCount, 6);
  EXPECT_EQ(linked->trianglesCount, 3);
  EXPECT_FLOAT_EQ(linked->color.g, 0);
  // The linked mesh names no skin for its parent, and the parent is found in the default skin.
  EXPECT_EQ(linked->parentMesh, reinterpret_cast<spMeshAttachment*>(spSkin_getAttachment(data->defaultSkin, 0, "m")));
  EXPECT_FLOAT_EQ(linked->uvs[0], 0);  // on the "body" region, not the parent's
  // The third vertex has mesh coordinates 1, 1, so its v is the lower edge of the "body" region.
  EXPECT_FLOAT_EQ(linked->uvs[5], 2 / 16.0f);

  spSkeleton* skeleton = spSkeleton_create(data);
  ASSERT_TRUE(spSkeleton_setSkinByName(skeleton, "red"));
  // The slot showed "m" from the default skin, and changing skins swaps in the attachment of the
  // same name from the red one.
  EXPECT_EQ(skeleton->slots[0]->attachment, &linked->super.super);
  EXPECT_FALSE(spSkeleton_setSkinByName(skeleton, "blue"));
  // Vertices are computed from the bones' world transforms, so these must be up to date first. The
  // root is unmoved, which makes world positions equal the listed ones.
  spSkeleton_updateWorldTransform(skeleton);
  // The key is written for the default skin's mesh, while the slot now shows the linked one. It
  // takes effect because the two share deform keys.
  spAnimation_apply(spSkeletonData_findAnimation(data, "wobble"), skeleton, -1, 0, 0, 1);
  float v[6];
  spVertexAttachment_computeWorldVertices(&linked->super, skeleton->slots[0], 0, 6, v, 0, 2);
  // The key's offset of 4 skips the first two vertices, and its values 0 and 2 are added to the
  // third: 4, 4 becomes 4, 6.
  EXPECT_FLOAT_EQ(v[4], 4);
  EXPECT_FLOAT_EQ(v[5], 6);  // the parent's deform key moved the third vertex up by 2
  // The skeleton refers to its data, so it goes first.
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

}  // namespace
