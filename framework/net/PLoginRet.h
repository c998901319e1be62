#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// The login answer: uint8 loginResult, 0 when accepted, else an error code.
class PLoginRet final : public IProtocol {
public:
    uint8_t LoginResult() const { return m_loginResult; }

    std::string ToBytes() const override { throw NotImplementedError(); }
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::LOGIN_RET; }
    std::string ToString() const override { return "PLoginRet loginResult=" + std::to_string(m_loginResult); }

private:
    uint8_t m_loginResult = 0;
};

}  // namespace Zel::Net
