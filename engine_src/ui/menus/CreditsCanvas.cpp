// The credits screen: "Return" carrying the roll, 48 centred lines stacked
// down from below the screen and the team photo under the last.
#include <vector>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CreditsManager.h"
#include "ui/MenuBuilder.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"
#include "ui/menus/MenuSpaces.h"

namespace QX {
namespace {

struct Line {
    const char* text;
    float scale;
    // Distance down from the line above to this one, so a larger gap opens a new section. The
    // first entry's gap has no effect, because that line takes the fixed starting height.
    float gap;
};

// The people are ours (fictional); the libraries are those this game uses.
const std::vector<Line>& CreditLines() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for the loop that walks it.
    static const std::vector<Line> lines = {
        {"Ashgrove Institute Of Technology", 1.0f, 2.0f},
        {"Presents", 1.0f, 3.0f},
        {"A FENNEL Production", 1.0f, 5.0f},
        {"Marlow", 3.0f, 5.0f},
        {"www.ashgrove-institute.example", 0.8f, 6.0f},
        {"(c) 2026 Ashgrove Institute Of Technology", 0.6f, 3.0f},
        {"President:", 1.5f, 4.0f},
        {"Hedda Vantongeren", 0.8f, 3.0f},
        {"Developers:", 1.5f, 4.0f},
        {"Juno Ashby", 0.8f, 3.0f},
        {"Fenna Rusk", 0.8f, 2.0f},
        {"Caleb Ortmann", 0.8f, 2.0f},
        {"Noor Halvey", 0.8f, 2.0f},
        {"Ivo Brennick", 0.8f, 2.0f},
        {"Selma Dorrance", 0.8f, 2.0f},
        {"Aurel Penhale", 0.8f, 2.0f},
        {"Greta Mowbray", 0.8f, 2.0f},
        {"Linus Carrow", 0.8f, 2.0f},
        {"Esme Tolland", 0.8f, 2.0f},
        {"Rafe Imrie", 0.8f, 2.0f},
        {"Executives:", 1.5f, 4.0f},
        {"Orla Fenwick", 0.8f, 3.0f},
        {"Bastian Quill", 0.8f, 2.0f},
        {"Marit Okafor", 0.8f, 2.0f},
        {"Jonah Trevail", 0.8f, 2.0f},
        {"Ines Calloway", 0.8f, 2.0f},
        {"Pieter Wolsey", 0.8f, 2.0f},
        {"Saoirse Lindell", 0.8f, 2.0f},
        {"Intstructors:", 1.5f, 4.0f},
        {"Anselm Greaves", 0.8f, 3.0f},
        {"Petra Lindqvist", 0.8f, 2.0f},
        {"Tomas Achterberg", 0.8f, 2.0f},
        {"Wen Hollis", 0.8f, 2.0f},
        {"Dara Quennell", 0.8f, 2.0f},
        {"Mirela Sato", 0.8f, 2.0f},
        {"Public Relations:", 1.5f, 4.0f},
        {"Tilde Bramwell", 0.8f, 3.0f},
        {"Third Party Tools", 1.5f, 4.0f},
        {"SDL2 (c) Sam Lantinga; libsndfile (c) Erik de Castro Lopo", 0.6f, 3.0f},
        {"GLFW, GLEW, GLM, JsonCpp; Lua 5.1 (c) Lua.org, PUC-Rio", 0.6f, 2.0f},
        {"Our own sound mixer and skeleton runtime", 0.8f, 2.0f},
        {"Special Thanks:", 1.5f, 4.0f},
        {"The Night Shift", 0.8f, 3.0f},
        {"Ashgrove Playtesters", 0.8f, 2.0f},
        {"Hollow Lane Library", 0.8f, 2.0f},
        {"Everyone at the Wharf", 0.8f, 2.0f},
        {"Friends and Family", 0.8f, 2.0f},
        {"And You!", 0.8f, 2.0f},
    };
    return lines;
}

}  // namespace

// Places one line under the last entry in the manager's list and appends it, so each call builds
// on the one before. With a dead space or no manager it creates nothing and returns an empty
// handle, which callers must allow for.
GameObjHandle MenuBuilder::AddCreditsLine(SpaceHandle handle, const std::string& text, CreditsManager* credits,
                                          float scale, float gap) {
    Space* space = handle.Get();
    if (space == nullptr || credits == nullptr) return GameObjHandle();
    // Height of the first line, also used when the last entry's handle no longer resolves. From
    // the table: the first line is at -20, the second at -20 - 3 = -23, the third at -23 - 5 =
    // -28.
    glm::vec2 at(0.0f, -20.0f);
    if (!credits->GetCredits().empty())
        if (Object* last = credits->GetCredits().back().Get())
            at = glm::vec2(0.0f, UiCommon::WorldPosition(last->GetHandle()).y - gap);
    Object* line = MakeObject(space, "Text1", {scale, scale}, at);
    line->CreateComponent<SpriteText>(text, TextAlignment::CENTER);
    line->InitializeObject();
    // Appending is what lets the next call find this line as back(), so it must happen before
    // another line is added. The line is given no parent here; the manager's list is what ties it
    // to the roll.
    credits->AddChildToCredits(line->GetHandle());
    return line->GetHandle();
}

void MenuBuilder::BuildCreditsCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    UI_CanvasLogic* canvas = MakeCanvasRoot(space, "Canvas", CREDITS, {38.4f, 21.6f}, "");
    Object* root = canvas->GetOwner().Get();
    // The lines rise from behind a dark band under the screen's prompts and
    // "Return", so none runs through them.
    Object* footer = MakeObject(space, "CreditsFooter", {80.0f, 5.0f}, {0.0f, -11.0f});
    Sprite* band = footer->CreateComponent<Sprite>();
    // Layer 5 covers the roll, while prompts, marker and "Return" at layer 6 stay visible. The
    // band is 5 high and centred on -11, so it reaches from -13.5 to -8.5, behind "Return" at
    // -9.5.
    band->SetZlayer(MenuSpaces::kFooterBand);
    band->SetStartColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    Finish(footer, root);
    Object* back = StartTextButton(space, canvas, "pButtonOne", "Return", {15.0f, -9.5f}, {0.8f, 0.8f}, 1);
    back->CreateComponent<CanvasSwitchButton>(ReturnTarget(space));
    // The manager sits on the "Return" button and has to exist before the loop below, which passes
    // it to AddCreditsLine for both reading and appending.
    CreditsManager* credits = back->CreateComponent<CreditsManager>(3.0f);
    Finish(back, root);
    // Raises the caption from the order given at creation to the layer above the footer band; at a
    // lower one the band would hide it.
    back->GetComponent<SpriteText>()->SetZOrder(MenuSpaces::kAboveCredits);
    GameObjHandle last;
    // Order matters: the table is walked from top to bottom, and last ends up as the handle of the
    // lowest line, which the photo is placed under.
    for (const Line& line : CreditLines()) last = AddCreditsLine(handle, line.text, credits, line.scale, line.gap);
    const glm::vec2 under = UiCommon::WorldPosition(last);
    // The photo is 15 high and centred 10 below the last line, so its top edge lies 2.5 under that
    // line's centre. By the table's gaps the last line is at -147 and the photo at -157.
    Object* photo = MakeObject(space, "Team_Photo", {22.5f, 15.0f}, {under.x, under.y - 10.0f});
    Sprite* sprite = photo->CreateComponent<Sprite>();
    sprite->SetTexture("Team_Photo2.png");
    sprite->SetZlayer(2);
    photo->InitializeObject();
    // The photo joins the same list as the text, so it belongs to the roll. It has to come after
    // the lines, since a later AddCreditsLine would measure its gap from the photo's centre.
    credits->AddChildToCredits(photo->GetHandle());
    Park(canvas);
}

}  // namespace QX
