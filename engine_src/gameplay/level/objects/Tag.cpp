/*
 * Adds each non-empty tag field to the owner at initialisation; later changes to the fields add
 * nothing.
 */
#include "gameplay/level/objects/Tag.h"

#include "core/Object.h"

namespace QX {

void Tag::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    for (const std::string* tag : {&Tag_01, &Tag_02, &Tag_03, &Tag_04, &Tag_05})
        if (!tag->empty())
            self->AddTag(*tag);
}

}  // namespace QX
