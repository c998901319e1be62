#pragma once

#include <cstdint>
#include <string>

namespace GameBase::Language {

// The member name is the language's form in folder names and in the keys of multi-language texts.
enum class ELanguageType : int32_t {
    none = 0,
    zh_cn = 1,
    zh_tw = 2,
    en_us = 3,
    th_th = 4,
    vi_vn = 5,
    ja_jp = 6,
    ko_kr = 7,
    zh_hk = 8,
    Max = 9,
};

// "zh_cn" for zh_cn; the decimal value for a number outside the enumeration.
std::string LanguageTypeName(ELanguageType type);

}  // namespace GameBase::Language
