/*
 * Fills one row of the lucky-user list: Awake binds the four labels by name, and SetInfo then
 * writes one protocol entry into them. SetInfo skips a label that was not bound.
 */
#include "economy/lottery/LotteryLuckerUserTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;

void LotteryLuckerUserTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    lbCong = parts.TryGet<Engine::UILabel>("lbCong");
    lbUser = parts.TryGet<Engine::UILabel>("lbUser");
    lbInfo = parts.TryGet<Engine::UILabel>("lbInfo");
    lbHeroName = parts.TryGet<Engine::UILabel>("lbHeroName");
}

void LotteryLuckerUserTemplate::SetInfo(const Protocol::HireHeroInfo& info) {
    auto hero = Hero::Model::HeroData::GetHeroData(info.heroid());
    // The text shows one star fewer than baseStar, so 5 reads as 4. The check keeps an unsigned 0
    // from wrapping, and an unknown hero gives 0 stars and, below, an empty name.
    const uint32_t stars = hero && hero->baseStar > 0 ? hero->baseStar - 1 : 0;
    if (lbCong)
        lbCong->text(Language::GetLanguageById(WordCong));
    if (lbUser)
        lbUser->text(info.server_name() + info.charname());
    if (lbInfo)
        lbInfo->text(Language::GetLanguageById(WordInfo) + UI::TimeUtil::FormatDateToYYYYMMDD(info.time()) +
                     Language::GetLanguageById(WordStars, stars));
    if (lbHeroName)
        lbHeroName->text(hero ? hero->NameWithColor() : std::string());
}

}  // namespace Zel::Lottery::View
