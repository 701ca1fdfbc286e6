#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 48: full-screen pages the player opens by touching the book
/// with the attack action held, leafs through with the horizontal input and
/// closes by letting the action go. The player has no input while it is open.
class Book : public Component, public HandleFuncs<Book> {
public:
    static constexpr ComponentType StaticType = ComponentType::Book;

    void Start();
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    std::vector<std::string> pageTextures{"Book_Test_Page01.png", "Book_Test_Page02.png"};

    bool started = false;
    bool open = false;
    bool ready = false;  // the action has been let go since the last opening
    bool stickReleased = false;
    bool complained = false;
    std::size_t currentPage = 0;
    TransformHandle bookTransform;
    GameObjHandle player;
    GameObjHandle page;
    TransformHandle camera;

private:
    void Close();
    void TurnTo(std::size_t next);
    void SendInput(bool on);
};

}  // namespace QX
