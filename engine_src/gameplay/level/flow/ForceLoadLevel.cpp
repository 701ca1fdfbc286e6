#include "gameplay/level/flow/ForceLoadLevel.h"

#include <iostream>

#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"

namespace QX {

void ForceLoadLevel::Update(float dt) {
    if (done || Delay == -1.0f)
        return;
    Delay -= dt;
    if (Delay <= 0.0f)
        Load();
}

void ForceLoadLevel::Load() {
    done = true;
    Space* own = GetSpace().Get();
    GameSession* session = own != nullptr ? own->GetSession() : nullptr;
    if (session == nullptr)
        return;
    // An unreadable level would leave an empty space in place of a working one.
    if (!own->IsLevelReadable(LevelName)) {
        Object* self = GetOwner().Get();
        std::cerr << "ForceLoadLevel on \"" << (self != nullptr ? self->name : std::string()) << "\": level \""
                  << LevelName << "\" cannot be read; the level stays\n";
        return;
    }
    // The new space joins the session's list after this frame's updates; its
    // load waits for the frame's next safe point.
    SpaceHandle fresh = SessionServices::CreateSpaceForNextFrame(*session, own->GetName());
    fresh->LoadLevelFile(LevelName);
    own->Destroy();
}

}  // namespace QX
