/*
 * Implements the scene tree: ownership, activation, messages, lookup, transforms, cloning and
 * destruction. A parent owns its children and the Runtime owns the roots, so every move goes
 * through Detach and then AdoptChild or RegisterRoot. Activation takes two passes: the active
 * flags of the subtree are refreshed first, then PropagateActivation runs the component callbacks
 * against a consistent tree. World transforms are cached lazily: a change only marks the subtree
 * stale, and the next read rebuilds what it needs from the ancestors down. Callbacks may change or
 * destroy the objects being walked, which is why the walks use indices and handles.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {
// Every tag any object was given, kept for the whole process (never destroyed, so that an object destroyed at
// exit still reads its tag): objects point at their entry.
const std::string& InternTag(std::string tag) {
    static std::mutex lock;
    static auto* tags = new std::unordered_set<std::string>();
    std::lock_guard<std::mutex> hold(lock);
    // Inserting a tag already present returns the existing entry. Set elements keep their address
    // when the table grows, so the tag_ pointers stay valid.
    return *tags->insert(std::move(tag)).first;
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    static const std::string& untagged = InternTag("Untagged");
    tag_ = &untagged;
}

void SceneObject::tag(std::string t) {
    tag_ = &InternTag(std::move(t));
}

// The copy has no parent yet, so its hierarchy flag starts from activeSelf_ alone. Parent,
// children, components, world cache and the persistent and destroying flags are left at their
// defaults; CloneTree fills in the tree.
SceneObject::SceneObject(const SceneObject& other)
    : Object(other),
      name_(other.name_),
      tag_(other.tag_),
      layer_(other.layer_),
      activeSelf_(other.activeSelf_),
      activeInHierarchy_(other.activeSelf_),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

SceneObject::~SceneObject() {
    Invalidate();
    // Cleared by hand to fix the order: children go before this object's own components, whereas
    // implicit member destruction would take components_ first.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    if (parent)
        parent->AdoptChild(std::move(obj));
    else
        Runtime::Current().RegisterRoot(std::move(obj));
    return raw;
}

std::vector<SceneObject*> SceneObject::Roots() {
    std::vector<SceneObject*> out;
    for (auto& r : Runtime::Current().roots()) out.push_back(r.get());
    return out;
}

// Lives here because the templates in the header see Component only as a forward declaration and
// cannot read its fields.
bool SceneObject::IsDead(const Component* c) {
    return c->destroyed_;
}

// Restores the rule that an object is active in the hierarchy when its own flag is set and its
// parent, if any, is active there. Only flags change here; callbacks are left to
// PropagateActivation.
void SceneObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_)
        return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    if (now) {
        Runtime::NoteActivation();
        if (Runtime* rt = Runtime::TryCurrent())
            for (auto& c : components_) rt->NoteMayRun(c.get());
    }
    for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

// Only the root's flag counts, so a flag still set on an object that has since become a child has
// no effect.
bool SceneObject::persistent() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_)
        return;
    // Under an inactive parent only activeSelf_ changes: was and now are both false, so no
    // callback runs.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    if (was != now)
        PropagateActivation(now);
}

// Expects the active flags to be refreshed already. Components come before children, so a parent's
// Awake runs ahead of its children's. Exceptions are logged and the walk goes on, so one failing
// component does not keep the others from waking.
void SceneObject::PropagateActivation(bool nowActive) {
    Runtime& rt = Runtime::Current();
    // A callback may destroy this object; the handle is checked after each one before any member
    // is touched again.
    RefBase self(this);
    // Index loops: an Awake may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_)
            continue;
        if (nowActive) {
            if (!c->awake_) {
                // Set before the call, so a nested activation from inside Awake does not wake the
                // component twice.
                c->awake_ = true;
                Runtime::NoteActivation();
                try {
                    c->Awake();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Awake of ") + std::string(c->ClassName()) +
                               " failed: " + e.what());
                }
                if (!self.object() || activeSelf_ == false)
                    return;
                rt.QueueStart(c);
            }
            // onEnableCalled_ pairs the callbacks: OnDisable runs only for a component whose
            // OnEnable was called, and neither runs twice in a row.
            if (c->enabled_ && !c->onEnableCalled_ && !c->destroyed_) {
                c->onEnableCalled_ = true;
                try {
                    c->OnEnable();
                } catch (const std::exception& e) {
                    Log::Error(std::string("OnEnable of ") + std::string(c->ClassName()) +
                               " failed: " + e.what());
                }
                if (!self.object())
                    return;
            }
        } else {
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                try {
                    c->OnDisable();
                } catch (const std::exception& e) {
                    Log::Error(std::string("OnDisable of ") + std::string(c->ClassName()) +
                               " failed: " + e.what());
                }
                if (!self.object())
                    return;
            }
            // Tasks stop even for a component that was disabled and so got no OnDisable.
            rt.StopAllTasks(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        SceneObject* ch = children_[i].get();
        // A child whose own flag is off was inactive before and after the change, so its subtree
        // gets no callbacks.
        if (ch->activeSelf_)
            ch->PropagateActivation(nowActive);
        if (!self.object())
            return;
    }
}

// Takes ownership and, on an active object, wakes the component at once. The owner is set before
// Awake so that Awake can reach its object. On an inactive object the component is only
// registered, and PropagateActivation wakes it later. Unlike there, an exception from Awake
// reaches the caller.
void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Runtime& rt = Runtime::Current();
    rt.RegisterComponent(raw);
    if (!activeInHierarchy())
        return;
    raw->awake_ = true;
    Runtime::NoteActivation();
    try {
        raw->Awake();
    } catch (...) {
        // A component that fails to wake (a second singleton) is not kept, and gets no OnDestroy.
        raw->awake_ = false;
        raw->destroyed_ = true;
        // Searched for by pointer, because Awake may have added components and the new one need
        // not be last.
        auto it = std::find_if(components_.begin(), components_.end(),
                               [raw](const std::unique_ptr<Component>& p) { return p.get() == raw; });
        if (it != components_.end())
            components_.erase(it);
        throw;
    }
    rt.QueueStart(raw);
    if (raw->enabled_ && !raw->destroyed_) {
        raw->onEnableCalled_ = true;
        raw->OnEnable();
    }
}

Component* SceneObject::AddComponent(std::string_view className) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(className);
    if (!c) {
        Log::Error("unknown component class \"" + std::string(className) + "\" on " + name_);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// Handlers may add or remove components, so the targets are gathered as handles first; a component
// added by a handler does not get this message.
bool SceneObject::SendMessage(std::string_view message, const MessageArg& arg) {
    if (!activeInHierarchy())
        return false;
    std::vector<RefBase> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    bool handled = false;
    for (auto& r : targets)
        if (auto* c = static_cast<Component*>(r.object()); c && !c->destroyed_)
            handled = c->HandleMessage(message, arg) || handled;
    return handled;
}

bool SceneObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
    bool handled = SendMessage(message, arg);
    std::vector<RefBase> kids;
    // Gathered after this object's own handlers ran, so children they added are included.
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& r : kids)
        if (auto* o = static_cast<SceneObject*>(r.object()))
            handled = o->BroadcastMessage(message, arg) || handled;
    return handled;
}

// ---- hierarchy ----

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Hands ownership to the caller, who must place the object again or it is destroyed. Active
    // flags are not touched here.
    SceneObject* p = parent_;
    if (!p)
        return Runtime::Current().ReleaseRoot(this);
    for (auto it = p->children_.begin(); it != p->children_.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<SceneObject> out = std::move(*it);
            p->children_.erase(it);
            parent_ = nullptr;
            TransformChanged();
            return out;
        }
    }
    return nullptr;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    // The parent is set first because both calls below depend on it. Activation callbacks are left
    // to the caller.
    child->parent_ = this;
    child->TransformChanged();
    child->RefreshActiveInHierarchy();
    // A negative or too large index appends: with 3 children, 1 inserts before the second and 3
    // adds at the end.
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // The walk starts at newParent itself, so parenting an object to itself is refused too.
    for (SceneObject* o = newParent; o; o = o->parent_)
        if (o == this) {
            Log::Error("SetParent refused: " + name_ + " would become its own ancestor");
            return;
        }
    // Read before Detach, while the old parent still defines them.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool was = activeInHierarchy();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self)
        return;
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        // Drops a flag left from an earlier time as a root; the object must be marked again to
        // outlive a scene load.
        persistent_ = false;
        Runtime::Current().RegisterRoot(std::move(self));
        RefreshActiveInHierarchy();
    }
    if (worldPositionStays) {
        position(wp);
        rotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 gives local scale 3; under a parent scale of 0
        // no quotient exists, so the 6 is kept.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        TransformChanged();
    }
    bool now = activeInHierarchy();
    // Runs last, so the callbacks see the final parent and transform.
    if (was != now)
        PropagateActivation(now);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size()))
        return nullptr;
    return children_[index].get();
}

// For a root this is the position among the runtime's roots; -1 means it is not in the list.
int SceneObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Runtime::Current().roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

// The index applies to the list after removal: in A, B, C, moving A to 1 gives B, A, C, and moving
// it to 2 gives B, C, A. Roots are not reordered.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    SceneObject* p = parent_;
    std::unique_ptr<SceneObject> self = Detach();
    p->AdoptChild(std::move(self), index);
}

void SceneObject::SetAsLastSibling() {
    if (!parent_)
        return;
    SceneObject* p = parent_;
    std::unique_ptr<SceneObject> self = Detach();
    p->AdoptChild(std::move(self));
}

void SceneObject::SetAsFirstSibling() {
    if (!parent_)
        return;
    SceneObject* p = parent_;
    std::unique_ptr<SceneObject> self = Detach();
    p->AdoptChild(std::move(self), 0);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& ch : children_)
        if (ch->name_ == name)
            return ch.get();
    return nullptr;
}

// Empty parts are skipped, so "Panel//Label" equals "Panel/Label" and "Panel/" gives Panel. Among
// siblings of the same name only the first is followed, with no return to the others.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    size_t pos = 0;
    while (pos <= path.size() && cur) {
        size_t slash = path.find('/', pos);
        std::string_view part =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (!part.empty())
            cur = cur->FindChild(part);
        if (slash == std::string_view::npos)
            break;
        pos = slash + 1;
    }
    return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->name_ == name)
            return ch.get();
        if (SceneObject* found = ch->FindDeep(name))
            return found;
    }
    return nullptr;
}

// For "/home/1" the root name is "home" and the rest is "1". Roots may share a name: the search
// goes on until one of them yields an active object.
SceneObject* SceneObject::FindAbsolute(std::string_view path) {
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : Runtime::Current().roots()) {
        if (r->name_ != rootName || r->destroying_)
            continue;
        SceneObject* found = slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
        if (found && found->activeInHierarchy())
            return found;
    }
    return nullptr;
}

// An object counts as a child of itself; a null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor)
            return true;
    return false;
}

std::string SceneObject::Path() const {
    std::string out = parent_ ? parent_->Path() : std::string();
    return out + "/" + name_;
}

void SceneObject::SetLayerRecursively(int layer, std::string_view skipName) {
    layer_ = layer;
    for (auto& ch : children_) {
        // Tested on descendants only: this object gets the layer even if it bears skipName itself.
        if (!skipName.empty() && ch->name_ == skipName)
            continue;
        ch->SetLayerRecursively(layer, skipName);
    }
}

// ---- transform ----

void SceneObject::TransformChanged() {
    // Stopping here is sound because UpdateWorld refreshes the ancestors before the object, so
    // nothing fresh lies below a stale object.
    if (worldStale_)
        return;
    worldStale_ = true;
    for (auto& c : children_) c->TransformChanged();
}

void SceneObject::UpdateWorld() const {
    if (!worldStale_)
        return;
    if (!world_)
        world_ = std::make_unique<WorldCache>();
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Must come before the reads of parent_->world_, which may not be allocated until this
        // call.
        parent_->UpdateWorld();
        world_->world = parent_->world_->world * local;
        // Rotation is kept beside the matrix and normalized at each level, so rounding errors do
        // not build up down a deep tree.
        world_->rotation = (parent_->world_->rotation * localRotation_).normalized();
    } else {
        world_->world = local;
        world_->rotation = localRotation_;
    }
    worldStale_ = false;
    // The inverse is only marked here; worldToLocalMatrix recomputes it when asked.
    world_->inverseStale = true;
}

Matrix4x4 SceneObject::worldToLocalMatrix() const {
    UpdateWorld();
    WorldCache& cache = *world_;
    if (cache.inverseStale || !cache.inverse) {
        if (cache.inverse)
            *cache.inverse = cache.world.inverse();
        else
            cache.inverse = std::make_unique<Matrix4x4>(cache.world.inverse());
        cache.inverseStale = false;
    }
    return *cache.inverse;
}

Matrix4x4 SceneObject::localToWorldMatrix() const {
    UpdateWorld();
    return world_->world;
}

// Needs only the parent's matrix, so this object's own cache is not built for it.
Vector3 SceneObject::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

// Inverse of the getter: the parent's inverse matrix turns the world point into a local one.
void SceneObject::position(Vector3 world) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
    TransformChanged();
}

Quaternion SceneObject::rotation() const {
    if (!parent_)
        return localRotation_;
    UpdateWorld();
    return world_->rotation;
}

void SceneObject::rotation(Quaternion world) {
    // Solves parent * local = world for local.
    localRotation_ =
        parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world.normalized();
    TransformChanged();
}

// Multiplies the scales up the chain per axis, 2 under 3 giving 6; rotations between the levels
// are not taken into account.
Vector3 SceneObject::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// A local offset is turned by the rotation but not scaled, so its length stays the same in world
// units.
void SceneObject::Translate(Vector3 d, bool worldSpace) {
    if (worldSpace)
        position(position() + d);
    else
        position(position() + TransformDirection(d));
}

void SceneObject::Rotate(Vector3 axis, float degrees, bool worldSpace) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Multiplying on the left turns about a world axis, on the right about the object's own axis.
    if (worldSpace)
        rotation(q * rotation());
    else
        localRotation(localRotation_ * q);
}

void SceneObject::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // Closer than about 0.000001 units there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f)
        return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

// ---- life and death ----

SceneObject* SceneObject::CloneTree(const SceneObject* original, CloneScope& scope,
                                    std::vector<SceneObject*>& made) {
    // The caller owns the returned pointer. Each copied object and component is paired with its
    // original in scope, and made lists the objects parent first.
    auto* copy = new SceneObject(*original);
    scope.MapObject(original, copy);
    made.push_back(copy);
    for (auto& c : original->components_) {
        if (c->destroyed_)
            continue;
        std::unique_ptr<Component> cc = c->CloneComponent();
        scope.MapObject(c.get(), cc.get());
        // Linked directly rather than through Attach, so no Awake runs while the tree is half
        // built.
        cc->gameObject_ = copy;
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : original->children_) {
        if (ch->destroying_)
            continue;
        std::unique_ptr<SceneObject> child(CloneTree(ch.get(), scope, made));
        copy->AdoptChild(std::move(child));
    }
    return copy;
}

SceneObject* SceneObject::Instantiate(const SceneObject* original, SceneObject* parent,
                                      bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate of a null object refused");
        return nullptr;
    }
    std::vector<SceneObject*> made;
    SceneObject* copy;
    {
        CloneScope scope;
        copy = CloneTree(original, scope, made);
        // Called once the whole tree is mapped, since a handle may point to an object cloned later
        // than its holder.
        scope.Finish();
    }
    copy->name_ += "(Clone)";
    Runtime& rt = Runtime::Current();
    std::unique_ptr<SceneObject> holder(copy);
    if (parent)
        parent->AdoptChild(std::move(holder));
    else
        rt.RegisterRoot(std::move(holder));
    // Otherwise the copied local values count from the new parent: local (1,0,0) under an
    // unrotated, unscaled parent at (10,0,0) lands at (11,0,0). Scale stays local either way.
    if (worldPositionStays) {
        copy->position(original->position());
        copy->rotation(original->rotation());
    }
    // The whole copy is registered before the first Awake, which may already look for its other
    // components.
    for (SceneObject* o : made)
        for (auto& c : o->components_) rt.RegisterComponent(c.get());
    if (copy->activeInHierarchy())
        copy->PropagateActivation(true);
    return copy;
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object)
        return;
    Runtime& rt = Runtime::Current();
    if (rt.inFrame())
        rt.QueueDestroy(object, 0, false);
    else
        rt.DestroyNow(object);
}

// A positive delay is queued even when no frame is running; zero or less acts as the plain
// Destroy.
void SceneObject::Destroy(SceneObject* object, float delaySeconds, bool unscaled) {
    if (!object)
        return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    Runtime::Current().QueueDestroy(object, delaySeconds, unscaled);
}

// Skips the queue even inside a frame, so the pointer must not be used afterwards.
void SceneObject::DestroyImmediate(SceneObject* object) {
    if (object)
        Runtime::Current().DestroyNow(object);
}

void SceneObject::Destroy(Component* component) {
    if (!component)
        return;
    Runtime& rt = Runtime::Current();
    if (rt.inFrame())
        rt.QueueDestroyComponent(component);
    else
        rt.DestroyComponentNow(component);
}

void SceneObject::DestroyImmediate(Component* component) {
    if (component)
        Runtime::Current().DestroyComponentNow(component);
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    // Set on the root because persistent() reads it there.
    if (object)
        object->root()->persistent_ = true;
}

}  // namespace Engine
