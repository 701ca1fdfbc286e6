// The records of the menu components (none keeps saved fields).
#include "serialization/ComponentRecordLists.h"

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
#include "serialization/ComponentRecord.h"

namespace QX {

// Registers the menu component types in the caller's table, one AddShared call for each component
// header included above. The function only adds; it neither clears the table nor looks up what it
// holds. A new menu component needs both its header and its own line here, and each type should
// appear once.
void AddUiRecords(ComponentRecordTable& table) {
  table.AddShared<UI_Manager>();
  table.AddShared<UI_CanvasLogic>();
  table.AddShared<UI_ButtonLogic>();
  table.AddShared<TabManager>();
  table.AddShared<TabCanvas>();
  table.AddShared<SliderHandleManager>();
  table.AddShared<SliderFillManager>();
  table.AddShared<CheckButtonManager>();
  table.AddShared<CanvasSwitchButton>();
  table.AddShared<CanvasSwitchAnimation>();
  table.AddShared<ButtonHighlight>();
  table.AddShared<BindingInput>();
  table.AddShared<TabHighlight>();
  table.AddShared<CheckMarkShow>();
  table.AddShared<ConfirmDestroyManager>();
  table.AddShared<SaveOptions>();
  table.AddShared<ConfirmDestroyResponse>();
  // Type 49, after 16 for UI_Manager and 17 for UI_CanvasLogic at the top of the list.
  table.AddShared<UI_SoundManager>();
  table.AddShared<PauseManager>();
  table.AddShared<QuitGameButton>();
  table.AddShared<CreditsManager>();
  table.AddShared<UnpauseButton>();
  table.AddShared<SpaceSwitchButton>();
  // Types 74 to 147.
  table.AddShared<ArrowButtonLogic>();
  table.AddShared<ControllerBindDisplay>();
  table.AddShared<HudTextManager>();
  table.AddShared<SwitchMenuPicWithGamepad>();
}

}  // namespace QX
