/*
 * Reads the publisher edition table and hands out its rows by edition number. Bindings ties CSV
 * columns to members, and the getters go through one table per thread, the two-step lookup first
 * asking SdkBase which edition is running.
 */
#include "platform/SdkChannelData.h"

#include "game/ConfigTable.h"
#include "platform/SdkBase.h"

namespace Zel::Platform {

namespace {
Game::ConfigTable<SdkChannelData, int32_t>& Table() {
    // Being thread_local, the table is separate in each thread: Clear empties the calling thread's
    // copy alone, and a reference from GetSdkChannelDataDic belongs to the thread that asked.
    static thread_local Game::ConfigTable<SdkChannelData, int32_t> table(SdkChannelData::PATH,
                                                                         SdkChannelData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<SdkChannelData>& SdkChannelData::Bindings() {
    using R = SdkChannelData;
    static const Game::CSVBindings<R> bindings = {
        {"SdkSign", &R::sdkSign},
        {"PaySign", &R::paysign, "0"},
        {"LoginHost", &R::loginHost, ""},
        {"LoginPort", &R::loginPort, "0"},
        {"Logo", &R::logos, ""},
        {"LoginBg", &R::loginBg, ""},
        {"I18n", &R::i18n, ""},
        {"FanPageURL", &R::fanPageURL, ""},
        {"ShareWordId", &R::shareWordId, "0"},
        {"CoinIcon", &R::coinIcon, ""},
        {"PasswordWord", &R::passwordWord, "0"},
        {"CommentURL", &R::commentURL, ""},
        {"CommentMode", &R::commentMode, "0"},
        {"PayUrl", &R::payUrl, ""},
        {"PayPrivateKey", &R::payPrivateKey, ""},
        {"NewShareKey", &R::newShareKey, ""},
    };
    return bindings;
}

std::shared_ptr<const SdkChannelData> SdkChannelData::GetSdkChannelData() {
    SdkBase* sdk = SdkBase::Instance();
    // Without an SdkBase instance the lookup falls back to edition 0.
    return GetSdkChannelData(sdk ? sdk->sdkSign : 0);
}

std::shared_ptr<const SdkChannelData> SdkChannelData::GetSdkChannelData(int32_t sdkSign) {
    return Table().Get(sdkSign);
}

const tsl::ordered_map<int32_t, std::shared_ptr<const SdkChannelData>>&
SdkChannelData::GetSdkChannelDataDic() {
    return Table().All();
}

void SdkChannelData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Platform
