/*
 * Turns a language value into the name of its enumerator, or into its decimal number when no
 * enumerator has that value.
 */
#include "framework/lang/ELanguageType.h"

namespace GameBase::Language {

std::string LanguageTypeName(ELanguageType type) {
    switch (type) {
        case ELanguageType::none:
            return "none";
        case ELanguageType::zh_cn:
            return "zh_cn";
        case ELanguageType::zh_tw:
            return "zh_tw";
        case ELanguageType::en_us:
            return "en_us";
        case ELanguageType::th_th:
            return "th_th";
        case ELanguageType::vi_vn:
            return "vi_vn";
        case ELanguageType::ja_jp:
            return "ja_jp";
        case ELanguageType::ko_kr:
            return "ko_kr";
        case ELanguageType::zh_hk:
            return "zh_hk";
        case ELanguageType::Max:
            return "Max";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can report
    // one added without a name. A value such as 12 ends up here and gives "12".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace GameBase::Language
