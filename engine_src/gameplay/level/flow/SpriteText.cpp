#include "gameplay/level/flow/SpriteText.h"

#include <algorithm>
#include <utility>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

constexpr float kSheetWidth = 720.0f, kSheetHeight = 1280.0f;
constexpr float kCellWidth = 90.0f, kCellHeight = 128.0f;
constexpr int kColumns = 8;
// A letter is as much taller than wide as a cell: 128 / 90.
constexpr float kLetterAspect = 1.4222223f;
// The sheet's cells from 64 on, in order; the space sits alone at 78.
constexpr const char kPunctuation[] = ".,-()/\\:;+&'~";

void SetCellUVs(Sprite& sprite, int cell) {
    const float c = static_cast<float>(cell % kColumns), r = static_cast<float>(cell / kColumns);
    const float left = c * kCellWidth / kSheetWidth, right = (c + 1.0f) * kCellWidth / kSheetWidth;
    const float top = (kSheetHeight - r * kCellHeight) / kSheetHeight;
    const float bottom = (kSheetHeight - (r * kCellHeight + kCellHeight)) / kSheetHeight;
    sprite.SetUV(0, {right, top});
    sprite.SetUV(1, {left, top});
    sprite.SetUV(2, {left, bottom});
    sprite.SetUV(3, {right, bottom});
}

}  // namespace

SpriteText::SpriteText(std::string text, TextAlignment alignment, glm::vec4 color, std::string spritePath)
    : m_DisplayText(std::move(text)),
      m_SpritePath(std::move(spritePath)),
      m_TextLength(static_cast<int>(m_DisplayText.size())),
      m_TextColor(color),
      m_Alignment(alignment) {}

int SpriteText::CellOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '1' && c <= '9') return 52 + (c - '1');
    if (c == '0') return 61;
    if (c == '!') return 62;
    if (c == '?') return 63;
    if (c == ' ') return 78;
    for (int k = 0; kPunctuation[k] != '\0'; ++k)
        if (kPunctuation[k] == c) return 64 + k;
    return 0;
}

void SpriteText::Initialize() { SetText(m_DisplayText); }

void SpriteText::SetText(std::string text) {
    m_DisplayText = std::move(text);
    const int length = static_cast<int>(m_DisplayText.size());
    m_TextLength = length;
    Object* owner = GetOwner().Get();
    const Transform* ownerTransform = owner != nullptr ? owner->GetComponent<Transform>() : nullptr;
    if (ownerTransform == nullptr) return;
    const glm::vec2 scale = ownerTransform->GetWorldScale();
    const glm::vec2 p = ownerTransform->GetWorldTranslation();
    const float w = scale.x;
    // The owner's x is added again when a letter is placed: it counts twice for
    // CENTER and RIGHT, which the menus' highlight bars are laid out around.
    float x0 = 0.0f;
    if (m_Alignment == TextAlignment::CENTER)
        x0 = p.x - w * 0.5f * static_cast<float>(length);
    else if (m_Alignment == TextAlignment::RIGHT)
        x0 = p.x - static_cast<float>(length) * w;
    auto place = [&](Object& letter, int k) {
        if (Transform* t = letter.GetComponent<Transform>())
            t->SetWorldTranslation({static_cast<float>(k) * w + x0 + p.x, p.y});
    };

    const int reused = std::min(static_cast<int>(letters.size()), length);
    for (int k = 0; k < reused; ++k) {
        Object* letter = letters[k].Get();
        if (letter == nullptr) continue;
        if (Sprite* sprite = letter->GetComponent<Sprite>()) {
            sprite->SetTint(m_TextColor);
            SetCellUVs(*sprite, CellOf(m_DisplayText[k]));
        }
        if (m_Alignment != TextAlignment::LEFT) place(*letter, k);
    }
    while (static_cast<int>(letters.size()) > length) {
        if (Object* letter = letters.back().Get()) letter->Delete();
        letters.pop_back();
    }
    Space* space = owner->GetSpace().Get();
    if (space == nullptr) return;
    for (int k = static_cast<int>(letters.size()); k < length; ++k) {
        GameObjHandle handle = MadeAtRunTime(space->CreateObject("letter"));
        Object* letter = handle.Get();
        if (letter == nullptr) return;
        Transform* t = letter->CreateComponent<Transform>();
        Sprite* sprite = letter->CreateComponent<Sprite>();
        sprite->SetTexture(m_SpritePath.c_str());
        sprite->SetTint(m_TextColor);
        sprite->vprop_SetTransparencySorted(transparencySorted);
        letter->InitializeObject();
        SetCellUVs(*sprite, CellOf(m_DisplayText[k]));
        t->SetWorldScale({scale.x, scale.y * kLetterAspect});
        place(*letter, k);
        owner->AddChild(handle);
        letters.push_back(handle);
    }
}

void SpriteText::SetTextColor(glm::vec4 color) {
    m_TextColor = color;
    for (const GameObjHandle& handle : letters)
        if (Object* letter = handle.Get())
            if (Sprite* sprite = letter->GetComponent<Sprite>()) sprite->SetTint(color);
}

void SpriteText::SetZOrder(int layer) {
    m_ZOrder = layer;
    for (const GameObjHandle& handle : letters)
        if (Object* letter = handle.Get())
            if (Sprite* sprite = letter->GetComponent<Sprite>()) sprite->SetZlayer(layer);
}

bool SpriteText::HasLetterObject(GameObjHandle object) const {
    return std::find(letters.begin(), letters.end(), object) != letters.end();
}

}  // namespace QX
