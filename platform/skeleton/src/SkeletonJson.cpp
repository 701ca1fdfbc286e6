// Skeleton JSON reader (3.5/3.6 layout). Every structural problem becomes a
// ReadError; the partly built data is then disposed and null returned.
#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Internal.h"
#include "Timeline.h"

namespace QX {
namespace {

const char* const kErrorPrefix = "Unable to read skeleton file: ";

// Thrown by the field helpers and Reader, and caught in ReadText, so it does not cross the extern
// "C" functions.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The extra members live behind the public struct. errorText owns the characters that the public
// error pointer refers to, and the atlas is borrowed.
struct SkeletonJsonImpl : spSkeletonJson {
  spAtlas* atlas = nullptr;
  std::string errorText;
};

// ---- Typed field access: a present field of the wrong type is an error. ----

const Json::Value& Member(const Json::Value& object, const char* key) {
  // One shared null value stands for a missing member, so callers get a reference in either case.
  // A parent that is not an object is treated as having no members.
  static const Json::Value null;
  if (!object.isObject()) return null;
  const Json::Value* v = object.find(key, key + std::strlen(key));
  return v ? *v : null;
}

// An absent field and an explicit JSON null both give the fallback. Other non-numbers throw.
float Float(const Json::Value& object, const char* key, float fallback) {
  const Json::Value& v = Member(object, key);
  if (v.isNull()) return fallback;
  if (!v.isNumeric()) throw ReadError(std::string("\"") + key + "\" is not a number");
  return v.asFloat();
}

// Accepts any number and drops its fraction towards zero, so 2.9 reads as 2.
int Int(const Json::Value& object, const char* key, int fallback) {
  const Json::Value& v = Member(object, key);
  if (v.isNull()) return fallback;
  if (!v.isNumeric()) throw ReadError(std::string("\"") + key + "\" is not a number");
  double d = v.asDouble();
  // Checked before the cast, because converting an out-of-range double to int is undefined.
  if (d < -2147483648.0 || d > 2147483647.0) throw ReadError(std::string("\"") + key + "\" is out of range");
  return static_cast<int>(d);
}

// Strict: a numeric 0 or 1 is not accepted as a boolean.
bool Bool(const Json::Value& object, const char* key, bool fallback) {
  const Json::Value& v = Member(object, key);
  if (v.isNull()) return fallback;
  if (!v.isBool()) throw ReadError(std::string("\"") + key + "\" is not a boolean");
  return v.asBool();
}

// Null when absent (or JSON null).
const char* OptString(const Json::Value& object, const char* key, std::string* storage) {
  const Json::Value& v = Member(object, key);
  if (v.isNull()) return nullptr;
  if (!v.isString()) throw ReadError(std::string("\"") + key + "\" is not a string");
  *storage = v.asString();
  // The result points into *storage, so it lasts only as long as that string is alive and
  // unchanged.
  return storage->c_str();
}

// Falls back only when the field is absent or null; an empty string that is present is returned as
// it is.
std::string String(const Json::Value& object, const char* key, const std::string& fallback) {
  std::string s;
  return OptString(object, key, &s) ? s : fallback;
}

// The what text names the kind of object, giving messages such as: a slot without "bone".
std::string RequiredString(const Json::Value& object, const char* key, const char* what) {
  std::string s;
  if (!OptString(object, key, &s)) throw ReadError(std::string(what) + " without \"" + key + "\"");
  return s;
}

// An absent array comes back as the null value, which jsoncpp treats as empty, so callers can loop
// over it or ask its size without a further check.
const Json::Value& Array(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  if (!v.isNull() && !v.isArray()) throw ReadError(std::string("\"") + key + "\" is not an array");
  return v;
}

const Json::Value& Object(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  if (!v.isNull() && !v.isObject()) throw ReadError(std::string("\"") + key + "\" is not an object");
  return v;
}

// Multiplies each number by scale while copying. Callers pass 1 for values that are not lengths,
// such as UVs, or that must be interpreted before scaling.
std::vector<float> Floats(const Json::Value& object, const char* key, float scale) {
  const Json::Value& a = Array(object, key);
  std::vector<float> out;
  out.reserve(a.size());
  for (const Json::Value& v : a) {
    if (!v.isNumeric()) throw ReadError(std::string("\"") + key + "\" holds a non-number");
    out.push_back(v.asFloat() * scale);
  }
  return out;
}

// Reads two hex digits starting at the given position: "1f" gives 1 * 16 + 15 = 31. The caller
// must make sure both characters exist, as Color does through its length check.
int HexByte(const std::string& s, size_t at) {
  int value = 0;
  for (size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) throw ReadError("bad colour \"" + s + "\"");
    value = value * 16 + digit;
  }
  return value;
}

// Takes RRGGBB or RRGGBBAA and maps bytes to 0..1. "ff8000" gives red 1, green 128 / 255 (about
// 0.5), blue 0 and alpha 1.
spColor Color(const std::string& s) {
  if (s.size() != 8 && s.size() != 6) throw ReadError("bad colour \"" + s + "\"");
  return {HexByte(s, 0) / 255.0f, HexByte(s, 2) / 255.0f, HexByte(s, 4) / 255.0f,
          s.size() == 8 ? HexByte(s, 6) / 255.0f : 1.0f};
}

spColor ColorField(const Json::Value& object, const char* key, spColor fallback) {
  std::string s;
  return OptString(object, key, &s) ? Color(s) : fallback;
}

// ---- The reader ----

struct LinkedMesh {
  // Not owned: the skin's attachment map holds the mesh while this record waits for its parent to
  // be read.
  spMeshAttachment* mesh;
  std::string skin;
  int slotIndex;
  std::string parent;
};

// Builds one spSkeletonData from a parsed document. Partial data stays in data_ while it is being
// filled, so an exception at any step leaves the destructor to free it. ReadText makes a new
// instance for each document, which matters because linked_ is not reset between reads.
class Reader {
 public:
  Reader(spAtlas* atlas, float scale) : atlas_(atlas), scale_(scale) {}
  // After a successful Read data_ is null and this does nothing to the returned data.
  ~Reader() { spSkeletonData_dispose(data_); }

  // The order of the calls follows the references between sections: slots name bones, constraints
  // name bones and slots, skins name slots, and animations name all of these as well as events.
  spSkeletonData* Read(const Json::Value& root) {
    if (!root.isObject()) throw ReadError("the top level is not an object");
    data_ = new spSkeletonData{};
    ReadHeader(Object(root, "skeleton"));
    ReadBones(Array(root, "bones"));
    ReadSlots(Array(root, "slots"));
    ReadIk(Array(root, "ik"));
    ReadTransform(Array(root, "transform"));
    ReadPath(Array(root, "path"));
    ReadSkins(Member(root, "skins"));
    // Must run after the last skin, as a parent mesh may sit in a skin read later, and before the
    // animations, whose deform timelines need the meshes' vertices.
    ResolveLinkedMeshes();
    ReadEvents(Object(root, "events"));
    ReadAnimations(Object(root, "animations"));
    // Ownership passes to the caller here; clearing data_ keeps the destructor from disposing the
    // result.
    spSkeletonData* done = data_;
    data_ = nullptr;
    return done;
  }

 private:
  // A missing header is accepted: the strings become null, the sizes 0, and the version test is
  // skipped.
  void ReadHeader(const Json::Value& skeleton) {
    std::string version = String(skeleton, "spine", "");
    data_->version = version.empty() ? nullptr : DupString(version);
    std::string hash = String(skeleton, "hash", "");
    data_->hash = hash.empty() ? nullptr : DupString(hash);
    data_->width = Float(skeleton, "width", 0);
    data_->height = Float(skeleton, "height", 0);
    if (!version.empty()) {
      int major = std::atoi(version.c_str());
      size_t dot = version.find('.');
      // "3.6.53" gives major 3 and minor 6 and passes, "3" counts as minor 0, and "3.8.1" or "4.0"
      // is rejected.
      int minor = dot == std::string::npos ? 0 : std::atoi(version.c_str() + dot + 1);
      if (major != 3 || minor >= 8) throw ReadError("unsupported skeleton version " + version);
    }
  }

  // Sees only bones already counted in bonesCount. While ReadBones is running, that means the
  // bones read so far.
  spBoneData* Bone(const std::string& name, const char* what) {
    spBoneData* bone = FindByName(data_->bones, data_->bonesCount, name.c_str());
    if (!bone) throw ReadError(std::string(what) + " bone not found: " + name);
    return bone;
  }

  // Keeps parents ahead of children and allows a single root, the first bone. spSkeleton_create
  // relies on this when it links each bone to a parent it has already made.
  void ReadBones(const Json::Value& bones) {
    if (bones.empty()) throw ReadError("no bones");
    // Sized for the full list up front, while bonesCount rises bone by bone. Disposal after an
    // error therefore visits only the filled entries.
    data_->bones = new spBoneData*[bones.size()];
    for (const Json::Value& b : bones) {
      std::string name = RequiredString(b, "name", "a bone");
      if (FindByName(data_->bones, data_->bonesCount, name.c_str())) throw ReadError("duplicate bone " + name);
      std::string parentName;
      // The parent must already have been read, so a bone naming itself or a later bone as parent
      // fails with the not-found error.
      spBoneData* parent = OptString(b, "parent", &parentName) ? Bone(parentName, "Parent") : nullptr;
      if (!parent && data_->bonesCount > 0) throw ReadError("bone " + name + " has no parent");
      auto* bone = new spBoneData{};
      // The name is set before the bone is counted, because FindByName compares the names of the
      // counted entries.
      bone->name = DupString(name);
      bone->index = data_->bonesCount;
      data_->bones[data_->bonesCount++] = bone;
      bone->parent = parent;
      // Lengths and positions take the load scale; rotation, scale and shear have no length unit
      // and are left alone.
      bone->length = bone->setupLength = Float(b, "length", 0) * scale_;
      bone->x = Float(b, "x", 0) * scale_;
      bone->y = Float(b, "y", 0) * scale_;
      bone->rotation = Float(b, "rotation", 0);
      bone->scaleX = Float(b, "scaleX", 1);
      bone->scaleY = Float(b, "scaleY", 1);
      bone->shearX = Float(b, "shearX", 0);
      bone->shearY = Float(b, "shearY", 0);
      bone->transformMode = TransformMode(b);
    }
  }

  // Prefers the named mode and throws on an unknown name, so the older flags are read only when
  // "transform" is absent.
  static spTransformMode TransformMode(const Json::Value& b) {
    std::string mode;
    if (OptString(b, "transform", &mode)) {
      if (mode == "normal") return SP_TRANSFORMMODE_NORMAL;
      if (mode == "onlyTranslation") return SP_TRANSFORMMODE_ONLYTRANSLATION;
      if (mode == "noRotationOrReflection") return SP_TRANSFORMMODE_NOROTATIONORREFLECTION;
      if (mode == "noScale") return SP_TRANSFORMMODE_NOSCALE;
      if (mode == "noScaleOrReflection") return SP_TRANSFORMMODE_NOSCALEORREFLECTION;
      throw ReadError("unknown transform mode " + mode);
    }
    // Exports from before transform modes.
    bool rotation = Bool(b, "inheritRotation", true), scale = Bool(b, "inheritScale", true);
    // Both flags off must be tested first. The single-flag tests below would otherwise catch that
    // case and keep half of the inheritance.
    if (!rotation && !scale) return SP_TRANSFORMMODE_ONLYTRANSLATION;
    if (!rotation) return SP_TRANSFORMMODE_NOROTATIONORREFLECTION;
    if (!scale) return SP_TRANSFORMMODE_NOSCALE;
    return SP_TRANSFORMMODE_NORMAL;
  }

  // Array order defines the slot index, which keys the skin attachments and is the base for draw
  // order offsets.
  void ReadSlots(const Json::Value& slots) {
    data_->slots = new spSlotData*[std::max(1u, slots.size())];
    for (const Json::Value& s : slots) {
      std::string name = RequiredString(s, "name", "a slot");
      if (FindByName(data_->slots, data_->slotsCount, name.c_str())) throw ReadError("duplicate slot " + name);
      // Resolved before the slot is allocated, so a bad bone name leaves nothing to free.
      spBoneData* bone = Bone(RequiredString(s, "bone", "a slot"), "Slot");
      auto* slot = new spSlotData{};
      slot->name = DupString(name);
      slot->index = data_->slotsCount;
      data_->slots[data_->slotsCount++] = slot;
      slot->boneData = bone;
      slot->color = ColorField(s, "color", {1, 1, 1, 1});
      std::string text;
      // Left null when the field is absent, which is how the runtime slot knows it has no dark
      // colour.
      if (OptString(s, "dark", &text)) slot->darkColor = new spColor(Color(text));
      if (OptString(s, "attachment", &text)) slot->attachmentName = DupString(text);
      std::string blend = String(s, "blend", "normal");
      if (blend == "normal") slot->blendMode = SP_BLEND_MODE_NORMAL;
      else if (blend == "additive") slot->blendMode = SP_BLEND_MODE_ADDITIVE;
      else if (blend == "multiply") slot->blendMode = SP_BLEND_MODE_MULTIPLY;
      else if (blend == "screen") slot->blendMode = SP_BLEND_MODE_SCREEN;
      else throw ReadError("unknown blend mode " + blend);
    }
  }

  // Resolves the "bones" names into a new array that the constraint owns; the bones themselves
  // stay owned by the data. The names are gathered in a vector first, so an unknown bone throws
  // before the array exists.
  spBoneData** ConstraintBones(const Json::Value& c, int* count, const char* what) {
    const Json::Value& names = Array(c, "bones");
    if (names.empty()) throw ReadError(std::string(what) + " without bones");
    std::vector<spBoneData*> bones;
    for (const Json::Value& n : names) {
      if (!n.isString()) throw ReadError(std::string(what) + " bone name is not a string");
      bones.push_back(Bone(n.asString(), what));
    }
    *count = static_cast<int>(bones.size());
    return CopyArray(bones);
  }

  void ReadIk(const Json::Value& list) {
    data_->ikConstraints = new spIkConstraintData*[std::max(1u, list.size())];
    for (const Json::Value& c : list) {
      auto* ik = new spIkConstraintData{};
      // Counted while still zero-filled, so if a later field throws, disposal can reach the
      // constraint and what it has been given so far.
      data_->ikConstraints[data_->ikConstraintsCount++] = ik;
      ik->name = DupString(RequiredString(c, "name", "an IK constraint"));
      ik->order = Int(c, "order", 0);
      ik->bones = ConstraintBones(c, &ik->bonesCount, "IK");
      if (ik->bonesCount > 2) throw ReadError(std::string("IK constraint ") + ik->name + " has more than two bones");
      // With two bones, the first must be the direct parent of the second. spSkeleton_updateCache
      // depends on this too, as it sorts only the first bone.
      if (ik->bonesCount == 2 && ik->bones[1]->parent != ik->bones[0])
        throw ReadError(std::string("IK constraint ") + ik->name + ": the second bone is not a child of the first");
      ik->target = Bone(RequiredString(c, "target", "an IK constraint"), "IK target");
      ik->mix = Float(c, "mix", 1);
      // Stored as a sign, 1 or -1; animation keys use the same encoding as a float.
      ik->bendDirection = Bool(c, "bendPositive", true) ? 1 : -1;
    }
  }

  void ReadTransform(const Json::Value& list) {
    data_->transformConstraints = new spTransformConstraintData*[std::max(1u, list.size())];
    for (const Json::Value& c : list) {
      auto* t = new spTransformConstraintData{};
      data_->transformConstraints[data_->transformConstraintsCount++] = t;
      t->name = DupString(RequiredString(c, "name", "a transform constraint"));
      t->order = Int(c, "order", 0);
      t->bones = ConstraintBones(c, &t->bonesCount, "Transform constraint");
      t->target = Bone(RequiredString(c, "target", "a transform constraint"), "Transform target");
      t->local = Bool(c, "local", false);
      t->relative = Bool(c, "relative", false);
      t->offsetRotation = Float(c, "rotation", 0);
      // Only the x and y offsets are lengths and take the load scale. The mixes default to 1, so a
      // constraint without them has full mix values.
      t->offsetX = Float(c, "x", 0) * scale_;
      t->offsetY = Float(c, "y", 0) * scale_;
      t->offsetScaleX = Float(c, "scaleX", 0);
      t->offsetScaleY = Float(c, "scaleY", 0);
      t->offsetShearY = Float(c, "shearY", 0);
      t->rotateMix = Float(c, "rotateMix", 1);
      t->translateMix = Float(c, "translateMix", 1);
      t->scaleMix = Float(c, "scaleMix", 1);
      t->shearMix = Float(c, "shearMix", 1);
    }
  }

  // The target is looked up among the slots, unlike the bone targets of the other constraints. The
  // three mode fields are read before position and spacing, because the modes decide whether those
  // values are scaled.
  void ReadPath(const Json::Value& list) {
    data_->pathConstraints = new spPathConstraintData*[std::max(1u, list.size())];
    for (const Json::Value& c : list) {
      auto* p = new spPathConstraintData{};
      data_->pathConstraints[data_->pathConstraintsCount++] = p;
      p->name = DupString(RequiredString(c, "name", "a path constraint"));
      p->order = Int(c, "order", 0);
      p->bones = ConstraintBones(c, &p->bonesCount, "Path constraint");
      std::string target = RequiredString(c, "target", "a path constraint");
      p->target = FindByName(data_->slots, data_->slotsCount, target.c_str());
      if (!p->target) throw ReadError("Path target slot not found: " + target);
      std::string mode = String(c, "positionMode", "percent");
      if (mode == "fixed") p->positionMode = SP_POSITION_MODE_FIXED;
      else if (mode == "percent") p->positionMode = SP_POSITION_MODE_PERCENT;
      else throw ReadError("unknown position mode " + mode);
      mode = String(c, "spacingMode", "length");
      if (mode == "length") p->spacingMode = SP_SPACING_MODE_LENGTH;
      else if (mode == "fixed") p->spacingMode = SP_SPACING_MODE_FIXED;
      else if (mode == "percent") p->spacingMode = SP_SPACING_MODE_PERCENT;
      else throw ReadError("unknown spacing mode " + mode);
      mode = String(c, "rotateMode", "tangent");
      if (mode == "tangent") p->rotateMode = SP_ROTATE_MODE_TANGENT;
      else if (mode == "chain") p->rotateMode = SP_ROTATE_MODE_CHAIN;
      else if (mode == "chainScale") p->rotateMode = SP_ROTATE_MODE_CHAIN_SCALE;
      else throw ReadError("unknown rotate mode " + mode);
      p->offsetRotation = Float(c, "rotation", 0);
      // With a load scale of 0.5, a fixed position of 100 becomes 50, while a percent position of
      // 0.25 stays 0.25.
      p->position = Float(c, "position", 0) * PositionScale(p);
      p->spacing = Float(c, "spacing", 0) * SpacingScale(p);
      p->rotateMix = Float(c, "rotateMix", 1);
      p->translateMix = Float(c, "translateMix", 1);
    }
  }

  // Shared with the path timelines, so animated positions and spacings end up in the same units as
  // the setup values.
  float PositionScale(const spPathConstraintData* p) const {
    return p->positionMode == SP_POSITION_MODE_FIXED ? scale_ : 1;
  }
  // Length and fixed spacing are both distances; only percent is left unscaled.
  float SpacingScale(const spPathConstraintData* p) const {
    return p->spacingMode == SP_SPACING_MODE_PERCENT ? 1 : scale_;
  }

  // Expects nested objects: skin name, then slot name, then attachment name. Slots must exist
  // already, since each attachment is stored under its slot index and name.
  void ReadSkins(const Json::Value& skins) {
    if (skins.isNull()) return;
    if (!skins.isObject()) throw ReadError("\"skins\" is not an object");
    data_->skins = new spSkin*[std::max(1u, skins.size())];
    for (auto it = skins.begin(); it != skins.end(); ++it) {
      auto* skin = new SkinImpl{};
      skin->name = DupString(it.name());
      data_->skins[data_->skinsCount++] = skin;
      // defaultSkin is an alias for an entry of skins, not a second skin. It stays null if no skin
      // has this name.
      if (it.name() == "default") data_->defaultSkin = skin;
      const Json::Value& slots = *it;
      if (!slots.isObject()) throw ReadError("skin " + it.name() + " is not an object");
      for (auto s = slots.begin(); s != slots.end(); ++s) {
        int slotIndex = FindIndexByName(data_->slots, data_->slotsCount, s.name().c_str());
        if (slotIndex < 0) throw ReadError("Skin slot not found: " + s.name());
        if (!s->isObject()) throw ReadError("skin slot " + s.name() + " is not an object");
        for (auto a = s->begin(); a != s->end(); ++a) {
          if (!a->isObject()) throw ReadError("attachment " + a.name() + " is not an object");
          // Registered before it is filled so a failure still frees it.
          spAttachment*& stored = skin->attachments[{slotIndex, a.name()}];
          DisposeAttachment(stored);
          stored = nullptr;
          stored = ReadAttachment(*a, a.name(), slotIndex);
        }
      }
    }
  }

  // A missing region is an error, so a region or mesh attachment that has been read holds a region
  // of the atlas.
  spAtlasRegion* Region(const std::string& path) {
    spAtlasRegion* region = spAtlas_findRegion(atlas_, path.c_str());
    if (!region) throw ReadError("Region not found: " + path);
    return region;
  }

  // Reads vertices into the attachment: unweighted pairs or the weighted encoding.
  void ReadVertices(const Json::Value& map, spVertexAttachment* attachment, int vertexCount) {
    std::vector<float> values = Floats(map, "vertices", 1);
    // Every vertex takes at least two numbers, which also bounds the count.
    if (static_cast<size_t>(vertexCount) * 2 > values.size()) throw ReadError("too few vertices");
    // The vertex count is known to fit the data by now, so doubling it yields the number of x and
    // y floats.
    attachment->worldVerticesLength = vertexCount * 2;
    // Exactly two numbers per vertex means unweighted. Weighted data cannot match this by chance,
    // as a weighted vertex takes at least five numbers: a bone count, a bone index, x, y and a
    // weight.
    if (values.size() == static_cast<size_t>(vertexCount) * 2) {
      for (float& v : values) v *= scale_;
      attachment->verticesCount = static_cast<int>(values.size());
      attachment->vertices = CopyArray(values);
      return;
    }
    // Splits the flat list in two: bones receives the counts and indices, weights receives x, y
    // and weight per influence. {2, 0, 10, 20, 0.5, 3, 30, 40, 0.5} at scale 1 gives bones {2, 0,
    // 3} and weights {10, 20, 0.5, 30, 40, 0.5}.
    std::vector<int> bones;
    std::vector<float> weights;
    size_t i = 0;
    for (int v = 0; v < vertexCount; ++v) {
      if (i >= values.size()) throw ReadError("weighted vertices end early");
      const float countValue = values[i++];
      // Range-checked before the conversion, which is undefined out of range.
      if (!(countValue >= 1 && countValue <= static_cast<float>(values.size())))
        throw ReadError("bad weighted vertices");
      // An influence takes four numbers, so the whole group is checked against the end of the list
      // once, and the inner loop can then read values[i] to values[i + 3].
      int count = static_cast<int>(countValue);
      if (i + static_cast<size_t>(count) * 4 > values.size())
        throw ReadError("bad weighted vertices");
      bones.push_back(count);
      for (int b = 0; b < count; ++b) {
        // Written as a negated range so that a value that compares false, such as NaN, is rejected
        // too. It runs before the conversion to int.
        if (!(values[i] >= 0 && values[i] < static_cast<float>(data_->bonesCount)))
          throw ReadError("weighted vertex bone out of range");
        int bone = static_cast<int>(values[i]);
        bones.push_back(bone);
        weights.push_back(values[i + 1] * scale_);
        weights.push_back(values[i + 2] * scale_);
        // The weight is a proportion and is not scaled, unlike the x and y before it.
        weights.push_back(values[i + 3]);
        i += 4;
      }
    }
    // Leftover numbers mean the vertex count and the data disagree, so the attachment is refused
    // instead of being cut short.
    if (i != values.size()) throw ReadError("bad weighted vertices");
    // This is the length of the combined list of counts and indices, not the number of distinct
    // bones. SortPathAttachment walks the list by this length.
    attachment->bonesCount = static_cast<int>(bones.size());
    attachment->bones = CopyArray(bones);
    attachment->verticesCount = static_cast<int>(weights.size());
    attachment->vertices = CopyArray(weights);
  }

  // Creates one attachment according to "type", which defaults to region. In each branch a guard
  // owns the new object while its fields are read and gives it up on return, so a throw in between
  // disposes it. The key under which the skin stores it serves as the name when "name" is absent,
  // and the name in turn as the atlas path.
  spAttachment* ReadAttachment(const Json::Value& map, const std::string& key, int slotIndex) {
    std::string name = String(map, "name", key);
    std::string type = String(map, "type", "region");
    if (type == "region") {
      auto* r = new spRegionAttachment{};
      r->super.name = DupString(name);
      r->super.type = SP_ATTACHMENT_REGION;
      // The type is set before the guard is created, so DisposeAttachment is given an object
      // already marked with its kind.
      std::unique_ptr<spAttachment, void (*)(spAttachment*)> guard(&r->super, DisposeAttachment);
      std::string path = String(map, "path", name);
      r->path = DupString(path);
      r->x = Float(map, "x", 0) * scale_;
      r->y = Float(map, "y", 0) * scale_;
      r->scaleX = Float(map, "scaleX", 1);
      r->scaleY = Float(map, "scaleY", 1);
      r->rotation = Float(map, "rotation", 0);
      r->width = Float(map, "width", 32) * scale_;
      r->height = Float(map, "height", 32) * scale_;
      r->color = ColorField(map, "color", {1, 1, 1, 1});
      spAtlasRegion* region = Region(path);
      r->rendererObject = region;
      // Comes last because it uses the size, scale, rotation and position read above, with the
      // load scale already applied.
      SetRegionGeometry(r, region);
      return guard.release();
    }
    if (type == "mesh" || type == "linkedmesh" || type == "skinnedmesh") {
      auto* m = new spMeshAttachment{};
      m->super.super.name = DupString(name);
      // "skinnedmesh" is treated as an ordinary mesh, since ReadVertices tells weighted data from
      // its length. Linked meshes keep a type of their own, which ResolveLinkedMeshes uses to
      // refuse them as parents.
      m->super.super.type = type == "linkedmesh" ? SP_ATTACHMENT_LINKED_MESH : SP_ATTACHMENT_MESH;
      std::unique_ptr<spAttachment, void (*)(spAttachment*)> guard(&m->super.super, DisposeAttachment);
      std::string path = String(map, "path", name);
      m->path = DupString(path);
      m->color = ColorField(map, "color", {1, 1, 1, 1});
      m->width = Float(map, "width", 32) * scale_;
      m->height = Float(map, "height", 32) * scale_;
      m->rendererObject = Region(path);
      if (type == "linkedmesh") {
        m->inheritDeform = Bool(map, "deform", true);
        // Geometry is filled in later by ResolveLinkedMeshes. The required "parent" is read before
        // the record is stored, so if it is missing the guard frees the mesh and linked_ has no
        // pointer to it.
        linked_.push_back({m, String(map, "skin", "default"), slotIndex, RequiredString(map, "parent", "a linked mesh")});
        return guard.release();
      }
      std::vector<float> uvs = Floats(map, "uvs", 1);
      // UVs come in pairs and their number defines the vertex count of the mesh, against which the
      // vertices and triangle indices are then checked.
      if (uvs.empty() || uvs.size() % 2) throw ReadError("mesh " + name + " has bad uvs");
      const int vertexCount = static_cast<int>(uvs.size() / 2);
      ReadVertices(map, &m->super, vertexCount);
      const Json::Value& triangles = Array(map, "triangles");
      if (triangles.size() % 3) throw ReadError("mesh " + name + " has bad triangles");
      std::vector<unsigned short> indices;
      for (const Json::Value& t : triangles) {
        // An index equal to vertexCount is already out of range: with 4 vertices the valid ones
        // are 0 to 3.
        if (!t.isNumeric() || t.asDouble() < 0 || t.asDouble() >= vertexCount)
          throw ReadError("mesh " + name + " has a triangle index out of range");
        indices.push_back(static_cast<unsigned short>(t.asInt()));
      }
      m->trianglesCount = static_cast<int>(indices.size());
      m->triangles = CopyArray(indices);
      // "hull" counts vertices, while hullLength counts floats, two per vertex.
      m->hullLength = Int(map, "hull", 0) * 2;
      m->regionUVs = CopyArray(uvs);
      m->uvs = new float[uvs.size()];
      // Needs regionUVs, the uvs buffer and worldVerticesLength in place; the last was set by
      // ReadVertices.
      UpdateMeshUVs(m);
      return guard.release();
    }
    if (type == "boundingbox" || type == "path" || type == "clipping") {
      // The three kinds share their vertex part, so v points at it and the common reading is
      // written once.
      spVertexAttachment* v = nullptr;
      if (type == "boundingbox") {
        auto* b = new spBoundingBoxAttachment{};
        b->super.super.type = SP_ATTACHMENT_BOUNDING_BOX;
        v = &b->super;
      } else if (type == "path") {
        auto* p = new spPathAttachment{};
        p->super.super.type = SP_ATTACHMENT_PATH;
        v = &p->super;
      } else {
        auto* c = new spClippingAttachment{};
        c->super.super.type = SP_ATTACHMENT_CLIPPING;
        v = &c->super;
      }
      v->super.name = DupString(name);
      std::unique_ptr<spAttachment, void (*)(spAttachment*)> guard(&v->super, DisposeAttachment);
      int vertexCount = Int(map, "vertexCount", 0);
      // Rejected before ReadVertices, which converts the count to an unsigned size.
      if (vertexCount < 0) throw ReadError("attachment " + name + " has a negative vertex count");
      ReadVertices(map, v, vertexCount);
      if (type == "path") {
        // Turns the pointer to the vertex part back into the full attachment, which requires super
        // to remain the first member of the struct.
        auto* p = reinterpret_cast<spPathAttachment*>(v);
        p->closed = Bool(map, "closed", false);
        p->constantSpeed = Bool(map, "constantSpeed", true);
        // Path lengths are distances, so they take the load scale like the vertices.
        std::vector<float> lengths = Floats(map, "lengths", scale_);
        p->lengthsLength = static_cast<int>(lengths.size());
        p->lengths = CopyArray(lengths);
      } else if (type == "clipping") {
        std::string end;
        // Unlike other slot references, an unknown end slot is not an error: endSlot then ends up
        // as the null that FindByName returns for a miss.
        if (OptString(map, "end", &end))
          reinterpret_cast<spClippingAttachment*>(v)->endSlot =
              FindByName(data_->slots, data_->slotsCount, end.c_str());
      }
      return guard.release();
    }
    if (type == "point") {
      auto* p = new spPointAttachment{};
      p->super.name = DupString(name);
      p->super.type = SP_ATTACHMENT_POINT;
      std::unique_ptr<spAttachment, void (*)(spAttachment*)> guard(&p->super, DisposeAttachment);
      p->x = Float(map, "x", 0) * scale_;
      p->y = Float(map, "y", 0) * scale_;
      p->rotation = Float(map, "rotation", 0);
      return guard.release();
    }
    throw ReadError("unknown attachment type " + type);
  }

  // Computes the four corner positions in bone space and their page UVs. The attachment size
  // refers to the original image, so a region with stripped borders covers only part of that
  // rectangle.
  static void SetRegionGeometry(spRegionAttachment* r, const spAtlasRegion* region) {
    // A region without an original size uses 1, which avoids a division by zero below.
    const float ow = region->originalWidth > 0 ? static_cast<float>(region->originalWidth) : 1.0f;
    const float oh = region->originalHeight > 0 ? static_cast<float>(region->originalHeight) : 1.0f;
    // Skeleton units per original pixel. With width 100, scaleX 1, original width 50, offsetX 5
    // and region width 40, kx is 2, left is -50 + 10 = -40 and right is -40 + 80 = 40.
    const float kx = r->width * r->scaleX / ow, ky = r->height * r->scaleY / oh;
    const float left = -r->width * r->scaleX / 2 + region->offsetX * kx;
    const float bottom = -r->height * r->scaleY / 2 + region->offsetY * ky;
    const float right = left + region->width * kx, top = bottom + region->height * ky;
    const float cosR = CosDeg(r->rotation), sinR = SinDeg(r->rotation);
    // Corner order is bottom left, top left, top right, bottom right; the UV tables below have to
    // match it.
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 4; ++i) {
      float px = corners[i * 2], py = corners[i * 2 + 1];
      // Rotates the corner about the attachment's own origin first and then moves it by x and y.
      // Swapping the two would swing the offset round as well.
      r->offset[i * 2] = px * cosR - py * sinR + r->x;
      r->offset[i * 2 + 1] = px * sinR + py * cosR + r->y;
    }
    const float u = region->u, v = region->v, u2 = region->u2, v2 = region->v2;
    const float notRotated[8] = {u, v2, u, v, u2, v, u2, v2};
    // For a region stored rotated on the page, each corner takes the UV that the corner before it
    // has in the unrotated table, wrapping round at the start.
    const float rotated[8] = {u2, v2, u, v2, u, v, u2, v};
    std::copy_n(region->rotate ? rotated : notRotated, 8, r->uvs);
  }

  // Maps the 0..1 image UVs onto the page, allowing for stripped whitespace.
  static void UpdateMeshUVs(spMeshAttachment* m) {
    const auto* region = static_cast<const spAtlasRegion*>(m->rendererObject);
    const float W = static_cast<float>(region->page->width), H = static_cast<float>(region->page->height);
    const float x = static_cast<float>(region->x), y = static_cast<float>(region->y);
    const float pw = static_cast<float>(region->width), ph = static_cast<float>(region->height);
    const float ow = static_cast<float>(region->originalWidth), oh = static_cast<float>(region->originalHeight);
    const float ox = static_cast<float>(region->offsetX), oy = static_cast<float>(region->offsetY);
    const int n = m->super.worldVerticesLength;
    // Steps through pairs. worldVerticesLength must equal the number of regionUVs, which holds
    // because both come from the same vertex count.
    for (int i = 0; i < n; i += 2) {
      float s = m->regionUVs[i], t = m->regionUVs[i + 1];
      if (region->rotate) {
        // The axes swap on a rotated region: t runs along the page's x and s runs backwards along
        // y. With x 10, original height 30, no stripping, page width 100 and t 0.5, u is (10 + 15)
        // / 100 = 0.25.
        m->uvs[i] = (x - (oh - oy - ph) + t * oh) / W;
        m->uvs[i + 1] = (y + pw + ox - s * ow) / H;
      } else {
        // With x 10, offset 2, original width 20 and page width 100, s = 0.1 gives (10 - 2 + 2) /
        // 100 = 0.1, the region's left edge on the page.
        m->uvs[i] = (x - ox + s * ow) / W;
        m->uvs[i + 1] = (y - (oh - oy - ph) + t * oh) / H;
      }
    }
  }

  // Copies the parent's geometry into each linked mesh and then computes UVs for the linked mesh's
  // own atlas region.
  void ResolveLinkedMeshes() {
    for (const LinkedMesh& link : linked_) {
      spSkin* skin = spSkeletonData_findSkin(data_, link.skin.c_str());
      if (!skin) throw ReadError("Skin not found: " + link.skin);
      spAttachment* parent = spSkin_getAttachment(skin, link.slotIndex, link.parent.c_str());
      // Only a plain mesh can be a parent. Its geometry was complete when it was read, so the
      // order in which the links are resolved does not matter.
      if (!parent || parent->type != SP_ATTACHMENT_MESH) throw ReadError("Parent mesh not found: " + link.parent);
      auto* source = reinterpret_cast<spMeshAttachment*>(parent);
      spMeshAttachment* m = link.mesh;
      // The linked mesh keeps its own copies so every mesh is freed the same way.
      m->parentMesh = source;
      const spVertexAttachment& sv = source->super;
      m->super.bonesCount = sv.bonesCount;
      m->super.bones = sv.bones ? CopyArray(std::vector<int>(sv.bones, sv.bones + sv.bonesCount)) : nullptr;
      m->super.verticesCount = sv.verticesCount;
      m->super.vertices = CopyArray(std::vector<float>(sv.vertices, sv.vertices + sv.verticesCount));
      m->super.worldVerticesLength = sv.worldVerticesLength;
      m->regionUVs = CopyArray(std::vector<float>(source->regionUVs, source->regionUVs + sv.worldVerticesLength));
      // Only the buffer is made here; the parent's page UVs are not reused, since the linked mesh
      // may use another region.
      m->uvs = new float[static_cast<size_t>(sv.worldVerticesLength)];
      m->trianglesCount = source->trianglesCount;
      m->triangles = CopyArray(
          std::vector<unsigned short>(source->triangles, source->triangles + source->trianglesCount));
      m->hullLength = source->hullLength;
      UpdateMeshUVs(m);
    }
  }

  // Values here are defaults that an event key can override. An entry that is not an object simply
  // yields 0, 0 and no string.
  void ReadEvents(const Json::Value& events) {
    if (events.isNull()) return;
    data_->events = new spEventData*[std::max(1u, events.size())];
    for (auto it = events.begin(); it != events.end(); ++it) {
      auto* e = new spEventData{};
      data_->events[data_->eventsCount++] = e;
      e->name = DupString(it.name());
      e->intValue = Int(*it, "int", 0);
      e->floatValue = Float(*it, "float", 0);
      std::string s;
      if (OptString(*it, "string", &s)) e->stringValue = DupString(s);
    }
  }

  // ---- Animations ----

  const Json::Value& Keys(const Json::Value& keys, const std::string& what) {
    if (!keys.isArray()) throw ReadError(what + " keys are not an array");
    // Starts below any realistic time, so a first key with a negative time is still accepted.
    float last = -1e30f;
    for (const Json::Value& k : keys) {
      if (!k.isObject()) throw ReadError(what + " key is not an object");
      float t = Float(k, "time", 0);
      // Equal times are allowed, only a step back is refused. A missing time counts as 0, so it
      // fails after a key with a positive time.
      if (t < last) throw ReadError(what + " keys are out of order");
      last = t;
    }
    return keys;
  }

  // Applies the curve of the key at the given index. No curve leaves the timeline's own default in
  // force, "stepped" and an array of four numbers are understood, and anything else throws.
  static void ReadCurve(const Json::Value& key, int index, CurveTimeline* timeline) {
    const Json::Value& curve = Member(key, "curve");
    if (curve.isNull()) return;
    if (curve.isString() && curve.asString() == "stepped") {
      timeline->SetStepped(index);
      return;
    }
    if (curve.isArray() && curve.size() == 4) {
      float c[4];
      for (Json::ArrayIndex i = 0; i < 4; ++i) {
        if (!curve[i].isNumeric()) throw ReadError("bad curve");
        c[i] = curve[i].asFloat();
      }
      timeline->SetBezier(index, c[0], c[1], c[2], c[3]);
      return;
    }
    throw ReadError("bad curve");
  }

  // Shared loop for timelines whose keys are a time, some floats and a curve. The fill callback
  // converts one JSON key into values; the largest user, the two-colour timeline, writes seven of
  // the sixteen places.
  template <class T, class Fill>
  void ReadCurveKeys(T* timeline, const Json::Value& keys, const std::string& what, Fill fill) {
    int index = 0;
    for (const Json::Value& k : Keys(keys, what)) {
      float values[16];
      fill(k, values);
      timeline->AddKey(Float(k, "time", 0), values);
      // The curve is set after AddKey, so the key it refers to exists. The index rises by one per
      // key and so matches the order of insertion.
      ReadCurve(k, index++, timeline);
    }
  }

  // Owns the timelines of the animation being read until ReadAnimations takes them over.
  struct AnimationBuilder {
    std::vector<spTimeline*> timelines;
    ~AnimationBuilder() {
      for (spTimeline* t : timelines) delete t;
    }
    // Added before its keys are read, so a failure part-way still frees it.
    void Add(spTimeline* t) { timelines.push_back(t); }
    // The latest last key over the timelines, or 0 when there are none or their times are all
    // negative.
    float Duration() const {
      float duration = 0;
      for (const spTimeline* t : timelines) duration = std::max(duration, t->LastTime());
      return duration;
    }
  };

  void ReadAnimations(const Json::Value& animations) {
    if (animations.isNull()) return;
    data_->animations = new spAnimation*[std::max(1u, animations.size())];
    for (auto it = animations.begin(); it != animations.end(); ++it) {
      if (!it->isObject()) throw ReadError("animation " + it.name() + " is not an object");
      AnimationBuilder builder;
      ReadAnimation(*it, &builder);
      auto* animation = new spAnimation{};
      animation->name = DupString(it.name());
      animation->duration = builder.Duration();
      animation->timelinesCount = static_cast<int>(builder.timelines.size());
      animation->timelines = CopyArray(builder.timelines);
      // The animation now owns the timelines. Without this clear, the builder's destructor would
      // delete them and leave the animation with dangling pointers.
      builder.timelines.clear();
      data_->animations[data_->animationsCount++] = animation;
    }
  }

  // Turns each section of an animation into timelines added to out. Names are resolved to indices
  // or pointers here, so an unknown bone, slot, constraint, skin or event stops the load.
  void ReadAnimation(const Json::Value& map, AnimationBuilder* out) {
    const Json::Value& bones = Object(map, "bones");
    for (auto b = bones.begin(); b != bones.end(); ++b) {
      int bone = Bone(b.name(), "Animated")->index;
      if (!b->isObject()) throw ReadError("bone timelines of " + b.name() + " are not an object");
      for (auto t = b->begin(); t != b->end(); ++t) {
        const std::string what = b.name() + " " + t.name();
        if (t.name() == "rotate") {
          auto* tl = new RotateTimeline(bone);
          out->Add(tl);
          ReadCurveKeys(tl, *t, what, [](const Json::Value& k, float* v) { v[0] = Float(k, "angle", 0); });
        } else if (t.name() == "translate" || t.name() == "scale" || t.name() == "shear") {
          PropertyType type = t.name() == "translate" ? PropertyType::kTranslate
                              : t.name() == "scale"   ? PropertyType::kScale
                                                      : PropertyType::kShear;
          // A missing scale component means 1, not 0: a scale key with only x = 2 gives (2, 1),
          // while a translate key with only x = 2 gives (2, 0) at load scale 1.
          const float fallback = type == PropertyType::kScale ? 1.0f : 0.0f;
          // Of the three kinds, only translation is a distance, so only it takes the load scale.
          const float scale = type == PropertyType::kTranslate ? scale_ : 1.0f;
          auto* tl = new BoneXYTimeline(type, bone);
          out->Add(tl);
          ReadCurveKeys(tl, *t, what, [&](const Json::Value& k, float* v) {
            v[0] = Float(k, "x", fallback) * scale;
            v[1] = Float(k, "y", fallback) * scale;
          });
        } else {
          throw ReadError("Invalid timeline type for a bone: " + t.name());
        }
      }
    }

    const Json::Value& slots = Object(map, "slots");
    for (auto s = slots.begin(); s != slots.end(); ++s) {
      int slot = FindIndexByName(data_->slots, data_->slotsCount, s.name().c_str());
      if (slot < 0) throw ReadError("Animated slot not found: " + s.name());
      if (!s->isObject()) throw ReadError("slot timelines of " + s.name() + " are not an object");
      for (auto t = s->begin(); t != s->end(); ++t) {
        const std::string what = s.name() + " " + t.name();
        if (t.name() == "attachment") {
          auto* tl = new AttachmentTimeline(slot);
          out->Add(tl);
          for (const Json::Value& k : Keys(*t, what)) {
            std::string name;
            tl->AddKey(Float(k, "time", 0), OptString(k, "name", &name));
          }
        } else if (t.name() == "color") {
          auto* tl = new ColorTimeline(slot);
          out->Add(tl);
          ReadCurveKeys(tl, *t, what, [](const Json::Value& k, float* v) {
            spColor c = ColorField(k, "color", {1, 1, 1, 1});
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
          });
        } else if (t.name() == "twoColor") {
          auto* tl = new TwoColorTimeline(slot);
          out->Add(tl);
          ReadCurveKeys(tl, *t, what, [](const Json::Value& k, float* v) {
            spColor light = ColorField(k, "light", {1, 1, 1, 1});
            spColor dark = ColorField(k, "dark", {0, 0, 0, 1});
            v[0] = light.r, v[1] = light.g, v[2] = light.b, v[3] = light.a;
            // Seven values in total: the alpha of the dark colour is parsed but not stored.
            v[4] = dark.r, v[5] = dark.g, v[6] = dark.b;
          });
        } else {
          throw ReadError("Invalid timeline type for a slot: " + t.name());
        }
      }
    }

    const Json::Value& ik = Object(map, "ik");
    for (auto c = ik.begin(); c != ik.end(); ++c) {
      int index = FindIndexByName(data_->ikConstraints, data_->ikConstraintsCount, c.name().c_str());
      if (index < 0) throw ReadError("IK constraint not found: " + c.name());
      auto* tl = new IkConstraintTimeline(index);
      out->Add(tl);
      ReadCurveKeys(tl, *c, c.name(), [](const Json::Value& k, float* v) {
        v[0] = Float(k, "mix", 1);
        // The bend direction travels through the float array as 1 or -1, the same signs that
        // ReadIk stores.
        v[1] = Bool(k, "bendPositive", true) ? 1.0f : -1.0f;
      });
    }

    const Json::Value& transform = Object(map, "transform");
    for (auto c = transform.begin(); c != transform.end(); ++c) {
      int index =
          FindIndexByName(data_->transformConstraints, data_->transformConstraintsCount, c.name().c_str());
      if (index < 0) throw ReadError("Transform constraint not found: " + c.name());
      auto* tl = new TransformConstraintTimeline(index);
      out->Add(tl);
      ReadCurveKeys(tl, *c, c.name(), [](const Json::Value& k, float* v) {
        v[0] = Float(k, "rotateMix", 1);
        v[1] = Float(k, "translateMix", 1);
        v[2] = Float(k, "scaleMix", 1);
        v[3] = Float(k, "shearMix", 1);
      });
    }

    const Json::Value& paths = Object(map, "paths");
    for (auto c = paths.begin(); c != paths.end(); ++c) {
      int index = FindIndexByName(data_->pathConstraints, data_->pathConstraintsCount, c.name().c_str());
      if (index < 0) throw ReadError("Path constraint not found: " + c.name());
      const spPathConstraintData* pd = data_->pathConstraints[index];
      if (!c->isObject()) throw ReadError("path timelines of " + c.name() + " are not an object");
      for (auto t = c->begin(); t != c->end(); ++t) {
        const std::string what = c.name() + " " + t.name();
        if (t.name() == "position" || t.name() == "spacing") {
          bool position = t.name() == "position";
          // The scale depends on the constraint's mode, so keys are converted just like the setup
          // value they replace.
          float scale = position ? PositionScale(pd) : SpacingScale(pd);
          auto* tl = new PathConstraintTimeline(position ? PropertyType::kPathPosition : PropertyType::kPathSpacing,
                                                index);
          out->Add(tl);
          const char* key = position ? "position" : "spacing";
          ReadCurveKeys(tl, *t, what, [&](const Json::Value& k, float* v) { v[0] = Float(k, key, 0) * scale; });
        } else if (t.name() == "mix") {
          auto* tl = new PathConstraintTimeline(PropertyType::kPathMix, index);
          out->Add(tl);
          ReadCurveKeys(tl, *t, what, [](const Json::Value& k, float* v) {
            v[0] = Float(k, "rotateMix", 1);
            v[1] = Float(k, "translateMix", 1);
          });
        } else {
          throw ReadError("Invalid timeline type for a path constraint: " + t.name());
        }
      }
    }

    const Json::Value& deform = Object(map, "deform");
    for (auto sk = deform.begin(); sk != deform.end(); ++sk) {
      spSkin* skin = spSkeletonData_findSkin(data_, sk.name().c_str());
      if (!skin) throw ReadError("Skin not found: " + sk.name());
      if (!sk->isObject()) throw ReadError("deform of skin " + sk.name() + " is not an object");
      for (auto s = sk->begin(); s != sk->end(); ++s) {
        int slot = FindIndexByName(data_->slots, data_->slotsCount, s.name().c_str());
        if (slot < 0) throw ReadError("Deformed slot not found: " + s.name());
        if (!s->isObject()) throw ReadError("deform of slot " + s.name() + " is not an object");
        for (auto a = s->begin(); a != s->end(); ++a) {
          spAttachment* attachment = spSkin_getAttachment(skin, slot, a.name().c_str());
          // Regions and points are not built on spVertexAttachment, so the cast below would be
          // wrong for them.
          if (!attachment || attachment->type == SP_ATTACHMENT_REGION || attachment->type == SP_ATTACHMENT_POINT)
            throw ReadError("Deform attachment not found: " + a.name());
          auto* vertex = reinterpret_cast<spVertexAttachment*>(attachment);
          const bool weighted = vertex->bones != nullptr;
          // Weighted vertices hold x, y and weight per influence but only x and y can be deformed:
          // 6 stored floats give 6 / 3 * 2 = 4 deform values. Unweighted vertices are plain pairs,
          // so the count is used as it is.
          const int size = weighted ? vertex->verticesCount / 3 * 2 : vertex->verticesCount;
          auto* tl = new DeformTimeline(slot, vertex, size);
          out->Add(tl);
          int index = 0;
          std::vector<float> values(static_cast<size_t>(size));
          for (const Json::Value& k : Keys(*a, a.name())) {
            // The buffer is reused, so values of the previous key must be cleared outside the span
            // this key sets.
            std::fill(values.begin(), values.end(), 0.0f);
            std::vector<float> given = Floats(k, "vertices", scale_);
            int offset = Int(k, "offset", 0);
            // "offset" is a position in the float list, not a vertex number. With size 6, offset 2
            // and vertices {1, 1} the result is {0, 0, 1, 1, 0, 0}; an offset of 5 with two values
            // would not fit and throws.
            if (offset < 0 || static_cast<size_t>(offset) + given.size() > values.size())
              throw ReadError("deform key of " + a.name() + " does not fit the attachment");
            std::copy(given.begin(), given.end(), values.begin() + offset);
            // Unweighted keys are turned from offsets into absolute positions by adding the setup
            // vertices, while weighted keys stay offsets.
            if (!weighted)
              for (int i = 0; i < size; ++i) values[static_cast<size_t>(i)] += vertex->vertices[i];
            tl->AddKey(Float(k, "time", 0), values.data());
            ReadCurve(k, index++, tl);
          }
        }
      }
    }

    const Json::Value* drawOrder = &Array(map, "drawOrder");
    // Both spellings of the key are accepted; the second is looked at only if the first is absent.
    if (drawOrder->isNull()) drawOrder = &Array(map, "draworder");
    if (!drawOrder->isNull()) {
      auto* tl = new DrawOrderTimeline();
      out->Add(tl);
      for (const Json::Value& k : Keys(*drawOrder, "draw order")) {
        const Json::Value& offsets = Array(k, "offsets");
        std::vector<int> order;
        // A key without "offsets" passes an empty order on to the timeline. An empty array goes
        // through DrawOrder instead and gives the full setup order.
        if (!offsets.isNull()) order = DrawOrder(offsets);
        tl->AddKey(Float(k, "time", 0), std::move(order));
      }
    }

    const Json::Value& events = Array(map, "events");
    if (!events.isNull()) {
      auto* tl = new EventTimeline();
      out->Add(tl);
      for (const Json::Value& k : Keys(events, "event")) {
        std::string name = RequiredString(k, "name", "an event key");
        spEventData* data = spSkeletonData_findEvent(data_, name.c_str());
        if (!data) throw ReadError("Event not found: " + name);
        auto* e = new spEvent{};
        e->data = data;
        e->time = Float(k, "time", 0);
        // Each key starts from the event's defaults, so only fields that differ need to be present
        // in the key.
        e->intValue = Int(k, "int", data->intValue);
        e->floatValue = Float(k, "float", data->floatValue);
        std::string s;
        const char* value = OptString(k, "string", &s);
        if (!value && data->stringValue) value = data->stringValue;
        // Duplicated even when it comes from the event data, so the event does not share its
        // string with the spEventData that spSkeletonData_dispose frees.
        e->stringValue = value ? DupString(value) : nullptr;
        tl->AddKey(e);
      }
    }
  }

  // Listed slots move to setup index + offset; the rest keep setup order in the gaps.
  std::vector<int> DrawOrder(const Json::Value& offsets) {
    // The result maps draw position to slot index, with -1 for a free place. With 4 slots and slot
    // 0 moved by +2, slot 0 goes to position 2 and the others fill the gaps, giving {1, 2, 0, 3}.
    const int n = data_->slotsCount;
    std::vector<int> order(static_cast<size_t>(n), -1);
    std::vector<bool> listed(static_cast<size_t>(n), false);
    for (const Json::Value& o : offsets) {
      std::string name = RequiredString(o, "slot", "a draw order offset");
      int slot = FindIndexByName(data_->slots, n, name.c_str());
      if (slot < 0) throw ReadError("Draw order slot not found: " + name);
      int at = slot + Int(o, "offset", 0);
      // Rejects a target outside the list, a place already taken and a slot listed twice. The
      // filling loop below depends on this.
      if (at < 0 || at >= n || order[static_cast<size_t>(at)] != -1 || listed[static_cast<size_t>(slot)])
        throw ReadError("bad draw order offset for " + name);
      order[static_cast<size_t>(at)] = slot;
      listed[static_cast<size_t>(slot)] = true;
    }
    // Each listed slot occupies exactly one place, so there are as many free places as unlisted
    // slots and next cannot run past the end.
    int next = 0;
    for (int i = 0; i < n; ++i) {
      if (order[static_cast<size_t>(i)] != -1) continue;
      while (listed[static_cast<size_t>(next)]) ++next;
      order[static_cast<size_t>(i)] = next++;
    }
    return order;
  }

  // Borrowed from the caller; regions found in it are stored in the attachments, so the atlas must
  // outlive the data that is read.
  spAtlas* atlas_;
  float scale_;
  // Owned while reading, and null before Read and after it succeeds.
  spSkeletonData* data_ = nullptr;
  std::vector<LinkedMesh> linked_;
};

// Parses and reads one document. Any standard exception, whether from the reader, the JSON library
// or an allocation, becomes an error text and a null result. The Reader is local to the try block,
// so its partial data is freed before the message is composed.
spSkeletonData* ReadText(SkeletonJsonImpl* self, const char* json, size_t length, const std::string& source) {
  self->errorText.clear();
  self->error = nullptr;
  try {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseErrors;
    if (!reader->parse(json, json + length, &root, &parseErrors)) throw ReadError(parseErrors);
    Reader r(self->atlas, self->scale);
    return r.Read(root);
  } catch (const std::exception& e) {
    self->errorText = std::string(kErrorPrefix) + source + e.what();
    // Points into errorText, so the message is valid until the next read or until the reader
    // object is disposed.
    self->error = self->errorText.c_str();
    return nullptr;
  }
}

}  // namespace
}  // namespace QX

using namespace QX;

// Returns null without an atlas. The scale starts at 1 and is picked up anew at each read, so a
// caller can change it between creating the object and reading.
extern "C" spSkeletonJson* spSkeletonJson_create(spAtlas* atlas) {
  if (!atlas) return nullptr;
  auto* json = new SkeletonJsonImpl{};
  json->scale = 1;
  json->error = nullptr;
  json->atlas = atlas;
  return json;
}

// Deleting as SkeletonJsonImpl also destroys errorText, after which the error pointer must not be
// used. The atlas is left to its owner.
extern "C" void spSkeletonJson_dispose(spSkeletonJson* self) { delete static_cast<SkeletonJsonImpl*>(self); }

extern "C" spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* self, const char* json) {
  if (!self) return nullptr;
  auto* impl = static_cast<SkeletonJsonImpl*>(self);
  // strlen must not be given null, so missing text is handled as an empty document and goes
  // through the normal parse.
  if (!json) json = "";
  return ReadText(impl, json, std::strlen(json), "");
}

// Loads the file and reads it like the text version, with the path placed in front of the error
// detail. A null path or an unreadable file gives an error made of the prefix and the path alone.
extern "C" spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* self, const char* path) {
  if (!self) return nullptr;
  auto* impl = static_cast<SkeletonJsonImpl*>(self);
  int length = 0;
  char* json = path ? _spUtil_readFile(path, &length) : nullptr;
  if (!json) {
    impl->errorText = std::string(kErrorPrefix) + (path ? path : "(null)");
    impl->error = impl->errorText.c_str();
    return nullptr;
  }
  spSkeletonData* data = ReadText(impl, json, static_cast<size_t>(length), std::string(path) + ": ");
  // The buffer can go at once: parsing copied the strings into the JSON tree, and the reader
  // duplicated those it kept.
  std::free(json);
  return data;
}
