#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/level/breaking/FragmentData.h"

namespace QX {

class ConstructObjectEvent;
class PostDestructionEvent;

/// Component type 62: records how the fragments of its object's break fly, and
/// on a ConstructObjectEvent plays the recording backward so they gather into
/// the object again, which then reappears and can break again.
class Construction : public Component, public HandleFuncs<Construction> {
public:
    static constexpr ComponentType StaticType = ComponentType::Construction;

    void Initialize() override;
    void Update(float dt);
    void OnDestruction(const PostDestructionEvent* event);
    void ConstructObject(const ConstructObjectEvent* event);
    void StopRecording() { recording = false; }
    void SetRecordInterval(int frames) { m_RecordInterval = frames; }
    void SetRecordTime(float seconds) { m_RecordTime = seconds; }
    void SetConstuctTimeMultiplier(float m) { m_ConstructMultiplier = m; }

    bool IsRecording() const { return recording; }
    bool IsConstructing() const { return constructing; }
    const std::vector<float>& GetSampleTimes() const { return times; }
    const std::vector<GameObjHandle>& GetFragments() const { return fragments; }
    /// Fragment k's samples, oldest first (a bridge record last while one runs).
    const std::vector<FragmentData>& GetSamples(std::size_t k) const { return samples[k]; }

    ComponentType component_id = StaticType;
    int m_RecordInterval = 5;  // frames
    float m_RecordTime = 5.0f;  // seconds
    bool _ConstructOnEnterCamera = false;
    float m_ConstructMultiplier = 1.0f;  // recorded seconds per real second
    bool _ConstToDiffLocation = false;
    glm::vec2 _DiffLocation{0.0f, 0.0f};

private:
    FragmentData StateOf(std::size_t k) const;
    void TakeSample(float time);
    int Interval();
    void Freeze();
    void PlayBridge(float dt);
    void PlayBack(float dt);
    void Apply(const GameObjHandle& fragment, const FragmentData& state);
    void Finish();
    /// Recording and rebuild off, the clocks and counters at 0.
    void ClearRun();

    std::vector<GameObjHandle> fragments;
    std::vector<std::vector<FragmentData>> samples;  // one list per fragment, all as long
    std::vector<float> times;  // recording time left at each sample: falling
    GameObjHandle broken;
    glm::vec2 breakPosition{0.0f, 0.0f};
    bool recording = false;
    bool constructing = false;
    int frameCounter = 0;
    float recordStart = 0.0f;
    float lastSampleTime = 0.0f;
    int playbackIndex = 0;
    float playbackClock = 0.0f;
    float bridgeDuration = 0.0f;
};

}  // namespace QX
