#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// Login with account name and password: pstr account, pstr pwd, uint16 platformId. Registered, never sent.
class PAccountLoginReq final : public IProtocol {
public:
    // Empty; what the registry makes for a frame of this id (whose reading then fails: requests are not
    // read).
    PAccountLoginReq() = default;
    PAccountLoginReq(std::string account, std::string pwd, uint16_t platformId);

    const std::string& account() const { return m_account; }
    const std::string& pwd() const { return m_pwd; }
    uint16_t platformId() const { return m_platformId; }

    std::string ToBytes() const override;
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::ACCOUNT_LOGIN_REQ; }
    std::string ToString() const override;

private:
    std::string m_account;
    std::string m_pwd;
    uint16_t m_platformId = 0;
};

}  // namespace Zel::Net
