/*
 * Splits a level into tens and units and puts a digit's sprite name on each widget, hiding the
 * spare widget when one digit is enough.
 */
#include "ui/util/VipLevelDigits.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

namespace {
void Show(Engine::UISprite* sprite, uint32_t digit) {
    if (!sprite)
        return;
    // An earlier one-digit draw may have hidden this sprite, so it is switched on again.
    sprite->gameObject()->SetActive(true);
    sprite->spriteName(UIUtil::GetBaseVipResIcon(digit));
}
void Hide(Engine::UISprite* sprite) {
    if (sprite)
        sprite->gameObject()->SetActive(false);
}
}  // namespace

std::pair<uint32_t, uint32_t> VipLevelDigits::Split(uint32_t level) {
    // Level 120 becomes 99, so {9, 9}; uncapped, its tens value would be 12, which is no single
    // digit.
    level = std::min<uint32_t>(level, 99);
    return {level / 10, level % 10};
}

void VipLevelDigits::Draw(uint32_t level, Engine::UISprite* tens, Engine::UISprite* units,
                          OneDigitOn oneDigitOn) {
    const auto [tensDigit, unitsDigit] = Split(level);
    if (tensDigit == 0) {
        const bool onTens = oneDigitOn == OneDigitOn::Tens;
        Hide(onTens ? units : tens);
        Show(onTens ? tens : units, unitsDigit);
        return;
    }
    Show(tens, tensDigit);
    Show(units, unitsDigit);
}

}  // namespace Zel::UI
