#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Platform {

// A row of "config/sdk_channel": what one publisher edition (`sdkSign`) brings: its login server, logos and
// login background, languages, community addresses, price display and payment settings.
class SdkChannelData {
public:
    static constexpr const char* PATH = "config/sdk_channel";
    static constexpr const char* KEY = "SdkSign";

    // The row of the running edition (SdkBase's sdkSign); null when the table has none.
    static std::shared_ptr<const SdkChannelData> GetSdkChannelData();
    static std::shared_ptr<const SdkChannelData> GetSdkChannelData(int32_t sdkSign);
    static const tsl::ordered_map<int32_t, std::shared_ptr<const SdkChannelData>>& GetSdkChannelDataDic();
    static void Clear();
    static const Game::CSVBindings<SdkChannelData>& Bindings();

    int32_t sdkSign = 0;             // SdkSign
    int32_t paysign = 0;             // PaySign: the payment path
    std::string loginHost;           // LoginHost
    int32_t loginPort = 0;           // LoginPort
    std::vector<std::string> logos;  // Logo: textures shown in turn at start, ";"-separated
    std::string loginBg;             // LoginBg: the login background texture
    std::string i18n;                // I18n: the language flag, default first ("0_1_3")
    std::string fanPageURL;          // FanPageURL
    uint32_t shareWordId = 0;        // ShareWordId
    std::string coinIcon;            // CoinIcon: price icon sprite
    uint32_t passwordWord = 0;       // PasswordWord
    std::string commentURL;          // CommentURL: empty or "0" means no rating prompt
    int32_t commentMode = 0;         // CommentMode: 1 asks the platform ("EvaluateGame"), else a dialog
    std::string payUrl;              // PayUrl: the payment page of a web-payment edition; empty otherwise
    // PayPrivateKey: the edition's RSA key (PKCS#8, Base64) that signs the payment page's query.
    // Configuration rather than code so that an edition can change it; empty (the default) means this build
    // carries none.
    std::string payPrivateKey;
    // NewShareKey: the edition's RSA public key (X.509 SubjectPublicKeyInfo, Base64) under which the invite
    // page's address carries the character id; empty (the default) means this edition has no invite page.
    std::string newShareKey;
};

}  // namespace Zel::Platform
