#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/log/MDebug.h"

namespace GameBase::ObjectPool {

// Hands out objects and takes them back for reuse. Idle objects form a stack (the last parked is handed out
// first); a pool never owns more than countMax objects, idle and handed out together.
template <class T>
class ObjectPool : public Engine::Component {
public:
    int32_t countInit = 0;
    int32_t countMax = std::numeric_limits<int32_t>::max();

    // Fills the idle list up to countInit (countMax is not looked at).
    void Init() {
        CheckUsable();
        while (static_cast<int64_t>(inPools.size()) < countInit) {
            T t = CreateObject();
            ResetObject(t);
            inPools.push_back(std::move(t));
        }
    }

    // An idle object, else a new one while below countMax, else nothing (logged).
    std::optional<T> ExitPool() {
        CheckUsable();
        DropUnusable();
        if (!inPools.empty()) {
            T t = std::move(inPools.back());
            inPools.pop_back();
            _outPools.push_back(t);
            SetObject(t);
            return t;
        }
        if (static_cast<int64_t>(inPools.size() + _outPools.size()) >= countMax) {
            MDebug::LogError("ObjectPool is arrived CountMax :" + std::to_string(countMax));
            return std::nullopt;
        }
        T t = CreateObject();
        SetObject(t);
        _outPools.push_back(t);
        return t;
    }

    // Takes back an object that was handed out; anything else is ignored.
    void EnterPool(const T& obj) {
        CheckUsable();
        auto it = std::find(_outPools.begin(), _outPools.end(), obj);
        if (it == _outPools.end())
            return;
        T t = *it;
        _outPools.erase(it);
        ResetObject(t);
        inPools.push_back(std::move(t));
    }

    void EnterAll() {
        CheckUsable();
        std::vector<T> returned = std::move(_outPools);
        _outPools.clear();
        for (const T& t : returned) inPools.push_back(t);
        for (T& t : returned) ResetObject(t);
    }

    // Destroys every object; the pool cannot be used afterwards.
    virtual void Dispose() {
        if (m_disposed)
            return;
        m_disposed = true;
        std::vector<T> idle = std::move(inPools), out = std::move(_outPools);
        inPools.clear();
        _outPools.clear();
        for (T& t : idle) DisposeObject(t);
        for (T& t : out) DisposeObject(t);
    }

    const std::vector<T>& OutPools() const { return _outPools; }
    const std::vector<T>& InPools() const { return inPools; }
    bool Disposed() const { return m_disposed; }

protected:
    virtual T CreateObject() = 0;
    virtual void SetObject(T& t) = 0;
    virtual void ResetObject(T& t) = 0;
    virtual void DisposeObject(T& t) = 0;
    // False for an object that died while the pool held it (destroyed with its parent, say); such objects are
    // dropped instead of being handed out.
    virtual bool IsUsable(const T&) const { return true; }

    std::vector<T> inPools;
    std::vector<T> _outPools;

private:
    void CheckUsable() const {
        if (m_disposed)
            throw std::logic_error("ObjectPool used after Dispose");
    }
    void DropUnusable() {
        auto dead = [this](const T& t) { return !IsUsable(t); };
        size_t before = inPools.size() + _outPools.size();
        std::erase_if(inPools, dead);
        std::erase_if(_outPools, dead);
        if (inPools.size() + _outPools.size() != before)
            MDebug::LogWarning("ObjectPool dropped " +
                               std::to_string(before - inPools.size() - _outPools.size()) +
                               " destroyed objects");
    }

    bool m_disposed = false;
};

}  // namespace GameBase::ObjectPool
