/*
 * Draws together the helpers that UI windows share: open and close animations, tinting, number and
 * attribute texts, icon choice, walking to a town NPC before a window opens, and hero texts. The
 * animations keep their state in a ViewAniState component on the animated node, and a serial
 * number there decides which animation still has a say. Work that belongs to other modules goes
 * through replaceable handlers and an IHeroTexts object; while one is not installed, the call
 * falls back to a default, a log line or an empty result. These handlers, like the pending walk
 * arrival, are thread-local, so they must be installed on the thread that uses them. Attribute
 * texts go through one routine, GetPropertyValue, which the describing methods feed with filtered
 * or whole sets.
 */
#include "ui/util/UIUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/SceneObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenValue.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/login.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/ViewAniState.h"
#include "ui/util/ViewWalks.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::UI {

using GameBase::Language::Language;

// Starting values for a 1280 x 720 screen. Being thread-local, a size written on one thread is not
// seen by another, which still reads these defaults.
thread_local float UIUtil::REAL_SCREEN_WIDTH = 1280;
thread_local float UIUtil::REAL_SCREEN_HEIGHT = 720;

namespace {

// The base scale is taken only when the component is first added. Later animations reuse it, so
// one that starts while the node is half shrunk, or after a close left it at scale 0, still works
// from the full size. A scale set by other code afterwards is not picked up here.
ViewAniState* StateOf(Engine::SceneObject* target) {
    ViewAniState* state = target->GetComponent<ViewAniState>();
    if (!state) {
        state = target->AddComponent<ViewAniState>();
        state->baseScale = target->localScale();
    }
    return state;
}

// 0 -> 1 -> 0 over the animation.
float Pulse(float f) {
    // A triangle wave: f = 0.25 gives 1 - |0.5 - 1| = 0.5, f = 0.5 gives the peak of 1, and f = 1
    // is back at 0.
    return 1.0f - std::fabs(2.0f * f - 1.0f);
}

// Runs `step` with the factor 0..1 over `seconds` of real time on the target, then `done`; a later animation
// on the same target silences this one.
void Animate(Engine::SceneObject* target, float seconds, std::function<void(ViewAniState&, float)> step,
             std::function<void(ViewAniState&)> done) {
    ViewAniState* state = StateOf(target);
    // Raising the serial is what retires an earlier animation: its callbacks captured the older
    // number, no longer match, and so neither move the node nor run their end step.
    const uint64_t serial = ++state->serial;
    Engine::Ref<ViewAniState> ref(state);
    // The first step is applied at once instead of waiting for the tween, so the node is not seen
    // in its old pose before the animation begins.
    step(*state, 0.0f);
    Engine::TweenValue* tween = Engine::Tween::Value(
        target, 0.0f, 1.0f, seconds,
        [ref, serial, step](float f) {
            // The component is held through a Ref and looked up on each tick, because the node may
            // be destroyed while the tween runs.
            if (ViewAniState* s = ref.get(); s && s->serial == serial)
                step(*s, f);
        },
        true);
    if (!tween)
        return;
    // The end step needs the same serial check as the ticks; otherwise an animation that has been
    // replaced would still send its message.
    tween->AddOnFinished([ref, serial, done] {
        ViewAniState* s = ref.get();
        if (s && s->serial == serial && done)
            done(*s);
    });
}

// A receiver that has gone by the time the animation ends, or an empty method name, means that
// nothing is sent.
void Send(const Engine::Ref<Engine::SceneObject>& receiver, const std::string& method) {
    if (Engine::SceneObject* r = receiver.get(); r && !method.empty())
        r->SendMessage(method);
}

// The close animation of a view, moving it towards a local position as it shrinks when one is given.
void CloseViewAni(Engine::SceneObject* target, std::optional<Engine::Vector3> towards,
                  Engine::SceneObject* receiver, const std::string& method, UIUtil::EViewAniType kind) {
    using EViewAniType = UIUtil::EViewAniType;
    // Held as a Ref because the message goes out only when the animation ends, and the receiver
    // may have been destroyed by then.
    Engine::Ref<Engine::SceneObject> rcv(receiver);
    // With nothing to animate the message is sent immediately, so a caller that does its real
    // closing in that method still gets there.
    if (!target || (kind != EViewAniType::FullScreenView && kind != EViewAniType::NormalView)) {
        Send(rcv, method);
        return;
    }
    ViewAniState* state = StateOf(target);
    // A close requested while the flag is up is dropped whole, its message included, so a double
    // tap on a close button does not send the message twice.
    if (state->closing)
        return;
    state->closing = true;
    const bool full = kind == EViewAniType::FullScreenView;
    // Positions are worked out from this starting point and not from the current one, so the path
    // stays a straight line whatever the frame rate.
    const Engine::Vector3 from = target->localPosition();
    Animate(
        target, UIUtil::VIEW_ANI_SECONDS,
        [target = Engine::Ref<Engine::SceneObject>(target), full, from, towards](ViewAniState& s, float f) {
            if (!target)
                return;
            // A full-screen view shrinks linearly to nothing: at f = 0.25 it has three quarters of
            // its base scale. A normal view does not shrink but swells to NORMAL_VIEW_POP times
            // its base scale at half time and ends at the base scale again.
            target->localScale(full ? s.baseScale * (1.0f - f)
                                    : s.baseScale * (1.0f + (UIUtil::NORMAL_VIEW_POP - 1.0f) * Pulse(f)));
            if (towards)
                target->localPosition(from + (*towards - from) * f);
        },
        [rcv, method](ViewAniState& s) {
            // The flag is lowered before the message goes out, so the receiving method can already
            // start a new close on the same node.
            s.closing = false;
            Send(rcv, method);
        });
}

}  // namespace

// A full-screen view grows from scale 0 to its base scale, while a normal view starts at full size
// and only pops. With another kind, or no target, nothing happens and no state component is added.
void UIUtil::PlayOpenViewAni(Engine::SceneObject* target, EViewAniType kind) {
    if (!target)
        return;
    if (kind == EViewAniType::FullScreenView) {
        Animate(target, VIEW_ANI_SECONDS,
                [target = Engine::Ref<Engine::SceneObject>(target)](ViewAniState& s, float f) {
                    if (target)
                        target->localScale(s.baseScale * f);
                },
                {});
    } else if (kind == EViewAniType::NormalView) {
        Animate(target, VIEW_ANI_SECONDS,
                [target = Engine::Ref<Engine::SceneObject>(target)](ViewAniState& s, float f) {
                    if (target)
                        target->localScale(s.baseScale * (1.0f + (NORMAL_VIEW_POP - 1.0f) * Pulse(f)));
                },
                {});
    }
}

// Grows the view from scale 0 while moving it in a straight line between two local positions, then
// sends the message. The node jumps to the starting position at once, through the animation's
// first step.
void UIUtil::PlayOpenViewAni(Engine::SceneObject* target, Engine::Vector3 from, Engine::Vector3 to,
                             float duration, Engine::SceneObject* receiver, const std::string& method) {
    Engine::Ref<Engine::SceneObject> rcv(receiver);
    // Without a running time the end is reached directly: the target is placed at its final
    // position, its scale is left alone, and the message is still sent.
    if (!target || duration <= 0) {
        if (target)
            target->localPosition(to);
        Send(rcv, method);
        return;
    }
    Animate(
        target, duration,
        [target = Engine::Ref<Engine::SceneObject>(target), from, to](ViewAniState& s, float f) {
            if (!target)
                return;
            target->localScale(s.baseScale * f);
            target->localPosition(from + (to - from) * f);
        },
        [rcv, method](ViewAniState&) { Send(rcv, method); });
}

void UIUtil::PlayCloseViewAni(Engine::SceneObject* target, Engine::SceneObject* receiver,
                              const std::string& method, EViewAniType kind) {
    CloseViewAni(target, std::nullopt, receiver, method, kind);
}

// The position is in the space of the target's parent, since it is blended with the target's local
// position. The view arrives there at the moment the message is sent.
void PlayCloseViewAniTowards(Engine::SceneObject* target, Engine::Vector3 towards,
                             Engine::SceneObject* receiver, const std::string& method,
                             UIUtil::EViewAniType kind) {
    CloseViewAni(target, towards, receiver, method, kind);
}

// Wraps the text in the label's colour markup; alpha is dropped. Orange (1, 0.5, 0) gives 255, 128
// and 0, so "hi" becomes "[FF8000]hi[-]".
std::string UIUtil::FormatBBCodeString(const Engine::Color& color, std::string_view text) {
    auto channel = [](float v) {
        // Clamping keeps a channel within 0 to 255, hence two hex digits; six digits and the
        // terminator then fit in the buffer below.
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return "[" + std::string(hex) + "]" + std::string(text) + "[-]";
}

// Counts below the limit are written in full. From the limit on, integer division cuts off the
// remainder: with a limit of 100000 and a unit of 10000, 99999 stays "99999" while 129999 puts 12
// into the word. A unit of 0 also gives the full number, which avoids a division by zero.
std::string UIUtil::ParseResCount(uint64_t count, uint64_t limit, uint64_t unit) {
    if (count < limit || unit == 0)
        return std::to_string(count);
    return Language::GetLanguageById(WordTenThousands, count / unit);
}

bool UIUtil::SetLanguageTexture(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return false;
    // A picture the content lacks leaves the texture empty, as the loader hands back nothing for it.
    const auto picture = GameBase::Language::Language::Load(path);
    // The size is read from the picture's own bytes. If it cannot be read, 0 x 0 is passed on with
    // the path, and the method still returns true because the picture was found.
    const auto size = picture ? Engine::UITexture::PictureSize(picture->bytes) : std::nullopt;
    texture->mainTexture(picture ? path : std::string(), size ? size->first : 0, size ? size->second : 0);
    if (!picture)
        GameBase::MDebug::LogWarning("no texture " + path);
    return picture.has_value();
}

// Puts the same text on the labels found under the node. An empty text changes nothing, so this
// cannot be used to clear a label.
void UIUtil::SetText(Engine::SceneObject* node, std::string_view text) {
    if (!node || text.empty())
        return;
    for (Engine::UILabel* label : node->GetComponentsInChildren<Engine::UILabel>(true))
        label->text(std::string(text));
}

// Only the tint changes; whether the button reacts to clicks is not touched. The sprites' earlier
// colours are overwritten and not remembered.
void UIUtil::ChangeButtonColor(bool enable, Engine::SceneObject* button) {
    if (!button)
        return;
    for (Engine::UISprite* sprite : button->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(enable ? BTN_ENABLE_COLOR : BTN_DISABLE_COLOR);
}

void UIUtil::ChangeResUILabelColor(Engine::UILabel* label, uint64_t needed, uint64_t owned,
                                   const Engine::Color& enough, const Engine::Color& notEnough) {
    // Owning exactly the needed amount counts as enough.
    if (label)
        label->color(owned < needed ? notEnough : enough);
}

// Must be called while the labels still have their normal colours, because SetChildColor later
// restores what was stored here. Recording after a grey-out would store the dark colour as the one
// to return to.
UIUtil::LabelColors UIUtil::RecordLabelColors(Engine::SceneObject* node) {
    LabelColors out;
    if (!node)
        return out;
    for (Engine::UILabel* label : node->GetComponentsInChildren<Engine::UILabel>(true))
        out.emplace_back(Engine::Ref<Engine::UILabel>(label), label->color());
    return out;
}

// Sprites and labels are treated differently: sprites switch between two fixed colours, while
// labels return to their recorded ones. Labels missing from the list, for instance those added
// after the recording, keep the colour they have.
void UIUtil::SetChildColor(Engine::SceneObject* node, const LabelColors& labels, bool active) {
    if (!node)
        return;
    for (Engine::UISprite* sprite : node->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(active ? NormalColor : GrayColor);
    for (const auto& [label, color] : labels)
        if (Engine::UILabel* l = label.get())
            l->color(active ? color : DarkColor);
}

// Takes a single digit, not a whole level: 7 gives "vip_7", while 10 or more gives an empty name.
std::string UIUtil::GetBaseVipResIcon(uint32_t digit) {
    return digit <= 9 ? "vip_" + std::to_string(digit) : "";
}

void UIUtil::SetVIPLevelSprite(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units) {
    VipLevelDigits::Draw(level, tens, units, VipLevelDigits::OneDigitOn::Units);
}

// Statuses outside 1 to 3 have no sprite and give an empty name.
std::string UIUtil::GetStatusSpriteName(int32_t status) {
    switch (status) {
        case 1:
            return "fuwuqi_hong";
        case 2:
            return "daxiejiao_lv";
        case 3:
            return "daxiejiao_huang";
        default:
            return {};
    }
}

// Gives icons of different atlases separate depths so that their stacking order is fixed: from
// depth 10, "hero_2" goes to 11, "monster_1" to 12 and other atlases stay at 10. The names must
// match exactly.
int32_t UIUtil::ArrangeIconDepthByAtlas(std::string_view atlas, int32_t depth) {
    if (atlas == "hero_2")
        return depth + 1;
    if (atlas == "monster_1")
        return depth + 2;
    return depth;
}

// The shop kind is added to the word base without a range check, so the words must be laid out in
// the same order as the kinds.
std::string UIUtil::GetShopName(uint32_t shopKind) {
    return Language::GetLanguageById(WordShopBase + shopKind);
}

}  // namespace Zel::UI

// --- names and pictures

namespace Zel::UI {

namespace {

// At most two decimals, without trailing zeros ("12.5", "3", "-0.25").
std::string TwoDecimals(double value) {
    // nearbyint follows the current rounding mode, by default ties to even: 0.125 becomes 12.5,
    // then 12, and is shown as "0.12".
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    // The text has a decimal point at this stage, so stripping zeros stops there and cannot eat
    // into the whole part: "100.00" becomes "100." and then "100".
    std::string out(text);
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    // A small negative such as -0.001 rounds to negative zero and would otherwise be shown as
    // "-0".
    return out == "-0" ? "0" : out;
}

// Which attributes carry a percent sign is game data, not code: the list holds their numeric ids.
bool IsPercentShown(Game::EPropertyType type) {
    const auto& list = Game::GameData::GetGameData().propertyPercentShowList;
    return std::find(list.begin(), list.end(), static_cast<uint32_t>(type)) != list.end();
}

std::string ValueText(float value, bool isShowWan, float limit) {
    // The limit only matters when shortening is on. The unit of 1000 is a tenth of ten thousand,
    // because ParsePropertyValue divides by a further 10 to keep one decimal.
    return isShowWan ? UIUtil::ParsePropertyValue(value, limit, 1000) : TwoDecimals(value);
}

// The non-zero attributes of a set in attribute order, BaseHp's left out when asked.
std::vector<std::pair<Game::EPropertyType, float>> NonZero(const Game::PropertyData* set, bool isShowBaseHP) {
    std::vector<std::pair<Game::EPropertyType, float>> out;
    // A missing set counts as an empty one, which lets callers pass null for the sets they do not
    // have.
    if (!set)
        return out;
    for (const auto& [type, value] : set->GetPropertiesNotZero()) {
        if (!isShowBaseHP && type == Game::EPropertyType::Hp)
            continue;
        out.emplace_back(type, value);
    }
    return out;
}

}  // namespace

// These three are empty until another module installs them. The code below tests them before
// calling, and each thread has its own copies.
thread_local UIUtil::ResTipsHandler UIUtil::showResTips;
thread_local UIUtil::WalkToNpc UIUtil::walkToNpc;
thread_local UIUtil::NpcSubFuncHandler UIUtil::showNpcSubFuncView;

// The Null type has no word and gives an empty text; for other types the enum's value is the
// offset from the word base.
std::string UIUtil::GetHeroType(Game::EHeroType heroType) {
    return heroType == Game::EHeroType::Null
               ? std::string()
               : Language::GetLanguageById(WordHeroTypeBase + static_cast<uint32_t>(heroType));
}

// The word ids have gaps (there is no 10140044 here, and the last one is 10140063), so they are
// listed one by one and cannot be computed from the page's value. A page not listed gives an empty
// text.
std::string UIUtil::GetItemBagPageName(EItemPageType page) {
    switch (page) {
        case EItemPageType::Consume:
            return Language::GetLanguageById(10140040);
        case EItemPageType::Stuff:
            return Language::GetLanguageById(10140041);
        case EItemPageType::HeroSoul:
            return Language::GetLanguageById(10140042);
        case EItemPageType::EquipChip:
            return Language::GetLanguageById(10140043);
        case EItemPageType::Fashion:
            return Language::GetLanguageById(10140045);
        case EItemPageType::AwkeItem:
            return Language::GetLanguageById(10140063);
    }
    return {};
}

void UIUtil::SetBuffIcon(Engine::UISprite* sprite, const std::string& iconName) {
    if (!sprite)
        return;
    // The atlas is set before the name, since the name is looked up in an atlas. Without a UI
    // manager or a loaded atlas the sprite keeps its present atlas and only the name changes.
    if (UIMgr* ui = UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(BUFF_ATLAS))
            sprite->atlas(atlas);
    sprite->spriteName(iconName);
}

void UIUtil::SetHeroPhoto(Engine::UISprite* sprite, uint32_t heroId) {
    // The hero is checked before the sprite, so an unknown id is logged even when there is nothing
    // to draw on. The sprite then keeps its previous picture.
    const IGameResSource* heroes = GameResUtil::GetSource(Game::EGameResType::HERO);
    if (!heroes || !heroes->Has(heroId)) {
        GameBase::MDebug::LogError("heroid not exist,heroid=" + std::to_string(heroId));
        return;
    }
    if (!sprite)
        return;
    if (UIMgr* ui = UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(heroes->Atlas(heroId, false)))
            sprite->atlas(atlas);
    sprite->spriteName(heroes->Icon(heroId, false));
}

// --- costs

bool UIUtil::CheckNeedBaseRes(const Game::GameResData& cost, Game::EBaseResType type) {
    // Only checks and never deducts. Having exactly the cost is enough, and without a player state
    // the resource counts as lacking, so the tips are shown and the answer is false.
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (proxy && proxy->GetBaseRes(type) >= cost.count)
        return true;
    ShowResTips(cost, Game::ResTipsType::Lack);
    return false;
}

void UIUtil::ShowResTips(const Game::GameResData& res, Game::ResTipsType type) {
    if (showResTips) {
        // The handler is called through a copy, because it may replace or clear showResTips while
        // it runs, which would destroy the function being executed.
        ResTipsHandler handler = showResTips;
        handler(res, type);
        return;
    }
    GameBase::MDebug::LogWarning("UIUtil.ShowResTips: no tips view for " + res.ToString());
}

// --- attribute texts

std::string UIUtil::GetPropertyNameByType(Game::EPropertyType type) {
    return Language::GetLanguageById(WordPropertyNameBase + static_cast<uint32_t>(type));
}

std::string UIUtil::ParsePropertyValue(float value, float limit, float unit) {
    // Written as a negated comparison so that a NaN unit is caught together with zero and negative
    // ones.
    if (value < limit || !(unit > 0))
        return TwoDecimals(value);
    // Rounding before the division by 10 leaves one decimal. With a unit of 1000, 123456 becomes
    // 123.456, then 123, then 12.3; a tie goes to the even number by default, so 12500 becomes
    // 12.5, then 12, then 1.2.
    const double shortened = std::nearbyint(static_cast<double>(value) / unit) / 10.0;
    return Language::GetLanguageById(WordTenThousands, TwoDecimals(shortened));
}

// Appends to both lists without clearing them, one name for one value, so equal indexes belong
// together as long as the lists came in with equal lengths. Percent lines come before plain ones,
// and an attribute in both sets gets two lines.
void UIUtil::GetPropertyValue(const Game::PropertyData* add, const Game::PropertyData* percent,
                              const Game::PropertyData* growAdd, const Game::PropertyData* growPercent,
                              std::vector<std::string>& names, std::vector<std::string>& values,
                              bool isShowWan, float limit, bool isShowBaseHP) {
    const auto percentLines = NonZero(percent, isShowBaseHP);
    const auto addLines = NonZero(add, isShowBaseHP);
    // The growth sets are used only when both gain sets are empty after filtering. A set holding
    // nothing but hidden Hp therefore also leads to the lines with 0.
    if (percentLines.empty() && addLines.empty()) {
        // Nothing gained yet: the attributes that would grow, each at 0.
        for (const Game::PropertyData* grow : {growPercent, growAdd})
            for (const auto& [type, value] : NonZero(grow, isShowBaseHP)) {
                names.push_back(GetPropertyNameByType(type));
                values.push_back("0");
            }
        return;
    }
    for (const auto& [type, value] : percentLines) {
        names.push_back(GetPropertyNameByType(type));
        values.push_back(Language::GetLanguageById(WordPercent, ValueText(value, isShowWan, limit)));
    }
    for (const auto& [type, value] : addLines) {
        names.push_back(GetPropertyNameByType(type));
        const std::string text = ValueText(value, isShowWan, limit);
        // A plain gain may still be a percentage by nature; the game data's list decides whether
        // the percent word is put around it.
        values.push_back(IsPercentShown(type) ? Language::GetLanguageById(WordPercent, text) : text);
    }
}

void UIUtil::ReadPropertyValue(std::vector<std::string>& names, std::vector<std::string>& values,
                               const Game::PropertyData* add, const Game::PropertyData* percent) {
    // Without growth sets, two empty gain sets leave the lists as they came in.
    GetPropertyValue(add, percent, nullptr, nullptr, names, values);
}

std::string UIUtil::GetPropertyDataDescribe(const Game::PropertyData* add, const Game::PropertyData* percent,
                                            bool isUI, bool isFate,
                                            const std::vector<Game::EPropertyType>& types, bool isShowReduce,
                                            bool isShowBaseHP) {
    // An empty type list means no restriction. Zero values are already gone by this point, so the
    // second test only drops reductions.
    auto keep = [&](Game::EPropertyType type, float value) {
        if (!types.empty() && std::find(types.begin(), types.end(), type) == types.end())
            return false;
        return isShowReduce || value > 0;
    };
    // The kept values are gathered in new sets because GetPropertyValue takes whole sets; the
    // caller's data stays unchanged.
    Game::PropertyData shownAdd, shownPercent;
    for (const auto& [type, value] : NonZero(add, isShowBaseHP))
        if (keep(type, value))
            shownAdd.SetProperty(type, value);
    for (const auto& [type, value] : NonZero(percent, isShowBaseHP))
        if (keep(type, value))
            shownPercent.SetProperty(type, value);
    std::vector<std::string> names, values;
    GetPropertyValue(&shownAdd, &shownPercent, nullptr, nullptr, names, values, false, 0, isShowBaseHP);
    // Only a UI text that is not for a fate goes without line breaks. In the other cases each line
    // ends in one, the last included.
    const char* separator = isUI && !isFate ? "" : "\n";
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += Language::GetLanguageById(WordPropertyLine, names[i], values[i]) + separator;
    return out;
}

// Unlike GetPropertyDataDescribe, this applies no filter, so reductions are listed too, and it
// adds no separator between the lines.
std::string UIUtil::GetSuitDetail(const Game::PropertyData* add, const Game::PropertyData* percent) {
    std::vector<std::string> names, values;
    GetPropertyValue(add, percent, nullptr, nullptr, names, values);
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += Language::GetLanguageById(WordPropertyLine, names[i], values[i]);
    return out;
}

// Adds the sets up attribute by attribute through the set's own operator; an empty list gives an
// empty set.
Game::PropertyData UIUtil::TidyPropertyAddtionList(const std::vector<Game::PropertyData>& sets) {
    Game::PropertyData sum;
    for (const Game::PropertyData& set : sets) sum += set;
    return sum;
}

// --- views in the home town's buildings

namespace {
// The opening the walk being started ends with, until the town takes it; a caller may set its own first.
thread_local std::function<void()> t_walkArrival;
// Up only between a caller storing its own arrival and the OpenViewAfterWalk call that follows,
// where it prevents that arrival from being overwritten.
thread_local bool t_walkArrivalSet = false;
}  // namespace

// Has to be called from inside the walkToNpc handler, because OpenViewAfterWalk clears the arrival
// as soon as that handler returns. Taking it hands it over, so a second call gets an empty
// function.
std::function<void()> TakeWalkArrival() {
    std::function<void()> arrival = std::move(t_walkArrival);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    t_walkArrival = nullptr;
    return arrival;
}

// Offers the opening to the town first. If the handler starts a walk, the result is true and the
// window is left to the arrival; if there is no handler or it declines, `direct` runs before this
// returns and the result is false.
bool UIUtil::OpenViewAfterWalk(uint32_t npcId, const std::string& path, const std::function<void()>& direct) {
    // The caller's own opening, with its values, ends the walk (unless it set another for the arrival).
    if (!t_walkArrivalSet)
        t_walkArrival = direct;
    // Lowered before the handler runs, so the mark covers this one opening and the next one stores
    // its own `direct` again.
    t_walkArrivalSet = false;
    const WalkToNpc walk = walkToNpc;
    const bool walking = walk && walk(npcId);
    t_walkArrival = nullptr;  // a town that did not take it walks without it
    if (walking) {
        // Listeners are told which window the walk leads to; this is sent only once the walk has
        // really been accepted.
        if (Observers::INotifier* hub = Observers::Facade::Notifier())
            hub->SendNotification(OPEN_VIEW_START_MOVE, std::make_shared<std::string>(path));
        return true;
    }
    if (direct)
        direct();
    return false;
}

void UIUtil::ShowNpcSubFuncView(const Home::Model::NpcData& row, Engine::Vector3 screenPoint) {
    if (!showNpcSubFuncView) {
        GameBase::MDebug::LogWarning("no home to show an NPC's functions: the tap opens nothing");
        return;
    }
    showNpcSubFuncView(row, screenPoint);
}

void UIUtil::OpenSelectBattleTypeView(const std::function<void()>& end) {
    // On arrival the hub opens with no preset; `end` is only for an opening at once.
    t_walkArrival = [] { OpenSelectBattleTypeViewDirect(); };
    // Must be set right before the call below. It also keeps the lambda passed there from being
    // stored: that lambda refers to `end` by reference, which is valid only during this call and
    // not when a walk ends later.
    t_walkArrivalSet = true;
    OpenViewAfterWalk(NPC_BATTLE_TYPE, SELECT_BATTLE_TYPE_VIEW,
                      [&end] { OpenSelectBattleTypeViewDirect(end); });
}

void UIUtil::OpenSelectBattleTypeViewDirect(const std::function<void()>& end) {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Open(SELECT_BATTLE_TYPE_VIEW);
    // Runs after the window was asked to open, so it can act on it, and it runs even when there is
    // no UI manager.
    if (end)
        end();
}

void UIUtil::OpenChapterView() {
    // On arrival the direct variant is called, not this method, which would only start another
    // walk.
    OpenViewAfterWalk(NPC_CHAPTER, CHAPTER_VIEW, [] { OpenChapterViewDirect(); });
}

void UIUtil::OpenChapterViewDirect() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Open(CHAPTER_VIEW);
}

void UIUtil::OpenLotteryView() {
    OpenViewAfterWalk(NPC_LOTTERY, LOTTERY_VIEW, [] { OpenLotteryViewDirect(); });
}

void UIUtil::OpenLotteryViewDirect() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Open(LOTTERY_VIEW);
}

thread_local std::function<std::string()> UIUtil::guildEntryPath;

namespace {
// The guild module can choose the first window, for example by membership; without its function
// the guild list is the entry.
std::string GuildEntryPath() {
    return UIUtil::guildEntryPath ? UIUtil::guildEntryPath() : std::string(UIUtil::GUILD_LIST_VIEW);
}
}  // namespace

void UIUtil::OpenGuildView() {
    // The path is worked out here for the walk's notification and again on opening, so the window
    // shown follows the state at arrival, even if that changed on the way.
    OpenViewAfterWalk(NPC_GUILD, GuildEntryPath(), [] { OpenGuildViewDirect(); });
}

void UIUtil::OpenGuildViewDirect() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Open(GuildEntryPath());
}

thread_local std::function<void(int32_t, bool)> UIUtil::requestRankData;

void UIUtil::OpenRankView(int32_t kind) {
    // The kind is captured by value because the walk may outlive this call.
    OpenViewAfterWalk(NPC_RANK, RANK_VIEW, [kind] { OpenRankViewDirect(kind); });
}

void UIUtil::OpenRankViewDirect(int32_t kind) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Kind 9 depends on the arena, kinds 10 and 11 on the rebel army ranking; other kinds have no
    // gate and ignore this value. The test happens at opening time, so the walk itself is not held
    // back by a locked function.
    const auto gate = kind == 9 ? Game::FunctionType::Arena : Game::FunctionType::RebelArmyRanking;
    if ((kind >= 9 && kind <= 11) && (!game || !game->FunctionIsOpen(gate)))
        return;
    // Opens no window itself: it asks the leaderboards for the data of this kind and leaves the
    // rest to them.
    if (requestRankData)
        requestRankData(kind, false);
    else
        GameBase::MDebug::LogWarning("ranking " + std::to_string(kind) +
                                     " asked for without the leaderboards");
}

thread_local std::function<void(const std::vector<std::any>&)> UIUtil::openActivityView;

void UIUtil::OpenActivityView(const std::vector<std::any>& values) {
    // The walk can end frames later, so the lambda keeps its own copy of the values.
    OpenViewAfterWalk(NPC_ACTIVITY, ACTIVITY_VIEW, [values] { OpenActivityViewDirect(values); });
}

// The values are passed on untouched; their order and types are a matter between the caller and
// the installed activity handler.
void UIUtil::OpenActivityViewDirect(const std::vector<std::any>& values) {
    if (openActivityView)
        openActivityView(values);
    else
        GameBase::MDebug::LogWarning("activity window asked for without the activity controller");
}

thread_local std::function<std::optional<UIUtil::NoticeTaskRow>(uint32_t)> UIUtil::noticeTaskRow;

std::string UIUtil::GetNoticeDesc(const Protocol::ClientNoticeInfo& notice) {
    // A custom notice carries its whole text as its first string.
    if (notice.type() == Protocol::eNoticeType_Custom && notice.str_size() > 0)
        return notice.str(0);
    const std::string name =
        FormatBBCodeString(GameUtil::GetColorByHeroStar(notice.playerstar()), notice.playername());
    // The word's second argument is the notice's first string for a new guild and its number for
    // the rest; the first argument is the coloured player name in both cases.
    if (notice.type() == Protocol::eNoticeType_CreateGuild && notice.str_size() > 0)
        return GameBase::Language::Language::GetLanguageById(notice.wordsid(), name, notice.str(0));
    return GameBase::Language::Language::GetLanguageById(notice.wordsid(), name, notice.value());
}

std::string UIUtil::GetNoticeTaskDesc(const Protocol::LOBBY2CLIENT_NoticeByTask_Ntf& notice) {
    // The text is the notice table's word; the message's own content is not shown.
    const std::optional<NoticeTaskRow> row = noticeTaskRow ? noticeTaskRow(notice.noticeid()) : std::nullopt;
    // No lookup installed, no row for the id, or a row without a word all end in an empty text,
    // which callers can take as nothing to show.
    if (!row || row->Words == 0)
        return std::string();
    std::vector<Zel::FormatArg> values;
    // The order of the arguments is fixed by the word's placeholders: the name in its quality
    // colour first, then the message's numbers in the order sent.
    values.emplace_back("[" + GameUtil::GetColorStringByQuality(notice.quality()) + "]" + notice.charname() +
                        "[-]");
    for (uint32_t p : notice.params()) values.emplace_back(p);
    return GameBase::Language::Language::GetLanguageByIdArgs(row->Words, values, true);
}

}  // namespace Zel::UI

// --- heroes

namespace Zel::UI {

namespace {

thread_local std::shared_ptr<const IHeroTexts> t_heroTexts;

// The installed texts, or null with the call logged.
const IHeroTexts* TextsFor(const char* what) {
    // The method's name is passed in so that the log tells which call came too early. The caller
    // still has to handle the null.
    if (!t_heroTexts)
        GameBase::MDebug::LogWarning(std::string("UIUtil.") + what + ": the hero model is not there");
    return t_heroTexts.get();
}

}  // namespace

// Replaces the earlier object, and passing null uninstalls it. Raw pointers from HeroTexts should
// not be kept across this call, since the old object may be destroyed here.
void UIUtil::SetHeroTexts(std::shared_ptr<const IHeroTexts> texts) {
    t_heroTexts = std::move(texts);
}

// Unlike TextsFor, this logs nothing, so it suits a caller that merely wants to know whether the
// texts are there.
const IHeroTexts* UIUtil::HeroTexts() {
    return t_heroTexts.get();
}

std::string UIUtil::GetHeroPrefixByStrengthenLevel(uint32_t level) {
    const auto& prefixes = Game::GameData::GetGameData().heroNamePrefixArr;
    // Levels count from 1 and the list from 0: with three prefixes, level 3 reads index 2, while
    // levels 0 and 4 give an empty text.
    if (level == 0 || level > prefixes.size())
        return {};
    return Language::GetLanguageById(prefixes[level - 1]);
}

std::string UIUtil::GetFatePrompt(const IHeroTexts::FateData* fate, const IHeroTexts::HeroData* hero) {
    const IHeroTexts* texts = TextsFor("GetFatePrompt");
    // The same pattern holds for the hero texts below: a missing model or a missing required
    // argument gives an empty result, and only the missing model is logged.
    return texts && fate && hero ? texts->GetFatePrompt(*fate, *hero) : std::string();
}

std::string UIUtil::GetFateDescribe(const IHeroTexts::FateData* fate) {
    const IHeroTexts* texts = TextsFor("GetFateDescribe");
    return texts && fate ? texts->GetFateDescribe(*fate) : std::string();
}

std::string UIUtil::GetHeroFateShowDetail(const IHeroTexts::HeroInfo* hero) {
    const IHeroTexts* texts = TextsFor("GetHeroFateShowDetail");
    return texts && hero ? texts->GetHeroFateShowDetail(*hero) : std::string();
}

std::string UIUtil::BreakSkillDesc(const IHeroTexts::SkillData* skill) {
    const IHeroTexts* texts = TextsFor("BreakSkillDesc");
    return texts && skill ? texts->BreakSkillDesc(*skill) : std::string();
}

void UIUtil::PromptFashion(const IHeroTexts::HeroInfo* hero, Game::PropertyData& add,
                           Game::PropertyData& percent) {
    // Both outputs are reset before any check, so a caller that reuses its sets does not show the
    // previous hero's values when nothing can be worked out.
    add = {};
    percent = {};
    if (const IHeroTexts* texts = TextsFor("PromptFashion"); texts && hero)
        texts->PromptFashion(*hero, add, percent);
}

void UIUtil::PromptWings(const IHeroTexts::HeroInfo* hero, const IHeroTexts::HeroInfo* old,
                         Game::PropertyData& add, Game::PropertyData& percent) {
    add = {};
    percent = {};
    // Only the hero is required. The old state is handed on as a pointer, null included, so the
    // implementation has to cope with its absence.
    if (const IHeroTexts* texts = TextsFor("PromptWings"); texts && hero)
        texts->PromptWings(*hero, old, add, percent);
}

void UIUtil::PromptHeroWaken(const IHeroTexts::HeroInfo* hero, const IHeroTexts::HeroInfo* old,
                             Game::PropertyData& add, Game::PropertyData& percent) {
    add = {};
    percent = {};
    if (const IHeroTexts* texts = TextsFor("PromptHeroWaken"); texts && hero)
        texts->PromptHeroWaken(*hero, old, add, percent);
}

// The hero is taken as non-const and passed on that way, so the implementation is able to change
// it.
std::string UIUtil::PromptMaster(IHeroTexts::HeroInfo* hero, IHeroTexts::PropertyList& add,
                                 IHeroTexts::PropertyList& percent) {
    add.clear();
    percent.clear();
    const IHeroTexts* texts = TextsFor("PromptMaster");
    return texts && hero ? texts->PromptMaster(*hero, add, percent) : std::string();
}

std::string UIUtil::GetFataDetailByEquip(const IHeroTexts::HeroInfo* hero,
                                         const IHeroTexts::EquipNewInfo* piece, IHeroTexts::PropertyList& add,
                                         IHeroTexts::PropertyList& percent) {
    const IHeroTexts* texts = TextsFor("GetFataDetailByEquip");
    // The two lists are handed on as they came, with no clearing here as in PromptMaster, so
    // entries already in them are not removed by this method.
    return texts && hero && piece ? texts->GetFataDetailByEquip(*hero, *piece, add, percent) : std::string();
}

std::string UIUtil::GetSuitPrompt(const IHeroTexts::HeroInfo* hero,
                                  const std::map<uint32_t, uint32_t>& before, IHeroTexts::PropertyList& add,
                                  IHeroTexts::PropertyList& percent) {
    const IHeroTexts* texts = TextsFor("GetSuitPrompt");
    return texts && hero ? texts->GetSuitPrompt(*hero, before, add, percent) : std::string();
}

std::string UIUtil::PromptMasterByCloseUI(const IHeroTexts::HeroInfo* copy, const IHeroTexts::HeroInfo* hero,
                                          IHeroTexts::PropertyList& add, IHeroTexts::PropertyList& percent) {
    add.clear();
    percent.clear();
    const IHeroTexts* texts = TextsFor("PromptMasterByCloseUI");
    // Both the earlier copy and the present hero are required, since the text comes from comparing
    // the two; with either missing, the lists stay empty.
    return texts && copy && hero ? texts->PromptMasterByCloseUI(*copy, *hero, add, percent) : std::string();
}

bool UIUtil::ChosenDefaultHero(uint64_t heroGuid) {
    const IHeroTexts* texts = TextsFor("ChosenDefaultHero");
    // False stands both for a missing model and for the model's own refusal; only the first leaves
    // a log line.
    return texts && texts->ChosenDefaultHero(heroGuid);
}

bool UIUtil::OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>& values) {
    const IHeroTexts* texts = TextsFor("OpenEquipNewStrengthenViewDirect");
    return texts && texts->OpenEquipNewStrengthenViewDirect(values);
}

bool UIUtil::OpenEquipNewSystemStrengViewDirect(const std::vector<uint64_t>& values) {
    const IHeroTexts* texts = TextsFor("OpenEquipNewSystemStrengViewDirect");
    return texts && texts->OpenEquipNewSystemStrengViewDirect(values);
}

}  // namespace Zel::UI
