/*
 * Describes engine types to the script interpreter, one binder per group. A binder fills a
 * LuaClass with fields, getters, setters and calls, then moves it into the interpreter. Calls on
 * an object receive the engine object and the script's arguments, which the small helpers at the
 * top check and convert; vectors and colours cross as plain numbers in both directions. Bad input
 * is raised as LuaError, usually before the engine object has been touched. The binders keep no
 * state of their own, so they can be run again for another interpreter.
 */
#include "framework/lua/EngineScriptTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/QualitySettings.h"
#include "engine/camera/Screen.h"
#include "engine/device/AudioSink.h"
#include "engine/effects/Light.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITouch.h"
#include "framework/lua/LuaClass.h"
#include "framework/lua/LuaInterpreter.h"

namespace GameBase::Core {

namespace {

// The index counts from 0 but the message counts from 1, as a script author would: SetFloat called
// with only a name asks for index 1 and fails with "SetFloat: missing argument 2". The reference
// points into the caller's arguments, so it must not be kept after the call.
const LuaValue& Arg(LuaArgs args, size_t index, const char* what) {
    if (index >= args.size())
        throw LuaError(std::string(what) + ": missing argument " + std::to_string(index + 1));
    return args[index];
}
// Script numbers are narrowed to float here, so large or very fine values lose precision on their
// way to the engine.
float Float(LuaArgs args, size_t index, const char* what) {
    return static_cast<float>(Arg(args, index, what).AsNumber());
}
// Returns three separate results and not a table, so a script writes local x, y, z =
// col:GetCenter().
LuaResults Vector(Engine::Vector3 v) {
    return {LuaValue(v.x), LuaValue(v.y), LuaValue(v.z)};
}
// Braces make C++ evaluate the three reads from left to right, so the first missing argument is
// the one reported: SetSize(1, 2) names argument 3. Arguments beyond the third are ignored.
Engine::Vector3 VectorArg(LuaArgs args, const char* what) {
    return {Float(args, 0, what), Float(args, 1, what), Float(args, 2, what)};
}
LuaResults Colour(Engine::Color c) {
    return {LuaValue(c.r), LuaValue(c.g), LuaValue(c.b), LuaValue(c.a)};
}
// r, g, b and an optional a (1 when left out).
Engine::Color ColourArg(LuaArgs args, const char* what) {
    // The count is tested first because Float would throw on a missing argument. Only leaving the
    // fourth argument out gives 1; one that is passed is converted like the rest.
    const float a = args.size() > 3 ? Float(args, 3, what) : 1.0f;
    return {Float(args, 0, what), Float(args, 1, what), Float(args, 2, what), a};
}

// The members every component class shares: enabled (read/write) and gameObject.
template <class T>
LuaClass ComponentClass(const char* name) {
    // Returned by value and not yet registered, so that each binder can add its own members before
    // handing the class to the interpreter. T must offer enabled() as getter and setter, and
    // gameObject().
    LuaClass cls = LuaClass::Of<T>(name);
    cls.Get<T>("enabled", [](T& c) { return LuaValue(c.enabled()); });
    cls.Set<T>("enabled", [](T& c, const LuaValue& v) { c.enabled(v.AsBool()); });
    // There is no matching setter, so a script can't move a component to another object.
    cls.Get<T>("gameObject", [](T& c) { return LuaValue::Object(c.gameObject()); });
    return cls;
}

// Camera: fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, depth, cullingMask
// (read/write), pixelWidth, pixelHeight, aspect; cam:WorldToScreenPoint(x, y, z) -> x, y, z,
// cam:ScreenToWorldPoint(x, y, z) -> x, y, z. Camera.main, Camera.allCamerasCount.
void BindCamera(LuaInterpreter& lua) {
    using C = Engine::Camera;
    LuaClass cls = ComponentClass<C>("Camera");
    // Field binds a data member directly for reading and writing. The pixel sizes and the aspect
    // are computed by methods and get a getter only, which keeps them read-only for scripts.
    cls.Field<C>("fieldOfView", &C::fieldOfView)
        .Field<C>("orthographic", &C::orthographic)
        .Field<C>("orthographicSize", &C::orthographicSize)
        .Field<C>("nearClipPlane", &C::nearClipPlane)
        .Field<C>("farClipPlane", &C::farClipPlane)
        .Field<C>("depth", &C::depth)
        .Field<C>("cullingMask", &C::cullingMask)
        .Get<C>("pixelWidth", [](C& c) { return LuaValue(c.pixelWidth()); })
        .Get<C>("pixelHeight", [](C& c) { return LuaValue(c.pixelHeight()); })
        .Get<C>("aspect", [](C& c) { return LuaValue(c.aspect()); })
        .Call<C>(
            "WorldToScreenPoint",
            [](C& c, LuaArgs a) { return Vector(c.WorldToScreenPoint(VectorArg(a, "WorldToScreenPoint"))); })
        .Call<C>("ScreenToWorldPoint", [](C& c, LuaArgs a) {
            return Vector(c.ScreenToWorldPoint(VectorArg(a, "ScreenToWorldPoint")));
        });
    lua.RegisterClass(std::move(cls));
    // Members reached through the class name, with no camera at hand, need a static LuaClass. It
    // carries the same name as the instance class above.
    LuaClass cameras = LuaClass::Static("Camera");
    // The lambda asks for the main camera at each read, so a script that wants to follow a change
    // of main camera should read Camera.main again and not hold on to an old result.
    cameras.StaticGet("main", [] { return LuaValue::Object(C::main()); }).StaticGet("allCamerasCount", [] {
        return LuaValue(C::allCameras().size());
    });
    lua.RegisterClass(std::move(cameras));
}

// Light: type (0 spot, 1 directional, 2 point), intensity, range, spotAngle (read/write);
// light:GetColor() -> r, g, b, a, light:SetColor(r, g, b[, a]).
void BindLight(LuaInterpreter& lua) {
    using L = Engine::Light;
    LuaClass cls = ComponentClass<L>("Light");
    // The type goes through a getter and a setter and not through Field, because a number from a
    // script has to be checked before it may become an enum value.
    cls.Get<L>("type", [](L& l) { return LuaValue(l.type); })
        .Set<L>("type",
                [](L& l, const LuaValue& v) {
                    const int64_t t = v.AsInteger();
                    // The range is tested on the 64-bit value, before the cast, so a huge number
                    // can't wrap into a valid type. Writing 3 throws "Light.type: no light type 3"
                    // and the light keeps its former type. A new enum value means widening this
                    // range.
                    if (t < 0 || t > 2)
                        throw LuaError("Light.type: no light type " + std::to_string(t));
                    l.type = static_cast<L::Type>(t);
                })
        .Field<L>("intensity", &L::intensity)
        .Field<L>("range", &L::range)
        .Field<L>("spotAngle", &L::spotAngle)
        .Call<L>("GetColor", [](L& l, LuaArgs) { return Colour(l.color); })
        .Call<L>("SetColor", [](L& l, LuaArgs a) {
            // All components are read before the assignment, so a call with a missing argument
            // throws and leaves the old colour whole. The other setters that take a vector or
            // colour work the same way.
            l.color = ColourArg(a, "SetColor");
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
}

// BoxCollider: isTrigger (read/write); col:GetCenter(), col:SetCenter(x, y, z), col:GetSize(),
// col:SetSize(x, y, z). SphereCollider: isTrigger, radius; GetCenter, SetCenter. CapsuleCollider: isTrigger,
// radius, height; GetCenter, SetCenter.
template <class T>
LuaClass ColliderClass(const char* name) {
    // Adds what the three collider shapes have in common to the component members. T must have
    // public isTrigger and center members; the shape's own measures are added by BindColliders.
    LuaClass cls = ComponentClass<T>(name);
    cls.Field<T>("isTrigger", &T::isTrigger);
    cls.Call<T>("GetCenter", [](T& c, LuaArgs) { return Vector(c.center); });
    cls.Call<T>("SetCenter", [](T& c, LuaArgs a) {
        c.center = VectorArg(a, "SetCenter");
        return LuaResults{};
    });
    return cls;
}
void BindColliders(LuaInterpreter& lua) {
    using B = Engine::BoxCollider;
    LuaClass box = ColliderClass<B>("BoxCollider");
    // A box is measured by a vector, which needs a pair of calls, whereas the radius and height of
    // the other shapes are single values and can be plain fields.
    box.Call<B>("GetSize", [](B& c, LuaArgs) { return Vector(c.size); })
        .Call<B>("SetSize", [](B& c, LuaArgs a) {
            c.size = VectorArg(a, "SetSize");
            return LuaResults{};
        });
    lua.RegisterClass(std::move(box));
    using S = Engine::SphereCollider;
    LuaClass sphere = ColliderClass<S>("SphereCollider");
    sphere.Field<S>("radius", &S::radius);
    lua.RegisterClass(std::move(sphere));
    using K = Engine::CapsuleCollider;
    LuaClass capsule = ColliderClass<K>("CapsuleCollider");
    capsule.Field<K>("radius", &K::radius).Field<K>("height", &K::height);
    lua.RegisterClass(std::move(capsule));
}

// Renderer: sortingOrder, sortingLayerName (read/write), sharedMaterial, material (its own, made on first
// use). Material: name, shader, mainTexture, renderQueue (read/write); mat:GetColor() -> r, g, b, a,
// mat:SetColor(r, g, b[, a]), mat:GetFloat(name), mat:SetFloat(name, value).
void BindRenderer(LuaInterpreter& lua) {
    using M = Engine::Material;
    // A material is not a component, so it starts from a bare LuaClass::Of and has neither enabled
    // nor gameObject.
    LuaClass material = LuaClass::Of<M>("Material");
    material.Get<M>("name", [](M& m) { return LuaValue(m.name); })
        .Set<M>("name", [](M& m, const LuaValue& v) { m.name = v.AsString(); })
        .Field<M>("shader", &M::shader)
        .Field<M>("mainTexture", &M::mainTexture)
        .Field<M>("renderQueue", &M::renderQueue)
        .Call<M>("GetColor", [](M& m, LuaArgs) { return Colour(m.color); })
        .Call<M>("SetColor",
                 [](M& m, LuaArgs a) {
                     m.color = ColourArg(a, "SetColor");
                     return LuaResults{};
                 })
        .Call<M>("GetFloat",
                 [](M& m, LuaArgs a) {
                     return LuaResults{LuaValue(m.GetFloat(Arg(a, 0, "GetFloat").AsString()))};
                 })
        .Call<M>("SetFloat", [](M& m, LuaArgs a) {
            // C++ does not fix which of the two arguments is evaluated first, so with both missing
            // the error may name either. Whichever it is, the throw comes before SetFloat runs and
            // the material is unchanged.
            m.SetFloat(Arg(a, 0, "SetFloat").AsString(), Float(a, 1, "SetFloat"));
            return LuaResults{};
        });
    lua.RegisterClass(std::move(material));
    using R = Engine::Renderer;
    LuaClass cls = ComponentClass<R>("Renderer");
    cls.Field<R>("sortingOrder", &R::sortingOrder)
        .Field<R>("sortingLayerName", &R::sortingLayerName)
        .Get<R>("sharedMaterial", [](R& r) { return LuaValue::Shared(r.sharedMaterial()); })
        .Get<R>("material", [](R& r) { return LuaValue::Shared(r.materialHandle()); });
    lua.RegisterClass(std::move(cls));
}

// UITexture: mainTexture (read/write), width and height of the picture, grey (read/write).
void BindTexture(LuaInterpreter& lua) {
    using T = Engine::UITexture;
    // The picture is read and set as a string through the component's own accessors. Its measured
    // width and height have getters only.
    LuaClass cls = ComponentClass<T>("UITexture");
    cls.Get<T>("mainTexture", [](T& t) { return LuaValue(t.mainTexture()); })
        .Set<T>("mainTexture", [](T& t, const LuaValue& v) { t.mainTexture(v.AsString()); })
        .Get<T>("textureWidth", [](T& t) { return LuaValue(t.textureWidth()); })
        .Get<T>("textureHeight", [](T& t) { return LuaValue(t.textureHeight()); })
        .Field<T>("grey", &T::grey);
    lua.RegisterClass(std::move(cls));
}

// Animator: speed (read/write), currentStateName; anim:Play(state), anim:CrossFade(state, seconds),
// anim:SetInteger / GetInteger / SetBool / GetBool (name[, value]), anim:SetTrigger(name).
void BindAnimator(LuaInterpreter& lua) {
    using A = Engine::Animator;
    LuaClass cls = ComponentClass<A>("Animator");
    cls.Field<A>("speed", &A::speed)
        .Get<A>("currentStateName", [](A& a) { return LuaValue(a.currentStateName()); })
        .Call<A>("Play",
                 [](A& a, LuaArgs args) {
                     a.Play(Arg(args, 0, "Play").AsString());
                     return LuaResults{};
                 })
        .Call<A>("CrossFade",
                 [](A& a, LuaArgs args) {
                     // Both arguments are required: there is no default fade time, and
                     // CrossFade("run") fails with "missing argument 2".
                     a.CrossFade(Arg(args, 0, "CrossFade").AsString(), Float(args, 1, "CrossFade"));
                     return LuaResults{};
                 })
        .Call<A>("SetInteger",
                 [](A& a, LuaArgs args) {
                     // The parameter is an int on the engine side, so the script's 64-bit integer
                     // is narrowed. Values have to stay within the int range to arrive unchanged.
                     a.SetInteger(Arg(args, 0, "SetInteger").AsString(),
                                  static_cast<int>(Arg(args, 1, "SetInteger").AsInteger()));
                     return LuaResults{};
                 })
        .Call<A>("GetInteger",
                 [](A& a, LuaArgs args) {
                     return LuaResults{LuaValue(a.GetInteger(Arg(args, 0, "GetInteger").AsString()))};
                 })
        .Call<A>("SetBool",
                 [](A& a, LuaArgs args) {
                     a.SetBool(Arg(args, 0, "SetBool").AsString(), Arg(args, 1, "SetBool").AsBool());
                     return LuaResults{};
                 })
        .Call<A>("GetBool",
                 [](A& a, LuaArgs args) {
                     return LuaResults{LuaValue(a.GetBool(Arg(args, 0, "GetBool").AsString()))};
                 })
        .Call<A>("SetTrigger", [](A& a, LuaArgs args) {
            a.SetTrigger(Arg(args, 0, "SetTrigger").AsString());
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
}

// ParticleSystem: isPlaying, isStopped, duration, loop, simulationSpeed (read/write); ps:Play(), ps:Stop(),
// ps:Pause(), ps:Clear() (with the children).
void BindParticleSystem(LuaInterpreter& lua) {
    using P = Engine::ParticleSystem;
    LuaClass cls = ComponentClass<P>("ParticleSystem");
    // Playing state can be read but not assigned; a script changes it through the calls below.
    // Those take no arguments, and any that are passed are ignored.
    cls.Get<P>("isPlaying", [](P& p) { return LuaValue(p.isPlaying()); })
        .Get<P>("isStopped", [](P& p) { return LuaValue(p.isStopped()); })
        .Field<P>("duration", &P::duration)
        .Field<P>("loop", &P::loop)
        .Field<P>("simulationSpeed", &P::simulationSpeed)
        .Call<P>("Play",
                 [](P& p, LuaArgs) {
                     p.Play();
                     return LuaResults{};
                 })
        .Call<P>("Stop",
                 [](P& p, LuaArgs) {
                     p.Stop();
                     return LuaResults{};
                 })
        .Call<P>("Pause",
                 [](P& p, LuaArgs) {
                     p.Pause();
                     return LuaResults{};
                 })
        .Call<P>("Clear", [](P& p, LuaArgs) {
            p.Clear();
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
}

// Audio.music, Audio.mute, Audio.IsMusicPlaying(), Audio.PlayMusic(name, loop), Audio.StopMusic(),
// Audio.PlayUI(name) -> bool, Audio.SetMute(bool).
void BindAudio(LuaInterpreter& lua) {
    using Engine::AudioSink;
    LuaClass cls = LuaClass::Static("Audio");
    // Each lambda fetches the sink when the script uses the member, so binding the class does not
    // touch the audio sink and no reference to it is stored.
    cls.StaticGet("music", [] { return LuaValue(AudioSink::Get().music()); })
        .StaticGet("mute", [] { return LuaValue(AudioSink::Get().mute()); })
        .StaticCall("IsMusicPlaying",
                    [](LuaArgs) { return LuaResults{LuaValue(AudioSink::Get().IsMusicPlaying())}; })
        .StaticCall("PlayMusic",
                    [](LuaArgs a) {
                        // Only the name is required. The size test guards a[1], so
                        // PlayMusic("theme") plays with loop false and raises no error for the
                        // missing flag.
                        AudioSink::Get().PlayMusic(Arg(a, 0, "PlayMusic").AsString(),
                                                   a.size() > 1 && a[1].AsBool());
                        return LuaResults{};
                    })
        .StaticCall("StopMusic",
                    [](LuaArgs) {
                        AudioSink::Get().StopMusic();
                        return LuaResults{};
                    })
        .StaticCall("PlayUI",
                    [](LuaArgs a) {
                        return LuaResults{LuaValue(AudioSink::Get().PlayUI(Arg(a, 0, "PlayUI").AsString()))};
                    })
        .StaticCall("SetMute", [](LuaArgs a) {
            // Audio.mute has a getter only, so this call is the way for scripts to change it. The
            // same split is used for Screen.sleepTimeout and the quality level.
            AudioSink::Get().mute(Arg(a, 0, "SetMute").AsBool());
            return LuaResults{};
        });
    lua.RegisterClass(std::move(cls));
}

// Screen.width, Screen.height, Screen.sleepTimeout, Screen.SetResolution(w, h), Screen.SetSleepTimeout(s).
// Input.touchCount, Input.GetMouseButton(0) -> bool, Input.GetTouchPosition() -> x, y.
// QualitySettings.names (array), QualitySettings.vSyncCount, QualitySettings.antiAliasing,
// QualitySettings.GetQualityLevel(), QualitySettings.SetQualityLevel(level) -> bool.
void BindDevice(LuaInterpreter& lua) {
    using Engine::Screen;
    LuaClass screen = LuaClass::Static("Screen");
    screen.StaticGet("width", [] { return LuaValue(Screen::width()); })
        .StaticGet("height", [] { return LuaValue(Screen::height()); })
        .StaticGet("sleepTimeout", [] { return LuaValue(Screen::sleepTimeout()); })
        .StaticCall("SetResolution",
                    [](LuaArgs a) {
                        // Both sizes are required, and they are narrowed from 64-bit script
                        // integers to int. No range is checked at this point.
                        Screen::SetResolution(static_cast<int>(Arg(a, 0, "SetResolution").AsInteger()),
                                              static_cast<int>(Arg(a, 1, "SetResolution").AsInteger()));
                        return LuaResults{};
                    })
        .StaticCall("SetSleepTimeout", [](LuaArgs a) {
            Screen::sleepTimeout(static_cast<int>(Arg(a, 0, "SetSleepTimeout").AsInteger()));
            return LuaResults{};
        });
    lua.RegisterClass(std::move(screen));
    using Engine::UITouch;
    LuaClass input = LuaClass::Static("Input");
    // The count comes from a single pressed flag, so it is 0 or 1: two fingers on the screen still
    // give 1.
    input.StaticGet("touchCount", [] { return LuaValue(UITouch::Get().isPressed() ? 1 : 0); })
        .StaticCall("GetMouseButton",
                    [](LuaArgs a) {
                        // The button number is read first, so a call without it throws even when
                        // nothing is pressed. Button 0 reports the touch; for another number, such
                        // as 1, the answer is false whatever the touch state.
                        const bool first = Arg(a, 0, "GetMouseButton").AsInteger() == 0;
                        return LuaResults{LuaValue(first && UITouch::Get().isPressed())};
                    })
        .StaticCall("GetTouchPosition", [](LuaArgs) {
            // The last position is returned whether or not a touch is down, so a script that needs
            // a live position has to look at touchCount too.
            const Engine::Vector2 p = UITouch::Get().lastTouchPosition();
            return LuaResults{LuaValue(p.x), LuaValue(p.y)};
        });
    lua.RegisterClass(std::move(input));
    using Engine::QualitySettings;
    LuaClass quality = LuaClass::Static("QualitySettings");
    quality
        .StaticGet("names",
                   [] {
                       // A new array is built at each read. Scripts may change their copy without
                       // affecting the engine's list, but should keep it in a local when looping
                       // over it.
                       std::vector<LuaValue> names;
                       for (const std::string& n : QualitySettings::names()) names.emplace_back(n);
                       return LuaValue(std::move(names));
                   })
        .StaticGet("vSyncCount", [] { return LuaValue(QualitySettings::vSyncCount()); })
        .StaticGet("antiAliasing", [] { return LuaValue(QualitySettings::antiAliasing()); })
        .StaticCall("GetQualityLevel",
                    [](LuaArgs) { return LuaResults{LuaValue(QualitySettings::GetQualityLevel())}; })
        .StaticCall("SetQualityLevel", [](LuaArgs a) {
            // An unsuitable level is left to QualitySettings, whose answer goes back to the script
            // as the result. This differs from Light.type, where a bad number raises an error.
            const int64_t level = Arg(a, 0, "SetQualityLevel").AsInteger();
            return LuaResults{LuaValue(QualitySettings::SetQualityLevel(static_cast<int>(level)))};
        });
    lua.RegisterClass(std::move(quality));
}

}  // namespace

// Runs for each interpreter, called from RegisterExposedTypes. A new engine type needs its binder
// called here; if it is a component, it also needs an entry in the table of ComponentByName, or
// obj:GetComponent will reject its name.
void BindEngineTypes(LuaInterpreter& lua) {
    BindCamera(lua);
    BindLight(lua);
    BindColliders(lua);
    BindRenderer(lua);
    BindTexture(lua);
    BindAnimator(lua);
    BindParticleSystem(lua);
    BindAudio(lua);
    BindDevice(lua);
}

}  // namespace GameBase::Core
