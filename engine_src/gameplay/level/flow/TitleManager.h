#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 142: the title card. The title grows, the marker grows
/// beside it, a light sweeps, both fade; 7.2 s later (and a frame per stage)
/// a full switch to "Asylum_Sewers.json".
class TitleManager : public Component, public HandleFuncs<TitleManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::TitleManager;

    void Update(float dt);
    int GetStage() const { return stage; }
    float GetStageTimer() const { return stageTimer; }

    ComponentType component_id = StaticType;
    bool Active = false;
    glm::vec2 TitleFirstGoalSize{0.0f, 0.0f};
    glm::vec2 Marker_GoalScale{0.0f, 0.0f};
    glm::vec2 LightEndPosition{0.0f, 0.0f};
    glm::vec2 SlightTitleGoalSize{0.0f, 0.0f};  // overwritten with the shrink goal in stage 4
    std::string TitleObjectName;
    std::string MarkerObjectName;
    std::string LightName;

private:
    void SetUp();
    /// The object named `name` in the space; a missing one is named once.
    GameObjHandle Find(const std::string& name, const char* role);
    void StartFadeOut(Object* object, const char* role);
    void NextStage(int next, float length);

    GameObjHandle title;
    glm::vec2 titleStartPosition{0.0f, 0.0f};
    glm::vec2 titleStartScale{0.0f, 0.0f};
    GameObjHandle light;
    glm::vec2 lightStartPosition{0.0f, 0.0f};
    GameObjHandle marker;
    glm::vec2 markerScale{0.0f, 0.0f};
    bool setUp = false;
    int stage = 0;
    float stageTimer = 0.0f;
    float stageLength = 0.0f;
};

}  // namespace QX
