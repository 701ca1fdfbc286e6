#include "gameplay/level/breaking/FractureDebrie.h"

#include <iostream>

#include "core/Object.h"
#include "graphics/Sprite.h"

namespace QX {

void FractureDebrie::Update(float dt) {
    debrieTime -= dt;
    if (debrieTime > 0.0f) return;
    Object* owner = GetOwner().Get();
    Sprite* sprite = owner->GetComponent<Sprite>();
    if (sprite == nullptr) {
        // Nothing to fade: the debris goes when its time is up.
        std::cerr << "FractureDebrie: object \"" << owner->name << "\" has no Sprite to fade; deleted" << std::endl;
        owner->Delete();
        return;
    }
    glm::vec4 tint = sprite->GetColor();
    tint.a -= dt;  // one per second
    sprite->SetTint(tint);
    if (tint.a <= 0.0f) owner->Delete();
}

}  // namespace QX
