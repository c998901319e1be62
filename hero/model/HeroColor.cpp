/*
 * Wraps a text in the colour tag of its star and closes it with [-], so text appended later is not
 * tinted.
 */
#include "hero/model/HeroColor.h"

#include "ui/util/GameUtil.h"

namespace Zel::Hero::Model {

std::string HeroColor::Wrap(uint32_t star, const std::string& text) {
    return "[" + UI::GameUtil::GetColorStringByQuality(star) + "]" + text + "[-]";
}

}  // namespace Zel::Hero::Model
