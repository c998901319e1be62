/*
 * Turns a server configuration row into a goods record and answers limit, price, bonus and text
 * questions from it. SetServerConf parses the row's text fields once, through Split, ParseNumber
 * and ParseProductId; the query methods then read the stored fields and change nothing. Malformed
 * text does not reject the row: a fallback value takes its place. Before a row is applied, the
 * queries work on the field defaults, such as empty lists.
 */
#include "economy/recharge/RechargeShopGoodsInfo.h"

#include <charconv>

#include "framework/lang/Format.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Recharge::Model {

using GameBase::MDebug;

namespace {
// With keepEmpty, "5;;3" gives "5", "" and "3", so the index of a limit entry still equals its VIP
// level. Without it the empty piece is dropped, and an empty text gives no pieces.
std::vector<std::string> Split(const std::string& text, char separator, bool keepEmpty) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keepEmpty || !piece.empty())
            out.push_back(std::move(piece));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// The whole text must be the number: "12a", " 12", an empty text or a value outside T's range
// gives nullopt.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}
}  // namespace

// goodsId is assigned first because the warnings here and in ParseProductId print it. The lists
// are cleared and an absent old price resets originPrice, so a second row for the same goods
// leaves no earlier contents behind.
void RechargeShopGoodsInfo::SetServerConf(const Protocol::ClientChargeShopConf& row, int32_t sdkSign) {
    goodsId = row.goodsid();
    isDouble = row.isdouble() != 0;
    goods.clear();
    for (const Protocol::ClientSource& source : row.buy()) goods.emplace_back(source);
    basePrice = Game::GameResData(row.cost());
    timesLimit = Split(row.limitnumber(), ';', true);
    if (row.limitnumber().empty())
        MDebug::LogWarning("recharge goods " + std::to_string(goodsId) + ": empty limitNumber, no limit");
    for (const std::string& entry : timesLimit)
        if (!entry.empty() && !ParseNumber<int32_t>(entry))
            MDebug::LogWarning("recharge goods " + std::to_string(goodsId) + ": limit entry \"" + entry +
                               "\" is not a number; taken as 0");
    priceAdd = row.prizefloat();
    shopType = static_cast<RechargeShopType>(row.shoptype());
    goodsIcon = row.itemicon();
    descLanguageId = row.strdescription();
    goodsNameWordsId = ParseNumber<uint32_t>(row.strname()).value_or(0);
    if (!row.strname().empty() && goodsNameWordsId == 0)
        MDebug::LogWarning("recharge goods " + std::to_string(goodsId) + ": name \"" + row.strname() +
                           "\" is not a word id");
    goodsIconAtlas = row.collectionicon();
    currency = row.currency();
    goodGift = row.goodgift();
    monthCardPrize = row.monthcardprize();
    startTime = static_cast<int64_t>(row.starttime());
    endTime = static_cast<int64_t>(row.endtime());
    platformtype = row.platformtype();
    status = row.status();
    limitType = row.limittype();
    productStringID = ParseProductId(row.androidgoodid(), sdkSign);
    if (row.has_oldprice())
        originPrice = Game::GameResData(row.oldprice());
    else
        originPrice.reset();
    gifts.clear();
    for (const Protocol::ClientSource& source : row.extra()) gifts.emplace_back(source);
    bonusRate = row.rate();
    monthlyCardType = row.monthcardtype();
    m_hasConf = true;
}

// Reads pairs into productIDDic, then picks the entry for sdkSign, else the one for edition 0,
// else the raw text, which serves a plain id without a colon. With "0:abc;2:def", sign 2 gives
// "def" and sign 5 gives "abc".
std::string RechargeShopGoodsInfo::ParseProductId(const std::string& text, int32_t sdkSign) {
    productIDDic.clear();
    for (const std::string& piece : Split(text, ';', false)) {
        std::vector<std::string> parts = Split(piece, ':', false);
        if (parts.size() < 2)
            continue;
        std::optional<int32_t> edition = ParseNumber<int32_t>(parts[0]);
        if (!edition) {
            MDebug::LogWarning("recharge goods " + std::to_string(goodsId) + ": product id edition \"" +
                               parts[0] + "\" is not a number");
            continue;
        }
        if (!productIDDic.emplace(*edition, parts[1]).second)
            MDebug::LogWarning("recharge goods " + std::to_string(goodsId) + ": edition " +
                               std::to_string(*edition) + " named twice in its product ids; first kept");
    }
    if (auto it = productIDDic.find(sdkSign); it != productIDDic.end())
        return it->second;
    if (auto it = productIDDic.find(0); it != productIDDic.end())
        return it->second;
    return text;
}

// A list of several entries is taken literally: "0;2;5" allows 0 at VIP 0, 2 at VIP 1 and 5 from
// VIP 2 on. An unreadable entry counts as 0, which allows no purchase.
int32_t RechargeShopGoodsInfo::GetTimesLimitByIndex(int32_t vipLevel) const {
    if (timesLimit.empty() || (timesLimit.size() == 1 && (timesLimit[0] == "0" || timesLimit[0].empty())))
        return Unlimited;
    const size_t index = vipLevel < 0 ? 0 : static_cast<size_t>(vipLevel);
    const std::string& entry = index < timesLimit.size() ? timesLimit[index] : timesLimit.back();
    return ParseNumber<int32_t>(entry).value_or(0);
}

int64_t RechargeShopGoodsInfo::LeftTimes(int32_t vipLevel) const {
    // Both sides are widened so that the difference can go negative: limit 3 with 5 already bought
    // gives -2, returned as 0.
    const int64_t left = int64_t{GetTimesLimitByIndex(vipLevel)} - int64_t{already};
    return left < 0 ? 0 : left;
}

std::string RechargeShopGoodsInfo::DisplayCents(uint64_t cents) {
    if (cents % 100 == 0)
        return std::to_string(cents / 100);
    return Zel::Format("{0:N2}", static_cast<double>(cents) / 100.0);
}

std::string RechargeShopGoodsInfo::DisplayPrice() const {
    return DisplayCents(basePrice.count);
}

uint32_t RechargeShopGoodsInfo::BonusDiamond() const {
    if (!isDouble || goods.empty() || bonusRate <= 100)
        return 0;
    // A count of 600 at rate 150 gives 600 × 50 / 100 = 300, rounded down where needed. The guard
    // above keeps bonusRate - 100 from wrapping, and the product is formed in 64 bits before the
    // cap.
    const uint64_t bonus = uint64_t{goods.front().count} * (bonusRate - 100) / 100;
    return bonus > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bonus);
}

namespace {
// An item, hero or equipment row names and describes its good; anything else, a good without its row
// included, reads as its name followed by its count.
bool Described(const Game::GameResData& good) {
    return (good.eGameResType == Game::EGameResType::ITEM || good.eGameResType == Game::EGameResType::HERO ||
            good.eGameResType == Game::EGameResType::EQUIP) &&
           UI::GameResUtil::GetParseResData(good).has_value();
}
}  // namespace

// Name and count are joined without a separator: name "Gold" with count 500 reads "Gold500".
std::string RechargeShopGoodsInfo::GoodName() const {
    if (goods.empty())
        return std::string();
    const Game::GameResData& good = goods.front();
    const std::string name = UI::GameResUtil::GetGameResName(good);
    return Described(good) ? name : name + std::to_string(good.count);
}

// Uses the same Described test as GoodName, so a description is looked up exactly when the name is
// shown without a count.
std::string RechargeShopGoodsInfo::GoodDescription() const {
    if (goods.empty() || !Described(goods.front()))
        return std::string();
    return UI::GameResUtil::GetGameResDescWordsId(goods.front());
}

}  // namespace Zel::Recharge::Model
