/*
 * Fills the two kinds of reward cell, attachments and currencies. Awake finds the child widgets by
 * name and must run before a cell is filled, since until then the references are null and the
 * count is not written.
 */
#include "social/mail/MailRewardItemView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/EItemType.h"
#include "items/model/ItemData.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Mail::View {

void MailRewardItemView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_spItemIcon = parts.TryGet<Engine::UISprite>("icon");
    m_lbItemCount = parts.TryGet<Engine::UILabel>("count");
    m_spIsChip = parts.TryGet<Engine::UISprite>("isChip");
}

void MailRewardItemView::SetTempletValue(const Game::GameResData& res) {
    UI::ViewParts::ResIcon(m_spItemIcon.get(), res);
    if (m_lbItemCount)
        m_lbItemCount->text(std::to_string(res.count));
    if (res.eGameResType != Game::EGameResType::ITEM)
        return;
    Engine::UISprite* chip = m_spIsChip.get();
    if (!chip)
        return;
    const auto row = Item::Model::ItemData::GetItemData(res.subId);
    // An item without a table row gets the type Null and therefore no marker.
    const Game::EItemType type = row ? row->itemType : Game::EItemType::Null;
    if (type == Game::EItemType::Chip || type == Game::EItemType::Stuff_equip ||
        type == Game::EItemType::HeroSoul) {
        chip->spriteName(type == Game::EItemType::Chip          ? UI::UIUtil::GetChipSpriteName()
                         : type == Game::EItemType::Stuff_equip ? UI::UIUtil::GetStuffEquipSpriteName()
                                                                : UI::UIUtil::GetSoulSpriteName());
        chip->gameObject()->SetActive(true);
    } else {
        // Hidden explicitly, so a cell that showed a marker for an earlier item loses it when
        // refilled with an unmarked one.
        chip->gameObject()->SetActive(false);
    }
}

void MailRewardMoneyView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_spMoneyIcon = parts.TryGet<Engine::UISprite>("icon");
    m_lbMoneyCount = parts.TryGet<Engine::UILabel>("count");
}

// A count of 1500 reads "x1500" here, while the attachment cell shows plain "1500".
void MailRewardMoneyView::SetTempletValue(const std::string& sprite, uint32_t count) {
    if (m_spMoneyIcon) {
        // Without a UI manager the atlas stays as it is, but the sprite name is still set.
        if (const UI::UIMgr* ui = UI::UIMgr::Instance())
            m_spMoneyIcon->atlas(ui->GetAtlas("item_6"));
        m_spMoneyIcon->spriteName(sprite);
    }
    if (m_lbMoneyCount)
        m_lbMoneyCount->text("x" + std::to_string(count));
}

}  // namespace Zel::Mail::View
