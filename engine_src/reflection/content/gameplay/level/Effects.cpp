// The registration of the classes of engine_src/gameplay/level/effects/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay/level/effects/ControllerRumble.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/effects/FlickeringSprite.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/effects/LightFlicker.h"
#include "gameplay/level/effects/VisualEffect.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/content/OverloadValues.h"

namespace rtti::content {

using namespace QX;

// Turns the methods of GlobalFeedback into rows that can be found by text instead of by a C++
// name. The table is a local and ends with this function, so whatever db keeps of it has to be
// taken while RegisterClass runs. The alias C lets the rows name the class without repeating it,
// and it must agree with the class text given to RegisterClass, because that text is typed by
// hand.
void RegisterGlobalFeedback(rtti_container& db) {
  using C = QX::GlobalFeedback;
  // A row holds the signature text, the return type text and the bound call, and nothing in the
  // row compares them, so a changed parameter has to be edited in both the text and the signature
  // type. Values after the method fill the parameters that a short form leaves out:
  // FlashScreenColor(0.5, 1, colour) goes on as FlashScreenColor(0.5, 1, colour, ZeroColour).
  // ShakeChromatic with two floats adds false, a bool like the third type of the
  // (float,float,bool) row, not of the (float,float,float) row. Update is bound to FeedbackUpdate,
  // where the other rows name the class's own methods.
  const reg::MethodRow methods[] = {
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &FeedbackUpdate>()},
    {"SetCamera (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetCamera>()},
    {"ChangeFadeAlpha (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeFadeAlpha>()},
    {"AddCameraShake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::AddCameraShake>()},
    {"SetCameraShake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::SetCameraShake>()},
    {"RumbleController (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::RumbleController>()},
    {"FlashClearColor (glm::vec4,float,float)", "void", reg::BindMethodAs<C, void(glm::vec4, float, float), &C::FlashClearColor>()},
    {"FlashBackgroundColor (glm::vec4,glm::vec4,float,float,int)", "void", reg::BindMethodAs<C, void(glm::vec4, glm::vec4, float, float, int), &C::FlashBackgroundColor>()},
    {"FlashScreenColor (float,float,glm::vec4)", "void", reg::BindMethodAs<C, void(float, float, glm::vec4), QX_REFLECT_METHOD(FlashScreenColor), &ZeroColour>()},
    {"FlashScreenColor (float,float,glm::vec4,glm::vec4)", "void", reg::BindMethodAs<C, void(float, float, glm::vec4, glm::vec4), QX_REFLECT_METHOD(FlashScreenColor)>()},
    {"StutterTime (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::StutterTime>()},
    {"SlowTime (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(SlowTime)>()},
    {"SlowTime (float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float), QX_REFLECT_METHOD(SlowTime)>()},
    {"FadeScreenIn (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeScreenIn>()},
    {"FadeScreenOut (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeScreenOut>()},
    {"FadeScreenInAndOut (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::FadeScreenInAndOut>()},
    {"ShakeChromatic (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(ShakeChromatic), false>()},
    {"ShakeChromatic (float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, bool), QX_REFLECT_METHOD(ShakeChromatic)>()},
    {"ShakeChromatic (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeChromatic)>()},
    {"FocusVinyetting (glm::vec2,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float), &C::FocusVinyetting>()},
    {"VinyetteInAndOut (glm::vec2,float,glm::vec2,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, glm::vec2, float), &C::VinyetteInAndOut>()},
    {"PulseVinyette (glm::vec2,float,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, float), &C::PulseVinyette>()},
    {"ZoomCamera (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::ZoomCamera>()},
    {"ZoomCameraThenBack (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::ZoomCameraThenBack>()},
    {"FocusCamera (glm::vec2,float,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, float), &C::FocusCamera>()},
    {"StutterOnce (float)", "void", reg::BindMethodAs<C, void(float), &C::StutterOnce>()},
    {"ChangeCameraInitialPos (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::ChangeCameraInitialPos>()},
    {"RecreateFadeSprite (float)", "void", reg::BindMethodAs<C, void(float), &C::RecreateFadeSprite>()},
    {"ReFetchCamera ()", "void", reg::BindMethodAs<C, void(), &C::ReFetchCamera>()},
    {"RepositionFadeSprite ()", "void", reg::BindMethodAs<C, void(), &C::RepositionFadeSprite>()},
    {"CancelShakeEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelShakeEffect>()},
    {"CancelFocusVinyetteEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelFocusVinyetteEffect>()},
    {"CancelVinInOutEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelVinInOutEffect>()},
    {"CancelZoomEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelZoomEffect>()},
    {"CancelChromaticEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelChromaticEffect>()},
    {"CancelFadeEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelFadeEffect>()},
    {"CancelClearColorEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelClearColorEffect>()},
    {"CancelTimeEffects ()", "void", reg::BindMethodAs<C, void(), &C::CancelTimeEffects>()},
    {"CancelFocusCamera ()", "void", reg::BindMethodAs<C, void(), &C::CancelFocusCamera>()},
    {"CancelAllEffects ()", "void", reg::BindMethodAs<C, void(), &C::CancelAllEffects>()},
    {"ChangeVinyetting (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::ChangeVinyetting>()},
    {"ChangeTimeStep (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeTimeStep>()},
    {"ChangeClearColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::ChangeClearColor>()},
    {"ChangeBackGroundColor (glm::vec4,int)", "void", reg::BindMethodAs<C, void(glm::vec4, int), &C::ChangeBackGroundColor>()},
    {"ChangeChromatic (glm::vec2,glm::vec2,glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec2, glm::vec2), &C::ChangeChromatic>()},
    {"ChangeCameraZoom (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeCameraZoom>()},
  };
  // The methods come first and the fields second. Empty braces stand for the missing field table
  // because C++ does not allow an array of zero length, so a class without fields can't simply
  // declare an empty one.
  reg::RegisterClass<C>(db, "QX::GlobalFeedback", methods, {});
}

// Registers the effects of Feedback, where most of the work lies in offering one method under
// several argument counts. The omitted arguments come from the values written in this table, so a
// change to them changes what callers of the short forms get, while callers of the longest form
// see no difference.
void RegisterFeedback(rtti_container& db) {
  using C = QX::Feedback;
  // Fixed values fill the missing parameters from left to right, so each longer form drops the
  // first one left. CreateRings takes ten arguments in full: the five-float row adds FixedZero,
  // true, ZeroPosition, false and LayerOne, the six-float row starts at true, and the ten-argument
  // row adds nothing. Likewise Shake(a, b, c) becomes Shake(a, b, c, 2, WholeObject). ShakeRotate
  // has no int parameter, so its short row adds WholeObject alone. Putting a value out of order
  // would shift it onto the wrong parameter.
  const reg::MethodRow methods[] = {
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Shake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(Shake), 2, &WholeObject>()},
    {"Shake (float,float,float,int)", "void", reg::BindMethodAs<C, void(float, float, float, int), QX_REFLECT_METHOD(Shake), &WholeObject>()},
    {"Shake (float,float,float,int,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, int, std::string), QX_REFLECT_METHOD(Shake)>()},
    {"ShakeScale (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeScale), 2, &WholeObject>()},
    {"ShakeScale (float,float,float,int)", "void", reg::BindMethodAs<C, void(float, float, float, int), QX_REFLECT_METHOD(ShakeScale), &WholeObject>()},
    {"ShakeScale (float,float,float,int,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, int, std::string), QX_REFLECT_METHOD(ShakeScale)>()},
    {"ShakeRotate (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeRotate), &WholeObject>()},
    {"ShakeRotate (float,float,float,std::string)", "void", reg::BindMethodAs<C, void(float, float, float, std::string), QX_REFLECT_METHOD(ShakeRotate)>()},
    {"Flash (float,glm::vec4,float)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float), QX_REFLECT_METHOD(Flash), &LayerOne, &WholeObject>()},
    {"Flash (float,glm::vec4,float,std::vector<int>)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float, std::vector<int>), QX_REFLECT_METHOD(Flash), &WholeObject>()},
    {"Flash (float,glm::vec4,float,std::vector<int>,std::string)", "void", reg::BindMethodAs<C, void(float, glm::vec4, float, std::vector<int>, std::string), QX_REFLECT_METHOD(Flash)>()},
    {"CreateRings (float,float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float, float), QX_REFLECT_METHOD(CreateRings), &reg::FixedZero, true, &ZeroPosition, false, &LayerOne>()},
    {"CreateRings (float,float,float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float), QX_REFLECT_METHOD(CreateRings), true, &ZeroPosition, false, &LayerOne>()},
    {"CreateRings (float,float,float,float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool), QX_REFLECT_METHOD(CreateRings), &ZeroPosition, false, &LayerOne>()},
    {"CreateRings (float,float,float,float,float,float,bool,glm::vec2)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2), QX_REFLECT_METHOD(CreateRings), false, &LayerOne>()},
    {"CreateRings (float,float,float,float,float,float,bool,glm::vec2,bool)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2, bool), QX_REFLECT_METHOD(CreateRings), &LayerOne>()},
    {"CreateRings (float,float,float,float,float,float,bool,glm::vec2,bool,std::vector<int>)", "void", reg::BindMethodAs<C, void(float, float, float, float, float, float, bool, glm::vec2, bool, std::vector<int>), QX_REFLECT_METHOD(CreateRings)>()},
    {"CreateExplosion (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(CreateExplosion), &ZeroPosition>()},
    {"CreateExplosion (float,float,glm::vec2)", "void", reg::BindMethodAs<C, void(float, float, glm::vec2), QX_REFLECT_METHOD(CreateExplosion)>()},
  };
  // Feedback has twenty-two method rows and no field rows, so its data members can't be reached by
  // name through what is registered here.
  reg::RegisterClass<C>(db, "QX::Feedback", methods, {});
}

// Registers both the methods and the tunable values of FlickeringSprite. The two tables are
// independent: a method can be dropped or added without touching the fields, and the other way
// round.
void RegisterFlickeringSprite(rtti_container& db) {
  using C = QX::FlickeringSprite;
  // These names have a single form apiece, so the plain member address is enough. A name with
  // several overloads would need QX_REFLECT_METHOD, since the address of an overloaded method does
  // not by itself say which one is meant.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"StartFlicker ()", "void", reg::BindMethodAs<C, void(), &C::StartFlicker>()},
    {"StopFlicker ()", "void", reg::BindMethodAs<C, void(), &C::StopFlicker>()},
  };
  // A field row pairs the name and type texts with a member pointer, so a reader or writer works
  // on the member itself and no method of the class runs on the way. The delay and start time come
  // as min and max pairs of separate floats, and nothing in these rows keeps a minimum at or below
  // its maximum: 5 and 2 could be stored as readily as 2 and 5.
  const reg::FieldRow fields[] = {
    {"startActive", "bool", reg::FieldOf<C, bool>(&C::startActive), {reg::Property}},
    {"minFlickerDelay", "float", reg::FieldOf<C, float>(&C::minFlickerDelay), {reg::Property}},
    {"maxFlickerDelay", "float", reg::FieldOf<C, float>(&C::maxFlickerDelay), {reg::Property}},
    {"minFlickerStartTime", "float", reg::FieldOf<C, float>(&C::minFlickerStartTime), {reg::Property}},
    {"maxFlickerStartTime", "float", reg::FieldOf<C, float>(&C::maxFlickerStartTime), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::FlickeringSprite", methods, fields);
}

// Registers GodRay with its two methods and four timing values.
void RegisterGodRay(rtti_container& db) {
  using C = QX::GodRay;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The limits are four independent floats, each with the Property mark. Changing one row leaves
  // its partner alone, so a new limit should be added as a pair to keep the ranges complete for
  // whoever sets them.
  const reg::FieldRow fields[] = {
    {"minDelay", "float", reg::FieldOf<C, float>(&C::minDelay), {reg::Property}},
    {"maxDelay", "float", reg::FieldOf<C, float>(&C::maxDelay), {reg::Property}},
    {"minFadeTime", "float", reg::FieldOf<C, float>(&C::minFadeTime), {reg::Property}},
    {"maxFadeTime", "float", reg::FieldOf<C, float>(&C::maxFadeTime), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::GodRay", methods, fields);
}

// Registers FadeInEffect, which can be started with explicit arguments or with none, and exposes
// its settings together with its running state.
void RegisterFadeInEffect(rtti_container& db) {
  using C = QX::FadeInEffect;
  // StartFadeIn is listed twice, so both rows use QX_REFLECT_METHOD and the signature type picks
  // the form. The row without parameters adds no fixed values: StartFadeIn() reaches the class as
  // a call with no arguments, unlike the short forms in RegisterFeedback, where the table supplies
  // the rest. Whatever goal, time or delay it uses is therefore decided inside the class.
  const reg::MethodRow methods[] = {
    {"StartFadeIn (float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, bool), QX_REFLECT_METHOD(StartFadeIn)>()},
    {"StartFadeIn ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(StartFadeIn)>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"CancelFade ()", "void", reg::BindMethodAs<C, void(), &C::CancelFade>()},
  };
  // The first five rows carry the Property mark, while m_Timer, m_InitIntensity and FirstFadeFrame
  // are registered without it. They can still be found by name, but they are set apart from the
  // settings, so giving one of them the mark would put running state among the values meant to be
  // edited.
  const reg::FieldRow fields[] = {
    {"goalAlpha", "float", reg::FieldOf<C, float>(&C::goalAlpha), {reg::Property}},
    {"fadeTime", "float", reg::FieldOf<C, float>(&C::fadeTime), {reg::Property}},
    {"fadeDelay", "float", reg::FieldOf<C, float>(&C::fadeDelay), {reg::Property}},
    {"killWhenFadedIn", "bool", reg::FieldOf<C, bool>(&C::killWhenFadedIn), {reg::Property}},
    {"IsLightFade", "bool", reg::FieldOf<C, bool>(&C::IsLightFade), {reg::Property}},
    {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
    {"m_InitIntensity", "float", reg::FieldOf<C, float>(&C::m_InitIntensity)},
    {"FirstFadeFrame", "bool", reg::FieldOf<C, bool>(&C::FirstFadeFrame)},
  };
  reg::RegisterClass<C>(db, "QX::FadeInEffect", methods, fields);
}

// Registers FadeOutEffect along the lines of FadeInEffect, but as a separate class with its own
// tables, so a change to a shared name such as goalAlpha has to be made in both functions.
void RegisterFadeOutEffect(rtti_container& db) {
  using C = QX::FadeOutEffect;
  // StartFadeOut has just the four-argument form here, so its plain member address is unambiguous.
  // A lookup of "StartFadeOut ()" has no row to match, although "StartFadeIn ()" does exist for
  // the other class.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"StartFadeOut (float,float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, float, bool), &C::StartFadeOut>()},
    {"CancelFade ()", "void", reg::BindMethodAs<C, void(), &C::CancelFade>()},
  };
  // As in the fade-in table, three rows have no Property mark, though they stand in another order:
  // FirstFadeFrame precedes the timer here. Code that walks the rows by position can't treat the
  // two classes alike and should go by name.
  const reg::FieldRow fields[] = {
    {"goalAlpha", "float", reg::FieldOf<C, float>(&C::goalAlpha), {reg::Property}},
    {"fadeTime", "float", reg::FieldOf<C, float>(&C::fadeTime), {reg::Property}},
    {"fadeDelay", "float", reg::FieldOf<C, float>(&C::fadeDelay), {reg::Property}},
    {"killWhenFadedOut", "bool", reg::FieldOf<C, bool>(&C::killWhenFadedOut), {reg::Property}},
    {"IsLightFade", "bool", reg::FieldOf<C, bool>(&C::IsLightFade), {reg::Property}},
    {"FirstFadeFrame", "bool", reg::FieldOf<C, bool>(&C::FirstFadeFrame)},
    {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
    {"m_InitIntensity", "float", reg::FieldOf<C, float>(&C::m_InitIntensity)},
  };
  reg::RegisterClass<C>(db, "QX::FadeOutEffect", methods, fields);
}

// Registers VisualEffect with its Update method alone, which is enough to make the class and its
// per-step call known by name.
void RegisterVisualEffect(rtti_container& db) {
  using C = QX::VisualEffect;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  reg::RegisterClass<C>(db, "QX::VisualEffect", methods, {});
}

// Registers ControllerRumble, whose adjustable values are reached through accessor methods and not
// through field rows, so reading or writing one runs the code of the class.
void RegisterControllerRumble(rtti_container& db) {
  using C = QX::ControllerRumble;
  // Seven values are offered as getter and setter pairs. What ties a pair together is the text
  // inside Getter and Setter, not the method name: both halves must spell, say, "Fade_In_Left"
  // alike, and a typo in one would leave two half properties. The motor intensities are unsigned
  // short, so they hold 0 to 65535 on the usual platforms, while the times and fades are floats.
  // Neither SetRumble row adds fixed values, so the form without arguments is the class's own.
  const reg::MethodRow methods[] = {
    {"GetLeftMotorIntensity ()", "unsigned short", reg::BindMethodAs<C, unsigned short(), &C::GetLeftMotorIntensity>(), {reg::Getter<"Left_Motor_Intensity">}},
    {"SetLeftMotorIntensity (unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short), &C::SetLeftMotorIntensity>(), {reg::Setter<"Left_Motor_Intensity">}},
    {"GetRightMotorIntensity ()", "unsigned short", reg::BindMethodAs<C, unsigned short(), &C::GetRightMotorIntensity>(), {reg::Getter<"Right_Motor_Intensity">}},
    {"SetRightMotorIntensity (unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short), &C::SetRightMotorIntensity>(), {reg::Setter<"Right_Motor_Intensity">}},
    {"GetTimeForRumble ()", "float", reg::BindMethodAs<C, float(), &C::GetTimeForRumble>(), {reg::Getter<"Time_For_Rumble">}},
    {"SetTimeForRumble (float)", "void", reg::BindMethodAs<C, void(float), &C::SetTimeForRumble>(), {reg::Setter<"Time_For_Rumble">}},
    {"GetFadeInRight ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeInRight>(), {reg::Getter<"Fade_In_Right">}},
    {"SetFadeInRight (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeInRight>(), {reg::Setter<"Fade_In_Right">}},
    {"GetFadeInLeft ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeInLeft>(), {reg::Getter<"Fade_In_Left">}},
    {"SetFadeInLeft (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeInLeft>(), {reg::Setter<"Fade_In_Left">}},
    {"GetFadeOutRight ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeOutRight>(), {reg::Getter<"Fade_Out_Right">}},
    {"SetFadeOutRight (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeOutRight>(), {reg::Setter<"Fade_Out_Right">}},
    {"GetFadeOutLeft ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeOutLeft>(), {reg::Getter<"Fade_Out_Left">}},
    {"SetFadeOutLeft (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeOutLeft>(), {reg::Setter<"Fade_Out_Left">}},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Rumble (float)", "void", reg::BindMethodAs<C, void(float), &C::Rumble>()},
    {"SetRumble (unsigned short,unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short, unsigned short), QX_REFLECT_METHOD(SetRumble)>()},
    {"SetRumble ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(SetRumble)>()},
    {"Stop ()", "void", reg::BindMethodAs<C, void(), &C::Stop>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
  };
  // No field table is passed, since the marked accessors above already describe the values. Adding
  // a field row for one of them would open a second way in that skips its setter.
  reg::RegisterClass<C>(db, "QX::ControllerRumble", methods, {});
}

// Registers LightFlicker with the methods of its life cycle and four settings.
void RegisterLightFlicker(rtti_container& db) {
  using C = QX::LightFlicker;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The two trigger settings are std::string members, so the bound type has to be std::string and
  // not a character pointer. The text in the second column repeats that type by hand and must
  // follow it if the member changes.
  const reg::FieldRow fields[] = {
    {"flickerRate", "float", reg::FieldOf<C, float>(&C::flickerRate), {reg::Property}},
    {"startOff", "bool", reg::FieldOf<C, bool>(&C::startOff), {reg::Property}},
    {"TriggerTurnOn", "std::string", reg::FieldOf<C, std::string>(&C::TriggerTurnOn), {reg::Property}},
    {"TriggerTurnOff", "std::string", reg::FieldOf<C, std::string>(&C::TriggerTurnOff), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::LightFlicker", methods, fields);
}

}  // namespace rtti::content
