#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Matrix4x4.h"
#include "engine/Message.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace Engine {

class Component;

// A node of the scene: name, active flag, parent and ordered children, a transform, a layer, a tag and
// components. Roots belong to the current scene (or are persistent); children belong to their parent.
// Objects are created and destroyed only through the static functions below, on the client's main thread.
class SceneObject final : public Object {
public:
    // Creates an active object under `parent` (a new scene root when null).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Deep copy of a tree with its components and their state. Handles inside the copy that pointed into the
    // original tree point into the copy. Components of the copy wake as the copy becomes active.
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                                    bool worldPositionStays = false);
    // Destroyed at the end of the frame (at once when no frame is running). Children go with it.
    static void Destroy(SceneObject* object);
    static void Destroy(SceneObject* object, float delaySeconds, bool unscaled = false);
    static void DestroyImmediate(SceneObject* object);
    // Removes one component: at the end of the frame (at once when no frame is running), or now.
    static void Destroy(Component* component);
    static void DestroyImmediate(Component* component);
    // Keeps a root object (and its subtree) across scene loads; a child's root is kept.
    static void DontDestroyOnLoad(SceneObject* object);
    // Finds an active object by absolute path from a root ("/home/1" or "home/1"); null when absent.
    static SceneObject* FindAbsolute(std::string_view path);
    // The roots of the current client, in creation order.
    static std::vector<SceneObject*> Roots();

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return *tag_; }
    void tag(std::string t);
    bool CompareTag(std::string_view t) const { return *tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) { layer_ = l; }
    // Sets the layer of this object and its subtree, leaving out subtrees whose root is named `skipName`.
    void SetLayerRecursively(int layer, std::string_view skipName = {});

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date on every activation and parent change: the frame loop asks it of every component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool persistent() const;
    // True once destruction was requested (the object still reads live until it is carried out).
    bool destroying() const { return destroying_; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Relative path of names ("Panel/Label"); "" is this object; ".." is not supported. Inactive ones
    // included.
    SceneObject* Find(std::string_view path) const;
    // A direct child with exactly this name.
    SceneObject* FindChild(std::string_view name) const;
    // Depth-first, parent before children, this object excluded.
    SceneObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    // Path from the root, "/a/b/c".
    std::string Path() const;

    // Transform. Rotation is a quaternion; Euler angles read in [0, 360).
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        localPosition_ = p;
        TransformChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        localRotation_ = q.normalized();
        TransformChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        localScale_ = s;
        TransformChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        TransformChanged();
    }
    Vector3 position() const;
    void position(Vector3 world);
    Quaternion rotation() const;
    void rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().MultiplyPoint3x4(world);
    }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    void Translate(Vector3 d, bool worldSpace = false);
    // Degrees about an axis; local axes by default, as the engine rotates.
    void Rotate(Vector3 axis, float degrees, bool worldSpace = false);
    void Rotate(Vector3 eulers) { localRotation(localRotation_ * Quaternion::Euler(eulers)); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component created from the registry by class name; null (logged) when the name is unknown.
    Component* AddComponent(std::string_view className);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsDead(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsDead(c.get()))
                out.push_back(t);
        return out;
    }
    // This object first, then its subtree depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler registered under `message` on every live component of this object. Returns whether
    // any component handled it.
    bool SendMessage(std::string_view message, const MessageArg& arg = {});
    // Same on this object and its whole subtree.
    bool BroadcastMessage(std::string_view message, const MessageArg& arg = {});

private:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& other);  // used by Instantiate only: copies this object, not its children

    // The component as a T, or null. A final class needs only its exact type compared, which costs far less
    // than the cast's search of the class tree; a walk over a figure's subtree does it for every component.
    template <class T, class C>
    static T* As(C* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsDead(c.get()))
                out.push_back(t);
        for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    static bool IsDead(const Component* c);
    std::unique_ptr<SceneObject> Detach();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    void PropagateActivation(bool nowActive);
    void RefreshActiveInHierarchy();
    // Marks the kept world transform of this object and its subtree stale. A stale object's descendants are
    // all stale, so the walk stops at one.
    void TransformChanged();
    void UpdateWorld() const;
    static SceneObject* CloneTree(const SceneObject* original, class CloneScope& scope,
                                  std::vector<SceneObject*>& made);

    std::string name_;
    // Tags are few and shared by many objects: each object points at the one copy of its tag.
    const std::string* tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The world matrix and rotation, kept until the object or an ancestor moves; made on the first ask, since
    // most objects are never asked. The inverse is made on its own first ask: fewer still need it.
    struct WorldCache {
        Matrix4x4 world;
        Quaternion rotation;
        std::unique_ptr<Matrix4x4> inverse;
        bool inverseStale = true;
    };
    mutable std::unique_ptr<WorldCache> world_;
    mutable bool worldStale_ = true;

    friend class Runtime;
    friend class Component;
};

}  // namespace Engine
