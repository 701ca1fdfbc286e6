// Dropping archetype and texture files under the mouse, and the z-layer filter.
#include <climits>
#include <iostream>
#include <sstream>
#include <string>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/Sprite.h"

namespace QX {

// The old selection goes first and the box is refitted once the object stands at the cursor, so
// the recorded step follows the finished placement. If nothing could be instantiated, the
// selection is still cleared and the step still recorded.
void EditorInterfaceManager::DropJson(std::string fileName) {
  if (!HasEditedSpace("dropjson")) return;
  ClearSelection();
  std::string archetype = fileName;
  // Removes the first ".json" wherever it stands, so "crate.json" becomes "crate"; a name without
  // it is used as it is.
  if (const std::size_t at = archetype.find(".json"); at != std::string::npos) archetype.erase(at, 5);
  GameObjHandle object = currentSpace->InstantiateArchetypeByName(archetype, glm::vec2(0.0f, 0.0f));
  if (object) {
    if (Transform* transform = object->GetComponent<Transform>()) transform->SetWorldTranslation(cursorWorld);
  }
  RefitSelection();
  StoreState(true, false);
}

void EditorInterfaceManager::DropTexture(std::string fileName) {
  if (!HasEditedSpace("droptex")) return;
  if (controlHeld) {
    // With Control the drop makes nothing; the step is still recorded.
    StoreState(false, false);
    return;
  }
  ClearSelection();
  GameObjHandle object = currentSpace->CreateObject("Sprite" + fileName);
  Transform* transform = object->CreateComponent<Transform>();
  Sprite* sprite = object->CreateComponent<Sprite>();
  sprite->SetTexture(fileName.c_str());
  // Both components and the texture are in place before the object is initialized; its scale and
  // position are set afterwards.
  object->InitializeObject();
  // Taking the camera's scale cancels the zoom: at camera scale 2 the view scales by 0.5, and a
  // sprite of scale 2 appears at its normal size.
  transform->SetWorldScale(cameraTransform.GetWorldScale());
  transform->SetWorldTranslation(cursorWorld);
  RefitSelection();
  StoreState(true, false);
}

// Rebuilds the filter from numbers separated by blanks. An empty set lets all layers through, so
// "restrict_z" alone, which arrives here as its own name and holds no number, lifts the filter.
void EditorInterfaceManager::RestrictZ(std::string layers) {
  allowedZLayers.clear();
  std::size_t start = 0;
  while (start <= layers.size()) {
    const std::size_t blank = layers.find(' ', start);
    const std::string word = layers.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    std::istringstream reader(word);
    int layer = 0;
    // Words that do not begin with a number and layers outside -99 to 99 are passed over without a
    // message, so "3 x 120" leaves only layer 3.
    if (reader >> layer && layer >= -99 && layer <= 99) allowedZLayers.insert(layer);
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
}

}  // namespace QX
