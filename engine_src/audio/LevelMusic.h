#pragma once
// Starts the level's music on its first update and switches between three
// variants of it.
#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 103.
class LevelMusic : public Component, public HandleFuncs<LevelMusic> {
public:
    static constexpr ComponentType StaticType = ComponentType::LevelMusic;
    enum MusicType { Normal = 0, LowPass = 1, HighPass = 2 };

    void Initialize() override;
    void Update(float dt);
    void StartMusic();
    /// The variant's music at volume 1 with a 0.6 s fade; other values do nothing.
    void PlayMusic(MusicType type);

    ComponentType component_id = StaticType;
    bool started = false;
    bool StartPlaying = true;
    std::string NormalMusic;
    std::string LowPassMusic;
    std::string HighPassMusic;
};

}  // namespace QX
