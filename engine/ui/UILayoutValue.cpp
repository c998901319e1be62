/*
 * Parses the text of one layout attribute into numbers, vectors, colours, choices, object
 * references and event handlers. The value parsers return an empty optional, or -1 for Choice,
 * when the text does not match as a whole, and leave the reaction to the caller. Handler lists
 * work in two stages: ParseHandlers splits the text and resolves class names while the layout
 * loads, and Deliver finds the receiver and sends the message when the event fires. Only views of
 * the key and text are held, so the strings behind them must outlive the value.
 */
#include "engine/ui/UILayoutValue.h"

#include <charconv>
#include <cstdlib>

#include "engine/Log.h"

namespace Engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (s.empty())
        return std::nullopt;
    // strtof needs a terminating zero, which a view does not guarantee.
    std::string copy(s);
    char* end = nullptr;
    float v = std::strtof(copy.c_str(), &end);
    // The whole text must be used up: "1.5x" stops at the x and is refused.
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<int32_t> UILayoutValue::Int() const {
    std::string_view s = Trim(text_);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Besides malformed text, this refuses numbers outside the 32-bit range, and "1.5" because
    // parsing stops at the dot. from_chars takes no leading plus sign, so "+5" is refused too.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

std::optional<float> UILayoutValue::Float() const {
    return ParseFloat(text_);
}

std::optional<bool> UILayoutValue::Bool() const {
    std::string_view s = Trim(text_);
    if (s == "true" || s == "1")
        return true;
    if (s == "false" || s == "0")
        return false;
    return std::nullopt;
}

// Splits at commas and parses each part, so "0,40,0" gives three numbers. An empty part fails the
// whole list, which rules out a trailing comma.
std::optional<std::vector<float>> UILayoutValue::Floats() const {
    std::vector<float> out;
    std::string_view s = text_;
    while (true) {
        size_t comma = s.find(',');
        auto f = ParseFloat(s.substr(0, comma));
        if (!f)
            return std::nullopt;
        out.push_back(*f);
        if (comma == std::string_view::npos)
            break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

std::optional<Color> UILayoutValue::ColorValue() const {
    std::string_view s = Trim(text_);
    // A comma tells the two notations apart: without one the text is read as hex, with one as
    // three or four numbers. "1,0.5,0" gets an alpha of 1.
    if (s.find(',') == std::string_view::npos)
        return Color::ParseHex(s);
    auto f = Floats();
    if (!f || (f->size() != 3 && f->size() != 4))
        return std::nullopt;
    return Color((*f)[0], (*f)[1], (*f)[2], f->size() == 4 ? (*f)[3] : 1.0f);
}

std::optional<Vector2> UILayoutValue::Vec2() const {
    auto f = Floats();
    if (!f || f->size() != 2)
        return std::nullopt;
    return Vector2((*f)[0], (*f)[1]);
}

std::optional<Vector3> UILayoutValue::Vec3() const {
    auto f = Floats();
    // Two parts are enough, and z is then 0: "0,40" becomes (0, 40, 0).
    if (!f || (f->size() != 2 && f->size() != 3))
        return std::nullopt;
    return Vector3((*f)[0], (*f)[1], f->size() == 3 ? (*f)[2] : 0.0f);
}

std::optional<Vector4> UILayoutValue::Vec4() const {
    auto f = Floats();
    if (!f || f->size() != 4)
        return std::nullopt;
    return Vector4((*f)[0], (*f)[1], (*f)[2], (*f)[3]);
}

int UILayoutValue::Choice(std::initializer_list<std::string_view> names) const {
    std::string_view s = Trim(text_);
    int i = 0;
    for (std::string_view n : names) {
        if (n == s)
            return i;
        ++i;
    }
    return -1;
}

std::string UILayoutValue::Describe() const {
    std::string where = owner_ ? owner_->Path() : std::string("?");
    return where + ": " + std::string(key_) + "=\"" + std::string(text_) + "\"";
}

SceneObject* UILayoutValue::Object() const {
    std::string_view path = Trim(text_);
    SceneObject* found = nullptr;
    if (!path.empty() && path.front() == '/') {
        // The slash is cut off before the search, so "/core/title" looks for "core/title" from the
        // layout root.
        found = root_ ? root_->Find(path.substr(1)) : nullptr;
    } else if (owner_) {
        found = owner_->Find(path);
    }
    if (!found)
        Log::Error("layout reference not found: \"" + std::string(path) + "\" (" + Describe() + ")");
    return found;
}

// Appends one Handler per entry. "SelectView.Pick(3);Close" gives a handler with a SelectView
// target, method Pick and integer 3, then one with method Close and no target. Entries parsed
// before a failure stay in the list, so the result must not be used when this returns false.
bool UILayoutValue::ParseHandlers(std::vector<Handler>& out) const {
    std::string_view all = text_;
    while (!all.empty()) {
        // The split comes before the parentheses are looked at, so an argument cannot contain a
        // semicolon.
        size_t semi = all.find(';');
        std::string_view one = Trim(all.substr(0, semi));
        all = semi == std::string_view::npos ? std::string_view() : all.substr(semi + 1);
        // Allows a trailing or doubled semicolon.
        if (one.empty())
            continue;
        Handler h;
        size_t paren = one.find('(');
        std::string_view name = one.substr(0, paren);
        if (paren != std::string_view::npos) {
            // The closing parenthesis must be the last character, which also keeps the length
            // computed below from going under zero.
            if (one.back() != ')') {
                Log::Error("layout handler has a bad argument list (" + Describe() + ")");
                return false;
            }
            std::string_view arg = Trim(one.substr(paren + 1, one.size() - paren - 2));
            UILayoutValue argValue(key_, arg, owner_, root_);
            if (arg.empty())
                h.arg = std::monostate{};
            else if (auto i = argValue.Int())
                h.arg = *i;
            else if (auto f = argValue.Float())
                h.arg = *f;
            else
                h.arg = std::string(arg);
        }
        name = Trim(name);
        // The last dot separates class and method. The argument was cut off earlier, so the dot in
        // "Scale(1.5)" does not count.
        size_t dot = name.rfind('.');
        h.method = std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
        if (h.method.empty()) {
            Log::Error("layout handler without a method name (" + Describe() + ")");
            return false;
        }
        if (dot != std::string_view::npos) {
            std::string_view cls = name.substr(0, dot);
            Component* target = nullptr;
            // Starts at the element's own object and climbs, so the nearest match wins. The layout
            // root is still searched, but nothing above it.
            for (SceneObject* o = owner_; o && !target; o = o->parent()) {
                for (auto& c : o->components())
                    if (c->ClassName() == cls) {
                        target = c.get();
                        break;
                    }
                if (o == root_)
                    break;
            }
            if (!target) {
                Log::Error("layout handler class \"" + std::string(cls) + "\" not found (" + Describe() +
                           ")");
                return false;
            }
            h.target = target;
        }
        out.push_back(std::move(h));
    }
    return true;
}

void UILayoutValue::Deliver(const Ref<Component>& target, const Ref<SceneObject>& from,
                            const std::string& method, const MessageArg& arg) {
    // With a named class the message goes to that component or nowhere: if the component no longer
    // exists, the call ends here and does not fall back to the search below.
    if (target.assigned()) {
        if (Component* c = target.get()) {
            if (!c->HandleMessage(method, arg))
                Log::Warning("handler \"" + method + "\" is not registered on " +
                             std::string(c->ClassName()));
        }
        return;
    }
    // Without a target the search climbs to the top of the scene tree, past the layout root, and
    // the first component that has the message ends it.
    for (SceneObject* o = from.get(); o; o = o->parent()) {
        for (auto& c : o->components())
            if (c->HasMessage(method)) {
                c->HandleMessage(method, arg);
                return;
            }
    }
    Log::Warning("no component handles \"" + method + "\"");
}

}  // namespace Engine
