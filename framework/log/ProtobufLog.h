#pragma once

namespace GameBase {

// Routes libprotobuf's own log lines (for instance one per string field holding invalid UTF-8 in a received
// message) into MDebug, at most a few lines per second so that a hostile peer cannot flood the log.
// Process-wide; call once at start-up.
void InstallProtobufLog();

}  // namespace GameBase
