// The menus as a player reads them at 1280 x 720: every text is at least 14
// pixels tall on screen, a selector's value stays inside its box for every
// value it can take, and no text runs into another or into the prompts.
#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingNames.h"
#include "ui/MainMenuSpace.h"
#include "ui/MenuBuilder.h"
#include "ui/SaveOptions.h"

namespace QX::Testing {
namespace {

// Measured on a capital letter's ink, not on its whole cell, which also has empty rows.
constexpr float kMinimumPixels = 14.0f;
// World units kept clear between two texts, or a text and a prompt.
constexpr float kGap = 0.5f;

// A box in world units with y pointing up. Inside accepts touching edges, while Overlaps needs a
// real crossing, so two boxes that share an edge do not overlap.
struct Rect {
  float left, bottom, right, top;
  bool Inside(const Rect& o) const {
    return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
  }
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  Rect Grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
};

// The world position is the centre and the scale the full size: centre (4, 2) with scale (2, 1)
// gives (3, 1.5) - (5, 2.5). Rotation is not taken into account.
Rect RectOf(Object* o) {
  const glm::vec2 p = UiCommon::WorldPosition(o->GetHandle());
  const glm::vec2 s = UiCommon::TransformOf(o)->GetWorldScale();
  return {p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
}

// The letters' cells together.
Rect TextRect(SpriteText* text) {
  // Starts inside out, so the first letter sets all four sides. A text without letters keeps this
  // form, which lies inside any box of ordinary size and overlaps none.
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const GameObjHandle& h : text->Letters())
    if (Object* letter = h.Get()) {
      const Rect l = RectOf(letter);
      r = {std::min(r.left, l.left), std::min(r.bottom, l.bottom), std::max(r.right, l.right), std::max(r.top, l.top)};
    }
  return r;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.bottom) + ") - (" + std::to_string(r.right) + ", " +
         std::to_string(r.top) + ")";
}

// Rows of an image's alpha, top first, and the first and last row with ink in a column range.
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // Four bytes a pixel are asked for, so the copy uses 4 whatever `channels` reports. If the image
  // cannot be loaded `rgba` stays empty, and callers have to test that before they call Alpha.
  explicit Picture(const std::string& file) {
    int channels = 0;
    if (unsigned char* pixels = SOIL_load_image(file.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA)) {
      rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
      SOIL_free_image_data(pixels);
    }
  }
  // No range check. The fourth byte of a pixel is its alpha: with w = 10, pixel (2, 1) is at (1 *
  // 10 + 2) * 4 + 3 = 51.
  int Alpha(int x, int y) const { return rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + 3]; }
};

// How much of a letter cell's height a capital fills, read from the letter sheet ("H").
float CapitalShare() {
  const Picture sheet(QX_ASSETS_DIR "/art/TextSheet_V3.png");
  if (sheet.rgba.empty()) return 0.0f;
  // The sheet has 8 columns and 10 rows of cells, numbered along the rows: cell 10 would be column
  // 2 of row 1.
  const int cellW = sheet.w / 8, cellH = sheet.h / 10, cell = SpriteText::CellOf('H');
  const int x0 = (cell % 8) * cellW, y0 = (cell / 8) * cellH;
  int first = cellH, last = -1;
  for (int y = 0; y < cellH; ++y)
    for (int x = 0; x < cellW; ++x)
      if (sheet.Alpha(x0 + x, y0 + y) > 0) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
  // Both end rows count, hence the + 1: ink from row 10 to row 49 of a 64-row cell gives 40 / 64 =
  // 0.625. A cell without ink gives 0, which the test rejects before using it.
  return last < first ? 0.0f : float(last - first + 1) / float(cellH);
}

// The share of a box picture's width and height its outline takes on each side (read along the middle).
glm::vec2 OutlineShare(const std::string& texture) {
  const Picture box(QX_ASSETS_DIR "/art/" + texture);
  // Half from each side leaves no room inside, so without the picture no text can pass as fitting.
  if (box.rgba.empty()) return glm::vec2(0.5f);
  // Walks from the edge over the clear margin and then the line, stopping at the middle at the
  // latest. With 100 pixels, a margin of 3 and a line of 4, it returns 0.07.
  auto inner = [&](int n, auto alphaAt) {
    int i = 0;
    while (i < n / 2 && alphaAt(i) == 0) ++i;  // the margin
    while (i < n / 2 && alphaAt(i) > 0) ++i;   // the line
    return float(i) / float(n);
  };
  return {inner(box.w, [&](int x) { return box.Alpha(x, box.h / 2); }),
          inner(box.h, [&](int y) { return box.Alpha(box.w / 2, y); })};
}

class MenuLayout : public UiWorld {
 protected:
  void SetUp() override {
    StartSession("Empty");
    BindingNames::SetLayoutNameSource(&UsLayout);
    // The size is forced before the spaces are built and before the frames in which the cameras
    // set their views, so pixel heights are those of 720 lines.
    session->forceWindowSize(1280, 720);
    menu = CreateMainMenuSpace(*session).Get();
    pause = session->CreateSpace("PauseSpace").Get();
    MenuBuilder().BuildPauseSpace(pause->GetHandle());
    Frames(2);  // the cameras set their views
  }
  void TearDown() override {
    // The name source is not part of the session, so it has to be reset here or it would stay in
    // force for later tests.
    BindingNames::SetLayoutNameSource(nullptr);
    UiWorld::TearDown();
  }

  // Screen pixels a world unit is tall in the space.
  float PixelsPerUnit(Space* s) const { return session->GetPixelsPerUnitVec2().y * s->viewScale.y; }

  // Goes down through all children. Empty texts are left out because they have no letters to
  // measure, and a null object ends the branch.
  static void Collect(Object* o, std::vector<SpriteText*>& out) {
    if (o == nullptr) return;
    if (SpriteText* t = o->GetComponent<SpriteText>(); t != nullptr && !t->GetText().empty()) out.push_back(t);
    for (const GameObjHandle& child : o->GetChildren()) Collect(child.Get(), out);
  }
  // Every text of the screens a menu space shows, the prompts and the credit lines included.
  static std::vector<SpriteText*> Texts(Space* s) {
    std::vector<SpriteText*> out;
    for (const char* name : {"MainMenuCanvas", "MainPauseCanvas", "CODCanvas", "OptionsCanvas", "SaveCanvas",
                             "HowToPlayCanvas", "Canvas", "Text_Button_A", "Text_Button_B"})
      for (const GameObjHandle& h : s->FindObjectsByName(name)) Collect(h.Get(), out);
    // The credit lines have no parent, so the walk down from "Canvas" does not reach them.
    for (const GameObjHandle& h : s->FindObjectsByName("Text1")) Collect(h.Get(), out);
    return out;
  }

  Space* menu = nullptr;
  Space* pause = nullptr;
};

TEST_F(MenuLayout, EveryMenuTextIsAtLeastFourteenPixelsTallAt720Lines) {
  const float share = CapitalShare();
  ASSERT_GT(share, 0.0f);
  for (Space* s : {menu, pause}) {
    const std::vector<SpriteText*> texts = Texts(s);
    // Guards against a loop over few or no texts, which would pass without checking much.
    ASSERT_GT(texts.size(), 100u) << s->GetName();
    for (SpriteText* t : texts) {
      Object* letter = t->Letters().empty() ? nullptr : t->Letters().front().Get();
      ASSERT_NE(letter, nullptr) << t->GetText();
      // World height of the cell, times the capital's share, times pixels per unit: a cell 1 unit
      // tall with share 0.5 at 30 pixels a unit gives 15 pixels. The first letter stands for the
      // whole text.
      const float pixels = UiCommon::TransformOf(letter)->GetWorldScale().y * share * PixelsPerUnit(s);
      EXPECT_GE(pixels, kMinimumPixels) << "\"" << t->GetText() << "\" (" << t->GetOwner()->name << ") in "
                                        << s->GetName();
    }
  }
}

TEST_F(MenuLayout, EverySelectorValueStaysInsideItsBox) {
  struct Selector {
    const char* value;
    float y;  // tells apart the values that share a name
    const char* box;
    const char* texture;
  };
  const Selector selectors[] = {
      {"Difficulty_Settings_Button", -2.0f, "DifficultyOutline", "LongBoxOutline.png"},
      {"Resolution_Settings_Button", -4.5f, "ResolutionOutline", "LongBoxOutline.png"},
      {"Controller_Settings_Button", -4.0f, "ControllerOutline", "LongBoxOutline.png"},
      {"Controller_Settings_Button", 3.0f, "Volume1_Out", "BoxOutline.png"},
      {"Controller_Settings_Button", 0.0f, "Volume2_Out", "BoxOutline.png"},
      {"Controller_Settings_Button", -3.0f, "Volume3_Out", "BoxOutline.png"},
  };
  for (Space* s : {menu, pause}) {
    // Shown where it is built: the options canvas at the centre.
    UiCommon::MoveTo(s->GetObjectByName("OptionsCanvas"), glm::vec2(0.0f, 0.0f));
    for (const Selector& sel : selectors) {
      Object* value = nullptr;
      // Several value buttons share a name, so the height picks the right one. The table's heights
      // hold only while the options canvas is at the centre.
      for (const GameObjHandle& h : s->FindObjectsByName(sel.value))
        if (std::abs(UiCommon::WorldPosition(h).y - sel.y) < 0.01f) value = h.Get();
      Object* box = s->GetObjectByName(sel.box).Get();
      ASSERT_NE(value, nullptr) << sel.value << " at " << sel.y;
      ASSERT_NE(box, nullptr) << sel.box;
      const Rect outer = RectOf(box);
      // The outline's share is scaled to the box's size in the world: 0.04 of a box 5.75 wide
      // takes 0.23 from each side.
      const glm::vec2 line = OutlineShare(sel.texture) * glm::vec2(outer.right - outer.left, outer.top - outer.bottom);
      const Rect inner{outer.left + line.x, outer.bottom + line.y, outer.right - line.x, outer.top - line.y};
      SpriteText* text = value->GetComponent<SpriteText>();
      // The check comes before the step, so the value shown at the start is tested too.
      for (int step = 0; step < 12; ++step) {  // every value the selector takes
        EXPECT_TRUE(TextRect(text).Inside(inner)) << "\"" << text->GetText() << "\" " << Describe(TextRect(text))
                                                  << " in " << sel.box << " " << Describe(inner) << " (" << s->GetName()
                                                  << ")";
        // Sent straight to the value button, so it need not be selected first. The text changes
        // within Dispatch, as no frame runs before the next check.
        UI_ButtonClickedEvent step_right;
        step_right.Keycode = kKeyD;
        value->Dispatch(&step_right);
      }
    }
  }
}

TEST_F(MenuLayout, NoButtonRunsIntoAnotherTextOrThePrompts) {
  for (Space* s : {menu, pause}) {
    std::vector<std::pair<std::string, Rect>> obstacles;
    for (const char* name : {"Pic_Button_A", "Pic_Button_B"})
      obstacles.emplace_back(name, RectOf(s->GetObjectByName(name).Get()));
    for (const char* name : {"Text_Button_A", "Text_Button_B"})
      obstacles.emplace_back(name, TextRect(s->GetObjectByName(name)->GetComponent<SpriteText>()));
    for (const char* canvas : {"MainMenuCanvas", "MainPauseCanvas", "HowToPlayCanvas"}) {
      Object* root = s->GetObjectByName(canvas).Get();
      // The two spaces do not hold the same canvases, so a name that is not found is passed over.
      if (root == nullptr) continue;
      UiCommon::MoveTo(root->GetHandle(), glm::vec2(0.0f, 0.0f));
      std::vector<SpriteText*> texts;
      Collect(root, texts);
      std::vector<std::pair<std::string, Rect>> shown = obstacles;
      for (SpriteText* t : texts) shown.emplace_back(t->GetText(), TextRect(t));
      // Starts past the prompts, which are not compared with each other: with four of them, i = 0
      // begins at j = 4 and i = 5 at j = 6. Both boxes grow by half the gap, so texts 0.4 apart
      // overlap by 0.1 and fail.
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = std::max(i + 1, obstacles.size()); j < shown.size(); ++j)
          EXPECT_FALSE(shown[i].second.Grown(kGap / 2).Overlaps(shown[j].second.Grown(kGap / 2)))
              << "\"" << shown[i].first << "\" " << Describe(shown[i].second) << " and \"" << shown[j].first << "\" "
              << Describe(shown[j].second) << " on " << canvas << " (" << s->GetName() << ")";
      // Parked again before the next canvas is brought to the centre.
      UiCommon::MoveTo(root->GetHandle(), glm::vec2(0.0f, 10000.0f));
    }
  }
}

TEST_F(MenuLayout, HowToPlayNamesEachKeyOnItsCap) {
  const std::pair<const char*, const char*> keys[] = {
      {"moveBindingsLeft", "moveBindingsLeftImage"},       {"moveBindingsRight", "moveBindingsRightImage"},
      {"moveBindingsUp", "moveBindingsUpImage"},           {"moveBindingLGrapple", "moveBindingLGrappleImage"},
      {"moveBindingRGrapple", "moveBindingRGrappleImage"}, {"moveBindingAttackKey", "attackKeyImage"},
      {"attacktextbind", "attacktextPicture"}};
  // The texts on the how-to-play canvas read their codes from this object's settings copy, so
  // writing to it changes what they show.
  SaveOptions* options = pause->GetObjectByName("pSaveChangesButton")->GetComponent<SaveOptions>();
  UiCommon::MoveTo(pause->GetObjectByName("HowToPlayCanvas"), glm::vec2(0.0f, 0.0f));
  for (const auto& [name, cap] : keys) {
    Object* text = pause->GetObjectByName(name).Get();
    ASSERT_NE(text, nullptr) << name;
    const Rect capRect = RectOf(pause->GetObjectByName(cap).Get());
    // The longest names a binding shows, and the one it has.
    for (int code : {340, 263, 32, 88}) {
      // All seven bindings the caps show get the same code, so the loop need not know which one
      // this text reads.
      options->m_Keyboard.LeftKey = options->m_Keyboard.RightKey = options->m_Keyboard.JumpKey = code;
      options->m_Keyboard.L_GrappleKey = options->m_Keyboard.R_GrappleKey = code;
      options->m_Keyboard.DashKey = options->m_Keyboard.AttackKey = code;
      PostBindingDisplayEvent reread;
      // The texts are rewritten during this call, so the rectangle can be measured without running
      // a frame.
      session->Dispatch(&reread);
      SpriteText* shown = text->GetComponent<SpriteText>();
      const Rect r = TextRect(shown);
      EXPECT_TRUE(r.Inside(capRect)) << "\"" << shown->GetText() << "\" " << Describe(r) << " on " << cap << " "
                                     << Describe(capRect);
    }
  }
}

}  // namespace
}  // namespace QX::Testing
