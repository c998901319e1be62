#pragma once

#include <cstdint>

namespace GameBase::ObjectPool {

class IRefObject {
public:
    virtual ~IRefObject() = default;
    virtual void AddRef() = 0;
    virtual void RemoveRef() = 0;
};

// Reference counted; Release runs when the last reference goes (or on a RemoveRef without any).
class RefObject : public IRefObject {
public:
    void AddRef() override { ++_refCount; }
    void RemoveRef() override {
        if (_refCount <= 1) {
            _refCount = 0;
            Release();
            return;
        }
        --_refCount;
    }
    int32_t RefCount() const { return _refCount; }

protected:
    virtual void Release() = 0;

private:
    int32_t _refCount = 0;
};

}  // namespace GameBase::ObjectPool
