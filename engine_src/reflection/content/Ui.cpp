// The registration of the classes of engine_src/ui/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "core/Settings.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingInput.h"
#include "ui/ButtonHighlight.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/CreditsManager.h"
#include "ui/HudTextManager.h"
#include "ui/PauseManager.h"
#include "ui/QuitGameButton.h"
#include "ui/SaveOptions.h"
#include "ui/SliderFillManager.h"
#include "ui/SliderHandleManager.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UI_SoundManager.h"
#include "ui/UnpauseButton.h"

namespace rtti::content {

using namespace QX;

// Each function here describes one UI component class to the reflection database, so its members
// can be reached through descriptions held as data. A function builds a table of method rows, adds
// a table of field rows where the class exposes data, and passes both to reg::RegisterClass with
// the class name as text. Each method row joins a readable signature, a return type name and a
// callable made from a member pointer. The functions share no state except the db passed in, and
// none calls another. Adding a class means adding a function of the same shape.
void RegisterUI_Manager(rtti_container& db) {
  using C = QX::UI_Manager;
  // A row states one signature in two forms, and both must be edited together. For Update the text
  // is "Update (float)" with "void", while the template argument is void(float). The compiler
  // never compares the strings with the template argument, so a stale string still builds and
  // simply describes the wrong thing. The text follows a fixed style: a space before the
  // parenthesis, no space after a comma, and "()" for no parameters. SetActiveCanvas has two rows
  // on the same member: the shorter one takes only the CanvasID and has the extra template
  // argument false fill the bool.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"GetCurrentCanvasIndex ()", "QX::CanvasID", reg::BindMethodAs<C, QX::CanvasID(), &C::GetCurrentCanvasIndex>()},
    {"GetCurrentCanvas ()", "QX::UI_CanvasLogic *", reg::BindMethodAs<C, QX::UI_CanvasLogic *(), &C::GetCurrentCanvas>()},
    {"AddCanvas (QX::UI_CanvasLogic *)", "bool", reg::BindMethodAs<C, bool(QX::UI_CanvasLogic *), &C::AddCanvas>()},
    {"SetStartingCanvas (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::SetStartingCanvas>()},
    {"DeleteCanvasAtIndex (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DeleteCanvasAtIndex>()},
    {"DeleteCanvasByType (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::DeleteCanvasByType>()},
    {"SetActiveCanvas (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::SetActiveCanvas, false>()},
    {"SetActiveCanvas (QX::CanvasID,bool)", "void", reg::BindMethodAs<C, void(QX::CanvasID, bool), &C::SetActiveCanvas>()},
    {"SwitchingToCOD (const QX::ConfirmDestroyEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyEvent *), &C::SwitchingToCOD>()},
    {"LeavingCOD (const QX::ConfirmDestroyResponseEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyResponseEvent *), &C::LeavingCOD>()},
    {"SetUp (const QX::CanvasInitializationEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasInitializationEvent *), &C::SetUp>()},
    {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
    {"OnWindowClosed (const QX::WindowClosedEvent *)", "void", reg::BindMethodAs<C, void(const QX::WindowClosedEvent *), &C::OnWindowClosed>()},
    {"Print_Managed_Canvases ()", "void", reg::BindMethodAs<C, void(), &C::Print_Managed_Canvases>()},
    {"CanvasChangeEnter (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::CanvasChangeEnter>()},
    {"CanvasChangeLeave (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::CanvasChangeLeave>()},
  };
  // Data members go in their own table. FieldOf takes the class, the member's type and its
  // address, and the type is repeated beside it as text. This row carries two initialisers more
  // than the field rows of SaveOptions, an empty one and true, so it should not be shortened to
  // match them.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
  };
  // The tables are local arrays that end with this function, so anything the database keeps past
  // this call has to be held by value and not as a pointer to a row. The name is written out in
  // full because the alias C exists only for the compiler and leaves no text behind.
  reg::RegisterClass<C>(db, "QX::UI_Manager", methods, fields);
}

// The canvas is the type that UI_Manager hands out from GetCurrentCanvas and accepts in AddCanvas.
// Those rows mention it by the text "QX::UI_CanvasLogic *", so renaming the class means changing
// them as well as the name registered here.
void RegisterUI_CanvasLogic(rtti_container& db) {
  using C = QX::UI_CanvasLogic;
  // Buttons reach a canvas through an event, as AddButton takes a ButtonInitializationEvent,
  // whereas UI_Manager::AddCanvas takes the canvas pointer itself and returns bool. Events are
  // passed as pointers to const, and the const belongs in the text as well as in the template
  // signature.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnButtonSwitch (const QX::ButtonSwitchEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonSwitchEvent *), &C::OnButtonSwitch>()},
    {"OnEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnEnter>()},
    {"OnExit (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnExit>()},
    {"ButtonClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::ButtonClick>()},
    {"OnWindowClosed (const QX::WindowClosedEvent *)", "void", reg::BindMethodAs<C, void(const QX::WindowClosedEvent *), &C::OnWindowClosed>()},
    {"GetNumButtons ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetNumButtons>()},
    {"GetCurrButton ()", "QX::UI_ButtonLogic *", reg::BindMethodAs<C, QX::UI_ButtonLogic *(), &C::GetCurrButton>()},
    {"GetCurrentButtonIndex ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetCurrentButtonIndex>()},
    {"GetCanvasID ()", "QX::CanvasID", reg::BindMethodAs<C, QX::CanvasID(), &C::GetCanvasID>()},
    {"AddButton (const QX::ButtonInitializationEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonInitializationEvent *), &C::AddButton>()},
    {"PrintButtonsInOrder ()", "void", reg::BindMethodAs<C, void(), &C::PrintButtonsInOrder>()},
  };
  // The braces stand for an empty field table. C++ has no arrays of length zero, so a class
  // without field rows cannot declare an empty fields array and passes {} instead. To expose a
  // member later, add a FieldRow array and pass it in this place.
  reg::RegisterClass<C>(db, "QX::UI_CanvasLogic", methods, {});
}

// This is the type behind UI_CanvasLogic::GetCurrButton, which returns it as a pointer. Its own
// rows are independent of that one, so a method added here needs no change in the canvas table.
void RegisterUI_ButtonLogic(rtti_container& db) {
  using C = QX::UI_ButtonLogic;
  // Several rows share a shape: the three state getters are bool() and the three setters are
  // void(bool). Pairing the text of one with the pointer of another would still compile and would
  // call the wrong member, for example "SetLockedState (bool)" bound to &C::SetActiveState. Check
  // the name inside the quotes against the name after &C:: when copying a row.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnButtonEnter (const QX::ButtonEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonEnterEvent *), &C::OnButtonEnter>()},
    {"OnButtonExit (const QX::ButtonExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::ButtonExitEvent *), &C::OnButtonExit>()},
    {"GetCurrentState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetCurrentState>()},
    {"GetActiveState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetActiveState>()},
    {"GetLockedState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetLockedState>()},
    {"ConnectedObjectSize ()", "int", reg::BindMethodAs<C, int(), &C::ConnectedObjectSize>()},
    {"UpdateConnectedObjects ()", "void", reg::BindMethodAs<C, void(), &C::UpdateConnectedObjects>()},
    {"SetState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetState>()},
    {"SetActiveState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetActiveState>()},
    {"SetLockedState (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetLockedState>()},
    {"AddConnectedObject (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddConnectedObject>()},
    {"OnButtonPressed (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnButtonPressed>()},
  };
  reg::RegisterClass<C>(db, "QX::UI_ButtonLogic", methods, {});
}

// The event type in a row matters more than the method name. OnCanvasLeave here takes a
// CanvasLeaveAnimationOver, while the method of the same name in CreditsManager takes a
// CanvasExitEvent, so the two rows cannot be copied from one to the other.
void RegisterTabManager(rtti_container& db) {
  using C = QX::TabManager;
  // GetCurrentTab returns a TabCanvas pointer, so its text ends in " *" with a space before the
  // star, the form used for pointers throughout these tables. The class it points to has its own
  // function just below.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCanvasLeave (const QX::CanvasLeaveAnimationOver *)", "void", reg::BindMethodAs<C, void(const QX::CanvasLeaveAnimationOver *), &C::OnCanvasLeave>()},
    {"OnCanvasEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnCanvasEnter>()},
    {"OnHidingTabs (const QX::TabHighlightHideOrShowEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightHideOrShowEvent *), &C::OnHidingTabs>()},
    {"GetCurrentTab ()", "QX::TabCanvas *", reg::BindMethodAs<C, QX::TabCanvas *(), &C::GetCurrentTab>()},
  };
  reg::RegisterClass<C>(db, "QX::TabManager", methods, {});
}

// Both status switches take one GameObjHandle, and SwitchStatuses takes a bool in front of it. The
// order of the parameters is part of the text, "(bool,GameObjHandle)", and must follow the order
// in the template signature.
void RegisterTabCanvas(rtti_container& db) {
  using C = QX::TabCanvas;
  // GameObjHandle is written without QX:: both in the text and in the template argument, unlike
  // the event types around it. Keep the spelling the same in each row that uses it, here and in
  // UI_ButtonLogic and CreditsManager, so that one type is not described under two names.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnEnter (const QX::TabEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabEnterEvent *), &C::OnEnter>()},
    {"OnLeave (const QX::TabLeaveEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabLeaveEvent *), &C::OnLeave>()},
    {"OnChildAdded (const QX::ChildAddedEvent *)", "void", reg::BindMethodAs<C, void(const QX::ChildAddedEvent *), &C::OnChildAdded>()},
    {"LeaveStatusSwitch (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::LeaveStatusSwitch>()},
    {"EnterStatusSwitch (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::EnterStatusSwitch>()},
    {"SwitchStatuses (bool,GameObjHandle)", "void", reg::BindMethodAs<C, void(bool, GameObjHandle), &C::SwitchStatuses>()},
    {"AddToIgnoreList (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddToIgnoreList>()},
  };
  reg::RegisterClass<C>(db, "QX::TabCanvas", methods, {});
}

// Only the two lifecycle methods are exposed, the pair that every class here registers. Whatever
// else the class declares stays out of the database until a row is added for it.
void RegisterSliderHandleManager(rtti_container& db) {
  using C = QX::SliderHandleManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::SliderHandleManager", methods, {});
}

// The table matches that of SliderHandleManager row for row, yet it cannot be shared: the alias C
// makes each &C::Initialize refer to the class of its own function, which gives a different
// callable.
void RegisterSliderFillManager(rtti_container& db) {
  using C = QX::SliderFillManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::SliderFillManager", methods, {});
}

// ConfigureBinding takes no arguments here. BindingInput has a method with a similar name,
// ConfiguringBinding, which takes an int, so the two rows differ in both name and signature.
void RegisterCheckButtonManager(rtti_container& db) {
  using C = QX::CheckButtonManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnPostBindingEvent (const QX::PostBindingDisplayEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostBindingDisplayEvent *), &C::OnPostBindingEvent>()},
    {"ConfigureBinding ()", "void", reg::BindMethodAs<C, void(), &C::ConfigureBinding>()},
  };
  reg::RegisterClass<C>(db, "QX::CheckButtonManager", methods, {});
}

// Initialize and Destroy are both void(), so the compiler would accept them swapped. The text and
// the pointer in each row have to name the same method.
void RegisterCanvasSwitchButton(rtti_container& db) {
  using C = QX::CanvasSwitchButton;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::CanvasSwitchButton", methods, {});
}

// This class has a per-frame style Update (float) besides its lifecycle pair. SetFadeTime has the
// same void(float) shape, so only the member pointer tells the two callables apart.
void RegisterCanvasSwitchAnimation(rtti_container& db) {
  using C = QX::CanvasSwitchAnimation;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
  };
  reg::RegisterClass<C>(db, "QX::CanvasSwitchAnimation", methods, {});
}

// The alias C is local to each function, which lets every table use the same &C:: form without
// clashing with its neighbours. When this function is copied for a new class, the alias and the
// quoted class name must both change, because the compiler checks only the first.
void RegisterButtonHighlight(rtti_container& db) {
  using C = QX::ButtonHighlight;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::ButtonHighlight", methods, {});
}

// The class listens for the same PostBindingDisplayEvent as CheckButtonManager, under the same
// method name. A change to that event's name therefore touches the text and the signature in both
// tables.
void RegisterBindingInput(rtti_container& db) {
  using C = QX::BindingInput;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnPostBindingEvent (const QX::PostBindingDisplayEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostBindingDisplayEvent *), &C::OnPostBindingEvent>()},
    {"ConfiguringBinding (int)", "void", reg::BindMethodAs<C, void(int), &C::ConfiguringBinding>()},
  };
  reg::RegisterClass<C>(db, "QX::BindingInput", methods, {});
}

// TabShow takes the TabHighlightHideOrShowEvent that TabManager::OnHidingTabs also takes, so one
// event type is described in two classes under different method names.
void RegisterTabHighlight(rtti_container& db) {
  using C = QX::TabHighlight;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"MoveHighlight (const QX::TabHighlightMoveEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightMoveEvent *), &C::MoveHighlight>()},
    {"TabShow (const QX::TabHighlightHideOrShowEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabHighlightHideOrShowEvent *), &C::TabShow>()},
  };
  reg::RegisterClass<C>(db, "QX::TabHighlight", methods, {});
}

// Despite its name, OnCanvasEnter takes a TabEnterEvent and not the CanvasEnterEvent used by the
// methods of that name in TabManager and CreditsManager. The row has to follow the declared
// parameter, since the text is the description a reader of the database sees.
void RegisterCheckMarkShow(rtti_container& db) {
  using C = QX::CheckMarkShow;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCanvasEnter (const QX::TabEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::TabEnterEvent *), &C::OnCanvasEnter>()},
  };
  reg::RegisterClass<C>(db, "QX::CheckMarkShow", methods, {});
}

// The two event handlers take the same pair of types as UI_Manager::SwitchingToCOD and
// UI_Manager::LeavingCOD. Renaming either event means editing the rows of both classes.
void RegisterConfirmDestroyManager(rtti_container& db) {
  using C = QX::ConfirmDestroyManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnConfirmationPopUp (const QX::ConfirmDestroyEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyEvent *), &C::OnConfirmationPopUp>()},
    {"OnConfirmationResponse (const QX::ConfirmDestroyResponseEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyResponseEvent *), &C::OnConfirmationResponse>()},
  };
  reg::RegisterClass<C>(db, "QX::ConfirmDestroyManager", methods, {});
}

// Of the classes here, only this one and UI_Manager register data as well as methods. The handlers
// take a button click and a canvas exit, and the settings themselves are exposed as fields further
// down.
void RegisterSaveOptions(rtti_container& db) {
  using C = QX::SaveOptions;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"WriteChanges (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::WriteChanges>()},
    {"OnCanvasLeftEvent (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnCanvasLeftEvent>()},
  };
  // Each row exposes a whole settings object as one field, and the members inside it are not
  // listed here. The address passed to FieldOf requires that the field be accessible from this
  // function, so making one of these members private would break the build unless access is
  // granted. The type text has no star because the field type given to FieldOf is the settings
  // type itself and not a pointer.
  const reg::FieldRow fields[] = {
    {"m_General", "QX::GeneralSettings", reg::FieldOf<C, QX::GeneralSettings>(&C::m_General)},
    {"m_Sound", "QX::SoundSettings", reg::FieldOf<C, QX::SoundSettings>(&C::m_Sound)},
    {"m_Gamepad", "QX::GamePadControlSettings", reg::FieldOf<C, QX::GamePadControlSettings>(&C::m_Gamepad)},
    {"m_Keyboard", "QX::KeyControlSettings", reg::FieldOf<C, QX::KeyControlSettings>(&C::m_Keyboard)},
  };
  // Both tables are passed here, in the order methods and then fields. The fields argument is the
  // place where most other functions pass {}.
  reg::RegisterClass<C>(db, "QX::SaveOptions", methods, fields);
}

// OnClick takes the UI_ButtonClickedEvent that QuitGameButton and SpaceSwitchButton also take in a
// method of that name. The rows look identical, but the alias C binds each to its own class.
void RegisterConfirmDestroyResponse(rtti_container& db) {
  using C = QX::ConfirmDestroyResponse;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
  };
  reg::RegisterClass<C>(db, "QX::ConfirmDestroyResponse", methods, {});
}

// The handler name and its event are worded differently, OnUISoundPlayEvent against UISoundEvent.
// Copy each from its declaration and do not derive one from the other.
void RegisterUI_SoundManager(rtti_container& db) {
  using C = QX::UI_SoundManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnUISoundPlayEvent (const QX::UISoundEvent *)", "void", reg::BindMethodAs<C, void(const QX::UISoundEvent *), &C::OnUISoundPlayEvent>()},
  };
  reg::RegisterClass<C>(db, "QX::UI_SoundManager", methods, {});
}

// Start () is registered in addition to Initialize (), and no other class in this group has it.
// Both are void(), so they are told apart by name alone.
void RegisterPauseManager(rtti_container& db) {
  using C = QX::PauseManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
  };
  reg::RegisterClass<C>(db, "QX::PauseManager", methods, {});
}

// The button exposes its click handler, so a caller going through the database needs a
// UI_ButtonClickedEvent pointer to invoke it, just as a direct caller would.
void RegisterQuitGameButton(rtti_container& db) {
  using C = QX::QuitGameButton;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
  };
  reg::RegisterClass<C>(db, "QX::QuitGameButton", methods, {});
}

// The rows mix the per-frame style Update (float) with event handlers and plain accessors. The
// table treats them alike, and nothing in a row marks one method as a callback and another as a
// query.
void RegisterCreditsManager(rtti_container& db) {
  using C = QX::CreditsManager;
  // SetScrollSpeed and Update share void(float), and the two canvas handlers differ only in their
  // event type. GetListSize is described as "int", signed, unlike UI_CanvasLogic::GetNumButtons,
  // which is "unsigned int". The return text has to keep that difference, as it is stated apart
  // from the parameter list.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetScrollSpeed (float)", "void", reg::BindMethodAs<C, void(float), &C::SetScrollSpeed>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCanvasEnter (const QX::CanvasEnterEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasEnterEvent *), &C::OnCanvasEnter>()},
    {"OnCanvasLeave (const QX::CanvasExitEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasExitEvent *), &C::OnCanvasLeave>()},
    {"AddChildToCredits (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddChildToCredits>()},
    {"GetListSize ()", "int", reg::BindMethodAs<C, int(), &C::GetListSize>()},
  };
  reg::RegisterClass<C>(db, "QX::CreditsManager", methods, {});
}

// No click handler is listed, unlike for QuitGameButton, so through this table the class can only
// be initialised and destroyed.
void RegisterUnpauseButton(rtti_container& db) {
  using C = QX::UnpauseButton;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  reg::RegisterClass<C>(db, "QX::UnpauseButton", methods, {});
}

// SetSpaceType takes a Switch_SpaceType by value, and its qualified name appears in the text as it
// does in the signature. OnPostFade takes the same CanvasLeaveAnimationOver event as
// TabManager::OnCanvasLeave, which ties both rows to that event's name.
void RegisterSpaceSwitchButton(rtti_container& db) {
  using C = QX::SpaceSwitchButton;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetSpaceType (QX::Switch_SpaceType)", "void", reg::BindMethodAs<C, void(QX::Switch_SpaceType), &C::SetSpaceType>()},
    {"OnClick (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnClick>()},
    {"OnPostFade (const QX::CanvasLeaveAnimationOver *)", "void", reg::BindMethodAs<C, void(const QX::CanvasLeaveAnimationOver *), &C::OnPostFade>()},
  };
  reg::RegisterClass<C>(db, "QX::SpaceSwitchButton", methods, {});
}

// ChangeDisplay and UpdateAllButtons take nothing and return nothing, as do Initialize and
// Destroy. That makes four rows of type void() in one table, where a wrong member pointer would go
// unnoticed by the compiler.
void RegisterArrowButtonLogic(rtti_container& db) {
  using C = QX::ArrowButtonLogic;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnButtonClickEvent (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnButtonClickEvent>()},
    {"ChangeDisplay ()", "void", reg::BindMethodAs<C, void(), &C::ChangeDisplay>()},
    {"UpdateAllButtons ()", "void", reg::BindMethodAs<C, void(), &C::UpdateAllButtons>()},
  };
  reg::RegisterClass<C>(db, "QX::ArrowButtonLogic", methods, {});
}

// The handler OnBindingEvent takes a ControllerChangedEvent, not the PostBindingDisplayEvent that
// the similarly named OnPostBindingEvent methods take in the two binding classes above.
void RegisterControllerBindDisplay(rtti_container& db) {
  using C = QX::ControllerBindDisplay;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnBindingEvent (const QX::ControllerChangedEvent *)", "void", reg::BindMethodAs<C, void(const QX::ControllerChangedEvent *), &C::OnBindingEvent>()},
  };
  reg::RegisterClass<C>(db, "QX::ControllerBindDisplay", methods, {});
}

// The popup handler is the one method registered beyond the lifecycle pair, and its text must keep
// the spelling HudPopUpEvent even though the method itself is called OnPopupEvent.
void RegisterHudTextManager(rtti_container& db) {
  using C = QX::HudTextManager;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnPopupEvent (const QX::HudPopUpEvent *)", "void", reg::BindMethodAs<C, void(const QX::HudPopUpEvent *), &C::OnPopupEvent>()},
  };
  reg::RegisterClass<C>(db, "QX::HudTextManager", methods, {});
}

// SetPictureStrings takes two strings by value, and the text uses the short name std::string for
// each in place of the full template type it stands for. With two parameters of one type, the row
// cannot show which picture is which, so their order has to be looked up in the class declaration.
void RegisterSwitchMenuPicWithGamepad(rtti_container& db) {
  using C = QX::SwitchMenuPicWithGamepad;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetPictureStrings (std::string,std::string)", "void", reg::BindMethodAs<C, void(std::string, std::string), &C::SetPictureStrings>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  reg::RegisterClass<C>(db, "QX::SwitchMenuPicWithGamepad", methods, {});
}

}  // namespace rtti::content
