#pragma once
// An object animated by a skeleton file. The skeleton draws nothing itself:
// each slot that shows a mesh becomes a sub-object of the space whose vertices
// are set from the posed skeleton every frame.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "graphics/Mesh.h"

struct spAtlas;
struct spSkeletonJson;
struct spSkeletonData;
struct spSkeleton;
struct spAnimationStateData;
struct spAnimationState;
struct spIkConstraint;
struct spSlot;
struct spBone;
struct spAttachment;

namespace QX {

class Sprite;

/// What a mesh slot's sub-object shows.
struct SkeletonSubobject {
    // What every frame's refresh reads comes first, on one cache line.
    /// The sub-object's sprite's mesh (the sprite owns it): the slot's world
    /// vertices relative to the owner, written each frame.
    Mesh* mesh = nullptr;
    /// The slot by name, so a changed draw order still finds it.
    spSlot* slot = nullptr;
    /// The attachment the mesh was made from; a different one is compared by name.
    const spAttachment* attachment = nullptr;
    int zOffset = 0;
    bool followOwner = true;
    /// Set while the slot shows no mesh; the sprite is hidden meanwhile.
    bool hidden = false;
    int drawOrder = 0;
    int followsSlot = 0;
    GameObjHandle object;
    /// The atlas page's image file.
    std::string texturePath;
    std::string slotName;
    std::string attachmentName;
};

/// Component type 35.
class Skeleton : public Component, public HandleFuncs<Skeleton> {
public:
    static constexpr ComponentType StaticType = ComponentType::Skeleton;

    Skeleton() = default;
    Skeleton(std::string atlasName, std::string jsonName, std::string defaultAnimation, float textureScale);
    ~Skeleton() override;
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    void Initialize() override;
    void Destroy() override;

    void Update(float dt);
    /// Refreshes the sub-objects without advancing time.
    void EditorUpdate();
    void DrawDebugBones();
    void SetDrawDebugBones(bool on) { draw_debug_bones = on; }

    /// Queued until the next Update; the two flags are not used.
    void SetIKTarget(const char* constraint, float x, float y, bool, bool);
    void SetIKMixTarget(const char* constraint, float x, float y, bool, bool, float mix);
    /// Lasts until the next Update resets the pose.
    void ScaleBoneX(const char* bone, float s);
    void ScaleBoneY(const char* bone, float s);
    void SetDelayedUpdateOnBone(bool update, const char* bone);
    void SetDelayedUpdateOnIkConstraint(bool update, const char* name);
    void SetDelayedUpdateOnPathConstraint(bool update, const char* name);
    void SetDelayedUpdateOnTransformConstraint(bool update, const char* name);

    void SetFlip(bool f) { flip = f; }
    /// -1 when flipped, else 1.
    int GetFlip() const { return flip ? -1 : 1; }
    void SetOffset(glm::vec2 o) { offset = o; }
    int GetSkeletonZLayer() const { return SkeletonZLayer; }
    bool DidInitializationFail() const { return initializationFailed; }
    spAnimationState* GetAnimationState() const { return animationState; }
    spSkeleton* GetInternalSkeleton() const { return skeleton; }
    spSkeletonData* GetSkeletonData() const { return skeletonData; }
    void ResetPose();

    /// A null handle when the slot has no sub-object.
    GameObjHandle GetSubobject(const char* slot) const;
    std::vector<GameObjHandle> GetSubobjectList() const { return subobjectList; }

    /// Moves the IK target towards (x, y) by mix and stretches the first bone
    /// when the target lies beyond the chain's setup length.
    static void SetIKTargetNow(spIkConstraint* constraint, float x, float y, float mix);

    struct IKTarget {
        spIkConstraint* constraint;
        float x, y;
    };
    struct IKMixTarget {
        spIkConstraint* constraint;
        float x, y, mix;
    };

    ComponentType component_id = StaticType;
    std::string atlas_name = "NOT SET";
    std::string json_name = "NOT SET";
    std::string default_animation = "NOT SET";
    bool flip = false;
    float texture_scale = 1.0f;
    bool draw_debug_bones = false;
    glm::vec2 offset{0.0f, 0.0f};
    int SkeletonZLayer = 0;

    spAtlas* atlas = nullptr;
    spSkeletonJson* json = nullptr;
    spSkeletonData* skeletonData = nullptr;
    spSkeleton* skeleton = nullptr;
    spAnimationStateData* animationStateData = nullptr;
    spAnimationState* animationState = nullptr;
    bool initializationFailed = false;
    std::unordered_map<std::string, SkeletonSubobject> subobjects;
    std::vector<GameObjHandle> subobjectList;
    std::vector<IKTarget> ikTargets;
    std::vector<IKMixTarget> ikMixTargets;

private:
    /// Prints why the skeleton cannot start and releases what was made.
    void Fail(std::string why);
    void ReleaseRuntime();
    void CreateSubobjects();
    /// The record and a new mesh for what the slot shows now; null when it shows no mesh.
    std::unique_ptr<Mesh> BuildRecord(spSlot* slot, int drawOrder, SkeletonSubobject& record);
    void RefreshSubobjects();
    /// Fills `worldVertices` with the slot's mesh world vertices.
    void ComputeWorldVertices(spSlot* slot);
    glm::vec2 OwnerTranslation() const;

    /// A record with its sub-object's sprite and transform, kept as handles so
    /// that the frame's refresh does not go through the object, and a destroyed
    /// or replaced component reads null and is looked up again.
    struct RefreshEntry {
        SkeletonSubobject* record;
        HandleSys<Sprite>::Handle sprite;
        TransformHandle transform;
    };
    /// The records in the order of `subobjects` (which is filled once, so its
    /// nodes and order stay put); cleared with it.
    std::vector<RefreshEntry> refreshList;
    /// Reused by every refresh, so a frame allocates nothing.
    std::vector<float> worldVertices;
};

}  // namespace QX
