#pragma once

#include <cstdint>

namespace Zel::Recharge::Model {

// The result of one purchase paid with game currency: the server's ret (0 = success, else its error word)
// and the goods.
class ReChargeShopInfo {
public:
    ReChargeShopInfo() = default;
    ReChargeShopInfo(uint32_t ret, uint32_t shopId) : m_ret(ret), m_shopId(shopId) {}

    uint32_t ret() const { return m_ret; }
    void ret(uint32_t value) { m_ret = value; }
    uint32_t shopId() const { return m_shopId; }
    void shopId(uint32_t value) { m_shopId = value; }

private:
    uint32_t m_ret = 0;
    uint32_t m_shopId = 0;
};

}  // namespace Zel::Recharge::Model
