#include "social/mail/MailRewardItemView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/EItemType.h"
#include "items/model/ItemData.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Mail::View {

void MailRewardItemView::SetTempletValue(const Game::GameResData& res) {
    Engine::UIBinder parts(gameObject());
    if (auto* icon = parts.TryGet<Engine::UISprite>("icon")) {
        icon->atlas(Engine::UIAtlas::Load(UI::GameResUtil::GetGameResAtlas(res)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(res));
    }
    if (auto* l = parts.TryGet<Engine::UILabel>("count"))
        l->text(std::to_string(res.count));
    if (res.eGameResType != Game::EGameResType::ITEM)
        return;
    auto* chip = parts.TryGet<Engine::UISprite>("isChip");
    if (!chip)
        return;
    const auto row = Item::Model::ItemData::GetItemData(res.subId);
    const Game::EItemType type = row ? row->itemType : Game::EItemType::Null;
    if (type == Game::EItemType::Chip || type == Game::EItemType::Stuff_equip ||
        type == Game::EItemType::HeroSoul) {
        chip->spriteName(type == Game::EItemType::Chip          ? UI::UIUtil::GetChipSpriteName()
                         : type == Game::EItemType::Stuff_equip ? UI::UIUtil::GetStuffEquipSpriteName()
                                                                : UI::UIUtil::GetSoulSpriteName());
        chip->gameObject()->SetActive(true);
    } else {
        chip->gameObject()->SetActive(false);
    }
}

void MailRewardMoneyView::SetTempletValue(const std::string& sprite, uint32_t count) {
    Engine::UIBinder parts(gameObject());
    if (auto* icon = parts.TryGet<Engine::UISprite>("icon")) {
        icon->atlas(Engine::UIAtlas::Load("item_6"));
        icon->spriteName(sprite);
    }
    if (auto* l = parts.TryGet<Engine::UILabel>("count"))
        l->text("x" + std::to_string(count));
}

}  // namespace Zel::Mail::View
