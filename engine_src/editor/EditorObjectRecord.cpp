/*
 * Passes a record's visibility on to its object's sprite and works out an object's four outline
 * corners in world space.
 */
#include "editor/EditorObjectRecord.h"

#include <cmath>

#include "core/Object.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"

namespace QX {

void EditorObjectRecord::SetVisible(bool flag) {
  visible = flag;
  // A gone object or one without a sprite leaves only the record's flag changed.
  if (Object* live = object.Get())
    if (Sprite* sprite = live->GetComponent<Sprite>()) sprite->setEditorVisible(flag);
}

void ComputeObjectQuad(std::array<glm::vec2, 4>& quad, const GameObjHandle& object) {
  const Transform* transform = object->GetComponent<Transform>();
  const glm::vec2 h = transform->GetWorldScale() * 0.5f;
  const float r = transform->GetWorldRotation();
  const float c = std::cos(r), s = std::sin(r);
  const glm::vec2 p = transform->GetWorldTranslation();
  const glm::vec2 local[4] = {{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}};
  // Turned about the origin before the centre is added: h (1, 2) at a quarter turn takes the first
  // corner to (-2, 1) + p.
  for (int i = 0; i < 4; ++i)
    quad[i] = glm::vec2(local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c) + p;
}

}  // namespace QX
