/*
 * Builds the dump by walking scene objects depth first and appending to one string. Dump starts at
 * a given object and DumpAll at the roots that are not being destroyed; both go through the
 * recursive DumpInto, which asks Kind, TextOf, IsEnabled and LooksOf for the parts of each line.
 * Those four read their object without a null test, so Dump is the entry that accepts null and
 * then returns an empty string.
 */
#include "engine/ui/UITreeDump.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

namespace {

// Keeps each object on one line and its quoted text unambiguous: a line break becomes backslash
// and n, and quotes and backslashes get a backslash in front.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

void DumpInto(const SceneObject* o, std::string& out) {
    out += o->Path();
    out += "  ";
    out += UITreeDump::Kind(o);
    if (auto t = UITreeDump::TextOf(o))
        out += "  text=\"" + Escape(*t) + "\"";
    out += o->activeSelf() ? "  active" : "  inactive";
    out += UITreeDump::IsEnabled(o) ? "  enabled" : "  disabled";
    out += UITreeDump::LooksOf(o);
    out += '\n';
    if (!o->activeSelf())
        return;
    // Children on their way out are still in the list, so they are skipped here, with their whole
    // subtree.
    for (auto& c : o->children())
        if (!c->destroying())
            DumpInto(c.get(), out);
}

}  // namespace

std::string UITreeDump::Kind(const SceneObject* o) {
    std::string kind;
    for (auto& c : o->components()) {
        if (!kind.empty())
            kind += ',';
        kind += c->ClassName();
    }
    return kind.empty() ? "-" : kind;
}

// The first component found decides, even when its text is empty: an empty input prints text="",
// while an object with none of the three prints no text part.
std::optional<std::string> UITreeDump::TextOf(const SceneObject* o) {
    if (auto* in = o->GetComponent<UIInput>())
        return in->value();
    if (auto* ls = o->GetComponent<UILabelWithUISprite>())
        return ls->text();
    if (auto* l = o->GetComponent<UILabel>())
        return l->text();
    return std::nullopt;
}

// A button's state wins over the widget's on the same object, and the widget's over the
// collider's. An object with none of them counts as enabled.
bool UITreeDump::IsEnabled(const SceneObject* o) {
    if (auto* b = o->GetComponent<UIButton>())
        return b->isEnabled();
    if (auto* w = o->GetComponent<UIWidget>())
        return w->enabled();
    if (auto* c = o->GetComponent<UIBoxCollider>())
        return c->enabled();
    return true;
}

std::string UITreeDump::LooksOf(const SceneObject* o) {
    std::string out;
    if (auto* sprite = o->GetComponent<UISprite>();
        sprite && (sprite->atlas() || !sprite->spriteName().empty()))
        out += "  sprite=" + (sprite->atlas() ? sprite->atlas()->name() : std::string("-")) + "/" +
               sprite->spriteName();
    if (auto* texture = o->GetComponent<UITexture>()) {
        if (!texture->mainTexture().empty())
            out += "  texture=" + texture->mainTexture();
        if (!texture->material().empty())
            out += "  material=" + texture->material();
    }
    if (auto* label = o->GetComponent<UILabel>())
        out += "  font=" + std::to_string(label->fontSize());
    if (auto* widget = o->GetComponent<UIWidget>()) {
        const std::string colour = widget->color().ToHex(true);
        if (colour != "ffffffff")
            out += "  colour=#" + colour;
    }
    if (o->GetComponent<UIScrollView>()) {
        const Vector3 at = o->localPosition();
        // Whole numbers print without decimals, others with at most two: 12.003 is within 0.005 of
        // 12 and gives "12", while 12.25 becomes 1225, then "12.250000", then "12.25" once the
        // trailing zeros are gone.
        auto number = [](float v) {
            const long rounded = std::lround(v);
            if (std::fabs(v - static_cast<float>(rounded)) < 0.005f)
                return std::to_string(rounded);
            std::string text = std::to_string(std::lround(v * 100.0f) / 100.0);
            while (!text.empty() && text.back() == '0') text.pop_back();
            return text;
        };
        out += "  scroll=" + number(at.x) + "," + number(at.y);
    }
    return out;
}

std::string UITreeDump::Dump(const SceneObject* root) {
    std::string out;
    if (root)
        DumpInto(root, out);
    return out;
}

std::string UITreeDump::DumpAll() {
    std::string out;
    for (SceneObject* r : SceneObject::Roots())
        if (!r->destroying())
            DumpInto(r, out);
    return out;
}

}  // namespace Engine
