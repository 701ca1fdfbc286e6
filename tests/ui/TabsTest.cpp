/*
 * Checks a strip of tabs on one canvas: their order, switching by key, the look and active state
 * of their contents, and the highlight that marks the current tab. MakeStrip builds the scene,
 * PressStrip sends a key to the strip as a click event, and the tests then read the current tab,
 * alpha values and positions. The vectors filled by MakeStrip keep the order of creation, which
 * differs from the strip's own left-to-right order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"

namespace QX::Testing {
namespace {

class TabManagerTest : public UiWorld {
 protected:
  // Called by the tests and not from a SetUp, so that each can choose how left tabs look or build
  // a strip with no tabs. The strip is initialised before its tabs are added, so it has to take in
  // children that arrive later.
  void MakeStrip(int hideWhenLeft = 0) {
    MakeManager(OPTIONS);
    canvas = MakeCanvas(OPTIONS);
    Object* o = MakeObject("strip", {0.0f, 5.0f});
    o->CreateComponent<SpriteText>("strip");
    stripButton = o->CreateComponent<UI_ButtonLogic>(canvas);
    strip = o->CreateComponent<TabManager>();
    canvas->GetOwner()->AddChild(o->GetHandle());
    o->InitializeObject();
    Object* h = MakeObject("highlight");
    h->CreateComponent<Sprite>();
    highlight = h->CreateComponent<TabHighlight>(o->GetHandle());
    h->InitializeObject();
    // Created out of order on purpose: a strip that kept the order of creation would start on the
    // right tab.
    for (float x : {10.0f, -10.0f, 0.0f}) {
      Object* t = MakeObject("tab" + std::to_string(static_cast<int>(x)), {x, 5.0f});
      t->CreateComponent<SpriteText>("Tab");
      tabs.push_back(t->CreateComponent<TabCanvas>(hideWhenLeft));
      o->AddChild(t->GetHandle());
      t->InitializeObject();
    }
    // Contents of the right tab (created first) and the left one.
    for (TabCanvas* tab : {tabs[0], tabs[1]}) {
      Object* label = MakeObject("label", UiCommon::WorldPosition(tab->GetOwner()) + glm::vec2(0.0f, -2.0f));
      label->CreateComponent<SpriteText>("Label");
      tab->GetOwner()->AddChild(label->GetHandle());
      label->InitializeObject();
      labels.push_back(label);
      contentButtons.push_back(MakeButton(canvas, -3.0f, "content", tab->GetOwner().Get()));
    }
  }
  void PressStrip(int key) {
    UI_ButtonClickedEvent e;
    e.Keycode = key;
    strip->GetOwner()->Dispatch(&e);
  }
  UI_CanvasLogic* canvas = nullptr;
  UI_ButtonLogic* stripButton = nullptr;
  TabManager* strip = nullptr;
  TabHighlight* highlight = nullptr;
  std::vector<TabCanvas*> tabs;  // created right, left, middle
  std::vector<Object*> labels;   // of the right and the left tab
  // Indexed like labels, 0 for the right tab and 1 for the left, which matches the first two
  // entries of tabs. The middle tab, tabs[2], has no contents.
  std::vector<UI_ButtonLogic*> contentButtons;
};

TEST_F(TabManagerTest, TabsAreOrderedLeftToRightAndTheLeftmostIsCurrent) {
  MakeStrip();
  EXPECT_EQ(strip->Tabs(), (std::vector<TabCanvas*>{tabs[1], tabs[2], tabs[0]}));
  EXPECT_EQ(strip->GetCurrentTab(), tabs[1]);
}

TEST_F(TabManagerTest, SwitchesWrapAndEachPlaysTheTabSoundOnce) {
  MakeStrip();
  std::vector<UISoundEvent> sounds;
  Listen(*space, &sounds);
  struct Step {
    int key;
    TabCanvas* expected;
  };
  // Each row starts where the last one ended: left wraps back to right, right wraps on to left,
  // then middle, right and middle again.
  const Step steps[] = {{kKeyA, tabs[0]}, {kKeyD, tabs[1]}, {kKeyRight, tabs[2]}, {kKeyD, tabs[0]},
                        {kKeyLeft, tabs[2]}};
  for (const Step& s : steps) {
    sounds.clear();
    PressStrip(s.key);
    EXPECT_EQ(strip->GetCurrentTab(), s.expected) << "key " << s.key;
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].m_sType, TAB_SWITCH);
  }
  PressStrip(kKeySpace);  // other keys do nothing
  EXPECT_EQ(strip->GetCurrentTab(), tabs[2]);
}

TEST_F(TabManagerTest, ContentsOfALeftTabAreDimmedOrHiddenAndInactive) {
  for (int hide : {0, 1}) {
    // MakeStrip appends, so without clearing, indices 0 and 1 would still mean the first pass's
    // objects.
    tabs.clear();
    labels.clear();
    contentButtons.clear();
    MakeStrip(hide);
    // The left tab (index 1) is current: its label shown, its button at 0.5.
    EXPECT_FLOAT_EQ(Alpha(labels[1]), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(contentButtons[1]), 0.5f);
    EXPECT_TRUE(contentButtons[1]->GetActiveState());
    EXPECT_FLOAT_EQ(Alpha(labels[0]), hide ? 0.0f : 0.3f) << "hide " << hide;
    EXPECT_FALSE(contentButtons[0]->GetActiveState());
    EXPECT_FLOAT_EQ(Alpha(tabs[0]), 0.3f);
    EXPECT_FLOAT_EQ(Alpha(tabs[1]), 1.0f);
  }
}

TEST_F(TabManagerTest, IgnoredObjectsKeepTheirAlphaButButtonsStillSwitch) {
  MakeStrip();
  tabs[1]->AddToIgnoreList(labels[1]->GetHandle());
  tabs[1]->AddToIgnoreList(contentButtons[1]->GetOwner());
  // 0.8 is neither the shown value 1 nor the dimmed 0.3, so a switch that touched the label would
  // be noticed.
  UiCommon::SetAlpha(labels[1], 0.8f);
  PressStrip(kKeyD);
  EXPECT_FLOAT_EQ(Alpha(labels[1]), 0.8f);
  EXPECT_FALSE(contentButtons[1]->GetActiveState());
}

TEST_F(TabManagerTest, LeavingTheCanvasGoesBackToTheFirstTab) {
  MakeStrip();
  PressStrip(kKeyD);
  // Two steps reach the right tab, so going back to the first is more than undoing one step.
  PressStrip(kKeyD);
  CanvasLeaveAnimationOver over;
  canvas->GetOwner()->Dispatch(&over);
  EXPECT_EQ(strip->GetCurrentTab(), tabs[1]);
  // Index 0 counts in the strip's sorted order and is the left tab, whereas tabs[0] is the right
  // one.
  EXPECT_EQ(strip->GetCurrentTabIndex(), 0);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(highlight->GetOwner()).y, 10000.0f);
}

TEST_F(TabManagerTest, TheHighlightFollowsTheCurrentTabAndHidesWithTheStrip) {
  MakeStrip();
  PressStrip(kKeyD);  // the middle tab at x 0, "Tab" left-aligned at scale 1
  const glm::vec2 at = UiCommon::WorldPosition(highlight->GetOwner());
  // Three letters make the highlight 3 wide and shift it by 3 / 2.25 = 1.333 from the tab's x of
  // 0; it sits 1 below the tab's y of 5.
  EXPECT_FLOAT_EQ(at.x, 3.0f / 2.25f);
  EXPECT_FLOAT_EQ(at.y, 4.0f);
  EXPECT_FLOAT_EQ(UiCommon::TransformOf(highlight->GetOwner())->GetWorldScale().x, 3.0f);
  stripButton->SetActiveState(false);
  EXPECT_FLOAT_EQ(Alpha(highlight), 0.0f);
  stripButton->SetActiveState(true);
  EXPECT_FLOAT_EQ(Alpha(highlight), 1.0f);
}

TEST_F(TabManagerTest, AStripWithoutTabsOnlySaysSo) {
  MakeManager(OPTIONS);
  UI_CanvasLogic* c = MakeCanvas(OPTIONS);
  Object* o = MakeObject("strip");
  o->CreateComponent<UI_ButtonLogic>(c);
  strip = o->CreateComponent<TabManager>();
  c->GetOwner()->AddChild(o->GetHandle());
  o->InitializeObject();
  ::testing::internal::CaptureStdout();
  PressStrip(kKeyD);
  CanvasLeaveAnimationOver over;
  c->GetOwner()->Dispatch(&over);
  CanvasEnterEvent enter;
  c->GetOwner()->Dispatch(&enter);
  // The whole output is compared, so of the key, the leave and the enter just one may print the
  // message, and none may crash.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No Current Tab Bruhuhuhuh");
}

}  // namespace
}  // namespace QX::Testing
