#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// Sent by the login server on its own: uint16 n, then n records of uint16 serverId and a uint32 that is
// dropped.
class PLastLoginServerListRet final : public IProtocol {
public:
    const std::vector<uint16_t>& LastLoginServerList() const { return m_lastLoginServerList; }

    std::string ToBytes() const override { throw NotImplementedError(); }
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::LAST_LOGIN_SERVER_LIST_RET; }
    std::string ToString() const override {
        return "PLastLoginServerListRet count=" + std::to_string(m_lastLoginServerList.size());
    }

private:
    std::vector<uint16_t> m_lastLoginServerList;
};

}  // namespace Zel::Net
