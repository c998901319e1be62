#pragma once

#include <utility>

namespace TestSupport {

// Keeps a process-wide value (a hook, a flag, a singleton's field) as it was before a test changed it, and
// puts it back when the test ends, so that the tests after it see what the client set up.
template <class T>
class Restore {
public:
    explicit Restore(T& value) : m_value(value), m_saved(value) {}
    ~Restore() { m_value = std::move(m_saved); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& m_value;
    T m_saved;
};

}  // namespace TestSupport
