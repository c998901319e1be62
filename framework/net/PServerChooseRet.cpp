#include "framework/net/PServerChooseRet.h"

#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

void PServerChooseRet::FromBytes(MBinaryReader& reader) {
    m_result = reader.ReadByte();
    if (m_result == 0) {
        m_host = reader.ReadStringC();
        m_port = reader.ReadInt32();
        m_accountId = reader.ReadUInt32();
        m_resBasePath = reader.ReadStringC();
        m_resVer = reader.ReadStringC();
    } else if (m_result == 2) {
        m_serverVer = reader.ReadStringC();
        m_clientDownLoadPath = reader.ReadStringC();
    }
}

std::string PServerChooseRet::ToString() const {
    return "PServerChooseRet result=" + std::to_string(m_result) + ", host=" + m_host +
           ", port=" + std::to_string(m_port);
}

}  // namespace Zel::Net
