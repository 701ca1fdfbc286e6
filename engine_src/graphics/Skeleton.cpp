/*
 * Loads a Spine skeleton and shows its mesh attachments as sprites, each on an object of its own.
 * Initialize builds the runtime objects from the atlas up to the animation state, then makes one
 * object for each slot that has a mesh and a texture. Update poses the skeleton from animation and
 * queued IK targets, and RefreshSubobjects writes the resulting vertices into the sprites' meshes.
 * The records in subobjects hold raw pointers into the runtime, and refreshList points at those
 * records, so their lifetimes are tied together. While skeleton is null, the update calls do
 * nothing.
 */
#include "graphics/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

#include "core/EditorServices.h"
#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"
#include "graphics/debugRenderer.h"
#include "serialization/ResourceManager.h"
#include "runtime/SkeletonRuntime.h"

namespace QX {

namespace {

// The slot name follows this prefix, so slot "arm" becomes the object "SPINE_SUBOBJ_arm".
constexpr const char* kSubobjectPrefix = "SPINE_SUBOBJ_";

struct BoneColour {
    const char* name;
    glm::vec3 colour;
};

// The player rig's bones that the debug view picks out; the first match wins.
constexpr BoneColour kBoneColours[] = {
    {"Bone_TentacleControl1", {1.0f, 0.8f, 1.0f}},
    {"Bone_TentacleControl2", {0.0f, 1.0f, 1.0f}},
    {"Bone_FrontLeg1", {0.0f, 0.0f, 1.0f}},
    {"Bone_FrontLeg2", {0.0f, 1.0f, 1.0f}},
    {"Bone_Hip", {0.4f, 0.0f, 1.0f}},
    {"Bone_Torso", {1.0f, 0.4f, 0.4f}},
    {"Bone_Head", {1.0f, 1.0f, 0.0f}},
    {"IK_BackLeg", {0.0f, 1.0f, 0.0f}},
    {"IK_FrontLeg", {0.0f, 1.0f, 0.0f}},
    {"IK_Tentacle", {0.0f, 1.0f, 0.0f}},
    {"Bone_T1", {0.0f, 0.0f, 0.0f}},
    {"Bone_T2", {0.5f, 0.0f, 0.0f}},
};

// Compares the text, not the pointers, and gives red for a bone outside the table. The name must
// not be null.
glm::vec3 BoneLineColour(const char* name) {
    for (const BoneColour& entry : kBoneColours)
        if (std::string_view(entry.name) == name) return entry.colour;
    return {1.0f, 0.0f, 0.0f};
}

// The path of the skeleton file beside an atlas: everything from the last "."
// replaced by ".json".
std::string SkeletonFilePath(const std::string& atlasPath) {
    const std::size_t dot = atlasPath.rfind('.');
    return (dot == std::string::npos ? atlasPath : atlasPath.substr(0, dot)) + ".json";
}

// Gives null for an empty slot and for attachments that are not meshes, so callers use it as the
// test for something to draw. The cast works because a mesh attachment begins with the vertex
// attachment, which begins with the base attachment.
const spMeshAttachment* MeshOf(const spSlot* slot) {
    if (slot == nullptr || slot->attachment == nullptr) return nullptr;
    const spAttachmentType type = slot->attachment->type;
    if (type != SP_ATTACHMENT_MESH && type != SP_ATTACHMENT_LINKED_MESH) return nullptr;
    return reinterpret_cast<const spMeshAttachment*>(slot->attachment);
}

// Returns an empty text instead of null, because the result is assigned to and compared with a
// std::string.
const char* AttachmentName(const spSlot* slot) {
    return slot != nullptr && slot->attachment != nullptr ? slot->attachment->name : "";
}

// Runs after the local pose is set and before the world transforms are worked out from it.
void CopyLocalToApplied(spSkeleton* skeleton) {
    for (int i = 0; i < skeleton->bonesCount; ++i) spBone_copyLocalToApplied(skeleton->bones[i]);
}

// Null when the object is gone or has no Transform, so each caller has to check.
Transform* TransformOf(const GameObjHandle& handle) {
    Object* object = handle.Get();
    return object != nullptr ? object->GetComponent<Transform>() : nullptr;
}

void Follow(const Transform& from, Transform& to) {
    to.SetWorldTranslation(from.GetWorldTranslation());
    to.SetWorldScale(from.GetWorldScale());
    to.SetRotation(from.GetWorldRotation());
}

void FollowOwner(const GameObjHandle& owner, const GameObjHandle& follower) {
    Transform* from = TransformOf(owner);
    Transform* to = TransformOf(follower);
    if (from == nullptr || to == nullptr) return;
    Follow(*from, *to);
}

// The component the handle names while it lives, else the object's current
// one, which the handle then names.
template <class T>
T* Cached(typename HandleSys<T>::Handle& cached, const GameObjHandle& object) {
    if (T* live = cached.Get()) return live;
    Object* holder = object.Get();
    T* found = holder != nullptr ? holder->GetComponent<T>() : nullptr;
    // A miss leaves the handle alone, so the next call looks again and picks up a component added
    // since.
    if (found != nullptr) cached = found->GetHandle();
    return found;
}

}  // namespace

Skeleton::Skeleton(std::string atlasName, std::string jsonName, std::string defaultAnimation, float textureScale)
    : atlas_name(std::move(atlasName)),
      json_name(std::move(jsonName)),
      default_animation(std::move(defaultAnimation)),
      texture_scale(textureScale) {}

// Frees the Spine objects only; the subobjects are deleted by Destroy.
Skeleton::~Skeleton() { ReleaseRuntime(); }

glm::vec2 Skeleton::OwnerTranslation() const {
    Transform* transform = TransformOf(owner);
    return transform != nullptr ? transform->GetWorldTranslation() : glm::vec2(0.0f, 0.0f);
}

// The text is taken by value because it may come from the JSON reader, which ReleaseRuntime
// disposes of below.
void Skeleton::Fail(std::string why) {
    // One line: the reader's texts may span several.
    std::replace(why.begin(), why.end(), '\n', ' ');
    while (!why.empty() && why.back() == ' ') why.pop_back();
    std::cerr << "Skeleton \"" << atlas_name << "\": " << why << std::endl;
    initializationFailed = true;
    ReleaseRuntime();
}

void Skeleton::ReleaseRuntime() {
    // The state refers to its data, the data to the skeleton data, the skeleton
    // data to the atlas: released in the reverse order of making.
    if (animationState != nullptr) spAnimationState_dispose(animationState);
    if (animationStateData != nullptr) spAnimationStateData_dispose(animationStateData);
    if (skeleton != nullptr) spSkeleton_dispose(skeleton);
    if (skeletonData != nullptr) spSkeletonData_dispose(skeletonData);
    if (json != nullptr) spSkeletonJson_dispose(json);
    if (atlas != nullptr) spAtlas_dispose(atlas);
    // Cleared pointers make a second release harmless, as when the destructor runs after Destroy.
    animationState = nullptr;
    animationStateData = nullptr;
    skeleton = nullptr;
    skeletonData = nullptr;
    json = nullptr;
    atlas = nullptr;
    // Queued targets point at constraints inside the skeleton just freed.
    ikTargets.clear();
    ikMixTargets.clear();
}

// May be called again, since it first drops the earlier runtime. Each step needs the result of the
// one before, and the first failure logs, sets initializationFailed and frees whatever was made so
// far.
void Skeleton::Initialize() {
    ReleaseRuntime();
    initializationFailed = false;

    Space* space = GetSpace().Get();
    GameSession* session = space != nullptr ? space->GetSession() : nullptr;
    const std::string assetDir = session != nullptr ? SessionServices::AssetDirectory(*session) : std::string();
    std::string atlasPath;
    if (assetDir.empty() || !FindFileRecursive(atlasPath, assetDir + "/", atlas_name))
        return Fail("not found under the asset folder \"" + assetDir + "\"");
    atlasPath = std::filesystem::path(atlasPath).lexically_normal().string();

    atlas = spAtlas_createFromFile(atlasPath.c_str(), nullptr);
    if (atlas == nullptr) return Fail("the atlas \"" + atlasPath + "\" could not be read");
    json = spSkeletonJson_create(atlas);
    if (json == nullptr) return Fail("no skeleton reader could be made");
    // The reader applies the scale while it parses, so it has to be set before the file is read.
    json->scale = texture_scale;
    skeletonData = spSkeletonJson_readSkeletonDataFile(json, SkeletonFilePath(atlasPath).c_str());
    if (skeletonData == nullptr)
        return Fail(json->error != nullptr ? json->error : "Unable to read skeleton file: " + SkeletonFilePath(atlasPath));
    skeleton = spSkeleton_create(skeletonData);
    // A null passes down this chain, so the single check on animationState covers all three
    // creations.
    animationStateData = skeleton != nullptr ? spAnimationStateData_create(skeletonData) : nullptr;
    animationState = animationStateData != nullptr ? spAnimationState_create(animationStateData) : nullptr;
    if (animationState == nullptr) return Fail("the skeleton could not be made from \"" + atlasPath + "\"");

    spSkeleton_setToSetupPose(skeleton);
    CopyLocalToApplied(skeleton);
    // The meshes take their first vertices from the world pose.
    spSkeleton_updateWorldTransform(skeleton);
    CreateSubobjects();
}

// Fills the record and returns the mesh it points to. The record keeps a bare pointer, so the
// caller must hand the mesh to the sprite for that pointer to stay good. Without a mesh attachment
// it returns null and leaves the record untouched.
std::unique_ptr<Mesh> Skeleton::BuildRecord(spSlot* slot, int drawOrder, SkeletonSubobject& record) {
    const spMeshAttachment* mesh = MeshOf(slot);
    if (mesh == nullptr) return nullptr;
    ComputeWorldVertices(slot);
    // The length counts floats, two for each vertex: 8 floats make 4 vertices.
    const int count = mesh->super.worldVerticesLength / 2;
    std::vector<glm::vec3> positions(static_cast<std::size_t>(count));
    std::vector<glm::vec4> colours(static_cast<std::size_t>(count),
                                   glm::vec4(slot->color.r, slot->color.g, slot->color.b, slot->color.a));
    std::vector<glm::vec2> texCoords(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) {
        positions[static_cast<std::size_t>(j)] = glm::vec3(worldVertices[2 * j], worldVertices[2 * j + 1], 0.0f);
        // The v coordinate is flipped, so 0.25 becomes 0.75.
        texCoords[static_cast<std::size_t>(j)] = glm::vec2(mesh->uvs[2 * j], 1.0f - mesh->uvs[2 * j + 1]);
    }
    std::vector<unsigned> indices(mesh->triangles, mesh->triangles + mesh->trianglesCount);
    auto made = std::make_unique<Mesh>(std::move(positions), std::move(colours), std::move(texCoords),
                                       std::move(indices));
    record.mesh = made.get();
    const spAtlasPage* page = spAttachment_getAtlasPage(slot->attachment);
    // The page's rendererObject is read as a C string, so the atlas texture loader must store a
    // path there. An empty path makes CreateSubobjects skip the slot.
    record.texturePath =
        page != nullptr && page->rendererObject != nullptr ? static_cast<const char*>(page->rendererObject) : "";
    record.attachmentName = AttachmentName(slot);
    record.attachment = slot->attachment;
    record.slotName = slot->data->name;
    record.drawOrder = drawOrder;
    record.followsSlot = drawOrder;
    // This is only the starting value: a rebuild during refresh copies the old record's zOffset
    // over it, so a change made since is kept.
    record.zOffset = drawOrder;
    record.slot = slot;
    record.hidden = false;
    return made;
}

void Skeleton::CreateSubobjects() {
    // Not null on the way from Initialize, which needs an asset folder and gets it through this
    // space's session.
    Space* space = GetSpace().Get();
    for (int i = 0; i < skeleton->slotsCount; ++i) {
        // Walks the draw order, not the slot order, so later slots get higher layers: with
        // SkeletonZLayer at 10, the entry at i = 2 lands on layer 12.
        spSlot* slot = skeleton->drawOrder[i];
        SkeletonSubobject record;
        std::unique_ptr<Mesh> mesh = BuildRecord(slot, i, record);
        // A slot without a mesh or texture at this point gets no record, so RefreshSubobjects does
        // not visit it, whatever is attached later.
        if (mesh == nullptr || record.texturePath.empty()) continue;
        GameObjHandle handle = space->CreateObject(kSubobjectPrefix + record.slotName);
        Object* object = handle.Get();
        object->CreateComponent<Transform>();
        FollowOwner(owner, handle);
        Sprite* sprite = object->CreateComponent<Sprite>();
        // Ownership passes to the sprite here, while record.mesh goes on pointing at the same
        // mesh.
        sprite->SetMesh(mesh.release());
        sprite->SetTextureAbsolutePath(record.texturePath.c_str());
        sprite->vprop_SetTransparencySorted(true);
        if (sprite->GetZlayer() != SkeletonZLayer + i) sprite->SetZlayer(SkeletonZLayer + i);
        // Made again from the skeleton file whenever the level loads.
        object->serializable = false;
        object->InitializeObject();
        // Posed from the skeleton, so the mouse must not pick it.
        if (GameSession* session = space->GetSession()) SessionServices::EditorSetSelectable(*session, object->id, false);
        record.object = handle;
        subobjectList.push_back(handle);
        // std::move is only a cast, so slotName is still intact when the key is looked up; the
        // record is emptied by the assignment after that.
        subobjects[record.slotName] = std::move(record);
    }
    // Built in a second pass, once the map is full, so that later insertions cannot disturb the
    // record pointers it stores.
    refreshList.clear();
    for (auto& [name, record] : subobjects) {
        Object* object = record.object.Get();
        Sprite* sprite = object != nullptr ? object->GetComponent<Sprite>() : nullptr;
        Transform* transform = object != nullptr ? object->GetComponent<Transform>() : nullptr;
        refreshList.push_back({&record, sprite != nullptr ? sprite->GetHandle() : HandleSys<Sprite>::Handle(),
                               transform != nullptr ? transform->GetHandle() : TransformHandle()});
    }
}

// The slot must hold a mesh, as the result of MeshOf is not tested here. The shared buffer only
// grows, so values past this mesh's length may be left from another one.
void Skeleton::ComputeWorldVertices(spSlot* slot) {
    const spMeshAttachment* mesh = MeshOf(slot);
    const int length = mesh->super.worldVerticesLength;
    if (worldVertices.size() < static_cast<std::size_t>(length)) worldVertices.resize(static_cast<std::size_t>(length));
    spVertexAttachment_computeWorldVertices(&mesh->super, slot, 0, length, worldVertices.data(), 0, 2);
}

void Skeleton::RefreshSubobjects() {
    const Transform* ownerTransform = TransformOf(owner);
    // Update places the skeleton at the owner's translation, so the world vertices contain it. It
    // is subtracted below because a follower's transform adds it again: owner (10, 5) and vertex
    // (12, 6) store (2, 1).
    const glm::vec2 origin = ownerTransform != nullptr ? ownerTransform->GetWorldTranslation() : glm::vec2(0.0f, 0.0f);
    for (RefreshEntry& entry : refreshList) {
        SkeletonSubobject& record = *entry.record;
        Sprite* sprite = entry.sprite.Get();
        // A sprite destroyed with its object is skipped; one replaced on the
        // object took the record's mesh with it, so the new one gets its own.
        const bool replaced = sprite == nullptr;
        if (replaced) {
            sprite = Cached<Sprite>(entry.sprite, record.object);
            if (sprite == nullptr) continue;
            record.mesh = nullptr;
        }
        spSlot* slot = record.slot;
        const spMeshAttachment* mesh = MeshOf(slot);
        if (mesh == nullptr) {
            // Nothing to draw from until a mesh returns.
            if (!record.hidden || replaced) sprite->SetVisible(false);
            // This flag sends the slot through the rebuild below once a mesh returns, even if it
            // is the same attachment as before.
            record.hidden = true;
            record.attachmentName = AttachmentName(slot);
            record.attachment = slot != nullptr ? slot->attachment : nullptr;
            continue;
        }
        // The same attachment has the same name; another one is compared by name.
        if (!record.hidden && !replaced && slot->attachment != record.attachment &&
            record.attachmentName == AttachmentName(slot))
            record.attachment = slot->attachment;
        // An attachment that differs here also differs in name, since the step above has already
        // accepted one of the same name and kept its mesh.
        if (replaced || record.hidden || slot->attachment != record.attachment) {
            SkeletonSubobject rebuilt;
            // Not null, because the slot's mesh was checked above.
            std::unique_ptr<Mesh> made = BuildRecord(slot, record.drawOrder, rebuilt);
            // BuildRecord knows neither the object nor a changed zOffset, so both come from the
            // old record.
            rebuilt.object = record.object;
            rebuilt.zOffset = record.zOffset;
            if (replaced || rebuilt.texturePath != record.texturePath)
                sprite->SetTextureAbsolutePath(rebuilt.texturePath.c_str());
            sprite->SetMesh(made.release());
            if (record.hidden) sprite->SetVisible(true);
            // Assigns into the existing map entry, so entry.record stays valid.
            record = std::move(rebuilt);
        }
        // Straight into the sprite's mesh; a batch holding the sprite is told
        // once (outside one, the batch copies the mesh when the sprite joins).
        std::vector<glm::vec3>& positions = record.mesh->positions;
        const std::size_t vertices = static_cast<std::size_t>(mesh->super.worldVerticesLength / 2);
        // An attachment accepted by name may have another vertex count than the mesh built
        // earlier, so only what both can hold is written. For a batched sprite, elementCount is a
        // further limit, with negative values taken as 0.
        std::size_t count = std::min(positions.size(), vertices);
        if (sprite->batch != nullptr) count = std::min(count, static_cast<std::size_t>(std::max(sprite->elementCount, 0)));
        // The direct write always produces every vertex, at a stride of three floats, so it is
        // allowed only when all of them fit. With room for 4 of 6 vertices it would run past the
        // array, so the other branch computes into worldVertices and copies 4.
        if (count == vertices && count > 0) {
            // Every vertex is written: the runtime fills x and y in place.
            spVertexAttachment_computeWorldVertices(&mesh->super, slot, 0, mesh->super.worldVerticesLength,
                                                    &positions[0].x, 0, 3);
            for (std::size_t j = 0; j < count; ++j)
                positions[j] = glm::vec3(positions[j].x - origin.x, positions[j].y - origin.y, 0.0f);
        } else {
            ComputeWorldVertices(slot);
            for (std::size_t j = 0; j < count; ++j)
                positions[j] = glm::vec3(worldVertices[2 * j] - origin.x, worldVertices[2 * j + 1] - origin.y, 0.0f);
        }
        if (count > 0) sprite->MeshPositionsWritten();
        if (record.followOwner && ownerTransform != nullptr)
            if (Transform* follower = Cached<Transform>(entry.transform, record.object))
                Follow(*ownerTransform, *follower);
        // Set on each refresh, so a new zOffset takes effect without further calls.
        sprite->SetZlayer(SkeletonZLayer + record.zOffset);
    }
}

void Skeleton::Update(float dt) {
    if (skeleton == nullptr) return;
    // Starting from the setup pose keeps last frame's changes, such as the stretch from an IK
    // target, from piling up.
    spSkeleton_setToSetupPose(skeleton);
    const glm::vec2 position = OwnerTranslation() + offset;
    skeleton->x = position.x;
    skeleton->y = position.y;
    skeleton->flipX = flip ? 1 : 0;
    spSkeleton_update(skeleton, dt);
    // The time has to advance before apply, which poses the bones for the state's current time.
    spAnimationState_update(animationState, dt);
    spAnimationState_apply(animationState, skeleton);
    CopyLocalToApplied(skeleton);
    // Targets come after the animation, which could otherwise overwrite them, and before the world
    // transforms that use them. Mixed targets run second, so one of them wins over a plain target
    // for the same constraint.
    for (const IKTarget& target : ikTargets) SetIKTargetNow(target.constraint, target.x, target.y, 1.0f);
    for (const IKMixTarget& target : ikMixTargets) SetIKTargetNow(target.constraint, target.x, target.y, target.mix);
    // A target lasts for one Update, so a caller that wants to hold it must set it again each
    // frame.
    ikTargets.clear();
    ikMixTargets.clear();
    spSkeleton_updateWorldTransform(skeleton);
    RefreshSubobjects();
    if (draw_debug_bones) DrawDebugBones();
}

// Advances no time and applies no animation: the sprites are refreshed from the pose the skeleton
// already has.
void Skeleton::EditorUpdate() {
    if (skeleton == nullptr) return;
    RefreshSubobjects();
    if (draw_debug_bones) DrawDebugBones();
}

void Skeleton::SetIKTargetNow(spIkConstraint* constraint, float x, float y, float mix) {
    // Unknown constraint names are queued as null and dropped here.
    if (constraint == nullptr || constraint->target == nullptr || constraint->bonesCount < 1) return;
    spBone* target = constraint->target;
    spBone* first = constraint->bones[0];
    // Blends from the target bone's last computed world position, as Update calls this before the
    // new transforms. From 10 towards 20, a mix of 0.25 gives 12.5.
    const float px = target->worldX * (1.0f - mix) + x * mix;
    const float py = target->worldY * (1.0f - mix) + y * mix;
    // A bone's position is relative to its parent; a root bone has none, so the skeleton's own
    // position is subtracted instead.
    if (target->parent != nullptr) {
        spBone_worldToLocal(target->parent, px, py, &target->x, &target->y);
    } else {
        target->x = px - target->skeleton->x;
        target->y = py - target->skeleton->y;
    }
    // A one-bone chain measures with its only bone.
    float reach = first->data->setupLength;
    if (constraint->bonesCount > 1) reach += constraint->bones[1]->data->setupLength;
    // Bones without length give no reach to divide by, so the scale is left alone.
    if (reach != 0.0f) {
        const float distance = std::hypot(px - first->worldX, py - first->worldY);
        // Stretches the first bone when the target is out of reach and does not shrink it when the
        // target is near. A reach of 100 and a distance of 150 give 1.5 times the setup scale, and
        // a distance of 50 gives 1 times.
        first->scaleX = std::max(1.0f, distance / reach) * first->data->scaleX;
    }
    // Overwrites a 0 that the SetDelayedUpdate methods may have left on these bones or this
    // constraint.
    target->update = 1;
    first->update = 1;
    constraint->update = 1;
}

void Skeleton::SetIKTarget(const char* constraint, float x, float y, bool, bool) {
    if (skeleton == nullptr || initializationFailed) return;
    // The name is resolved now, so the caller's string need not outlive the call. Of several
    // targets for one constraint, the last queued wins.
    ikTargets.push_back({constraint != nullptr ? spSkeleton_findIkConstraint(skeleton, constraint) : nullptr, x, y});
}

void Skeleton::SetIKMixTarget(const char* constraint, float x, float y, bool, bool, float mix) {
    if (skeleton == nullptr || initializationFailed) return;
    // Keeps the blend between the two positions; 1.5 counts as 1.
    mix = std::clamp(mix, 0.0f, 1.0f);
    ikMixTargets.push_back(
        {constraint != nullptr ? spSkeleton_findIkConstraint(skeleton, constraint) : nullptr, x, y, mix});
}

// Scales the setup value, not the current one, so repeated calls do not compound: s = 2 on a setup
// scale of 1.5 gives 3 each time.
void Skeleton::ScaleBoneX(const char* bone, float s) {
    if (skeleton == nullptr || bone == nullptr) return;
    if (spBone* found = spSkeleton_findBone(skeleton, bone)) found->scaleX = found->data->scaleX * s;
}

void Skeleton::ScaleBoneY(const char* bone, float s) {
    if (skeleton == nullptr || bone == nullptr) return;
    if (spBone* found = spSkeleton_findBone(skeleton, bone)) found->scaleY = found->data->scaleY * s;
}

void Skeleton::SetDelayedUpdateOnBone(bool update, const char* bone) {
    if (skeleton == nullptr || bone == nullptr) return;
    if (spBone* found = spSkeleton_findBone(skeleton, bone)) found->update = update ? 1 : 0;
}

void Skeleton::SetDelayedUpdateOnIkConstraint(bool update, const char* name) {
    if (skeleton == nullptr || name == nullptr) return;
    if (spIkConstraint* found = spSkeleton_findIkConstraint(skeleton, name)) found->update = update ? 1 : 0;
}

void Skeleton::SetDelayedUpdateOnPathConstraint(bool update, const char* name) {
    if (skeleton == nullptr || name == nullptr) return;
    if (spPathConstraint* found = spSkeleton_findPathConstraint(skeleton, name)) found->update = update ? 1 : 0;
}

void Skeleton::SetDelayedUpdateOnTransformConstraint(bool update, const char* name) {
    if (skeleton == nullptr || name == nullptr) return;
    if (spTransformConstraint* found = spSkeleton_findTransformConstraint(skeleton, name))
        found->update = update ? 1 : 0;
}

// Changes the local pose only; the world transforms and the sprites keep the old one until they
// are next computed.
void Skeleton::ResetPose() {
    if (skeleton != nullptr) spSkeleton_setToSetupPose(skeleton);
}

// Takes the bare slot name, without the object prefix. A null or unknown name gives an empty
// handle, and a returned handle may name an object that has since been deleted.
GameObjHandle Skeleton::GetSubobject(const char* slot) const {
    if (slot == nullptr) return GameObjHandle();
    const auto found = subobjects.find(slot);
    return found != subobjects.end() ? found->second.object : GameObjHandle();
}

void Skeleton::DrawDebugBones() {
    if (skeleton == nullptr) return;
    const float s = flip ? -1.0f : 1.0f;
    Transform* transform = TransformOf(owner);
    const glm::vec2 scale = transform != nullptr ? transform->GetWorldScale() : glm::vec2(1.0f, 1.0f);
    const SpaceHandle space = GetSpace();
    // The bones' world positions already hold the owner's translation.
    const auto place = [&](float wx, float wy) { return glm::vec2(s * scale.x * wx, scale.y * wy); };
    // A lambda cannot name itself, so it receives itself as self in order to walk down the bone
    // tree.
    const auto draw = [&](const auto& self, const spBone* bone) -> void {
        const float length = bone->data->length;
        // A root bone is a black point, a bone of nearly no length a green one, and the others are
        // lines.
        if (bone->parent == nullptr) {
            DrawDebugPoint(place(bone->worldX, bone->worldY), glm::vec3(0.0f), space, 3.0f);
        } else if (std::abs(length) <= 0.0001f) {
            DrawDebugPoint(place(bone->worldX, bone->worldY), glm::vec3(0.0f, 1.0f, 0.0f), space, 5.0f);
        } else {
            // The pair a and c is the bone's x axis in world space, so this is its tip: from (10,
            // 10) with a = 0, c = 1 and length 50 it lies at (10, 60).
            const float tx = bone->worldX + bone->a * length, ty = bone->worldY + bone->c * length;
            DrawDebugLine(place(bone->worldX, bone->worldY), place(tx, ty), BoneLineColour(bone->data->name), space,
                          3.0f);
        }
        for (int i = 0; i < bone->childrenCount; ++i) self(self, bone->children[i]);
    };
    if (skeleton->root != nullptr) draw(draw, skeleton->root);
}

void Skeleton::Destroy() {
    // Objects already deleted elsewhere resolve to null and are skipped.
    for (const GameObjHandle& handle : subobjectList)
        if (Object* object = handle.Get()) object->Delete();
    subobjectList.clear();
    // The list goes before the records it points to, and the records before the runtime that holds
    // their slots and attachments.
    refreshList.clear();
    subobjects.clear();
    ReleaseRuntime();
}

}  // namespace QX
