#include "engine/Object.h"

#include <atomic>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
thread_local CloneScope* t_activeClone = nullptr;

// The one token of every object destroyed before anything asked for its own: it points at nothing.
const std::shared_ptr<ObjectToken>& DeadToken() {
    static const std::shared_ptr<ObjectToken> dead = std::make_shared<ObjectToken>();
    return dead;
}
}  // namespace

Object::Object() : id_(g_nextId++) {}

const std::shared_ptr<ObjectToken>& Object::Token() const {
    if (!token_) {
        token_ = std::make_shared<ObjectToken>();
        token_->target = const_cast<Object*>(this);
    }
    return token_;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (token_ && token_->target)
        token_->target = nullptr;
}

// An object destroyed before anything asked for its token takes the dead one, so that a handle made to it
// from now on reads null too. The dead token is only ever read.
void Object::Invalidate() {
    if (!token_)
        token_ = DeadToken();
    else if (token_->target)
        token_->target = nullptr;
}

RefBase::RefBase(const RefBase& other) : token_(other.token_) {
    if (t_activeClone)
        t_activeClone->Track(this);
}

RefBase::RefBase(RefBase&& other) noexcept : token_(std::move(other.token_)) {
    if (t_activeClone)
        t_activeClone->Track(this);
}

RefBase::~RefBase() {
    if (t_activeClone)
        t_activeClone->Untrack(this);
}

struct CloneScope::State {
    std::unordered_map<const ObjectToken*, std::shared_ptr<ObjectToken>> copies;
    std::unordered_set<RefBase*> refs;
};

CloneScope::CloneScope() : state_(std::make_unique<State>()), previous_(t_activeClone) {
    t_activeClone = this;
}

CloneScope::~CloneScope() {
    t_activeClone = previous_;
}

CloneScope* CloneScope::Active() {
    return t_activeClone;
}

void CloneScope::MapObject(const Object* original, const Object* copy) {
    // No handle can point at an object that never made its token, so there is nothing to remap.
    if (!original->HasToken())
        return;
    state_->copies[original->Token().get()] = copy->Token();
}

void CloneScope::Track(RefBase* ref) {
    state_->refs.insert(ref);
}

void CloneScope::Untrack(RefBase* ref) {
    state_->refs.erase(ref);
}

void CloneScope::Finish() {
    for (RefBase* ref : state_->refs) {
        if (!ref->token_)
            continue;
        auto it = state_->copies.find(ref->token_.get());
        if (it != state_->copies.end())
            ref->token_ = it->second;
    }
    state_->refs.clear();
}

}  // namespace Engine
