#pragma once

// Where the checkout and its test fixtures are, read at run time. A path among the compile flags of every
// test file would make each checkout's test objects differ, so a compiler cache could not share them between
// trees; one small file carries it instead.
namespace TestSupport {
const char* SourceDir();
const char* FixturesDir();
}  // namespace TestSupport

#define ZEL_SOURCE_DIR (::TestSupport::SourceDir())
#define ZEL_FIXTURES (::TestSupport::FixturesDir())
