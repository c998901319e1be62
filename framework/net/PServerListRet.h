#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/IProtocol.h"
#include "framework/net/ServerData.h"

namespace Zel::Net {

// The server list: uint16 n; n records of uint16 serverId, cstr serverName, bool canLogin, uint8
// eServerStatus; cstr note; uint16 lastLoginServerId (0 means the last server of the list).
class PServerListRet final : public IProtocol {
public:
    const std::vector<ServerData>& ServerDataList() const { return m_serverDataList; }
    // The notice in the current language (a table of texts by language, or a plain text shown whole),
    // converted once and kept: a later change of language leaves it as it is. The reply is read on the
    // receive thread, which has no language, so the conversion waits for the first read on the main thread.
    const std::string& Note() const;
    uint16_t LastLoginServerId() const { return m_lastLoginServerId; }

    std::string ToBytes() const override { throw NotImplementedError(); }
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::SERVER_LIST_RET; }
    std::string ToString() const override;

private:
    std::vector<ServerData> m_serverDataList;
    // As received until its first read, then converted.
    mutable std::string m_note;
    mutable bool m_noteConverted = false;
    uint16_t m_lastLoginServerId = 0;
};

}  // namespace Zel::Net
