/*
 * Turns layout XML into a tree of scene objects in two passes. The first pass creates objects and
 * components depth first and queues each component with its element; the second hands the
 * attributes to the components, when every object a reference may name exists. The root stays
 * inactive throughout and is activated last. A failure in the first pass destroys the partial tree
 * and returns null, while a problem with a component attribute only logs a warning.
 */
#include "engine/ui/UILayout.h"

#include <pugixml.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/UILayoutTarget.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

namespace {

// A component waiting for its attributes. The element is a handle into the pugixml document, so it
// is valid only while the document in Build is alive.
struct Pending {
    Ref<Component> component;
    pugi::xml_node element;
};

// State shared by both passes over one layout. The root is both the end point for paths in
// messages and the base for references that start with '/'.
struct Builder {
    std::string_view source;
    SceneObject* root = nullptr;
    std::vector<Pending> pending;
    std::string error;

    // Climbs from the object to the layout root and stops there, so parents above the layout do
    // not appear: "source:/select_view/core".
    std::string Where(const SceneObject* o) const {
        std::string path;
        for (const SceneObject* p = o; p; p = p->parent()) {
            path = "/" + p->name() + path;
            if (p == root)
                break;
        }
        return std::string(source) + ":" + path;
    }

    // Stores the reason and returns false, so a failing step can report and leave in one
    // statement.
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Object attributes are applied as soon as the object is created. The active flag is only
    // handed back, because the caller must apply it after the subtree is built.
    bool ApplyObjectAttributes(SceneObject* o, pugi::xml_node e, bool& active) {
        for (pugi::xml_attribute a : e.attributes()) {
            std::string_view key = a.name();
            UILayoutValue v(key, a.value(), o, root);
            if (key == "name")
                continue;
            if (key == "active") {
                auto b = v.Bool();
                if (!b)
                    return Fail(v.Describe() + ": not a boolean");
                active = *b;
            } else if (key == "layer") {
                // The two names are tried before the number; a number must lie in 0 to 31, so "32"
                // refuses the layout.
                std::string_view t = a.value();
                if (t == "Default")
                    o->layer(0);
                else if (t == "UI")
                    o->layer(5);
                else if (auto i = v.Int(); i && *i >= 0 && *i < 32)
                    o->layer(*i);
                else
                    return Fail(v.Describe() + ": not a layer");
            } else if (key == "tag") {
                o->tag(a.value());
            } else if (key == "pos" || key == "position") {
                auto p = v.Vec3();
                if (!p)
                    return Fail(v.Describe() + ": not a vector");
                o->localPosition(*p);
            } else if (key == "scale") {
                auto s = v.Vec3();
                if (!s)
                    return Fail(v.Describe() + ": not a vector");
                o->localScale(*s);
            } else if (key == "rot" || key == "rotation") {
                auto r = v.Vec3();
                if (!r)
                    return Fail(v.Describe() + ": not a vector");
                o->localEulerAngles(*r);
            } else {
                // An unknown attribute is not a failure, unlike a known one with a value that does
                // not parse.
                Log::Warning("layout attribute not known: " + v.Describe());
            }
        }
        return true;
    }

    // Creates the object of an <object> element and everything under it; the caller sets the active flag.
    bool BuildObject(SceneObject* o, pugi::xml_node e, int depth) {
        // Bounds the recursion: the root is built at depth 0, so 64 levels of objects may lie
        // below it.
        if (depth > 64)
            return Fail(Where(o) + ": layout nested too deeply");
        for (pugi::xml_node child : e.children()) {
            // Skips comments and text between the elements.
            if (child.type() != pugi::node_element)
                continue;
            std::string_view tag = child.name();
            if (tag == "object") {
                std::string name = child.attribute("name").as_string();
                if (name.empty())
                    return Fail(Where(o) + ": an object without a name");
                SceneObject* c = SceneObject::Create(name, o);
                bool active = true;
                if (!ApplyObjectAttributes(c, child, active))
                    return false;
                if (!BuildObject(c, child, depth + 1))
                    return false;
                if (!active)
                    c->SetActive(false);
            } else {
                // Checked before creation so that an unknown class gets its own message.
                if (!ComponentRegistry::Has(tag))
                    return Fail(Where(o) + ": unknown component class \"" + std::string(tag) + "\"");
                Component* comp = o->AddComponent(tag);
                if (!comp)
                    return Fail(Where(o) + ": component \"" + std::string(tag) + "\" could not be made");
                // Attributes wait until the tree is complete, since one may refer to an object
                // that comes later in the file.
                pending.push_back({comp, child});
            }
        }
        return true;
    }

    void ApplyComponentAttributes() {
        for (Pending& p : pending) {
            Component* c = p.component.get();
            // The reference is looked up again here, because applying an earlier component's
            // attributes may have removed this one.
            if (!c)
                continue;
            auto* target = dynamic_cast<UILayoutTarget*>(c);
            for (pugi::xml_attribute a : p.element.attributes()) {
                UILayoutValue v(a.name(), a.value(), c->gameObject(), root);
                // Handled here for every component, including those that are not layout targets. A
                // value that is not a boolean falls through to the component itself.
                if (std::string_view(a.name()) == "enabled" && v.Bool()) {
                    c->enabled(*v.Bool());
                    continue;
                }
                if (!target || !target->SetLayoutProperty(a.name(), v))
                    Log::Warning("layout attribute not taken by " + std::string(c->ClassName()) + ": " +
                                 std::string(source) + ":" + v.Describe());
            }
        }
        // A separate loop, so that OnLayoutApplied runs only after all components have their
        // attributes; a component that reads another one then finds it set up.
        for (Pending& p : pending)
            if (auto* target = dynamic_cast<UILayoutTarget*>(p.component.get()))
                target->OnLayoutApplied();
    }
};

}  // namespace

void UILayout::Install() {
    RegisterUIComponents();
    // The resource path doubles as the source name shown in messages.
    Resources::Get().RegisterLoader(".xml", [](std::string_view path, const std::string& bytes,
                                               SceneObject* parent) { return Build(bytes, parent, path); });
}

SceneObject* UILayout::Build(std::string_view xml, SceneObject* parent, std::string_view source,
                             std::string* error) {
    // Repeated here so that Build also works without a previous Install.
    RegisterUIComponents();
    // Common exit for refusals: logs the reason, copies it to the caller's string if one was
    // given, and returns null.
    auto refuse = [&](const std::string& why) -> SceneObject* {
        Log::Error("layout refused: " + why);
        if (error)
            *error = why;
        return nullptr;
    };
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return refuse(std::string(source) + ": bad XML: " + parsed.description());
    pugi::xml_node layout = doc.child("layout");
    if (!layout)
        return refuse(std::string(source) + ": no <layout> element");
    pugi::xml_node top = layout.child("object");
    // A second <object> beside the first is refused, because Build returns a single root.
    if (!top || top.next_sibling("object"))
        return refuse(std::string(source) + ": a layout holds exactly one <object>");
    std::string name = top.attribute("name").as_string();
    if (name.empty())
        return refuse(std::string(source) + ": the root object has no name");

    Builder b;
    b.source = source;
    // The tree is built inactive, so that no component wakes before its properties are set.
    SceneObject* root = SceneObject::Create(name, parent);
    root->SetActive(false);
    b.root = root;
    // Tracks whether the root still exists, as the steps below can run component code that
    // destroys it.
    Ref<SceneObject> rootRef(root);
    bool active = true;
    bool ok = b.ApplyObjectAttributes(root, top, active) && b.BuildObject(root, top, 0);
    if (!ok) {
        if (rootRef)
            SceneObject::DestroyImmediate(root);
        return refuse(b.error);
    }
    b.ApplyComponentAttributes();
    // A root marked active="false" is returned inactive, and the caller decides when it wakes.
    if (active && rootRef)
        root->SetActive(true);
    // Read through the reference, so the result is null if the root was destroyed while its
    // components woke up.
    return rootRef.get();
}

}  // namespace Engine
