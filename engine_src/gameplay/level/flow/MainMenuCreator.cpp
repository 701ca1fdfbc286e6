#include "gameplay/level/flow/MainMenuCreator.h"

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"
#include "ui/MainMenuSpace.h"

namespace QX {

void MainMenuCreator::Update(float) {
    Space* own = GetSpace().Get();
    if (own == nullptr || own->IsDead()) return;
    if (IsStarted) {
        if (GameSession* session = own->GetSession()) CreateMainMenuSpace(*session);
        own->Destroy();
        return;
    }
    if (framCount > 3) {
        IsStarted = true;
        framCount += 1;
        return;
    }
    if (framCount == 0) {
        Object* loading = MadeAtRunTime(own->CreateObject("LoadingSpriteHandle")).Get();
        Sprite* sprite = loading->CreateComponent<Sprite>();
        sprite->SetTint(glm::vec4(1.0f));
        Transform* t = loading->CreateComponent<Transform>();
        t->SetWorldScale({6.83f, 2.0f});
        loading->InitializeObject();
        t->SetWorldTranslation({10.0f, -6.0f});
        sprite->SetZlayer(10);
        sprite->SetTexture("UI_Loading.png");
        sprite->vprop_SetTransparencySorted(true);
        own->rendererSettings.ambientLight = glm::vec4(0.0f);
        own->rendererSettings.exposure = 0.5f;
        own->rendererSettings.oldRenderer = true;
    }
    framCount += 1;
}

}  // namespace QX
