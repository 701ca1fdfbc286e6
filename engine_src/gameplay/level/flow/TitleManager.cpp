#include "gameplay/level/flow/TitleManager.h"

#include <cmath>
#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"

namespace QX {
namespace {

Transform* TransformOf(const GameObjHandle& handle) {
    Object* object = handle.Get();
    return object != nullptr ? object->GetComponent<Transform>() : nullptr;
}

// Eases in: slow first, fastest at the end; not clamped past p = 1.
float EaseIn(float p) { return 1.0f - std::cos(p * 3.1415927f * 0.5f); }

}  // namespace

GameObjHandle TitleManager::Find(const std::string& name, const char* role) {
    GameObjHandle found = GetSpace()->GetObjectByName(name);
    if (!found || TransformOf(found) == nullptr)
        std::cerr << "TitleManager: no " << role << " object \"" << name
                  << "\" with a Transform in the level; its steps are skipped" << std::endl;
    return found;
}

void TitleManager::SetUp() {
    Space* space = GetSpace().Get();
    if (Object* camera = MadeAtRunTime(ObjectPresets::CreateCamera(GetSpace(), 0.0f, 0.0f)).Get())
        if (auto* controller = camera->GetComponent<CameraController>()) controller->defaultZoom = 1.0f;
    space->clearColor = glm::vec4(0.0784314f, 0.0784314f, 0.0784314f, 1.0f);
    title = Find(TitleObjectName, "title");
    light = Find(LightName, "light");
    marker = Find(MarkerObjectName, "marker");
    if (Transform* t = TransformOf(title)) {
        titleStartScale = t->GetWorldScale();
        titleStartPosition = t->GetWorldTranslation();
    }
    if (Transform* t = TransformOf(light)) lightStartPosition = t->GetWorldTranslation();
    if (Transform* t = TransformOf(marker)) {
        t->SetWorldScale({0.0f, t->GetWorldScale().y});
        markerScale = t->GetWorldScale();
    }
}

void TitleManager::StartFadeOut(Object* object, const char* role) {
    if (object == nullptr) return;
    if (auto* fade = object->GetComponent<FadeOutEffect>())
        fade->StartFadeOut(0.0f, 2.0f, 0.0f, false);
    else
        std::cerr << "TitleManager: the " << role << " \"" << object->name
                  << "\" has no FadeOutEffect; it stays visible" << std::endl;
}

void TitleManager::NextStage(int next, float length) {
    stage = next;
    stageTimer = 0.0f;
    stageLength = length;
}

void TitleManager::Update(float dt) {
    Space* space = GetSpace().Get();
    if (space == nullptr || !Active || space->GetLevelSwitchManager()->GetIsQuickSwitching()) return;
    if (!setUp) {
        SetUp();
        setUp = true;
        return;
    }
    Transform* titleT = TransformOf(title);
    auto scaleTitle = [&](glm::vec2 goal) {
        if (titleT == nullptr) return;
        titleT->SetWorldScale(titleStartScale + (goal - titleStartScale) * EaseIn(stageTimer / stageLength));
        titleT->SetWorldTranslation(titleStartPosition);
    };
    switch (stage) {
        case 0:
            NextStage(1, 0.4f);
            break;
        case 1:
            stageTimer += dt;
            if (stageTimer > 0.4f) {
                space->GetGlobalFeedback()->RecreateFadeSprite(0.0f);
                NextStage(2, 0.5f);
            }
            break;
        case 2:
            stageTimer += dt;
            scaleTitle(TitleFirstGoalSize);
            if (stageTimer > stageLength) {
                NextStage(3, 2.0f);
                if (titleT != nullptr) titleStartScale = titleT->GetWorldScale();
            }
            break;
        case 3:
            stageTimer += dt;
            if (Transform* t = TransformOf(marker)) t->AddWorldScale((Marker_GoalScale - t->GetWorldScale()) * dt * 3.0f);
            if (stageTimer > stageLength) {
                NextStage(4, 2.5f);
                if (Transform* t = TransformOf(light)) lightStartPosition = t->GetWorldTranslation();
                if (Object* titleObject = title.Get()) titleObject->AddChild(marker);
            }
            break;
        case 4:
            stageTimer += dt;
            if (Transform* t = TransformOf(light))
                t->SetWorldTranslation(lightStartPosition +
                                       (LightEndPosition - lightStartPosition) * EaseIn(stageTimer / stageLength));
            scaleTitle(SlightTitleGoalSize);
            if (stageTimer > stageLength) {
                NextStage(5, 1.8f);
                if (titleT != nullptr) {
                    titleStartScale = titleT->GetWorldScale();
                    SlightTitleGoalSize = titleT->GetWorldScale() - glm::vec2(1.0f, 0.5f);
                }
                StartFadeOut(marker.Get(), "marker");
                StartFadeOut(title.Get(), "title");
            }
            break;
        case 5:
            stageTimer += dt;
            scaleTitle(SlightTitleGoalSize);
            if (stageTimer > stageLength) {
                stage = 6;
                space->GetLevelSwitchManager()->LoadLevel("Asylum_Sewers.json", "");
            }
            break;
        default:
            Active = false;
            break;
    }
}

}  // namespace QX
