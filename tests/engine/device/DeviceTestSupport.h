/*
 * Shared helpers for the device tests: a temporary folder tied to the life of an object, and a
 * short name for the common log capture.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "tests/support/LogCapture.h"

namespace Engine::DeviceTest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // Must be a writable string: mkdtemp replaces the six X characters in place, and the
        // changed text is the path of the new folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-device-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Two copies would both remove the same folder, the first while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

using LogCapture = ZelTest::LogCapture;

}  // namespace Engine::DeviceTest
